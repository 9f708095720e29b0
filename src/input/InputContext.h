#pragma once

#include <cstdint>
#include <string>

#include "world/GameFlowState.h"

namespace kelvane {

// What decides which keys are live this frame.
struct InputContext {
    // The current scene's game-script index.
    std::uint64_t scriptIndex = 0;
    // The name of the open UI overlay, empty when none is open.
    std::string overlay;
    bool playing = true;
    // Handlers change these flags while the bindings are being polled, and
    // later bindings read the changes.
    GameFlowState* flow = nullptr;
};

}  // namespace kelvane
