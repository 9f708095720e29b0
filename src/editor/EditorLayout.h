#pragma once

#include <map>
#include <string>

namespace kelvane {

struct PanelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Where each editor window starts, by title, for a display of the given size
// under a menu bar of the given height: Hierarchy on the left, Inspector above
// Settings on the right, Assets, Console Log and Profiler along the bottom and
// the Scene in the middle; Tile Palette and Animator float over the Scene.
std::map<std::string, PanelRect> DefaultLayout(float displayWidth, float displayHeight,
                                               float menuBarHeight);

// The windows that tile the display, without the floating ones.
bool IsFloatingPanel(const std::string& title);

}  // namespace kelvane
