#include "world/GameFlowState.h"

namespace kelvane {

void ResetDialogueProgress(GameFlowState& flow) {
    flow.DialogueOpen = false;
    flow.DialogueStep = 0;
    flow.TutorialPrompt1 = true;
}

}  // namespace kelvane
