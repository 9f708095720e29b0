#pragma once

#include "graphics/GpuDevice.h"

namespace kelvane {

// An off-screen target: a colour texture and a depth-stencil texture. The
// editor's scene viewport draws the game into one and shows its colour texture.
struct FrameBuffer {
    int width = 0;
    int height = 0;
    FrameBufferNames names;

    bool IsLive() const { return names.framebuffer != 0; }
};

// The size a frame buffer is made at: the window's when it fills the screen,
// otherwise the editor viewport's first size.
struct FrameBufferSize {
    int width = 720;
    int height = 500;
};

FrameBufferSize FrameBufferSizeFor(bool fullScreen, int windowWidth, int windowHeight);

}  // namespace kelvane
