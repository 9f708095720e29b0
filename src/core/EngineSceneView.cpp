#include "core/EngineSceneView.h"

#include "core/CameraControl.h"
#include "core/Engine.h"

namespace kelvane {

void EngineSceneView::LeaveScene(bool keepLighting) {
    RecreateFrameBuffer();
    if (engine_.world.editorEnabled) {
        ResetEditorCamera(engine_);
    }
    if (!keepLighting) {
        engine_.renderer.ResetLight();
    }
}

void EngineSceneView::EnterEmptyScene() {
    engine_.renderer.ResetSceneState();
    engine_.window->ApplyViewport();
    RecreateFrameBuffer();
    if (engine_.world.editorEnabled) {
        ResetEditorCamera(engine_);
    }
}

void EngineSceneView::CameraEntityMade() {
    if (engine_.world.editorEnabled) {
        engine_.gameCamera.SetLockFlag(false);
    }
}

// Released and made again: at the window's size when the window fills the
// screen, otherwise at the editor's default size.
void EngineSceneView::RecreateFrameBuffer() {
    const Window& window = *engine_.window;
    engine_.renderer.RecreateSharedFrameBuffer(
        FrameBufferSizeFor(window.IsFullScreen(), window.CurrentWidth(), window.CurrentHeight()));
}

}  // namespace kelvane
