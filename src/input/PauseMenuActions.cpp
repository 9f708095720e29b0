#include "input/PauseMenuActions.h"

#include <algorithm>

#include "audio/VolumeSteps.h"
#include "input/ActionContext.h"
#include "input/MenuScreen.h"
#include "systems/presentation/AudioSystem.h"
#include "world/World.h"

namespace kelvane {
namespace {

// Pause button states.
constexpr int kButtonInactive = 0;
constexpr int kButtonHover = 1;
constexpr int kButtonClick = 2;

// Pages (the button whose page is open) and the window's tabs.
constexpr int kCharacterPage = 1;
constexpr int kInstructionsPage = 2;
constexpr int kSettingsPage = 3;
constexpr int kCharacterTab = 0;
constexpr int kFirstInstructionsTab = 1;
constexpr int kLastInstructionsTab = 2;
constexpr int kSettingsTab = 3;

constexpr int kLastButton = 4;
// Settings rows: full screen, music volume, effects volume.
constexpr int kMusicRow = 1;
constexpr int kEffectsRow = 2;
constexpr int kLastSettingsRow = 2;

void ForgetSettingsWidgets(GameFlowState& flow) {
    flow.FullscreenWidgetDrawn = false;
    flow.MusicWidgetDrawn = false;
    flow.EffectsWidgetDrawn = false;
}

void MoveSettingsRow(GameFlowState& flow, int by) {
    flow.SettingsRow += by;
    ForgetSettingsWidgets(flow);
}

// Callers must check the range first, since the selection indexes the button states directly. The
// old button is cleared before the step and the new one marked after it, so going from 1 to 2
// leaves 1 inactive and 2 hovered.
void MoveButton(GameFlowState& flow, int by) {
    flow.PauseButtonStates[flow.PauseSelection] = kButtonInactive;
    flow.PauseSelection += by;
    flow.PauseButtonStates[flow.PauseSelection] = kButtonHover;
}

// A press at either end changes nothing, and so keeps nothing.
void ChangeVolume(ActionContext& context, int row, int direction) {
    if (row != kMusicRow && row != kEffectsRow) {
        return;
    }
    AudioSystem& audio = *context.world.ecs.GetSystem<AudioSystem>();
    const float before = row == kMusicRow ? audio.BgmVolume() : audio.SfxVolume();
    const float after = StepVolume(before, direction);
    if (row == kMusicRow) {
        audio.SetBgmVolume(after);
    } else {
        audio.SetSfxVolume(after);
    }
    if (after != before && context.screen != nullptr) {
        context.screen->SettingsChanged();
    }
}

// Left is -1, right +1.
void PauseMenuSideways(ActionContext& context, int direction) {
    GameFlowState& flow = context.world.gameFlow;
    if (flow.QuitConfirmOpen) {
        flow.QuitChoice = direction < 0 ? 0 : 1;
        return;
    }
    if (flow.PausePage == kInstructionsPage) {
        flow.PauseTab =
            std::clamp(flow.PauseTab + direction, kFirstInstructionsTab, kLastInstructionsTab);
    } else if (flow.PausePage == kSettingsPage && flow.SettingsEditing) {
        ChangeVolume(context, flow.SettingsRow, direction);
    }
}

int TabOfPage(int page, int currentTab) {
    switch (page) {
        case kCharacterPage:
            return kCharacterTab;
        case kInstructionsPage:
            return kFirstInstructionsTab;
        case kSettingsPage:
            return kSettingsTab;
        // Buttons 0 and 4 have no tab of their own, so the window keeps the one it shows.
        default:
            return currentTab;
    }
}

}  // namespace

void ClosePauseMenu(ActionContext& context) {
    GameFlowState& flow = context.world.gameFlow;
    // Until the sliding window has opened, closing would cut its animation.
    if (flow.WindowOpen) {
        ResetPauseMenu(flow);
    }
}

void EscapePauseMenu(ActionContext& context) {
    GameFlowState& flow = context.world.gameFlow;
    // Each press undoes one level only. With a confirm pending, it takes three presses to reset
    // the menu: one for the confirm, one for editing and one for the window, provided the window
    // is open.
    if (flow.SettingsEditing) {
        if (flow.SettingsConfirm) {
            flow.SettingsConfirm = false;
        } else {
            flow.SettingsEditing = false;
        }
    } else if (flow.WindowOpen) {
        ResetPauseMenu(flow);
    }
}

void PauseMenuDown(ActionContext& context) {
    GameFlowState& flow = context.world.gameFlow;
    if (flow.SettingsEditing) {
        if (flow.SettingsRow < kLastSettingsRow) {
            MoveSettingsRow(flow, 1);
        }
    } else if (flow.PauseSelection < kLastButton) {
        MoveButton(flow, 1);
    }
}

void PauseMenuUp(ActionContext& context) {
    GameFlowState& flow = context.world.gameFlow;
    if (flow.SettingsEditing) {
        if (flow.SettingsRow > 0) {
            MoveSettingsRow(flow, -1);
        }
    } else if (flow.PauseSelection > 0) {
        MoveButton(flow, -1);
    }
}

void PauseMenuLeft(ActionContext& context) {
    PauseMenuSideways(context, -1);
}

void PauseMenuRight(ActionContext& context) {
    PauseMenuSideways(context, 1);
}

void EnterPauseSelection(ActionContext& context) {
    GameFlowState& flow = context.world.gameFlow;
    if (flow.QuitConfirmOpen) {
        flow.QuitConfirmed = true;
        return;
    }
    // Enter on the page already open does nothing, except while editing settings, where the
    // selection still equals the page and Enter has to reach the confirm step below.
    if (!flow.WindowOpen || (flow.PauseSelection == flow.PausePage && !flow.SettingsEditing)) {
        return;
    }
    // This must be tested before editing is switched on at the end. The Enter that opens the
    // settings page finds editing off and sets no confirm; the next one finds it on and does.
    if (flow.SettingsEditing) {
        flow.SettingsConfirm = true;
    }
    flow.PreviousPausePage = flow.PausePage;
    flow.PausePage = flow.PauseSelection;
    flow.PauseButtonStates[flow.PauseSelection] = kButtonClick;
    flow.PauseTab = TabOfPage(flow.PausePage, flow.PauseTab);
    if (flow.PausePage == kSettingsPage) {
        flow.SettingsEditing = true;
    }
}

}  // namespace kelvane
