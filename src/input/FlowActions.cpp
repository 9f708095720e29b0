#include "input/FlowActions.h"

#include <algorithm>
#include <array>

#include "core/Engine.h"

namespace kelvane {
namespace {

// Pause button states.
constexpr int kButtonHover = 1;

// Dialogue pages after which a conversation closes.
constexpr std::array kForestDialogueEnds{4, 8};
constexpr std::array kDungeonDialogueEnds{2, 4, 8};

void ChangeSceneTo(const std::string& name) {
    GetEngine().sceneManager.ChangeScene(name);
}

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

void ExitGame() {
    GetEngine().window->RequestClose();
}

void ReturnToMainMenu() {
    // The button click joins here with the audio system.
    ChangeSceneTo("NEWESTMAINMENU");
}

void SkipIntroScene() {
    ChangeSceneTo("NEWESTMAINMENU");
}

void SkipCutscene() {
    ChangeSceneTo("Transition");
}

void SkipEndingCutscene() {
    ChangeSceneTo("NEWNEWVICTORY2");
}

void OpenPauseMenu() {
    Engine& engine = GetEngine();
    GameFlowState& flow = engine.gameFlow;
    // A pause menu with nothing on screen could never be closed again, and
    // the game would stand still for good.
    if (flow.PauseAllowed && !engine.uiEntities.empty()) {
        flow.PauseMenuOpen = true;
        flow.PauseButtonStates[1] = kButtonHover;
    }
}

void CloseDialogue() {
    GameFlowState& flow = GetEngine().gameFlow;
    flow.DialogueOpen = false;
    ClearTutorialPrompts(flow);
}

void EnterDungeonFromTutorial() {
    ChangeSceneTo("DUNGEONSTAGE");
}

void AdvanceForestDialogue() {
    GameFlowState& flow = GetEngine().gameFlow;
    if (!flow.DialogueOpen) {
        return;
    }
    if (EndsConversation(kForestDialogueEnds, flow.DialogueStep)) {
        CloseDialogue();
    }
    ++flow.DialogueStep;
}

void AdvanceDungeonDialogue() {
    GameFlowState& flow = GetEngine().gameFlow;
    if (!flow.DialogueOpen) {
        return;
    }
    if (EndsConversation(kDungeonDialogueEnds, flow.DialogueStep)) {
        flow.DialogueOpen = false;
    }
    ++flow.DialogueStep;
}

void UnwiredAction() {}

}  // namespace kelvane
