#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "ecs/Entity.h"
#include "graphics/DrawLists.h"
#include "graphics/FrameBuffer.h"
#include "graphics/FrameView.h"
#include "graphics/GlyphTable.h"
#include "graphics/GpuDevice.h"
#include "graphics/ImageDecodePool.h"
#include "graphics/LineQueue.h"
#include "graphics/QuadBatch.h"
#include "graphics/QuadGeometry.h"
#include "graphics/SceneLight.h"
#include "graphics/TextureRegistry.h"
#include "graphics/UVGrid.h"

namespace kelvane {

class EcsCore;

// The five shader programs, by their index.
namespace ProgramIndex {
enum Value : int { Texture = 0, Basic, FrameBufferCopy, Font, Light, Count };
}  // namespace ProgramIndex

struct RendererSettings {
    // The editor registers textures as its asset browser finds them; the
    // game loads every PNG under Assets at start.
    bool preloadTextures = true;
    FrameBufferSize frameBufferSize;
};

// Turns the current scene into batched draw calls once per frame. Sprites
// are quads transformed on the CPU into one vertex buffer; a batch binds up
// to 32 textures, is uploaded once and drawn with one call per run of quads
// sharing a texture. Every quad lies at the same
// depth, so at any pixel the first quad drawn stays visible: passes run from
// the top of the picture down (particles, text, UI, objects, world layers).
class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Start-up: frame buffers, programs, the white texture, buffers, textures.
    void Init(std::unique_ptr<GpuDevice> device, const RendererSettings& settings);
    // Frees every GL object the renderer made. Must run while the context
    // lives; safe to call more than once.
    void Shutdown();
    bool IsInitialised() const { return device_ != nullptr; }
    // The GL name of a program, by ProgramIndex; 0 for one that did not build.
    unsigned Program(int index) const { return programs_[static_cast<std::size_t>(index)]; }
    // Why programs did not build at Init, one message each.
    const std::vector<std::string>& ProgramFailures() const { return programFailures_; }

    // Textures (the registry never shrinks).
    void LoadTexture(const std::string& key);
    // False, keeping the old image, when the file does not decode.
    bool ReloadTexture(const std::string& key, std::string* failure = nullptr) {
        return textures_.Reload(key, failure);
    }
    // Every PNG under the folder, in sorted walk order.
    void PreloadTextures(const std::string& folder = "Assets");
    // Starts decoding every PNG under the folder, in the same order, on
    // worker threads, through the cache when one is given; null, with a
    // warning, when there is no such folder.
    static std::unique_ptr<ImageDecodePool> StartTextureDecode(
        const std::string& folder = "Assets",
        std::optional<DecodedImageCache> cache = std::nullopt);
    // Uploads what the pool decodes, as each decode ends, in its key order.
    void AddTextures(ImageDecodePool& decoding);
    const TextureRegistry& Textures() const { return textures_; }

    // The cameras' matrices for the draws of this frame.
    void SetFrameView(const FrameView& view) { view_ = view; }
    // The steady view that the pinned pieces of the world layers are drawn
    // with, unlit, each layer's above its world entities.
    void SetPinnedView(const FrameView& view) { pinnedView_ = view; }

    // Batches.
    void ResetBatch();
    void BeginBatch();
    // Adds one quad to the batch; a full batch is drawn and a new one begun.
    void DrawSprite(const UVRect& uv, const std::string& key, const QuadPlacement& placement,
                    const std::string& colourName, float alpha);
    // The world flush: lit program while lighting is on, with the lights.
    void FlushQuads();
    // The world flush, if the batch still holds quads.
    void FlushPending();
    void DrawEntityList(EcsCore& ecs, const std::vector<Entity>& list);
    void DrawEntityList(EcsCore& ecs, const std::deque<Entity>& list);
    void DrawWorldLayers(EcsCore& ecs, const DrawLists& lists);

    // Text, one batch and one draw call per text.
    void DrawTextList(EcsCore& ecs, const std::vector<Entity>& list);
    void DrawText(const std::string& text, const glm::vec3& position, const glm::vec3& colour,
                  int fontKind, float size, float offset);

    // Debug lines, drawn red with the editor camera's matrices.
    void PushLine(int kind, glm::vec2 from, glm::vec2 to) { lines_.Push(kind, from, to); }
    LineQueue& Lines() { return lines_; }
    void DrawLines();

    // Particles, queued by the particle system and drawn as the first pass.
    void QueueParticle(glm::vec2 position, const std::string& colourName,
                       const std::string& textureKey);
    bool HasParticles() const { return !particles_.empty(); }
    void DrawParticles();

    // Empties the frame's batch, lists and point lights; the editor keeps
    // its queued lines, the game drops them.
    void EndFrame(bool keepLines);

    // Lighting.
    bool IsLightingOn() const { return lightingOn_; }
    void SetLightingOn(bool on) { lightingOn_ = on; }
    // Lighting off and the scene light at height 16 (every scene load).
    void ResetLight();
    const SceneLight& GetSceneLight() const { return sceneLight_; }
    const std::vector<PointLight>& FramePointLights() const { return framePointLights_; }

    // Drops what a scene queued for drawing (particles, lines, lights, batch).
    void ResetSceneState();

    // The editor's off-screen target.
    std::shared_ptr<FrameBuffer> EditorFrameBuffer() const { return frameBuffers_[0]; }
    // Deletes the editor target's GL objects; does nothing when they are gone.
    void ReleaseSharedFrameBuffer();
    // Releases the editor target and makes it again at the given size.
    void RecreateSharedFrameBuffer(FrameBufferSize size);
    // Steps in and out of drawing into the editor target.
    void BeginEditorTarget();
    void EndEditorTarget(int windowWidth, int windowHeight);

    // Starts the window's frame on the background colour.
    void ClearWindow();
    // The window's picture drawn so far this frame, RGBA rows from the top;
    // empty when nothing draws (a headless run).
    std::vector<std::uint8_t> ReadWindowPixels(int width, int height);

    // What Init spent building the shader programs.
    struct InitSeconds {
        double shaders = 0.0;
    };
    const InitSeconds& InitTimes() const { return initTimes_; }

    // Draw calls that drew quads or lines, and the quads they drew, since the
    // counters were last reset.
    int DrawCallCount() const { return drawCalls_; }
    std::int64_t QuadCount() const { return quads_; }
    void ResetDrawCounts() {
        drawCalls_ = 0;
        quads_ = 0;
    }

private:
    void BuildPrograms();
    void CreateFrameBuffer(FrameBuffer& frameBuffer, FrameBufferSize size);
    void ReleaseFrameBuffer(FrameBuffer& frameBuffer);
    void Flush(bool worldFlush);
    void FlushText();
    // Uploads and draws the batch's quads, then drops them.
    void DrawBatch(unsigned program);
    void SetCameraUniforms(unsigned program);
    void SetPointLightUniforms(unsigned program);
    void SetSceneLightUniforms(unsigned program);
    int SlotFor(const std::string& key, int& textureIndex);
    template <typename List>
    void DrawList(EcsCore& ecs, const List& list);
    void DrawEntity(EcsCore& ecs, Entity entity);
    void DrawPinnedLayer(EcsCore& ecs, const std::vector<Entity>& layer);

    std::unique_ptr<GpuDevice> device_;
    std::array<unsigned, ProgramIndex::Count> programs_{};
    std::array<std::shared_ptr<FrameBuffer>, 2> frameBuffers_;
    TextureRegistry textures_;
    UVGrid uvGrid_;
    GlyphTable glyphs_;
    QuadBatch batch_;
    // Whether a full batch in the middle of the current pass is drawn as
    // the world (lit) or as the unlit overlay passes are.
    bool passIsWorld_ = true;
    LineQueue lines_;
    bool lightingOn_ = false;
    SceneLight sceneLight_;
    std::vector<PointLight> framePointLights_;
    struct Particle {
        glm::vec2 position;
        std::string colourName;
        std::string textureKey;
    };
    std::vector<Particle> particles_;
    FrameView view_;
    FrameView pinnedView_;
    int drawCalls_ = 0;
    std::int64_t quads_ = 0;
    InitSeconds initTimes_;
    std::vector<std::string> programFailures_;
};

}  // namespace kelvane
