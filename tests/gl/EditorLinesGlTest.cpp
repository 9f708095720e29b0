#include "GlTestContext.h"
#include "graphics/EditorCamera.h"

namespace kelvane::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

// The side of the frame buffer the editor camera looks through.
constexpr int kSide = 128;

// The matrices the editor camera gives a view of the target's size, as the
// engine hands them to the renderer in editor mode.
FrameView EditorCameraView(float zoom) {
    EditorCamera camera;
    camera.Reset(true);
    camera.zoom = zoom;
    EditorCameraScene scene;
    scene.width = kSide;
    scene.height = kSide;
    camera.Update(scene);
    FrameView view;
    view.projection = view.lineProjection = camera.GetProjection();
    view.view = view.lineView = camera.GetView();
    view.cameraPosition = {kSide / 2.0f, kSide / 2.0f, camera.position.z};
    view.lightTarget = {kSide / 2.0f, kSide / 2.0f};
    return view;
}

TEST_F(GlTest, DebugLinesShowOverSpritesThroughTheEditorCamera) {
    ASSERT_EQ(kSide, kSize);
    for (const float zoom : {1.0f, 1.5f}) {
        SCOPED_TRACE(zoom);
        if (!renderer_.IsInitialised()) {
            StartRenderer();
            renderer_.RecreateSharedFrameBuffer({kSide, kSide});
        }
        scene_.Sprite(SpriteSpec{.position = {40, 40}, .scale = {60, 60}, .colour = "GREEN"});
        renderer_.PushLine(LineQueue::kLineKind, {5, 40}, {75, 40});
        const FrameView view = EditorCameraView(zoom);
        DrawFrame(true, &view);
        const unsigned target = renderer_.EditorFrameBuffer()->names.framebuffer;
        const auto pixel = [&](float x, float y) {
            return Probe(static_cast<int>(x * zoom), static_cast<int>(y * zoom), target);
        };
        EXPECT_EQ(pixel(40, 40), kRed) << "the line over the sprite";
        EXPECT_EQ(pixel(40, 60), kGreen) << "the sprite beside the line";
    }
}

}  // namespace
}  // namespace kelvane::test
