#include "input/KeyState.h"

#include <utility>

namespace kelvane {

// A source is present from construction, because the polls dereference it without a null check.
KeyState::KeyState() : source_(std::make_unique<NoKeySource>()) {}

void KeyState::SetSource(std::unique_ptr<IKeySource> source) {
    source_ = std::move(source);
}

bool KeyState::IsKeyHeld(KeyCode key) {
    const bool down = source_->IsDown(key);
    current_[key] = down;
    return down;
}

bool KeyState::IsKeyPressed(KeyCode key) {
    // A key found up clears only its current state; previous_ learns of the release at the next
    // copy, on another key's edge or at the frame's end.
    if (!source_->IsDown(key)) {
        current_[key] = false;
        return false;
    }
    current_[key] = true;
    if (previous_[key]) {
        return false;
    }
    previous_ = current_;
    return true;
}

void KeyState::EndInputFrame() {
    previous_ = current_;
}

}  // namespace kelvane
