#pragma once

#include <set>

#include "input/KeySource.h"

namespace kelvane {

// Keys held down as a test says; the test changes the set between frames.
class ScriptedKeySource : public IKeySource {
public:
    bool IsDown(KeyCode key) const override { return held.count(key) > 0; }

    std::set<KeyCode> held;
};

}  // namespace kelvane
