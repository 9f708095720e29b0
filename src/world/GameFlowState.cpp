#include "world/GameFlowState.h"

namespace kelvane {

void ResetDialogueProgress(GameFlowState& flow) {
    flow.DialogueOpen = false;
    flow.DialogueStep = 0;
    flow.TutorialPrompt1 = true;
    flow.DungeonInstructionsHidden = false;
    flow.DialogueSet = 0;
    flow.DialogueTriggerFired = false;
}

}  // namespace kelvane
