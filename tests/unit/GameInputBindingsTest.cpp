/*
 * Feeds scripted held keys to the game input and compares the triggered actions, in order, with a
 * list. The table covers scenes by script index, with overlays, flow flags and the two switches
 * that change which bindings are live. RunFrame turns a case into one update on a new input
 * object, so its cases cannot influence each other. The two tests after the table cover what it
 * cannot: a handler that changes the flow in the middle of an update, and movement flags that last
 * from one frame to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ScriptedKeySource.h"
#include "input/GameInput.h"
#include "input/InputAction.h"

namespace kelvane {
namespace {

using namespace InputAction;

// Flow flags a case starts from. The tutorial's first prompt starts shown in
// the game; the cases start with no prompt unless they say so.
struct Flow {
    bool paused = false;
    bool dialogue = false;
    bool prompt = false;
    bool staircase = false;
    bool freeze = false;
};

// One row of the table: the state that an update starts from and the exact action list it must
// produce. The trailing fields have defaults, so a row spells out only what differs from a scene
// being played without gameplay controls.
struct BindingCase {
    const char* name;
    std::uint64_t scriptIndex;
    // A named overlay replaces the keys of the scene below it. Index 1 with QUITBOXBLUE answers
    // with the quit box's actions and none of the main menu's.
    std::string overlay;
    std::set<KeyCode> held;
    std::vector<int> expected;
    Flow flow = {};
    // Turns on the player's keys whatever the scene. Index 6 with Space and Up held then moves the
    // player, and the cutscene is not skipped.
    bool gameplayControls = false;
    // Matters together with gameplayControls: index 0 with the controls on moves the player while
    // playing and does nothing when stopped.
    bool playing = true;
};

// Held together so that a row also shows which keys a menu ignores. The main menu answers four of
// the six and leaves Left and Right alone.
const std::set<KeyCode> kMenuKeys = {Key::Enter, Key::Escape, Key::Up,
                                     Key::Down,  Key::Left,   Key::Right};

// One frame of input from a fresh state, with the keys of the case held.
std::vector<int> RunFrame(const BindingCase& c, const ActionRegistry& actions,
                          GameFlowState& flow) {
    // A new object has no earlier poll to compare with, so a key that is held here counts as just
    // pressed.
    GameInput input(actions);
    auto keys = std::make_unique<ScriptedKeySource>();
    // The keys are filled in before the move, because the input owns the source afterwards.
    keys->held = c.held;
    input.SetKeySource(std::move(keys));
    input.gameplayControls = c.gameplayControls;

    flow.PauseMenuOpen = c.flow.paused;
    flow.DialogueOpen = c.flow.dialogue;
    flow.TutorialPrompt1 = c.flow.prompt;
    flow.StaircaseReady = c.flow.staircase;
    flow.TutorialFreeze = c.flow.freeze;
    // The context carries a pointer to the caller's flow state, so a handler that runs during this
    // update can change flags that the same update still reads.
    input.Update(InputContext{c.scriptIndex, c.overlay, c.playing, &flow});
    return input.TriggeredActions();
}

class GameInputBindingsTest : public testing::TestWithParam<BindingCase> {};

TEST_P(GameInputBindingsTest, TriggersTheLiveActionsInOrder) {
    // Actions are listed as triggered even when nothing is registered for them, so the table needs
    // no handlers.
    const ActionRegistry noHandlers;
    GameFlowState flow;
    // The comparison is by sequence, so order and repeats count. With the forest prompt shown, the
    // list is reset, move left, reset: the last reset comes after the move and stops the player.
    EXPECT_EQ(RunFrame(GetParam(), noHandlers, flow), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ByScene, GameInputBindingsTest, testing::Values(
    BindingCase{"MainMenu", 1, "", kMenuKeys,
        {MainMenuEnterSelection, MainMenuToggleDown, MainMenuToggleUp, MainMenuExit}},
    BindingCase{"AudioSettings", 1, "AUDIOSETTINGS", kMenuKeys,
        {AudioSettingsToggleLeft, AudioSettingsToggleRight, AudioSettingsToggleSerialize,
         AudioSettingsToggleDown, AudioSettingsToggleUp}},
    BindingCase{"GraphicsSettings", 1, "GRAPHICSETTINGS", kMenuKeys,
        {GraphicsSettingsEnterSelection, GraphicsSettingsToggleLeft,
         GraphicsSettingsToggleRight, GraphicsSettingsToggleDown, GraphicsSettingsToggleUp}},
    BindingCase{"MainMenuQuitBox", 1, "QUITBOXBLUE", kMenuKeys,
        {QuitEnterSelection, QuitToggleLeft, QuitToggleRight}},
    BindingCase{"HowToPlay", 1, "MainMenuHowToPlayScreen", kMenuKeys,
        {MainMenuCloseHowToPlayScreen}},
    BindingCase{"Credits", 2, "", {Key::Space, Key::Escape},
        {CreditsEnterSelection, CreditsReturn}},

    BindingCase{"MainLevelFight", 3, "", {Key::Up, Key::C, Key::LeftCtrl, Key::Q},
        {PlayerResetMovement, PlayerMoveUp, PlayerAttack, PlayerActivateAdrenaline,
         PlayerActivateIceShield}},
    BindingCase{"MainLevelEveryPress", 3, "",
        {Key::LeftShift, Key::W, Key::Z, Key::P, Key::G, Key::N},
        {PlayerResetMovement, PlayerDash, PlayerActivateFireTornado, PlayerCollectItem,
         PauseMenuOpenMenu, PlayerActivateGodMode, PlayerActivateShortcut}},
    BindingCase{"MainLevelStaircase", 3, "", {Key::Space},
        {PlayerResetMovement, StaircaseLevelTransition}, {.staircase = true}},
    BindingCase{"MainLevelPausedCheatsStillWork", 3, "",
        {Key::Up, Key::P, Key::Enter, Key::G, Key::N},
        {PauseMenuToggleUp, PauseMenuCloseMenu, PauseMenuEnterSelection,
         PlayerActivateGodMode, PlayerActivateShortcut}, {.paused = true}},

    BindingCase{"EditorSceneWithoutControls", 0, "", {Key::Up}, {}},
    BindingCase{"EditorScenePlayingWithControls", 0, "", {Key::Up},
        {PlayerResetMovement, PlayerMoveUp}, {}, true},
    BindingCase{"EditorSceneStoppedWithControls", 0, "", {Key::Up}, {}, {}, true, false},

    BindingCase{"Defeat", 4, "", kMenuKeys,
        {DefeatEnterSelection, DefeatToggleDown, DefeatToggleUp}},
    BindingCase{"DefeatQuitBox", 4, "QUITBOX", kMenuKeys,
        {QuitEnterSelection, QuitToggleLeft, QuitToggleRight}},
    BindingCase{"Victory", 5, "", kMenuKeys,
        {VictoryEnterSelection, VictoryToggleDown, VictoryToggleUp, VictoryExit}},
    BindingCase{"VictoryQuitBox", 5, "QUITBOXBLUE2", kMenuKeys,
        {QuitEnterSelection, QuitToggleLeft, QuitToggleRight}},
    BindingCase{"Cutscene", 6, "", {Key::Space}, {CutsceneSkip}},
    BindingCase{"EndingCutscene", 9, "", {Key::Space}, {CutsceneSkip2}},
    BindingCase{"Intro", 10, "", {Key::Space}, {IntroSceneSkip}},
    BindingCase{"Transition", 11, "", {Key::Space, Key::Up, Key::Enter}, {}},
    BindingCase{"ControlsSwitchOverridesSceneKeys", 6, "", {Key::Space, Key::Up},
        {PlayerResetMovement, PlayerMoveUp}, {}, true},

    BindingCase{"ForestWalkAndDash", 7, "", {Key::Right, Key::LeftShift, Key::C, Key::Q},
        {PlayerResetMovement, PlayerMoveRight, PlayerDash}},
    BindingCase{"ForestSpaceTakesTheStaircase", 7, "", {Key::Space},
        {PlayerResetMovement, StaircaseLevelTransition}, {.staircase = true}},
    BindingCase{"ForestSpaceWithoutStaircaseDoesNothing", 7, "", {Key::Space},
        {PlayerResetMovement}},
    BindingCase{"ForestDialogueTurnsPage", 7, "", {Key::Space, Key::Up},
        {DialogueForestSelection}, {.dialogue = true}},
    BindingCase{"ForestPromptStopsThePlayer", 7, "", {Key::Left},
        {PlayerResetMovement, PlayerMoveLeft, PlayerResetMovement}, {.prompt = true}},
    BindingCase{"ForestPaused", 7, "", {Key::Escape, Key::G},
        {PauseMenuEscape}, {.paused = true}},

    BindingCase{"DungeonFight", 8, "", {Key::C, Key::LeftCtrl, Key::Q, Key::LeftShift},
        {PlayerResetMovement, PlayerDash, PlayerActivateAdrenaline, PlayerAttack,
         PlayerActivateIceShield}},
    BindingCase{"DungeonDialogue", 8, "", {Key::Space, Key::Up},
        {PlayerResetMovement, DialogueDungeonSelection}, {.dialogue = true}},
    BindingCase{"DungeonFrozen", 8, "", {Key::Up, Key::C, Key::Space},
        {DialogueDungeonSelection}, {.freeze = true}},
    BindingCase{"DungeonPaused", 8, "", {Key::Down, Key::P},
        {PauseMenuToggleDown, PauseMenuCloseMenu}, {.paused = true}},
    BindingCase{"DungeonStaircase", 8, "", {Key::Space},
        {PlayerResetMovement, StaircaseLevelTransition}, {.staircase = true}}),
    [](const testing::TestParamInfo<BindingCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(GameInputDungeon, ADialogueOpenedByAnActionStopsThePlayer) {
    GameFlowState flow;
    ActionRegistry actions;
    // Opens the dialogue from inside the update, after the flags were set up with no dialogue.
    actions.RegisterAction("PlayerCollectItem", [&] { flow.DialogueOpen = true; });
    // The expected list stays empty here because the comparison below does not use it.
    const BindingCase pickUpOpensDialogue{"", 8, "", {Key::Z}, {}, {}};
    // The second reset can only come from reading the dialogue flag again after the handler ran,
    // since the flag was false when the update began.
    EXPECT_EQ(RunFrame(pickUpOpensDialogue, actions, flow),
              (std::vector<int>{PlayerResetMovement, PlayerCollectItem, PlayerResetMovement}));
}

TEST(GameInputMovement, AllFourArrowsHeldStopTheResetUntilOneIsReleased) {
    GameFlowState flow;
    // RunFrame clears this flag for the table. This test builds its own input, so it has to do so
    // itself.
    flow.TutorialPrompt1 = false;
    const ActionRegistry noHandlers;
    GameInput input(noHandlers);
    auto source = std::make_unique<ScriptedKeySource>();
    // Still valid after the move below: ownership changes hands, but the source stays where it is
    // on the heap.
    ScriptedKeySource& keys = *source;
    input.SetKeySource(std::move(source));
    // One input object serves all the frames, because the movement flags under test carry over
    // from one poll to the next.
    const auto frame = [&] {
        input.Update(InputContext{3, "", true, &flow});
        return input.TriggeredActions();
    };

    keys.held = {Key::Up, Key::Down, Key::Left, Key::Right};
    const std::vector<int> allFour{PlayerMoveUp, PlayerMoveDown, PlayerMoveLeft, PlayerMoveRight};
    std::vector<int> firstFrame{PlayerResetMovement};
    firstFrame.insert(firstFrame.end(), allFour.begin(), allFour.end());
    // No earlier poll has seen four arrows yet, so the reset still leads the list.
    EXPECT_EQ(frame(), firstFrame);
    // The previous poll now says that all four are held, which drops the reset. The moves repeat
    // for as long as their keys are held.
    EXPECT_EQ(frame(), allFour);

    // The flags of the last poll still say "all four" for one frame.
    keys.held.erase(Key::Up);
    const std::vector<int> threeArrows{PlayerMoveDown, PlayerMoveLeft, PlayerMoveRight};
    EXPECT_EQ(frame(), threeArrows);
    std::vector<int> rebuilt{PlayerResetMovement};
    rebuilt.insert(rebuilt.end(), threeArrows.begin(), threeArrows.end());
    // The previous poll saw three arrows, so the reset is back in front.
    EXPECT_EQ(frame(), rebuilt);
}

}  // namespace
}  // namespace kelvane
