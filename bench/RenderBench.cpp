/*
 * Measures the processor time of RenderFrame on a field of sprites, with textures either grouped
 * or interleaved. It builds its own World and Renderer rather than using the shared bench engine.
 * Components, systems, the null device and the textures are all set up before the timed loop,
 * which then draws the same entities again and again.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "SpriteField.h"
#include "base/Log.h"
#include "ecs/RegisterComponents.h"
#include "graphics/DrawLists.h"
#include "graphics/NullDevice.h"
#include "graphics/RenderFrame.h"
#include "graphics/Renderer.h"
#include "systems/RegisterSystems.h"
#include "systems/presentation/RenderSystem.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr int kSprites = 10000;
constexpr int kTextures = 40;

// The CPU side of drawing a frame of 10,000 sprites: classification into
// passes, corner transforms and batch filling. The null device takes the
// place of the driver, so only the renderer's own work is measured.
void BM_RenderFrameCpu(benchmark::State& state) {
    const auto order = static_cast<bench::TextureOrder>(state.range(0));
    Log()->set_level(spdlog::level::err);
    World world;
    EcsCore& ecs = world.ecs;
    Renderer renderer;
    RegisterAllComponents(ecs);
    RegisterAllSystems(world, renderer);
    RendererSettings settings;
    settings.preloadTextures = false;
    renderer.Init(std::make_unique<NullDevice>(), settings);
    std::vector<std::string> textures;
    for (int i = 0; i < kTextures; ++i) {
        textures.push_back("Assets\\Bench\\sheet" + std::to_string(i) + ".png");
        renderer.LoadTexture(textures.back());
    }
    bench::AddSpriteField(ecs, kSprites, textures, order, 1280.0f, 720.0f);
    // A reference to the render system's own entity set, so the systems must be registered before
    // this line.
    const EntitySet& drawable = ecs.GetSystem<RenderSystem>()->entities;
    // Kept outside the loop, so that every frame is handed the same lists object.
    DrawLists lists;
    const RenderFrameSettings frame;
    for (auto _ : state) {
        // Without this reset draw_calls would add up over all iterations; with it the counter
        // shows the last frame alone.
        renderer.ResetDrawCounts();
        RenderFrame(renderer, ecs, drawable, frame, lists);
        benchmark::ClobberMemory();
    }
    state.counters["draw_calls"] = renderer.DrawCallCount();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kSprites);
    Log()->set_level(spdlog::level::info);
}
BENCHMARK(BM_RenderFrameCpu)
    ->ArgName("interleaved")
    ->Arg(static_cast<int>(bench::TextureOrder::Grouped))
    ->Arg(static_cast<int>(bench::TextureOrder::Interleaved))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvane
