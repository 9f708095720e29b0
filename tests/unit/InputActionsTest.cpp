/*
 * Checks the table that ties action numbers to names and handlers, and then what the handlers do
 * to the game. The handler tests run on a started engine, call an action and look at the player's
 * components, the flow state or a shared list of published events. The handlers that fill this
 * list are subscribed once for the suite, while the scene, the flow state and the list are renewed
 * before each test. The last test goes the whole way, from a held key through a frame to the
 * player's movement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessEngineTest.h"
#include "ScriptedKeySource.h"
#include "ecs/components/Components.h"
#include "events/Events.h"
#include "input/FlowActions.h"
#include "input/GameplayActions.h"
#include "input/InputAction.h"
#include "input/RegisterActions.h"

namespace kelvane {
namespace {

// Handlers that are only looked up, never called.
ActionContext& UnusedContext() {
    // Both are static because the registries are given a reference to the context, which in turn
    // refers to the world. The world is declared first, so it is also destroyed last.
    static World world;
    static ActionContext context{world, {}, {}};
    return context;
}

TEST(InputActionNames, EveryActionIsRegisteredUnderTheNameItsIndexGives) {
    const ActionRegistry registry = BuildActionRegistry(UnusedContext());
    EXPECT_EQ(registry.Size(), static_cast<std::size_t>(kInputActionCount));
    // Number to name and back must give the same number, and lookup by either must find the same
    // handler. A duplicate name would break the way back for one of its numbers.
    for (int index = 0; index < kInputActionCount; ++index) {
        const std::string_view name = ActionName(index);
        EXPECT_EQ(ActionFromName(name), index) << name;
        EXPECT_NE(registry.Find(name), nullptr) << name;
        EXPECT_EQ(registry.Find(index), registry.Find(name)) << name;
    }
    // Pins one number to its name. The loop alone would still pass if names and handlers were
    // reordered together.
    EXPECT_EQ(ActionName(55), "IntroSceneSkip");
}

TEST(InputActionNames, AnythingOutsideTheTableIsNull) {
    // The count itself is the first index past the table.
    for (const int index : {-1, static_cast<int>(kInputActionCount), 1000}) {
        EXPECT_EQ(ActionName(index), "Null") << index;
    }
    // Names must match exactly: wrong case, a trailing space and the empty string are all unknown.
    for (const char* name : {"playerMoveUp", "PlayerMoveUp ", "", "Null"}) {
        EXPECT_EQ(ActionFromName(name), InputAction::Null) << '"' << name << '"';
    }
    const ActionRegistry registry = BuildActionRegistry(UnusedContext());
    EXPECT_EQ(registry.Find(InputAction::Null), nullptr);
    // Nothing is compared here; an unknown name simply must not throw or crash.
    registry.InvokeAction("NoSuchAction");
}

// What the player's actions published, as (event, entity) pairs.
std::vector<std::pair<std::string, Entity>>& Published() {
    static std::vector<std::pair<std::string, Entity>> published;
    return published;
}

template <typename Event>
void Record(const char* name) {
    // The handler keeps the bare pointer, so name has to outlive the subscription; the callers
    // pass string literals. The event type must have an entity field.
    Subscribe<Event>([name](const Event& event) { Published().emplace_back(name, event.entity); });
}

class InputActionsTest : public HeadlessEngineTest {
protected:
    static void SetUpTestSuite() {
        StartEngine("walk");
        Record<SwitchPhaseEvent>("SwitchPhase");
        Record<ActivateAdrenalineEvent>("ActivateAdrenaline");
        Record<ActivateIceShieldEvent>("ActivateIceShield");
        Record<ShootTornadoEvent>("ShootTornado");
        Record<CollideInteractableEvent>("CollideInteractable");
        Record<SwitchGodmodeEvent>("SwitchGodmode");
        Subscribe<SelfDestructEnemiesEvent>(
            [](const SelfDestructEnemiesEvent&) { Published().emplace_back("SelfDestruct", 0); });
        // The list has room for one number beside the name, so the scene's name is joined to the
        // text and the request value takes the entity's place.
        Subscribe<ChangeLevel>([](const ChangeLevel& event) {
            Published().emplace_back("ChangeLevel " + event.sceneName, event.request);
        });
    }

    void SetUp() override {
        // The staircase asks for a scene change; no frame here may carry it out.
        GetEngine().world.RequestSceneChange("", false);
        // Loads the scene again to give each test a player untouched by the one before. The list
        // is cleared afterwards, so anything published while loading is dropped too.
        GetEngine().sceneManager.ChangeScene("Walk");
        GetEngine().world.gameFlow = GameFlowState{};
        Published().clear();
    }

    static Entity Player() { return GetEngine().world.ecs.GetPlayer(); }

    template <typename Component>
    static Component& PlayerRecord() {
        return GetEngine().world.ecs.GetComponent<Component>(Player());
    }
};

TEST_F(InputActionsTest, MovementActionsSetAndClearTheMoveBits) {
    MovePlayerUp(GetEngine().actionContext);
    MovePlayerRight(GetEngine().actionContext);
    EXPECT_EQ(PlayerRecord<MovementComponent>().MoveBit, MoveDirection::Up | MoveDirection::Right);
    // The directions are bits that add up, so without the reset Up and Right would still be set
    // beside Down and Left.
    ResetPlayerMovement(GetEngine().actionContext);
    MovePlayerDown(GetEngine().actionContext);
    MovePlayerLeft(GetEngine().actionContext);
    EXPECT_EQ(PlayerRecord<MovementComponent>().MoveBit, MoveDirection::Down | MoveDirection::Left);
}

TEST_F(InputActionsTest, ADashStartsUnlessOneIsRunningOrASkillIsCast) {
    auto& combat = PlayerRecord<PlayerCombatComponent>();
    // The same call is made twice with only Casting changed, so the first refusal can have no
    // other cause.
    combat.Casting = true;
    StartPlayerDash(GetEngine().actionContext);
    EXPECT_FALSE(combat.Dashing);
    combat.Casting = false;
    StartPlayerDash(GetEngine().actionContext);
    EXPECT_TRUE(combat.Dashing);
}

TEST_F(InputActionsTest, FightingActionsPublishTheirEventForThePlayer) {
    StartPlayerAttack(GetEngine().actionContext);
    ActivatePlayerAdrenaline(GetEngine().actionContext);
    ActivatePlayerIceShield(GetEngine().actionContext);
    ShootPlayerFireTornado(GetEngine().actionContext);
    CollectItem(GetEngine().actionContext);
    SwitchGodMode(GetEngine().actionContext);
    const std::vector<std::pair<std::string, Entity>> expected{
        {"SwitchPhase", Player()},         {"ActivateAdrenaline", Player()},
        {"ActivateIceShield", Player()},   {"ShootTornado", Player()},
        {"CollideInteractable", Player()}, {"SwitchGodmode", Player()}};
    EXPECT_EQ(Published(), expected);
}

TEST_F(InputActionsTest, TheShortcutMovesThePlayerAndBlowsUpTheEnemies) {
    TakeShortcut(GetEngine().actionContext);
    EXPECT_EQ(PlayerRecord<TransformComponent>().Position, glm::vec2(-1049.0f, -723.0f));
    // The actions run outside a frame, so the event is in the list as soon as the call returns.
    EXPECT_EQ(Published(), (std::vector<std::pair<std::string, Entity>>{{"SelfDestruct", 0}}));
}

TEST_F(InputActionsTest, TheStaircaseLeadsToTheTransition) {
    TakeStaircase(GetEngine().actionContext);
    EXPECT_EQ(Published(),
              (std::vector<std::pair<std::string, Entity>>{{"ChangeLevel Transition", 1}}));
}

TEST_F(InputActionsTest, ThePauseMenuOpensOnlyWithSomethingToShow) {
    GameFlowState& flow = GetEngine().world.gameFlow;
    ASSERT_TRUE(GetEngine().world.uiEntities.empty());
    OpenPauseMenu(GetEngine().actionContext);
    EXPECT_FALSE(flow.PauseMenuOpen) << "an invisible pause menu would freeze the game";

    // One entry is enough, whatever its id, because the action asks only whether there is anything
    // to show. The list is emptied again at the end, as the world is shared with the tests that
    // follow.
    GetEngine().world.uiEntities.push_back(0);
    OpenPauseMenu(GetEngine().actionContext);
    EXPECT_TRUE(flow.PauseMenuOpen);
    EXPECT_EQ(flow.PauseButtonStates[1], 1);
    GetEngine().world.uiEntities.clear();
}

TEST_F(InputActionsTest, PlayerActionsLeaveAGonePlayerAlone) {
    const Entity gone = Player();
    GetEngine().world.ecs.DestroyEntity(gone);
    ASSERT_EQ(Player(), gone) << "the id is kept; the actions must check it";
    // Walks the numbers between the two names, so the player's actions have to stay next to each
    // other in the enumeration. A new one placed between them is covered without a change here.
    for (int action = InputAction::PlayerMoveUp; action <= InputAction::PlayerActivateGodMode;
         ++action) {
        GetEngine().actions.InvokeAction(action);
    }
    EXPECT_TRUE(Published().empty());
}

TEST_F(InputActionsTest, DialoguePagesCloseTheConversationAfterItsLastPage) {
    struct Page {
        void (*advance)(ActionContext&);
        int step;
        bool staysOpen;
    };
    // The step is the value before the call, which always adds one. The forest conversation closes
    // from step 4 and from 8 but goes on from 3; the dungeon one closes from 2 and 8 and also goes
    // on from 3. Closing therefore depends on particular steps, not on a highest one.
    for (const Page page :
         {Page{AdvanceForestDialogue, 3, true}, Page{AdvanceForestDialogue, 4, false},
          Page{AdvanceForestDialogue, 8, false}, Page{AdvanceDungeonDialogue, 2, false},
          Page{AdvanceDungeonDialogue, 3, true}, Page{AdvanceDungeonDialogue, 8, false}}) {
        GameFlowState& flow = GetEngine().world.gameFlow;
        flow.DialogueOpen = true;
        flow.DialogueStep = page.step;
        page.advance(GetEngine().actionContext);
        EXPECT_EQ(flow.DialogueOpen, page.staysOpen) << "step " << page.step;
        EXPECT_EQ(flow.DialogueStep, page.step + 1);
    }
}

TEST_F(InputActionsTest, TheFramesGameInputMovesThePlayerByTheHeldArrow) {
    Engine& engine = GetEngine();
    auto source = std::make_unique<ScriptedKeySource>();
    // The key has to be set before the source is moved into the engine, which owns it from then
    // on.
    source->held = {Key::Right};
    engine.gameInput.SetKeySource(std::move(source));
    engine.Start(0.0);
    engine.Frame(1.0 / 60.0);
    // Puts a source without keys back, so the held arrow doesn't reach later tests through the
    // shared engine.
    engine.gameInput.SetKeySource(std::make_unique<NoKeySource>());

    // The reset comes first in the frame, and then the move. In the other order the reset would
    // wipe out the direction just set and the player would stand still.
    EXPECT_EQ(engine.gameInput.TriggeredActions(),
              (std::vector<int>{InputAction::PlayerResetMovement, InputAction::PlayerMoveRight}));
    EXPECT_EQ(PlayerRecord<MovementComponent>().MoveBit, MoveDirection::Right);
}

}  // namespace
}  // namespace kelvane
