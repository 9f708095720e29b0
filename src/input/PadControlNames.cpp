#include "input/PadControlNames.h"

#include <array>

namespace kelvane {
namespace {

// In the order of the standard layout (platform/Gamepad.h).
constexpr std::array<std::string_view, 15> kButtonNames{
    "A",     "B",       "X",       "Y",        "LB",          "RB",         "BACK",      "START",
    "GUIDE", "L STICK", "R STICK", "D-PAD UP", "D-PAD RIGHT", "D-PAD DOWN", "D-PAD LEFT"};

struct AxisNames {
    std::string_view negative;
    std::string_view positive;
};
constexpr std::array<AxisNames, 6> kAxisNames{{
    {"STICK LEFT", "STICK RIGHT"},
    {"STICK UP", "STICK DOWN"},
    {"R STICK LEFT", "R STICK RIGHT"},
    {"R STICK UP", "R STICK DOWN"},
    {"", "LT"},
    {"", "RT"},
}};

}  // namespace

std::string_view PadControlName(const GamepadBindings& bindings, KeyCode key) {
    for (const auto& button : bindings.buttons) {
        if (button.key == key && button.button >= 0 &&
            button.button < static_cast<int>(kButtonNames.size())) {
            return kButtonNames[button.button];
        }
    }
    for (const auto& axis : bindings.axes) {
        if (axis.axis < 0 || axis.axis >= static_cast<int>(kAxisNames.size())) {
            continue;
        }
        if (axis.negative == key) {
            return kAxisNames[axis.axis].negative;
        }
        if (axis.positive == key) {
            return kAxisNames[axis.axis].positive;
        }
    }
    return {};
}

}  // namespace kelvane
