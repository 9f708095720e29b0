#pragma once

#include <memory>
#include <string>

#include "input/GamepadBindings.h"
#include "input/GamepadSource.h"
#include "input/KeySource.h"

namespace kelvane {

// The keyboard and a gamepad together: a key is down while it is held on the
// keyboard, and Key::PadOf(key) while a pad control bound to the key is. The
// two stay apart so that the pad follows an action when a player moves it
// to another key. A pad plugged in or pulled out is logged; the keyboard
// goes on working either way.
class GamepadKeySource : public IKeySource {
public:
    GamepadKeySource(std::unique_ptr<IKeySource> keyboard, std::unique_ptr<IGamepadSource> gamepad,
                     GamepadBindings bindings);

    bool IsDown(KeyCode key) const override;

private:
    bool IsPadDown(const platform::GamepadReading& pad, KeyCode key) const;
    void NoteConnection(const std::optional<platform::GamepadReading>& pad) const;

    std::unique_ptr<IKeySource> keyboard_;
    std::unique_ptr<IGamepadSource> gamepad_;
    GamepadBindings bindings_;
    // The pad seen at the last poll, to log when that changes. Polls are
    // const for the key state's sake, as reading a device is.
    mutable std::optional<std::string> connected_;
};

}  // namespace kelvane
