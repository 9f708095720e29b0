/*
 * Rebuilds the renderer's shared frame buffer at a size chosen from the window's full-screen state
 * and current dimensions.
 */
#include "graphics/SceneChange.h"

#include "core/Engine.h"

namespace kelvane {

void RecreateSceneFrameBuffer(Engine& engine) {
    const Window& window = *engine.window;
    engine.renderer.RecreateSharedFrameBuffer(
        FrameBufferSizeFor(window.IsFullScreen(), window.CurrentWidth(), window.CurrentHeight()));
}

}  // namespace kelvane
