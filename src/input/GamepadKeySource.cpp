/*
 * Answers key polls from two devices. The flag bit in the key code decides which: plain codes go
 * to the keyboard, flagged ones lose the flag and are looked up in the pad's bindings. Each
 * flagged poll reads the pad anew and updates the connection log.
 */
#include "input/GamepadKeySource.h"

#include <utility>

#include "base/Log.h"

namespace kelvane {

GamepadKeySource::GamepadKeySource(std::unique_ptr<IKeySource> keyboard,
                                   std::unique_ptr<IGamepadSource> gamepad,
                                   GamepadBindings bindings)
    : keyboard_(std::move(keyboard)),
      gamepad_(std::move(gamepad)),
      bindings_(std::move(bindings)) {}

bool GamepadKeySource::IsDown(KeyCode key) const {
    if ((key & Key::kPadFlag) == 0) {
        return keyboard_->IsDown(key);
    }
    const auto pad = gamepad_->Read();
    NoteConnection(pad);
    return pad && IsPadDown(*pad, static_cast<KeyCode>(key & ~Key::kPadFlag));
}

bool GamepadKeySource::IsPadDown(const platform::GamepadReading& pad, KeyCode key) const {
    for (const auto& binding : bindings_.buttons) {
        if (binding.key == key && pad.buttons[binding.button]) {
            return true;
        }
    }
    for (const auto& binding : bindings_.axes) {
        const float value = pad.axes[binding.axis];
        // The comparison is strict: at a threshold of 0.5, a value of 0.5 presses nothing and -0.6
        // presses the negative key.
        if ((binding.negative == key && value < -bindings_.threshold) ||
            (binding.positive == key && value > bindings_.threshold)) {
            return true;
        }
    }
    return false;
}

void GamepadKeySource::NoteConnection(const std::optional<platform::GamepadReading>& pad) const {
    // An empty optional differs from any name, so the first sighting is logged too.
    if (pad && connected_ != pad->name) {
        Log()->info("Gamepad connected: {}", pad->name);
        connected_ = pad->name;
    } else if (!pad && connected_) {
        Log()->info("Gamepad disconnected: {}", *connected_);
        connected_.reset();
    }
}

}  // namespace kelvane
