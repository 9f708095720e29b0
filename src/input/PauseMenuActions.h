#pragma once

namespace kelvane {

struct ActionContext;

// The pause menu's keys while it is open. They change only the game-flow
// state and the volumes; the menu's widgets show the result.
void ClosePauseMenu(ActionContext& context);
// Leaves the settings' confirm state, then settings editing, then the menu.
void EscapePauseMenu(ActionContext& context);
// Moves the settings row while editing, else the highlighted button.
void PauseMenuDown(ActionContext& context);
void PauseMenuUp(ActionContext& context);
// Turns the instruction pages, changes a volume on the settings page, or
// picks yes or no in the quit confirmation.
void PauseMenuLeft(ActionContext& context);
void PauseMenuRight(ActionContext& context);
void EnterPauseSelection(ActionContext& context);

}  // namespace kelvane
