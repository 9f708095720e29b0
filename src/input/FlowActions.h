#pragma once

namespace kelvane {

struct ActionContext;

// Handlers of the menu, cutscene and dialogue actions whose work needs only
// the scene manager, the window and the game-flow state.

// Ends the program (main menu and victory screen).
void ExitGame(ActionContext& context);
// Credits: back to the main menu.
void ReturnToMainMenu(ActionContext& context);
void SkipIntroScene(ActionContext& context);
void SkipCutscene(ActionContext& context);
void SkipEndingCutscene(ActionContext& context);
void OpenPauseMenu(ActionContext& context);
// Closes the open dialogue and every tutorial prompt.
void CloseDialogue(ActionContext& context);
void EnterDungeonFromTutorial(ActionContext& context);
// Turn one dialogue page; the dialogue closes after the pages that end a
// conversation.
void AdvanceForestDialogue(ActionContext& context);
void AdvanceDungeonDialogue(ActionContext& context);

}  // namespace kelvane
