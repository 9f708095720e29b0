#pragma once

#include <utility>

#include "scripts/ScriptContext.h"
#include "systems/level/ScriptSystem.h"

namespace kelvane {

// A script of the game's flow: besides the world it asks the engine above
// about the scenes, through the context it is built with.
class FlowScript : public Script {
public:
    explicit FlowScript(ScriptContext context) : context_(std::move(context)) {}

protected:
    ScriptContext context_;
};

}  // namespace kelvane
