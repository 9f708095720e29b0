/*
 * Carries out menu, cutscene and dialogue actions by setting flags in the world's GameFlowState or
 * by asking the context for a scene change or the exit. The two dialogue handlers share
 * DialogueOpen and DialogueStep, and do nothing while no dialogue is open. A page turn first tests
 * the current step against the scene's list of end steps and only then advances it.
 */
#include "input/FlowActions.h"

#include <algorithm>
#include <array>

#include "input/ActionContext.h"
#include "input/MenuSounds.h"
#include "world/World.h"

namespace kelvane {
namespace {

// Pause button states.
constexpr int kButtonHover = 1;

// Dialogue pages after which a conversation closes.
constexpr std::array kForestDialogueEnds{4, 8};
constexpr std::array kDungeonDialogueEnds{2, 4, 8};

void ClearTutorialPrompts(GameFlowState& flow) {
    flow.TutorialPrompt1 = false;
    flow.TutorialPrompt2 = false;
    flow.TutorialPrompt3 = false;
    flow.TutorialPrompt4 = false;
    flow.TutorialPrompt5 = false;
}

template <std::size_t N>
bool EndsConversation(const std::array<int, N>& ends, int step) {
    return std::find(ends.begin(), ends.end(), step) != ends.end();
}

}  // namespace

void ExitGame(ActionContext& context) {
    context.exitGame();
}

void ReturnToMainMenu(ActionContext& context) {
    // The click is played before the scene change, which tears the current scene down at once.
    PlayClick(context.world);
    context.changeScene("NEWESTMAINMENU");
}

void SkipIntroScene(ActionContext& context) {
    context.changeScene("NEWESTMAINMENU");
}

void SkipCutscene(ActionContext& context) {
    context.changeScene("Transition");
}

void SkipEndingCutscene(ActionContext& context) {
    context.changeScene("NEWNEWVICTORY2");
}

void OpenPauseMenu(ActionContext& context) {
    GameFlowState& flow = context.world.gameFlow;
    // A pause menu with nothing on screen could never be closed again, and
    // the game would stand still for good.
    if (flow.PauseAllowed && !context.world.uiEntities.empty()) {
        flow.PauseMenuOpen = true;
        flow.PauseButtonStates[1] = kButtonHover;
    }
}

void CloseDialogue(ActionContext& context) {
    GameFlowState& flow = context.world.gameFlow;
    flow.DialogueOpen = false;
    ClearTutorialPrompts(flow);
}

void EnterDungeonFromTutorial(ActionContext& context) {
    context.changeScene("DUNGEONSTAGE");
}

void AdvanceForestDialogue(ActionContext& context) {
    GameFlowState& flow = context.world.gameFlow;
    if (!flow.DialogueOpen) {
        return;
    }
    if (EndsConversation(kForestDialogueEnds, flow.DialogueStep)) {
        CloseDialogue(context);
    }
    // The step advances on a closing page too: at step 4 the dialogue closes and the step becomes
    // 5, past the end it has just met.
    ++flow.DialogueStep;
}

void AdvanceDungeonDialogue(ActionContext& context) {
    GameFlowState& flow = context.world.gameFlow;
    if (!flow.DialogueOpen) {
        return;
    }
    if (EndsConversation(kDungeonDialogueEnds, flow.DialogueStep)) {
        // Unlike the forest handler, this closes the dialogue alone and leaves the tutorial prompt
        // flags as they are.
        flow.DialogueOpen = false;
    }
    ++flow.DialogueStep;
}

}  // namespace kelvane
