/*
 * Puts two separate groups of flow fields back to their starting values in place: the pause menu
 * with its settings and quit dialogs, and the dialogue progress. Neither function touches the
 * other's fields.
 */
#include "world/GameFlowState.h"

namespace kelvane {

void ResetPauseMenu(GameFlowState& flow) {
    // The buttons stay in the map; just their states return to 0.
    for (auto& [button, state] : flow.PauseButtonStates) {
        state = 0;
    }
    flow.PauseTab = 0;
    flow.PauseMenuOpen = false;
    flow.PauseSelection = 1;
    flow.PausePage = 1;
    // Equal to PausePage, so the two agree after a reset.
    flow.PreviousPausePage = 1;
    flow.SettingsEditing = false;
    flow.SettingsConfirm = false;
    flow.SettingsCheckboxRedraw = false;
    flow.SettingsWindowShown = false;
    flow.CharacterWindowShown = false;
    flow.SettingsRow = 0;
    flow.WindowOpen = false;
    flow.PauseAllowed = true;
    flow.FullscreenWidgetDrawn = false;
    flow.MusicWidgetDrawn = false;
    flow.EffectsWidgetDrawn = false;
    flow.QuitConfirmOpen = false;
    flow.QuitConfirmed = false;
    flow.QuitChoice = 0;
}

void ResetDialogueProgress(GameFlowState& flow) {
    flow.DialogueOpen = false;
    flow.DialogueStep = 0;
    // Starts out true, unlike the other dialogue flags.
    flow.TutorialPrompt1 = true;
    flow.DungeonInstructionsHidden = false;
    flow.DialogueSet = 0;
    flow.DialogueTriggerFired = false;
    // The ids belong to the scene being left; the next scene's panels enter
    // themselves again.
    flow.InstructionEntities.clear();
}

}  // namespace kelvane
