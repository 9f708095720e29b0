/*
 * Gathers quads on the CPU into one shared batch and sends them to the GPU device when the batch
 * fills or a pass ends. A flush, not the push of a quad, reads the current view, the lighting
 * switch and the lights gathered so far, so pending quads must be flushed before the view changes.
 * Starting or resetting a batch drops whatever it still holds. Init must come before any drawing,
 * since the device it takes does all the GPU work, and Shutdown gives everything back through that
 * same device.
 */
#include "graphics/Renderer.h"

#include <utility>

#include "base/Log.h"
#include "ecs/EcsCore.h"
#include "ecs/components/PointLightComponent.h"
#include "ecs/components/RenderComponent.h"
#include "ecs/components/TextureComponent.h"
#include "ecs/components/TransformComponent.h"
#include "graphics/AssetEntry.h"
#include "graphics/ColourTable.h"
#include "graphics/DiscardAlpha.h"
#include "graphics/ShaderProgram.h"
#include "graphics/ViewCulling.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace kelvane {
namespace {

struct ProgramFiles {
    const char* vertex;
    const char* fragment;
};

// In ProgramIndex order. Programs 2 and 3 draw nothing; building them still
// checks their files.
constexpr std::array<ProgramFiles, ProgramIndex::Count> kProgramFiles{{
    {"src/Shaders/vertex_texture.glsl", "src/Shaders/fragment_texture.glsl"},
    {"src/Shaders/vertex_basic.glsl", "src/Shaders/fragment_basic.glsl"},
    {"src/Shaders/vertex_fbo.glsl", "src/Shaders/fragment_fbo.glsl"},
    {"src/Shaders/vertex_font.glsl", "src/Shaders/fragment_font.glsl"},
    {"src/Shaders/vertex_light.glsl", "src/Shaders/fragment_light.glsl"},
}};

constexpr int kDefaultGridRows = 2;
constexpr int kDefaultGridColumns = 3;

}  // namespace

Renderer::~Renderer() {
    Shutdown();
}

// The order matters: frame buffers, programs and textures are all made through the device, so it
// is stored first. The closing BeginBatch looks up the white texture, so it has to follow the
// registry's Init.
void Renderer::Init(std::unique_ptr<GpuDevice> device, const RendererSettings& settings) {
    device_ = std::move(device);
    for (auto& frameBuffer : frameBuffers_) {
        frameBuffer = std::make_shared<FrameBuffer>();
        CreateFrameBuffer(*frameBuffer, settings.frameBufferSize);
    }
    const double programsStart = platform::WallSeconds();
    BuildPrograms();
    initTimes_.shaders = platform::WallSeconds() - programsStart;
    textures_.Init(*device_);
    uvGrid_ = BuildUVGrid(kDefaultGridRows, kDefaultGridColumns);
    device_->CreateBuffers();
    if (settings.preloadTextures) {
        PreloadTextures();
    }
    BeginBatch();
}

// A null device marks a renderer that was never started or is already shut down, which makes a
// second call, or the destructor after an explicit call, return at once. The device goes last
// because each release before it still works through it.
void Renderer::Shutdown() {
    if (!device_) {
        return;
    }
    for (auto& frameBuffer : frameBuffers_) {
        ReleaseFrameBuffer(*frameBuffer);
    }
    for (unsigned& program : programs_) {
        device_->DestroyProgram(program);
        program = 0;
    }
    textures_.Release();
    device_->DestroyBuffers();
    device_.reset();
}

void Renderer::BuildPrograms() {
    // Messages from an earlier Init must not mix with this one's. One failure doesn't end the
    // loop, so the programs after it are still built.
    programFailures_.clear();
    for (std::size_t index = 0; index < programs_.size(); ++index) {
        try {
            programs_[index] =
                device_->BuildProgram(kProgramFiles[index].vertex, kProgramFiles[index].fragment);
        } catch (const ShaderError& failure) {
            // A program that does not build draws nothing; whether that
            // stops the run, and how it is told, is the engine's to decide.
            programs_[index] = 0;
            programFailures_.push_back(failure.what());
        }
    }
}

void Renderer::LoadTexture(const std::string& key) {
    textures_.Load(key);
}

void Renderer::PreloadTextures(const std::string& folder) {
    if (const auto decoding = StartTextureDecode(folder)) {
        AddTextures(*decoding);
    }
}

