/*
 * Sends a scripted keyboard and a scripted pad through GamepadKeySource into GameInput and
 * compares the actions triggered in each frame; the last tests cover reading the bindings file.
 * The input owns both sources, while the fixture keeps plain pointers through which a test changes
 * what is held before it calls Frame. Presses depend on the frame before, so tests put in a frame
 * with a control released where the next press has to count as new.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "ScriptedGamepadSource.h"
#include "ScriptedKeySource.h"
#include "TestPaths.h"
#include "base/Log.h"
#include "input/GameInput.h"
#include "input/GamepadBindings.h"
#include "input/GamepadKeySource.h"
#include "input/InputAction.h"

namespace kelvane {
namespace {

using namespace InputAction;

// Standard layout indices.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonStart = 7;
constexpr int kDpadDown = 13;
constexpr int kLeftX = 0;
constexpr int kRightTrigger = 5;

// Assigning a new reading also drops the buttons and axes set on the old one, which the tests use
// to let go of everything at once.
platform::GamepadReading Pad() {
    return platform::GamepadReading{.name = "Test Pad"};
}

// Game input over the keyboard and a pad, both scripted, with the default
// pad bindings.
class GamepadInputTest : public testing::Test {
protected:
    GamepadInputTest() {
        auto keyboard = std::make_unique<ScriptedKeySource>();
        auto pad = std::make_unique<ScriptedGamepadSource>();
        // Both pointers are taken before the sources are moved away, and they stay valid only as
        // long as the input keeps those sources.
        keys = keyboard.get();
        gamepad = pad.get();
        input.SetKeySource(std::make_unique<GamepadKeySource>(std::move(keyboard), std::move(pad),
                                                              DefaultGamepadBindings()));
        flow.TutorialPrompt1 = false;
    }

    std::vector<int> Frame(std::uint64_t scriptIndex) {
        // The flow state is passed by address, so a flag that a test changes takes effect at the
        // next call.
        input.Update(InputContext{scriptIndex, "", true, &flow});
        return input.TriggeredActions();
    }

    // Must stand before input, which is built from it, because members are constructed in the
    // order of their declaration.
    const ActionRegistry noHandlers;
    GameInput input{noHandlers};
    GameFlowState flow;
    ScriptedKeySource* keys = nullptr;
    ScriptedGamepadSource* gamepad = nullptr;
};

// The scene decides what a control means: down on the D-pad is MainMenuToggleDown in the main menu
// and PlayerMoveDown in the main level.
constexpr std::uint64_t kMainMenu = 1;
constexpr std::uint64_t kCredits = 2;
constexpr std::uint64_t kMainLevel = 3;
constexpr std::uint64_t kVictory = 5;

TEST_F(GamepadInputTest, PadControlsDriveTheSceneActionsLikeTheirKeys) {
    gamepad->pad = Pad();
    gamepad->pad->buttons[kDpadDown] = true;
    EXPECT_EQ(Frame(kMainMenu), std::vector<int>{MainMenuToggleDown});
    EXPECT_TRUE(Frame(kMainMenu).empty()) << "a held button presses once";
    gamepad->pad->buttons[kDpadDown] = false;
    gamepad->pad->buttons[kButtonA] = true;
    EXPECT_EQ(Frame(kMainMenu), std::vector<int>{MainMenuEnterSelection});

    gamepad->pad = Pad();
    gamepad->pad->axes[kLeftX] = 0.8f;
    gamepad->pad->axes[kRightTrigger] = 1.0f;
    gamepad->pad->buttons[kButtonStart] = true;
    // PlayerResetMovement leads the list in the main level even when nothing is pressed, so it is
    // part of each expected result there.
    EXPECT_EQ(Frame(kMainLevel), (std::vector<int>{PlayerResetMovement, PlayerMoveRight,
                                                   PlayerActivateFireTornado, PauseMenuOpenMenu}));
}

// A player's keys move actions, never the pad: X attacks from whichever key
// Attack is on, and does not press what its old key now means.
TEST_F(GamepadInputTest, ThePadFollowsTheActionToItsNewKey) {
    constexpr int kButtonX = 2;
    BindKey(input.keyBindings, PlayerAction::Attack, Key::Z);
    // Binding Attack to Z has left C to PickUp. A pad button tied to the key C would therefore
    // collect an item here instead of attacking.
    ASSERT_EQ(input.keyBindings.KeyOf(PlayerAction::PickUp), Key::C);
    gamepad->pad = Pad();
    gamepad->pad->buttons[kButtonX] = true;
    EXPECT_EQ(Frame(kMainLevel), (std::vector<int>{PlayerResetMovement, PlayerAttack}));
    EXPECT_TRUE(input.LastInputFromPad());

    gamepad->pad = Pad();
    // A frame with nothing held, so that C is a new press and the last input can pass from the pad
    // to the keyboard.
    Frame(kMainLevel);
    keys->held = {Key::C};
    EXPECT_EQ(Frame(kMainLevel), (std::vector<int>{PlayerResetMovement, PlayerCollectItem}));
    EXPECT_FALSE(input.LastInputFromPad());

    // The menus' keys stay the pad's even when a player action took them.
    keys->held.clear();
    BindKey(input.keyBindings, PlayerAction::MoveDown, 'S');
    gamepad->pad->buttons[kDpadDown] = true;
    EXPECT_EQ(Frame(kMainMenu), std::vector<int>{MainMenuToggleDown});
}

// B is "back": it does what Escape does where Escape steps back, and
// nothing where Escape would quit the game.
TEST_F(GamepadInputTest, BStepsBackWhereEscapeDoesAndNeverQuits) {
    struct Row {
        const char* where;
        std::uint64_t scene;
        bool paused;
        std::vector<int> escape;
        std::vector<int> b;
    };
    const Row rows[] = {
        {"main menu", kMainMenu, false, {MainMenuExit}, {}},
        {"victory", kVictory, false, {VictoryExit}, {}},
        {"credits", kCredits, false, {CreditsReturn}, {CreditsReturn}},
        {"pause menu", kMainLevel, true, {PauseMenuEscape}, {PauseMenuEscape}},
    };
    for (const Row& row : rows) {
        // The pause menu is no scene of its own but this flag set within the main level, so two
        // rows can differ by it alone.
        flow.PauseMenuOpen = row.paused;
        gamepad->pad = Pad();
        keys->held = {Key::Escape};
        EXPECT_EQ(Frame(row.scene), row.escape) << row.where << ", Escape";
        keys->held.clear();
        // Escape and B may lead to the same action, so without this frame B could pass for Escape
        // still being held.
        Frame(row.scene);
        gamepad->pad->buttons[kButtonB] = true;
        EXPECT_EQ(Frame(row.scene), row.b) << row.where << ", B";
        gamepad->pad.reset();
        // Unplugging the pad and running a frame releases B before the next row starts with
        // Escape.
        Frame(row.scene);
    }
}

TEST_F(GamepadInputTest, TheStickActsOnlyPastTheThreshold) {
    gamepad->pad = Pad();
    // The default threshold lies between 0.3 and 0.6, and the sign picks the direction.
    gamepad->pad->axes[kLeftX] = -0.3f;
    EXPECT_EQ(Frame(kMainLevel), std::vector<int>{PlayerResetMovement});
    gamepad->pad->axes[kLeftX] = -0.6f;
    EXPECT_EQ(Frame(kMainLevel), (std::vector<int>{PlayerResetMovement, PlayerMoveLeft}));
}

TEST_F(GamepadInputTest, KeysWorkWithThePadAndWithoutIt) {
    gamepad->pad = Pad();
    gamepad->pad->buttons[kDpadDown] = true;
    keys->held = {Key::Right};
    EXPECT_EQ(Frame(kMainLevel),
              (std::vector<int>{PlayerResetMovement, PlayerMoveDown, PlayerMoveRight}));

    std::ostringstream output;
    // The sink writes to a local stream, so it must come off before the test returns. It is
    // removed as the last in the list, so no other sink may be added in between.
    Log()->sinks().push_back(std::make_shared<spdlog::sinks::ostream_sink_st>(output));
    // The D-pad is still down when the pad goes, and its action must end with it while the held
    // key goes on.
    gamepad->pad.reset();
    const std::vector<int> unplugged = Frame(kMainLevel);
    gamepad->pad = Pad();
    Frame(kMainLevel);
    Log()->sinks().pop_back();

    EXPECT_EQ(unplugged, (std::vector<int>{PlayerResetMovement, PlayerMoveRight}));
    EXPECT_NE(output.str().find("Gamepad disconnected: Test Pad"), std::string::npos);
    EXPECT_NE(output.str().find("Gamepad connected: Test Pad"), std::string::npos);
}

TEST(GamepadBindingsFile, TheFileRebindsControlsAndAFaultyOneGivesTheDefaults) {
    const test::ScratchDir scratch;
    const auto write = [&](const std::string& text) {
        return LoadGamepadBindings(scratch.Write("GamepadBindings.xml", text).string());
    };

    const GamepadBindings read = write(R"(<GamepadBindings Threshold="0.25">
        <Button Name="B" Keys="C Space"/>
        <Axis Name="RightY" Negative="Up"/>
    </GamepadBindings>)");
    EXPECT_FLOAT_EQ(read.threshold, 0.25f);
    // One Button element with two keys becomes two entries, both for button 1.
    ASSERT_EQ(read.buttons.size(), 2u);
    EXPECT_EQ(read.buttons[0].button, 1);
    EXPECT_EQ(read.buttons[0].key, Key::C);
    EXPECT_EQ(read.buttons[1].key, Key::Space);
    ASSERT_EQ(read.axes.size(), 1u);
    EXPECT_EQ(read.axes[0].axis, 3);
    EXPECT_EQ(read.axes[0].negative, Key::Up);
    // The file names a key for the negative side only, so the positive side stays 0.
    EXPECT_EQ(read.axes[0].positive, 0);

    const std::size_t defaultButtons = DefaultGamepadBindings().buttons.size();
    // The cases are an unknown button, two unknown keys, a missing Keys attribute, a wrong root
    // and an unclosed element. None holds more than one entry, so the default count shows that the
    // defaults took over completely.
    for (const char* faulty :
         {"<GamepadBindings><Button Name=\"Z\" Keys=\"C\"/></GamepadBindings>",
          "<GamepadBindings><Button Name=\"A\" Keys=\"F13\"/></GamepadBindings>",
          "<GamepadBindings><Axis Name=\"LeftX\" Positive=\"?\"/></GamepadBindings>",
          "<GamepadBindings><Button Name=\"A\"/></GamepadBindings>", "<Bindings/>",
          "<GamepadBindings>"}) {
        EXPECT_EQ(write(faulty).buttons.size(), defaultButtons) << faulty;
    }
    EXPECT_EQ(LoadGamepadBindings((scratch.Path() / "missing.xml").string()).buttons.size(),
              defaultButtons);
}

TEST(GamepadBindingsFile, TheShippedFileHoldsTheDefaults) {
    const std::string shipped = (test::SourceFolder() / "Config/GamepadBindings.xml").string();
    ASSERT_TRUE(std::filesystem::exists(shipped));
    // Changing the defaults in the code or in the file alone fails here, so the two must change
    // together.
    EXPECT_EQ(LoadGamepadBindings(shipped), DefaultGamepadBindings());
}

}  // namespace
}  // namespace kelvane
