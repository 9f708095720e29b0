/*
 * Divides the display among the editor's windows by fixed shares. Some sizes are rounded down to
 * whole pixels and a neighbour takes what is left over, so the tiled panels meet without gaps or
 * overlaps.
 */
#include "editor/EditorLayout.h"

#include <algorithm>
#include <cmath>

namespace kelvane {
namespace {

constexpr float kLeftShare = 0.15f;
constexpr float kRightShare = 0.2f;
constexpr float kBottomShare = 0.28f;
constexpr float kInspectorShare = 0.6f;
constexpr float kAssetsShare = 0.4f;
constexpr float kConsoleShare = 0.35f;
constexpr float kFloatingShare = 0.5f;

}  // namespace

// For 1600 x 920 under a 20 pixel menu bar, 900 remain in height: left is 240, right 320, middle
// 1040, bottom 252 and upper 648. Inspector gets 388 of the upper part and Settings the other 260;
// along the bottom stand 640, 560 and 400.
std::map<std::string, PanelRect> DefaultLayout(float displayWidth, float displayHeight,
                                               float menuBarHeight) {
    const float top = menuBarHeight;
    // A display lower than the menu bar gives height 0, not a negative one.
    const float height = std::max(0.0f, displayHeight - top);
    const float left = std::floor(displayWidth * kLeftShare);
    const float right = std::floor(displayWidth * kRightShare);
    const float middle = displayWidth - left - right;
    const float bottom = std::floor(height * kBottomShare);
    const float upper = height - bottom;
    const float inspector = std::floor(upper * kInspectorShare);
    const float assets = std::floor(displayWidth * kAssetsShare);
    const float console = std::floor(displayWidth * kConsoleShare);
    const float bottomTop = top + upper;

    std::map<std::string, PanelRect> layout;
    layout["Hierarchy"] = {0.0f, top, left, upper};
    layout["Scene"] = {left, top, middle, upper};
    layout["Inspector"] = {left + middle, top, right, inspector};
    layout["Settings"] = {left + middle, top + inspector, right, upper - inspector};
    layout["Assets"] = {0.0f, bottomTop, assets, bottom};
    layout["Console Log"] = {assets, bottomTop, console, bottom};
    layout["Profiler"] = {assets + console, bottomTop, displayWidth - assets - console, bottom};
    const float floatingWidth = std::floor(middle * kFloatingShare);
    const float floatingHeight = std::floor(upper * kFloatingShare);
    // Half the middle's size, centred over it: with the numbers above it is 520 x 324 at 500, 182.
    layout["Tile Palette"] = {left + (middle - floatingWidth) / 2.0f, top + upper / 4.0f,
                              floatingWidth, floatingHeight};
    // Shifted by 20 pixels both ways, so that neither floating window fully covers the other.
    layout["Animator"] = {left + (middle - floatingWidth) / 2.0f + 20.0f,
                          top + upper / 4.0f + 20.0f, floatingWidth, floatingHeight};
    return layout;
}

// True for the two windows that lie over the scene. It compares whole titles, so a title changed
// in DefaultLayout has to change here too.
bool IsFloatingPanel(const std::string& title) {
    return title == "Tile Palette" || title == "Animator";
}

}  // namespace kelvane
