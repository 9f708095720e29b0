#pragma once

#include <optional>

#include "input/KeyBindings.h"

namespace kelvane {

struct ActionContext;

// The main menu's controls page: the tab row, a row for each player action
// (Enter, then a key, binds it; Escape cancels), "Reset to defaults" and
// back.
inline constexpr int kControlsTabRow = 0;
inline constexpr int kControlsFirstActionRow = 1;
inline constexpr int kControlsResetRow =
    kControlsFirstActionRow + static_cast<int>(kPlayerActionCount);
inline constexpr int kControlsBackRow = kControlsResetRow + 1;
inline constexpr int kControlsRows = kControlsBackRow + 1;

// The player action of a row, if the row is one.
std::optional<PlayerAction> ControlsRowAction(int row);

void EnterControlsSelection(ActionContext& context);
void ControlsLeft(ActionContext& context);
void ControlsRight(ActionContext& context);
void ControlsDown(ActionContext& context);
void ControlsUp(ActionContext& context);
void EscapeControls(ActionContext& context);
// After the key input bound the waiting action's new key, or gave up.
void ShowChosenKey(ActionContext& context);
void CancelKeyChoice(ActionContext& context);

}  // namespace kelvane
