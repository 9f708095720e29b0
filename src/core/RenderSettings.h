#pragma once

#include "graphics/RenderFrame.h"

namespace kelvane {

class Engine;

// What the coming frame is drawn with: the camera views of the mode, the
// window's size and, in the editor, the outlines of the selection, the game
// camera's frame and the tile grid.
RenderFrameSettings MakeRenderSettings(Engine& engine, bool debugBoxes);

}  // namespace kelvane
