/*
 * Answers the keys of a yes/no box laid over a menu or end screen. Left and Right both go through
 * MoveAnswer, which keeps the answer in gameFlow.QuitSelection and moves the highlight to it.
 * Enter reads that field and starts a new game, ends the program, returns to the main menu or
 * closes the box.
 */
#include "input/QuitMenuActions.h"

#include "input/ActionContext.h"
#include "input/MenuScreen.h"
#include "input/MenuSounds.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr int kAnswers = 2;
constexpr const char* kGroup = "QuitBoxBoundary";
constexpr const char* kMainMenu = "NEWESTMAINMENU";
constexpr const char* kFirstCutscene = "NewCutsceneIntro1";

enum Answer { kYes = 0, kNo };

void MoveAnswer(ActionContext& context, int by) {
    int& answer = context.world.gameFlow.QuitSelection;
    PlayTick(context.world);
    // Adding kAnswers keeps the sum from going negative: Left from yes gives (0 - 1 + 2) % 2 = 1,
    // which is no.
    answer = (answer + by + kAnswers) % kAnswers;
    context.screen->Highlight(kGroup, answer, kAnswers);
}

// Every menu starts again from its first entry.
void ForgetMenuSelections(GameFlowState& flow) {
    flow.MainMenuSelection = 0;
    flow.DefeatSelection = 0;
    flow.VictorySelection = 0;
    flow.SettingsSelection = 0;
    flow.QuitSelection = 0;
}

}  // namespace

void QuitBoxLeft(ActionContext& context) {
    MoveAnswer(context, -1);
}

void QuitBoxRight(ActionContext& context) {
    MoveAnswer(context, 1);
}

// START's question wears the quit box's look and answers to its keys.
void EnterQuitBoxSelection(ActionContext& context) {
    World& world = context.world;
    PlayClick(world);
    const bool newGame = world.gameFlow.NewGameQuestionOpen;
    // Cleared for yes and no alike, so that a later quit box is not taken for START's question;
    // newGame keeps the old value for the branch below.
    world.gameFlow.NewGameQuestionOpen = false;
    if (world.gameFlow.QuitSelection == kYes) {
        if (newGame) {
            context.changeScene(kFirstCutscene);
        } else if (world.currentScene == kMainMenu) {
            context.exitGame();
        } else {
            context.changeScene(kMainMenu);
        }
        ForgetMenuSelections(world.gameFlow);
    } else {
        world.gameFlow.QuitSelection = kYes;
        context.screen->CloseOverlay();
    }
}

}  // namespace kelvane
