/*
 * Picks the window's size for full screen, otherwise the struct's default size.
 */
#include "graphics/FrameBuffer.h"

namespace kelvane {

FrameBufferSize FrameBufferSizeFor(bool fullScreen, int windowWidth, int windowHeight) {
    if (fullScreen) {
        return {windowWidth, windowHeight};
    }
    return {};
}

}  // namespace kelvane