// Uses no state of a renderer, so decoding can start before Init. A null result is not an error:
// PreloadTextures then simply adds nothing.
std::unique_ptr<ImageDecodePool> Renderer::StartTextureDecode(
    const std::string& folder, std::optional<DecodedImageCache> cache) {
    if (!platform::IsDirectory(folder)) {
        Log()->warn("There is no {} folder here: every sprite draws as a flat colour", folder);
        return nullptr;
    }
    std::vector<std::string> keys;
    for (const AssetEntry& entry : CollectAssets(folder)) {
        if (entry.kind == AssetKind::Texture && !entry.fileName.empty()) {
            keys.push_back(entry.path);
        }
    }
    return std::make_unique<ImageDecodePool>(std::move(keys), std::move(cache));
}

void Renderer::AddTextures(ImageDecodePool& decoding) {
    // Taking the images by index keeps the order of registration the same from run to run,
    // whichever worker finishes first.
    for (std::size_t index = 0; index < decoding.Keys().size(); ++index) {
        textures_.Add(decoding.Keys()[index], decoding.Take(index));
    }
}

void Renderer::ResetBatch() {
    batch_.Reset();
}

// The white texture claims the first slot of the batch, ahead of any sprite. ResetBatch alone
// leaves the batch without it, and the first texture used then gets slot 0.
void Renderer::BeginBatch() {
    ResetBatch();
    int textureIndex = 0;
    SlotFor(std::string(TextureRegistry::kWhiteKey), textureIndex);
}

// Returns the slot within the batch and hands back the registry's index through the reference. The
// registry lookup is passed as a callable for the batch to run.
int Renderer::SlotFor(const std::string& key, int& textureIndex) {
    int slot = 0;
    textureIndex = batch_
                       .SlotFor(
                           key, [&] { return textures_.IndexOf(key); }, slot)
                       .textureIndex;
    return slot;
}

void Renderer::DrawSprite(const UVRect& uv, const std::string& key, const QuadPlacement& placement,
                          const std::string& colourName, float alpha) {
    // Every fragment of a quad this faint is discarded.
    if (alpha < kDiscardAlpha) {
        return;
    }
    // The white texture has no regions: a flat-coloured sprite spans it whole.
    const int textureIndex = textures_.IndexOf(key);
    const UVRect& region = textureIndex == 0 ? kFullTexture : uv;
    // Asked before the quad takes a texture unit: a unit held by a quad never
    // pushed escapes the full-batch check below.
    if (textures_.At(textureIndex).coverage.IsClear(region)) {
        return;
    }
    int slot = 0;
    // The registry's index is already known here, so the callable just returns it instead of
    // looking the key up again.
    batch_.SlotFor(
        key, [textureIndex] { return textureIndex; }, slot);
    batch_.Push(MakeQuad(placement, glm::vec4(ColourByName(colourName), alpha), region, slot));
    // Testing after the push means the batch has room whenever a quad arrives. The flush follows
    // the current pass, so a long overlay list stays unlit even when it is split over several
    // batches.
    if (batch_.IsFull()) {
        Flush(passIsWorld_);
        BeginBatch();
    }
}

void Renderer::FlushQuads() {
    Flush(true);
}

// FlushQuads on an empty batch would still send every uniform and upload nothing, which this test
// avoids.
void Renderer::FlushPending() {
    if (batch_.HasQuads()) {
        FlushQuads();
    }
}

// A world flush sends the light uniforms even while lighting is off, then to the plain texture
// program. An overlay flush sends only the camera matrices.
void Renderer::Flush(bool worldFlush) {
    const bool lit = worldFlush && lightingOn_;
    const unsigned program = programs_[lit ? ProgramIndex::Light : ProgramIndex::Texture];
    if (worldFlush) {
        SetPointLightUniforms(program);
        SetSceneLightUniforms(program);
    }
    SetCameraUniforms(program);
    // Must follow SetSceneLightUniforms, which has just sent the scene light's own position under
    // the same name. With a light target of (320, 180) and a light height of 16, the shader ends
    // up with (320, 180, 16).
    if (lit) {
        // The light hangs over what the camera looks at, at its own height.
        device_->SetVec3(program, "Light_Position",
                         {view_.lightTarget.x, view_.lightTarget.y, sceneLight_.position.z});
    }
    DrawBatch(program);
}

