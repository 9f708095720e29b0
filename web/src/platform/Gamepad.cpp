#include "platform/Gamepad.h"

#include <emscripten/html5.h>

#include <string_view>
#include <utility>

namespace kelvane::platform {
namespace {

// The browser's "standard" mapping numbers its buttons A, B, X, Y, the
// bumpers, the triggers, Back, Start, the thumbs, the d-pad (up, down, left,
// right) and Guide; the window system's order differs from it.
constexpr int kStandardButtonOf[15] = {0, 1, 2, 3, 4, 5, 8, 9, 16, 10, 11, 12, 15, 13, 14};
constexpr int kLeftTrigger = 6;
constexpr int kRightTrigger = 7;

}  // namespace

std::optional<GamepadReading> ReadFirstGamepad() {
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
        return std::nullopt;
    }
    const int count = emscripten_get_num_gamepads();
    for (int pad = 0; pad < count; ++pad) {
        EmscriptenGamepadEvent state;
        if (emscripten_get_gamepad_status(pad, &state) != EMSCRIPTEN_RESULT_SUCCESS ||
            !state.connected || std::string_view(state.mapping) != "standard") {
            continue;
        }
        GamepadReading reading;
        reading.name = state.id;
        for (std::size_t i = 0; i < reading.buttons.size(); ++i) {
            const int button = kStandardButtonOf[i];
            reading.buttons[i] = button < state.numButtons && state.digitalButton[button];
        }
        for (std::size_t i = 0; i < 4 && static_cast<int>(i) < state.numAxes; ++i) {
            reading.axes[i] = static_cast<float>(state.axis[i]);
        }
        // The page gives the triggers as buttons pulled from 0 to 1.
        for (const auto [axis, button] : {std::pair{4, kLeftTrigger}, {5, kRightTrigger}}) {
            if (button < state.numButtons) {
                reading.axes[axis] = static_cast<float>(state.analogButton[button] * 2.0 - 1.0);
            }
        }
        return reading;
    }
    return std::nullopt;
}

}  // namespace kelvane::platform
