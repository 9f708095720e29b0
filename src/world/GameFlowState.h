#pragma once

#include <map>
#include <string>

#include "ecs/Entity.h"

namespace kelvane {

// Flags and counters of the pause menu, dialogues and tutorials, shared by the
// game input, the menu actions and the level scripts.
struct GameFlowState {
    // Pause menu.
    std::map<int, int> PauseButtonStates{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    int PauseTab = 0;
    // While set, combat, physics, collision and AI stand still; animations and
    // scripts go on.
    bool PauseMenuOpen = false;
    int PauseSelection = 1;
    int PausePage = 1;
    int PreviousPausePage = 1;
    bool SettingsEditing = false;
    bool SettingsConfirm = false;
    bool SettingsCheckboxRedraw = false;
    bool SettingsWindowShown = false;
    bool CharacterWindowShown = false;
    int SettingsRow = 0;
    bool WindowOpen = false;
    bool PauseAllowed = true;
    bool FullscreenWidgetDrawn = false;
    bool MusicWidgetDrawn = false;
    bool EffectsWidgetDrawn = false;
    bool QuitConfirmOpen = false;
    bool QuitConfirmed = false;
    int QuitChoice = 0;

    // Highlighted entries of the scrolled menu scenes.
    int MainMenuSelection = 0;
    // The main menu shows CONTINUE before START (there is progress to go on
    // from), and whether START's question is open.
    bool ContinueOffered = false;
    bool NewGameQuestionOpen = false;
    int DefeatSelection = 0;
    int VictorySelection = 0;
    // Highlighted rows of the settings pages (shared by audio and graphics)
    // and of the quit boxes: 0 yes, 1 no.
    int SettingsSelection = 0;
    int QuitSelection = 0;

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
    bool DungeonInstructionsHidden = false;
    // 0 while the forest's dialogue texts are live, 1 for the dungeon's.
    int DialogueSet = 0;
    bool DialogueTriggerFired = false;
    // The tutorial's instruction panels and captions by entity name; each
    // enters itself when its script starts, and the level's triggers find
    // them here. Ids are only good for the scene that entered them.
    std::map<std::string, Entity> InstructionEntities;

    bool operator==(const GameFlowState&) const = default;
};

// Closes the pause menu and puts its buttons, pages and settings at rest, as
// they are when the game starts.
void ResetPauseMenu(GameFlowState& flow);

// Every visit of a level starts its dialogues afresh: the opening dialogue is
// pending again and the page counter starts over. The prompts set by later
// triggers, the staircase and the tutorial freeze keep their values.
void ResetDialogueProgress(GameFlowState& flow);

}  // namespace kelvane