void Renderer::DrawBatch(unsigned program) {
    device_->UploadQuads(batch_.Vertices());
    // One draw call per run of one texture, which it samples on unit 0.
    const auto& slots = batch_.Slots();
    // Quads that use slots 0, 0, 1, 0 in that order form three runs and cost three draw calls,
    // although only two textures are involved.
    for (const QuadRun& run : batch_.Runs()) {
        const BatchSlot& slot = slots[static_cast<std::size_t>(run.slot)];
        device_->BindTexture(textures_.At(slot.textureIndex).glName, 0);
        device_->DrawQuads(program, run.firstQuad, run.quadCount);
        ++drawCalls_;
    }
    // Counted before ClearQuads, which empties the batch.
    quads_ += static_cast<std::int64_t>(batch_.QuadCount());
    batch_.ClearQuads();
}

void Renderer::SetCameraUniforms(unsigned program) {
    device_->SetMat4(program, "ProjectionMatrix", view_.projection);
    device_->SetMat4(program, "ViewMatrix", view_.view);
}

// The entity must have all three components; nothing here checks for them.
void Renderer::DrawEntity(EcsCore& ecs, Entity entity) {
    const auto& transform = ecs.GetComponent<TransformComponent>(entity);
    const auto& render = ecs.GetComponent<RenderComponent>(entity);
    const auto& texture = ecs.GetComponent<TextureComponent>(entity);
    DrawSprite({render.Point1, render.Point2}, texture.TexturePath,
               {transform.Position, transform.Rotation, transform.Scale}, render.Colour,
               render.Alpha);
}

// Draws a list as one unlit pass. BeginBatch discards quads still waiting, so earlier work must
// already be flushed. On return the batch is empty and passIsWorld_ is still false, which a caller
// going on with the world has to set back.
template <typename List>
void Renderer::DrawList(EcsCore& ecs, const List& list) {
    passIsWorld_ = false;
    BeginBatch();
    for (const Entity entity : list) {
        DrawEntity(ecs, entity);
    }
    Flush(false);
    ResetBatch();
}

void Renderer::DrawEntityList(EcsCore& ecs, const std::vector<Entity>& list) {
    DrawList(ecs, list);
}

void Renderer::DrawEntityList(EcsCore& ecs, const std::deque<Entity>& list) {
    DrawList(ecs, list);
}

// Layers are walked from index 0 up, so a lower index shows over a higher one. One batch runs on
// across layers and is flushed only when it fills or when pinned pieces interrupt it.
void Renderer::DrawWorldLayers(EcsCore& ecs, const DrawLists& lists) {
    // Continues on the batch the object pass left empty, so the first world
    // texture takes slot 0, and leaves the last batch for the frame's end.
    passIsWorld_ = true;
    auto& lights = ecs.GetComponentArray<PointLightComponent>();
    auto& renders = ecs.GetComponentArray<RenderComponent>();
    // A sprite off screen costs the GPU as much as one on it; lights are
    // gathered whether or not their sprite shows, since they reach further.
    const std::optional<glm::mat4> culling = CullingViewProjection(view_.projection, view_.view);
    for (std::size_t index = 0; index < lists.layers.size(); ++index) {
        if (!lists.pinned.layers[index].empty()) {
            DrawPinnedLayer(ecs, lists.pinned.layers[index]);
        }
        for (const Entity entity : lists.layers[index]) {
            const auto& transform = ecs.GetComponent<TransformComponent>(entity);
            if (lights.HasData(entity)) {
                const auto& light = lights.GetData(entity);
                const glm::vec2 position = transform.Position;
                framePointLights_.push_back(
                    {{position.x, position.y, 0.0f}, light.Ambient, light.Specular});
            }
            // An empty culling matrix means no culling: every entity not marked invisible is then
            // drawn.
            if (renders.GetData(entity).Invisible ||
                (culling && !QuadMayBeSeen(*culling, {transform.Position, transform.Rotation,
                                                      transform.Scale}))) {
                continue;
            }
            DrawEntity(ecs, entity);
        }
    }
}

void Renderer::DrawPinnedLayer(EcsCore& ecs, const std::vector<Entity>& layer) {
    // The waiting world quads need the world's matrices, so they go out before the view is
    // swapped; DrawList would also discard them when it begins its own batch.
    if (batch_.HasQuads()) {
        Flush(true);
    }
    const FrameView world = view_;
    view_ = pinnedView_;
    DrawList(ecs, layer);
    view_ = world;
    // DrawList has cleared this. Without setting it back, a batch that fills during the rest of
    // the world pass would be drawn unlit.
    passIsWorld_ = true;
}

