#pragma once

namespace kelvane {

// Handlers of the menu, cutscene and dialogue actions whose work needs only
// the scene manager, the window and the game-flow state.

// Ends the program (main menu and victory screen).
void ExitGame();
// Credits: back to the main menu.
void ReturnToMainMenu();
void SkipIntroScene();
void SkipCutscene();
void SkipEndingCutscene();
void OpenPauseMenu();
// Closes the open dialogue and every tutorial prompt.
void CloseDialogue();
void EnterDungeonFromTutorial();
// Turn one dialogue page; the dialogue closes after the pages that end a
// conversation.
void AdvanceForestDialogue();
void AdvanceDungeonDialogue();

// Stands in for the menu handlers that do not exist yet.
void UnwiredAction();

}  // namespace kelvane
