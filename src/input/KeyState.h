#pragma once

#include <map>
#include <memory>

#include "input/KeySource.h"

namespace kelvane {

// Held keys and press edges, polled on demand. A press is reported once per
// physical press, on the first poll that finds the key down after it was up.
class KeyState {
public:
    KeyState();

    // Keys are polled from this source from now on.
    void SetSource(std::unique_ptr<IKeySource> source);

    // True while the key is down now.
    bool IsKeyHeld(KeyCode key);
    // True on the first poll at which the key is down after having been up.
    // An edge makes every key polled so far this frame count as already
    // seen, so a second poll of the same key in one frame never reports a
    // new press: the bindings rely on one Space press serving one action.
    bool IsKeyPressed(KeyCode key);
    // Called once at the end of every frame's input.
    void EndInputFrame();

private:
    std::unique_ptr<IKeySource> source_;
    std::map<KeyCode, bool> current_;
    std::map<KeyCode, bool> previous_;
};

}  // namespace kelvane
