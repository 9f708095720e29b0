#pragma once

#include <memory>
#include <string_view>

#include "scripts/ScriptContext.h"
#include "systems/level/ScriptSystem.h"

namespace kelvane {

// The script of the scene flow, dialogue or tutorial registered under the
// name, or null for any other name.
std::unique_ptr<Script> MakeFlowScript(std::string_view name, const ScriptContext& context);

}  // namespace kelvane
