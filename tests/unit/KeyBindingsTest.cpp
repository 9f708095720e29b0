/*
 * Checks key rebinding at two levels: BindKey on a plain set of bindings, and GameInput as a whole
 * fed by scripted keys. In the second, each frame replaces the set of held keys, updates the input
 * for a scene and overlay, and returns the actions triggered. A press counts only when the key was
 * up in the frame before, so the order of frames matters, including the empty ones that release a
 * key. AwaitKeyFor starts a wait that ends with a bindable key or with Escape.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ScriptedKeySource.h"
#include "input/GameInput.h"
#include "input/InputAction.h"
#include "input/KeyBindings.h"
#include "input/KeyNames.h"

namespace kelvane {
namespace {

using namespace InputAction;

TEST(KeyBindingsRebind, AKeyTakenFromAnotherActionSwapsSoEveryActionKeepsOneKey) {
    struct Case {
        const char* what;
        PlayerAction action;
        KeyCode key;
        std::vector<std::pair<PlayerAction, KeyCode>> expected;
    };
    // Each case lists only the actions whose keys matter. Giving Attack the Z that PickUp holds
    // hands PickUp the C that Attack gives up; taking Up for FireTornado leaves MoveUp with W in
    // the same way.
    const Case cases[] = {
        {"a free key", PlayerAction::Attack, 'V', {{PlayerAction::Attack, 'V'}}},
        {"another action's key",
         PlayerAction::Attack,
         Key::Z,
         {{PlayerAction::Attack, Key::Z}, {PlayerAction::PickUp, Key::C}}},
        {"the action's own key",
         PlayerAction::Dash,
         Key::LeftShift,
         {{PlayerAction::Dash, Key::LeftShift}}},
        {"a movement key",
         PlayerAction::FireTornado,
         Key::Up,
         {{PlayerAction::FireTornado, Key::Up}, {PlayerAction::MoveUp, Key::W}}},
    };
    for (const Case& c : cases) {
        KeyBindings bindings = DefaultKeyBindings();
        BindKey(bindings, c.action, c.key);
        for (const auto& [action, key] : c.expected) {
            EXPECT_EQ(bindings.KeyOf(action), key) << c.what << ": " << PlayerActionName(action);
        }
        // A shared key would make the set smaller than the number of actions. A key of 0 would
        // still count as distinct, so it is looked for separately.
        const std::set<KeyCode> distinct(bindings.keys.begin(), bindings.keys.end());
        EXPECT_EQ(distinct.size(), kPlayerActionCount) << c.what << ": two actions share a key";
        EXPECT_EQ(distinct.count(0), 0u) << c.what << ": an action lost its key";
    }
}

TEST(KeyBindingsRebind, EveryBindableKeyHasANameAndTheAlwaysLiveKeysAreNotBindable) {
    for (const KeyCode key : BindableKeys()) {
        EXPECT_FALSE(KeyName(key).empty()) << key;
    }
    // If a default key were not bindable, a player who moved an action off it could not choose it
    // again.
    for (const KeyCode key : DefaultKeyBindings().keys) {
        EXPECT_TRUE(IsBindable(key)) << KeyName(key);
    }
    for (const KeyCode key : {Key::Escape, Key::G, Key::N}) {
        EXPECT_FALSE(IsBindable(key)) << KeyName(key);
    }
    EXPECT_EQ(KeyName(Key::LeftShift), "L SHIFT");
    EXPECT_EQ(KeyName('V'), "V");
    // Function keys have consecutive codes starting at F1, so an offset of 9 is F10.
    EXPECT_EQ(KeyName(Key::F1 + 9), "F10");
}

// Game input on the controls page and in a level, over scripted keys.
class RebindingInputTest : public testing::Test {
protected:
    RebindingInputTest() {
        auto source = std::make_unique<ScriptedKeySource>();
        // The raw pointer is taken before the move, because input owns the source afterwards. It
        // stays usable for as long as input keeps that source.
        keys = source.get();
        input.SetKeySource(std::move(source));
    }

    // An empty overlay stands for play in the level and any other overlay for a page over the menu
    // scene. The same flow state is passed every time, so it carries over between frames.
    std::vector<int> Frame(const std::string& overlay, std::set<KeyCode> held) {
        keys->held = std::move(held);
        input.Update(InputContext{overlay.empty() ? kMainLevel : kMenu, overlay, true, &flow});
        return input.TriggeredActions();
    }
    std::vector<int> PageFrame(std::set<KeyCode> held) {
        return Frame("CONTROLSETTINGS", std::move(held));
    }

    static constexpr std::uint64_t kMenu = 1;
    static constexpr std::uint64_t kMainLevel = 3;
    // Must be declared before input, which is constructed from it; members are initialised in
    // declaration order.
    const ActionRegistry noHandlers;
    GameInput input{noHandlers};
    GameFlowState flow;
    ScriptedKeySource* keys = nullptr;
};

TEST_F(RebindingInputTest, TheNextKeyPressedIsBoundAndTheLevelReadsIt) {
    Frame("", {Key::C});  // C is down when last polled
    // The wait begins while C is held. C stays ignored until the empty frame below releases it.
    input.AwaitKeyFor(PlayerAction::Attack);
    EXPECT_TRUE(PageFrame({Key::C}).empty());
    EXPECT_TRUE(PageFrame({Key::C}).empty()) << "a key held from before is no choice";
    EXPECT_TRUE(PageFrame({}).empty());
    EXPECT_EQ(PageFrame({'V'}), std::vector<int>{ControlsSettingsKeyChosen});
    EXPECT_FALSE(input.AwaitingKey());
    EXPECT_EQ(input.keyBindings.KeyOf(PlayerAction::Attack), 'V');

    // V is still down from the frame that chose it, so the level sees no new press. Only after the
    // empty frame does V trigger the attack.
    EXPECT_EQ(Frame("", {'V'}), std::vector<int>{PlayerResetMovement}) << "the choice is no attack";
    Frame("", {});
    EXPECT_EQ(Frame("", {'V'}), (std::vector<int>{PlayerResetMovement, PlayerAttack}));
    Frame("", {});
    // V was free when it was chosen, so no other action received C in exchange and C is left
    // unbound.
    EXPECT_EQ(Frame("", {Key::C}), std::vector<int>{PlayerResetMovement}) << "C means nothing now";
}

TEST_F(RebindingInputTest, EscapeCancelsAndKeysThatCannotBeBoundAreIgnored) {
    input.AwaitKeyFor(PlayerAction::Dash);
    // An empty frame first, so that G is a fresh press and is refused because it cannot be bound,
    // not because it was already held.
    PageFrame({});
    EXPECT_TRUE(PageFrame({Key::G}).empty());
    EXPECT_TRUE(input.AwaitingKey());
    EXPECT_EQ(PageFrame({Key::Escape}), std::vector<int>{ControlsSettingsCancelKey});
    EXPECT_FALSE(input.AwaitingKey());
    EXPECT_EQ(input.keyBindings, DefaultKeyBindings());
    // Escape is held across both frames, so the second sees no new press and the page stays open.
    EXPECT_TRUE(PageFrame({Key::Escape}).empty()) << "the same press does not also leave";
}

}  // namespace
}  // namespace kelvane
