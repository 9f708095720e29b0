#pragma once

#include "input/KeyCode.h"

namespace kelvane {

// Where the key state comes from: the window system in the program, a script
// of held keys in tests.
class IKeySource {
public:
    virtual ~IKeySource() = default;
    // Whether the key is down at the moment of the call.
    virtual bool IsDown(KeyCode key) const = 0;
};

// The source of a run without a window: every key is up.
class NoKeySource : public IKeySource {
public:
    bool IsDown(KeyCode) const override { return false; }
};

}  // namespace kelvane
