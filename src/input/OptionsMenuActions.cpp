#include "input/OptionsMenuActions.h"

#include "input/ActionContext.h"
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
    Row(context) = (Row(context) + by + kOptionsRows) % kOptionsRows;
}

bool* OptionOfRow(PlayerOptions& options, int row) {
    switch (row) {
        case kOptionsAssistRow:
            return &options.assist;
        case kOptionsShakeRow:
            return &options.screenShake;
        case kOptionsHealthBarsRow:
            return &options.enemyHealthBars;
        default:
            return nullptr;
    }
}

// Returns whether the row holds an option.
bool Toggle(ActionContext& context) {
    bool* option = OptionOfRow(context.world.options, Row(context));
    if (option == nullptr) {
        return false;
    }
    PlayClick(context.world);
    *option = !*option;
    context.screen->SettingsChanged();
    return true;
}

void Sideways(ActionContext& context, int direction) {
    if (Row(context) == kOptionsTabRow) {
        PressSettingsTab(context, direction, "OPTIONSETTINGS");
    } else {
        Toggle(context);
    }
}

}  // namespace

void EnterOptionsSelection(ActionContext& context) {
    if (!Toggle(context) && Row(context) == kOptionsBackRow) {
        EscapeOptions(context);
    }
}

void OptionsLeft(ActionContext& context) {
    Sideways(context, -1);
}

void OptionsRight(ActionContext& context) {
    Sideways(context, 1);
}

void OptionsDown(ActionContext& context) {
    MoveRow(context, 1);
}

void OptionsUp(ActionContext& context) {
    MoveRow(context, -1);
}

void EscapeOptions(ActionContext& context) {
    PlayClick(context.world);
    context.screen->CloseOverlay();
    Row(context) = 0;
}

}  // namespace kelvane
