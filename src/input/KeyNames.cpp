#include "input/KeyNames.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace kelvane {
namespace {

constexpr std::array<std::pair<KeyCode, std::string_view>, 20> kNamedKeys{{
    {Key::Up, "UP"},
    {Key::Down, "DOWN"},
    {Key::Left, "LEFT"},
    {Key::Right, "RIGHT"},
    {Key::Space, "SPACE"},
    {Key::Enter, "ENTER"},
    {Key::Tab, "TAB"},
    {Key::Backspace, "BACKSPACE"},
    {Key::LeftShift, "L SHIFT"},
    {Key::RightShift, "R SHIFT"},
    {Key::LeftCtrl, "L CTRL"},
    {Key::RightCtrl, "R CTRL"},
    {Key::Alt, "ALT"},
    {Key::CapsLock, "CAPS LOCK"},
    {Key::Home, "HOME"},
    {Key::End, "END"},
    {Key::Insert, "INSERT"},
    {Key::Delete, "DELETE"},
    {Key::Pause, "PAUSE"},
    {Key::Escape, "ESCAPE"},
}};

constexpr std::array<std::string_view, 12> kFunctionKeyNames{"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                             "F7", "F8", "F9", "F10", "F11", "F12"};

// Letters and digits name themselves: one static character each.
constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool IsReserved(KeyCode key) {
    return key == Key::Escape || key == Key::G || key == Key::N || key == Key::Pause;
}

std::vector<KeyCode> MakeBindableKeys() {
    std::vector<KeyCode> keys;
    for (const auto& [key, name] : kNamedKeys) {
        keys.push_back(key);
    }
    for (const char c : kCharacters) {
        keys.push_back(static_cast<KeyCode>(c));
    }
    for (KeyCode key = Key::F1; key <= Key::F12; ++key) {
        keys.push_back(key);
    }
    std::erase_if(keys, IsReserved);
    return keys;
}

}  // namespace

std::span<const KeyCode> BindableKeys() {
    static const std::vector<KeyCode> keys = MakeBindableKeys();
    return keys;
}

bool IsBindable(KeyCode key) {
    const auto keys = BindableKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string_view KeyName(KeyCode key) {
    if (const auto at = kCharacters.find(static_cast<char>(key));
        key < 0x80 && at != std::string_view::npos) {
        return kCharacters.substr(at, 1);
    }
    if (key >= Key::F1 && key <= Key::F12) {
        return kFunctionKeyNames[key - Key::F1];
    }
    for (const auto& [named, name] : kNamedKeys) {
        if (named == key) {
            return name;
        }
    }
    return {};
}

}  // namespace kelvane
