#pragma once

#include <memory>
#include <string_view>

namespace kelvane {

class Script;
struct ActionContext;

// The scripts of the menus' widgets: the pause menu's buttons, captions,
// window, corner, settings page and quit confirmation, and the main menu's
// settings knobs and checkbox. Null for a name that is not one of them.
std::unique_ptr<Script> MakeMenuScript(std::string_view name, ActionContext& context);

// The scripts of the HUD and the fight's effects. Null for a name that is
// not one of them.
std::unique_ptr<Script> MakeHudScript(std::string_view name, ActionContext& context);

}  // namespace kelvane
