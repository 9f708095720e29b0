#pragma once

#include <map>

namespace kelvane {

// Flags and counters of the pause menu, dialogues and tutorials, shared by the
// game input, the menu actions and the level scripts.
struct GameFlowState {
    // Pause menu.
    std::map<int, int> PauseButtonStates{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    // While set, combat, physics, collision and AI stand still; animations and
    // scripts go on.
    bool PauseMenuOpen = false;
    bool PauseAllowed = true;

    // Dialogues and tutorials.
    bool DialogueOpen = false;
    int DialogueStep = 0;
    bool TutorialPrompt1 = true;
    bool TutorialPrompt2 = false;
    bool TutorialPrompt3 = false;
    bool TutorialPrompt4 = false;
    bool TutorialPrompt5 = false;
    bool StaircaseReady = false;
    bool TutorialFreeze = false;
};

// Every visit of a level starts its dialogues afresh: the opening dialogue is
// pending again and the page counter starts over. The prompts set by later
// triggers, the staircase and the tutorial freeze keep their values.
void ResetDialogueProgress(GameFlowState& flow);

}  // namespace kelvane
