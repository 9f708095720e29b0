/*
 * Scans GLFW's joystick slots in order and copies out the first one that reads as a gamepad.
 */
#include "platform/Gamepad.h"

#include <GLFW/glfw3.h>

namespace kelvane::platform {

std::optional<GamepadReading> ReadFirstGamepad() {
    for (int joystick = GLFW_JOYSTICK_1; joystick <= GLFW_JOYSTICK_LAST; ++joystick) {
        GLFWgamepadstate state;
        // A joystick without a gamepad mapping is skipped, so a later slot can still supply the
        // reading.
        if (!glfwJoystickIsGamepad(joystick) || !glfwGetGamepadState(joystick, &state)) {
            continue;
        }
        GamepadReading reading;
        // Without a name from GLFW the reading's name stays empty.
        if (const char* name = glfwGetGamepadName(joystick)) {
            reading.name = name;
        }
        for (std::size_t i = 0; i < reading.buttons.size(); ++i) {
            reading.buttons[i] = state.buttons[i] == GLFW_PRESS;
        }
        for (std::size_t i = 0; i < reading.axes.size(); ++i) {
            reading.axes[i] = state.axes[i];
        }
        return reading;
    }
    return std::nullopt;
}

}  // namespace kelvane::platform
