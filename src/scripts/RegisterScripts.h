#pragma once

namespace kelvane {

class ScriptSystem;
struct ActionContext;

// Fills the script system's registry with every script of the game, in the
// order of the game's script table (the editor lists them in that order).
// The scripts act on the world and the menus through the context.
void RegisterAllScripts(ScriptSystem& scripts, ActionContext& context);

}  // namespace kelvane
