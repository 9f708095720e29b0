#pragma once

namespace kelvane {

struct ActionContext;

// The quit boxes of the main menu, defeat and victory screens: yes (0) or
// no (1). Yes ends the program from the main menu and returns to it from
// the other two.

void QuitBoxLeft(ActionContext& context);
void QuitBoxRight(ActionContext& context);
void EnterQuitBoxSelection(ActionContext& context);

}  // namespace kelvane
