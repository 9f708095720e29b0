/*
 * Handles input on the controls page. The chosen row lives in the world's gameFlow, and the
 * handlers read or change it there through Row. Binding a key takes two steps:
 * EnterControlsSelection asks the input to wait for one, and ShowChosenKey or CancelKeyChoice ends
 * the wait. Handlers that use context.screen need it set, while input may be null.
 */
#include "input/ControlsMenuActions.h"

#include "base/Log.h"
#include "input/ActionContext.h"
#include "input/GameInput.h"
#include "input/KeyNames.h"
#include "input/MenuScreen.h"
#include "input/MenuSounds.h"
#include "input/SettingsTabs.h"
#include "world/World.h"

namespace kelvane {
namespace {

int& Row(ActionContext& context) {
    return context.world.gameFlow.SettingsSelection;
}

void MoveRow(ActionContext& context, int by) {
    PlayTick(context.world);
    // Adding the row count keeps the sum from going negative: up from row 0 gives kControlsRows -
    // 1, the back row.
    Row(context) = (Row(context) + by + kControlsRows) % kControlsRows;
}

void Sideways(ActionContext& context, int direction) {
    if (Row(context) == kControlsTabRow) {
        PressSettingsTab(context, direction, "CONTROLSETTINGS");
    }
}

}  // namespace

std::optional<PlayerAction> ControlsRowAction(int row) {
    if (row < kControlsFirstActionRow || row >= kControlsResetRow) {
        return std::nullopt;
    }
    // Row 1 gives the action of value 0, so the rows follow the enum's order.
    return static_cast<PlayerAction>(row - kControlsFirstActionRow);
}

void EnterControlsSelection(ActionContext& context) {
    const int row = Row(context);
    if (const auto action = ControlsRowAction(row)) {
        PlayClick(context.world);
        if (context.input != nullptr) {
            // This only starts the wait; the binding is unchanged when the call returns.
            context.input->AwaitKeyFor(*action);
        }
    } else if (row == kControlsResetRow) {
        PlayClick(context.world);
        if (context.input != nullptr) {
            context.input->keyBindings = DefaultKeyBindings();
        }
        context.screen->SettingsChanged();
    } else if (row == kControlsBackRow) {
        // EscapeControls plays the click itself, so none is played here.
        EscapeControls(context);
    }
}

void ControlsLeft(ActionContext& context) {
    Sideways(context, -1);
}

void ControlsRight(ActionContext& context) {
    Sideways(context, 1);
}

void ControlsDown(ActionContext& context) {
    MoveRow(context, 1);
}

void ControlsUp(ActionContext& context) {
    MoveRow(context, -1);
}

void EscapeControls(ActionContext& context) {
    PlayClick(context.world);
    context.screen->CloseOverlay();
    // Other code reading SettingsSelection then starts from row 0.
    Row(context) = 0;
}

void ShowChosenKey(ActionContext& context) {
    PlayClick(context.world);
    // The action is taken from the current row, so the selection must not move while a key is
    // awaited.
    const auto action = ControlsRowAction(Row(context));
    if (action && context.input != nullptr) {
        Log()->info("{} is bound to {}", PlayerActionName(*action),
                    KeyName(context.input->keyBindings.KeyOf(*action)));
    }
    context.screen->SettingsChanged();
}

void CancelKeyChoice(ActionContext& context) {
    PlayTick(context.world);
}

}  // namespace kelvane
