/*
 * Answers whether one of the program's key codes is held down in the window. IsDown translates the
 * code into one or two GLFW keys through WindowKeysOf, then asks the platform layer about each
 * until one is down. Nothing is stored between calls, and without a window every key reads as up.
 */
#include "core/WindowKeySource.h"

#include <GLFW/glfw3.h>

#include "core/Window.h"
#include "platform/WindowSystem.h"

namespace kelvane {
namespace {

// The window-system keys a key code stands for; some codes cover two keys
// (both Enter keys, both Alt keys), and a code without keys is never down.
struct WindowKeys {
    int first = GLFW_KEY_UNKNOWN;
    int second = GLFW_KEY_UNKNOWN;
};

WindowKeys WindowKeysOf(KeyCode key) {
    // Digits and letters share their codes with the window system.
    if ((key >= Key::Digit0 && key <= Key::Digit9) || (key >= Key::A && key <= Key::Z)) {
        // The second key keeps its default of GLFW_KEY_UNKNOWN, which IsDown skips.
        return {key};
    }
    if (key >= Key::F1 && key <= Key::F12) {
        // Relies on both sets of function keys being consecutive: Key::F3 is 2 past Key::F1 and so
        // becomes GLFW_KEY_F1 + 2, which is GLFW_KEY_F3.
        return {GLFW_KEY_F1 + (key - Key::F1)};
    }
    switch (key) {
        case Key::Backspace:
            return {GLFW_KEY_BACKSPACE};
        case Key::Tab:
            return {GLFW_KEY_TAB};
        case Key::Enter:
            return {GLFW_KEY_ENTER, GLFW_KEY_KP_ENTER};
        case Key::Alt:
            return {GLFW_KEY_LEFT_ALT, GLFW_KEY_RIGHT_ALT};
        case Key::Pause:
            return {GLFW_KEY_PAUSE};
        case Key::CapsLock:
            return {GLFW_KEY_CAPS_LOCK};
        case Key::Escape:
            return {GLFW_KEY_ESCAPE};
        case Key::Space:
            return {GLFW_KEY_SPACE};
        case Key::End:
            return {GLFW_KEY_END};
        case Key::Home:
            return {GLFW_KEY_HOME};
        case Key::Left:
            return {GLFW_KEY_LEFT};
        case Key::Up:
            return {GLFW_KEY_UP};
        case Key::Right:
            return {GLFW_KEY_RIGHT};
        case Key::Down:
            return {GLFW_KEY_DOWN};
        case Key::Insert:
            return {GLFW_KEY_INSERT};
        case Key::Delete:
            return {GLFW_KEY_DELETE};
        // Shift and Ctrl have a code for each side, unlike Alt, so the two sides stay
        // distinguishable.
        case Key::LeftShift:
            return {GLFW_KEY_LEFT_SHIFT};
        case Key::RightShift:
            return {GLFW_KEY_RIGHT_SHIFT};
        case Key::LeftCtrl:
            return {GLFW_KEY_LEFT_CONTROL};
        case Key::RightCtrl:
            return {GLFW_KEY_RIGHT_CONTROL};
        // A new key code outside the ranges above needs its own case, or it lands here and reads
        // as up.
        default:
            return {};
    }
}

}  // namespace

bool WindowKeySource::IsDown(KeyCode key) const {
    GLFWwindow* handle = window_.Handle();
    if (handle == nullptr) {
        return false;
    }
    const WindowKeys keys = WindowKeysOf(key);
    const auto down = [&](int windowKey) {
        return windowKey != GLFW_KEY_UNKNOWN && platform::IsKeyDown(handle, windowKey);
    };
    return down(keys.first) || down(keys.second);
}

}  // namespace kelvane
