// Frames per second of the whole engine frame, drawn through GL, for the start
// scene, the forest, an empty scene and 10,000 sprites using 40 textures, in
// the same run, with the draw calls, quads and CPU time of each frame. Run it
// from the repository root (it reads Config/ and src/Shaders/ there) under a
// display, e.g. xvfb-run -a build/bench/kelvane_render_fps.
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "../SpriteField.h"
#include "base/Log.h"
#include "core/Engine.h"
#include "graphics/Screenshot.h"
#include "platform/Clock.h"
#include "systems/presentation/RenderSystem.h"

using namespace kelvane;

namespace {

constexpr const char* kUsage =
    "usage: kelvane_render_fps [--frames N] [--scene NAME] [--screenshot FILE.png]\n"
    "Prints the frames per second of the configured start scene, of a level\n"
    "scene (default FORESTSTAGE), of an empty scene and of 10,000 sprites using\n"
    "40 textures, N frames each (default 300), and the draw calls, quads and\n"
    "CPU time (all threads) per frame.\n"
    "Run from the repository root under a display.\n";

constexpr int kSprites = 10000;
constexpr int kTextures = 40;
constexpr int kTextureSide = 32;

// CPU time summed over all threads of the process, so between two calls it can grow by more than
// the wall clock does.
double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Averages over one run of frames.
struct Measure {
    double framesPerSecond = 0.0;
    double cpuMillisecondsPerFrame = 0.0;
    double drawCallsPerFrame = 0.0;
    double quadsPerFrame = 0.0;
};

// Takes differences of both clocks around the loop and divides by the frame count, which main
// keeps at 1 or more. For example, 300 frames in 2.5 s with 1.5 s of CPU time give 120 frames per
// second and 5 ms per frame. The draw counts are reset first, so they cover this run alone.
Measure MeasureFrames(Engine& engine, int frames) {
    engine.renderer.ResetDrawCounts();
    const double start = platform::WallSeconds();
    const double cpuStart = ProcessCpuSeconds();
    for (int frame = 0; frame < frames; ++frame) {
        engine.Frame(platform::WallSeconds());
    }
    const double seconds = platform::WallSeconds() - start;
    const double cpuSeconds = ProcessCpuSeconds() - cpuStart;
    return {frames / seconds, cpuSeconds * 1000.0 / frames,
            static_cast<double>(engine.renderer.DrawCallCount()) / frames,
            static_cast<double>(engine.renderer.QuadCount()) / frames};
}

// Square images with a dark frame, each its own colour.
std::vector<std::string> WriteTextures(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<std::string> keys;
    for (int i = 0; i < kTextures; ++i) {
        // Filled with 255 so that the alpha bytes, which the loop below leaves alone, stay opaque.
        std::vector<unsigned char> pixels(kTextureSide * kTextureSide * 4, 255);
        for (int texel = 0; texel < kTextureSide * kTextureSide; ++texel) {
            const int x = texel % kTextureSide;
            const int y = texel / kTextureSide;
            const bool frame = x < 2 || y < 2 || x >= kTextureSide - 2 || y >= kTextureSide - 2;
            // The last image, i = 39, gets red 216, green 64 and blue 163. Red would pass 255 from
            // i = 49 on, so more than 49 textures need another formula.
            pixels[texel * 4 + 0] = frame ? 30 : static_cast<unsigned char>(60 + i * 4);
            pixels[texel * 4 + 1] = frame ? 30 : static_cast<unsigned char>(220 - i * 4);
            pixels[texel * 4 + 2] = frame ? 30 : static_cast<unsigned char>((i * 37) % 256);
        }
        const std::filesystem::path file = folder / ("sheet" + std::to_string(i) + ".png");
        stbi_write_png(file.c_str(), kTextureSide, kTextureSide, 4, pixels.data(),
                       kTextureSide * 4);
        // The full path is the key: the same string loads the texture and names it in a sprite's
        // component.
        keys.push_back(file.string());
    }
    return keys;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    std::string screenshot;
    std::string level = "FORESTSTAGE";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option given last, without its value, fails this test and ends in the usage text. The
        // increment steps over the value so that it is not read as an option itself.
        if (argument == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (argument == "--scene" && i + 1 < argc) {
            level = argv[++i];
        } else if (argument == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    // Text that is no number comes out of atoi as 0 and is refused here, before the count is used
    // as a divisor.
    if (frames < 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    InitLogging();
    Log()->set_level(spdlog::level::warn);
    // The instance is filled before GetEngine is first called.
    EngineInstance() = std::make_unique<Engine>();
    Engine& engine = GetEngine();
    LaunchOptions options;
    options.editor = false;
    // A player's own settings (window, full screen) would change the figures:
    // the run keeps its files in a folder of its own, empty at every start.
    const std::filesystem::path userFolder =
        std::filesystem::temp_directory_path() / "kelvane-render-fps-user";
    // A folder that does not exist yet is no error here.
    std::filesystem::remove_all(userFolder);
    options.userDir = userFolder.string();
    engine.Init(options);
    engine.Start(platform::WallSeconds());

    const Measure start = MeasureFrames(engine, frames);
    // Copied before the scene changes, for the label printed at the end.
    const std::string startScene = engine.world.currentScene;
    engine.sceneManager.ChangeScene(level);
    // Holds whatever scene --scene named; FORESTSTAGE is only the default.
    const Measure forest = MeasureFrames(engine, frames);
    engine.sceneManager.NewEmptyScene();
    const Measure empty = MeasureFrames(engine, frames);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "kelvane-render-fps";
    std::vector<std::string> textures = WriteTextures(folder);
    // Loaded ahead of the measured frames, so this work stays out of their time.
    for (const std::string& key : textures) {
        engine.renderer.LoadTexture(key);
    }
    // Every id goes to a sprite; the camera keeps the view of the empty scene.
    engine.world.ecs.DestroyAllEntities();
    engine.world.gameEntities.clear();
    const int width = engine.window->CurrentWidth();
    const int height = engine.window->CurrentHeight();
    // Grouped order gives each texture a run of 250 neighbours: sprites 0 to 249 use the first,
    // 250 to 499 the second. The field is centred on the origin and spans the window's size in 80
    // rows of 125.
    bench::AddSpriteField(engine.world.ecs, kSprites, textures, bench::TextureOrder::Grouped,
                          static_cast<float>(width), static_cast<float>(height));
    const Measure grouped = MeasureFrames(engine, frames);

    const auto print = [](const std::string& what, const Measure& measure) {
        std::printf("%-40s%8.1f fps, %6.1f draw calls, %7.1f quads, %6.2f ms of CPU per frame\n",
                    (what + ":").c_str(), measure.framesPerSecond, measure.drawCallsPerFrame,
                    measure.quadsPerFrame, measure.cpuMillisecondsPerFrame);
    };
    std::printf("window %dx%d, %d frames each\n", width, height, frames);
    print("start scene " + startScene, start);
    print("level " + level, forest);
    print("empty scene", empty);
    print("10,000 sprites, 40 textures (grouped)", grouped);
    // Below 1 the level is slower than the empty scene: 90 against 120 frames per second prints
    // 0.750.
    std::printf("level / empty scene frame rate: %.3f\n",
                forest.framesPerSecond / empty.framesPerSecond);

    // Done after the timing, so the extra drawing and the read-back touch no figure. The picture
    // shows the sprite field, the last thing put in the world, drawn by the render system alone
    // and read back straight afterwards.
    if (!screenshot.empty()) {
        engine.renderer.ClearWindow();
        engine.world.ecs.GetSystem<RenderSystem>()->Update();
        WriteScreenshot(screenshot, width, height, engine.renderer.ReadWindowPixels(width, height));
    }
    // Only the textures go now; the user folder stays until the next run clears it.
    std::filesystem::remove_all(folder);
    // Destroys the engine while main is still running.
    EngineInstance().reset();
    return 0;
}
