#pragma once

#include "scripts/ScriptContext.h"

namespace kelvane {

class ScriptSystem;

// Fills the script system's registry with every script of the game, in the
// order of the game's script table (the editor lists them in that order).
void RegisterAllScripts(ScriptSystem& scripts, const ScriptContext& context);

}  // namespace kelvane