// The queued points are already in world space, so the model matrix is the identity. The queue is
// emptied after drawing, and the whole set counts as one draw call.
void Renderer::DrawLines() {
    if (lines_.Empty()) {
        return;
    }
    const unsigned program = programs_[ProgramIndex::Basic];
    device_->SetMat4(program, "ModelMatrix", glm::mat4(1.0f));
    device_->SetMat4(program, "ProjectionMatrix", view_.lineProjection);
    device_->SetMat4(program, "ViewMatrix", view_.lineView);
    constexpr glm::vec3 kLineColour{1.0f, 0.0f, 0.0f};
    constexpr float kLineWidth = 3.0f;
    device_->DrawLines(program, lines_.Vertices(), kLineColour, kLineWidth);
    ++drawCalls_;
    lines_.Clear();
}

// Queued particles outlast EndFrame; only DrawParticles and ResetSceneState empty the queue.
void Renderer::QueueParticle(glm::vec2 position, const std::string& colourName,
                             const std::string& textureKey) {
    particles_.push_back({position, colourName, textureKey});
}

void Renderer::DrawParticles() {
    constexpr float kParticleSize = 5.0f;
    passIsWorld_ = true;
    BeginBatch();
    for (const Particle& particle : particles_) {
        int textureIndex = 0;
        const int slot = SlotFor(particle.textureKey, textureIndex);
        batch_.Push(MakeQuad({particle.position, 0.0f, {kParticleSize, kParticleSize}},
                             glm::vec4(ColourByName(particle.colourName), 1.0f), kFullTexture,
                             slot));
        if (batch_.IsFull()) {
            FlushQuads();
            BeginBatch();
        }
    }
    FlushQuads();
    ResetBatch();
    particles_.clear();
}

void Renderer::EndFrame(bool keepLines) {
    if (!keepLines) {
        lines_.Clear();
    }
    ResetBatch();
    // The world pass appends to this list each frame, so without clearing it the lights would pile
    // up. It must wait until the last world flush, which still sends them.
    framePointLights_.clear();
}

// Only the height is reset. The light's x and y, colour and coefficients keep their values, and a
// lit flush takes x and y from the view anyway.
void Renderer::ResetLight() {
    lightingOn_ = false;
    sceneLight_.position.z = 16.0f;
}

// Leaves the lighting switch, the scene light, the views and the textures as they are.
void Renderer::ResetSceneState() {
    particles_.clear();
    lines_.Clear();
    framePointLights_.clear();
    ResetBatch();
}

// Overwrites the names without deleting the objects behind them, so a buffer already in use must
// be released first.
void Renderer::CreateFrameBuffer(FrameBuffer& frameBuffer, FrameBufferSize size) {
    frameBuffer.width = size.width;
    frameBuffer.height = size.height;
    frameBuffer.names = device_->CreateFrameBuffer(size.width, size.height);
}

void Renderer::ReleaseFrameBuffer(FrameBuffer& frameBuffer) {
    // Deleting a name twice could delete an object that has since been
    // handed the same name, so a released buffer forgets its names.
    if (frameBuffer.names != FrameBufferNames{}) {
        device_->DestroyFrameBuffer(frameBuffer.names);
        frameBuffer.names = {};
    }
}

void Renderer::ReleaseSharedFrameBuffer() {
    // Before Init the frame buffer pointers are null, so the device test also guards the
    // dereference.
    if (device_) {
        ReleaseFrameBuffer(*frameBuffers_[0]);
    }
}

void Renderer::RecreateSharedFrameBuffer(FrameBufferSize size) {
    if (device_) {
        // The same FrameBuffer object is refilled, not replaced, so holders of the shared pointer
        // see the new names and size without asking again.
        ReleaseFrameBuffer(*frameBuffers_[0]);
        CreateFrameBuffer(*frameBuffers_[0], size);
    }
}

void Renderer::BeginEditorTarget() {
    const FrameBuffer& target = *frameBuffers_[0];
    device_->BeginFrameBuffer(target.names.framebuffer, target.width, target.height,
                              {0.5f, 0.5f, 0.5f, 1.0f});
}

// Takes the window's size because the editor target was begun with its own, which may differ.
void Renderer::EndEditorTarget(int windowWidth, int windowHeight) {
    device_->EndFrameBuffer(windowWidth, windowHeight, {0.2f, 0.2f, 0.3f, 1.0f});
}

void Renderer::ClearWindow() {
    device_->ClearWindow({0.125f, 0.157f, 0.203f, 1.0f});
}

std::vector<std::uint8_t> Renderer::ReadWindowPixels(int width, int height) {
    return device_->ReadWindowPixels(width, height);
}

}  // namespace kelvane
