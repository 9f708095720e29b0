#pragma once

#include <cstdint>

namespace kelvane {

// Keys are named by Windows virtual-key codes, the codes the bindings were
// designed around; the platform key source turns each into window-system keys.
using KeyCode = std::uint16_t;

namespace Key {
inline constexpr KeyCode Backspace = 0x08;
inline constexpr KeyCode Tab = 0x09;
inline constexpr KeyCode Enter = 0x0D;
inline constexpr KeyCode Alt = 0x12;
inline constexpr KeyCode Pause = 0x13;
inline constexpr KeyCode CapsLock = 0x14;
inline constexpr KeyCode Escape = 0x1B;
inline constexpr KeyCode Space = 0x20;
inline constexpr KeyCode End = 0x23;
inline constexpr KeyCode Home = 0x24;
inline constexpr KeyCode Left = 0x25;
inline constexpr KeyCode Up = 0x26;
inline constexpr KeyCode Right = 0x27;
inline constexpr KeyCode Down = 0x28;
inline constexpr KeyCode Insert = 0x2D;
inline constexpr KeyCode Delete = 0x2E;
// Digits and letters are their ASCII capitals.
inline constexpr KeyCode Digit0 = '0';
inline constexpr KeyCode Digit9 = '9';
inline constexpr KeyCode A = 'A';
inline constexpr KeyCode C = 'C';
inline constexpr KeyCode G = 'G';
inline constexpr KeyCode N = 'N';
inline constexpr KeyCode P = 'P';
inline constexpr KeyCode Q = 'Q';
inline constexpr KeyCode W = 'W';
inline constexpr KeyCode Z = 'Z';
inline constexpr KeyCode F1 = 0x70;
inline constexpr KeyCode F12 = 0x7B;
inline constexpr KeyCode LeftShift = 0xA0;
inline constexpr KeyCode RightShift = 0xA1;
inline constexpr KeyCode LeftCtrl = 0xA2;
inline constexpr KeyCode RightCtrl = 0xA3;
// The browser's Back key: no key the game reads on a keyboard, it is what a
// gamepad's back button presses, so that it steps back without quitting.
inline constexpr KeyCode Back = 0xA6;

// A gamepad control stands apart from the key it is bound to, so that a
// player's own keys and the pad never press one another: a pad control
// bound to key K is down as PadOf(K).
inline constexpr KeyCode kPadFlag = 0x100;
constexpr KeyCode PadOf(KeyCode key) {
    return static_cast<KeyCode>(key | kPadFlag);
}
}  // namespace Key

}  // namespace kelvane
