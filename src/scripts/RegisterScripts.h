#pragma once

#include "scripts/ScriptContext.h"

namespace kelvane {

class ScriptSystem;
struct ActionContext;

// Fills the script system's registry with every script of the game, in the
// order of the game's script table (the editor lists them in that order).
// The scene-flow and dialogue scripts act through the flow context, the menu
// and HUD scripts on the world and the menus through the action context.
void RegisterAllScripts(ScriptSystem& scripts, const ScriptContext& flow, ActionContext& menus);

}  // namespace kelvane
