/*
 * Runs the scripts that move the game from scene to scene, one fixed step at a time, and checks
 * when they ask for the next scene and what they play or change on the way. The fixture builds a
 * world, a test attaches a script to an entity, and stepping takes it through its initial step,
 * its updates and its ending. Expected times are counted with StepsUntil, which runs a countdown
 * in steps, so that the tests can ask for an exact step. Some tests call SetUp again inside a loop
 * to give each case a fresh world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowScriptFixture.h"
#include "core/Engine.h"
#include "input/GameInput.h"
#include "scripts/DungeonCollapse.h"
#include "scripts/TransitionScript.h"

namespace kelvane {
namespace {

using test::StepsUntil;

constexpr const char* kCues = "Assets/SFX/CutscenesSFX/";

class SceneFlowScriptsTest : public test::FlowScriptTest {
protected:
    void SetUp() override {
        FlowScriptTest::SetUp();
        // The cutscene script is tested against this table; a scene that is not in it, such as
        // Meadow below, gets no timer that ends in a request.
        GetEngine().sceneManager.cutsceneIndices = {
            {"NewCutsceneIntro1", 1}, {"NewCutsceneIntro2", 2}, {"NewCutsceneIntro3", 3},
            {"NewCutsceneIntro4", 4}, {"NewCutsceneIntro5", 5}, {"NewCutsceneEnding1", 6},
            {"NewCutsceneEnding2", 7}};
        // The shake lives in the registered script object and not in the world, so the base SetUp
        // leaves it as the last test had it. It is put back here to keep tests independent of
        // their order.
        auto& collapse = Registered<DungeonCollapse>("DungeonCollapse");
        collapse.shakeX = collapse.shakeY = DungeonCollapse::kStartShake;
    }

    // Steps until a scene is asked for; -1 when none is within `limit`.
    static int StepsToRequest(int limit) {
        // Counting from 1 makes the result include the step that raised the request, which is how
        // the expected totals are built too.
        for (int step = 1; step <= limit; ++step) {
            Step();
            if (!Requested().empty()) return step;
        }
        return -1;
    }

    // The scene name is set before the first step, and the panel gets an animation component
    // because the cutscene script sets a flag in it.
    static Entity CutscenePanel(const std::string& scene) {
        TheWorld().currentScene = scene;
        const Entity panel = Scripted("CutsceneTransitionEvents");
        Ecs().AddComponent(panel, AnimationComponent{});
        return panel;
    }
};

// Three seconds are about 180 steps, so each splash takes about 182 with its first and last step.
// The count has to match exactly, so a request that comes one step early or late fails.
TEST_F(SceneFlowScriptsTest, SplashScreensShowThreeSecondsThenOpenTheNextOne) {
    // One step starts the timer, the countdown runs out, one step ends.
    const int steps = 1 + StepsUntil(3.0f, [](float t) { return t <= 0.0f; }) + 1;
    const std::vector<std::pair<std::string, std::string>> chain{
        {"NorhallLogo", "FMODLogo"}, {"FMODLogo", "CorvikLogo"}, {"CorvikLogo", "NEWESTMAINMENU"}};
    for (const auto& [scene, next] : chain) {
        // Each screen starts from a fresh world, so a request left by the one before it cannot be
        // taken for its own.
        SetUp();
        TheWorld().currentScene = scene;
        Scripted("StartingGameTransition");
        EXPECT_EQ(StepsToRequest(400), steps) << scene;
        EXPECT_EQ(Requested(), next);
    }
}

// The total is the countdown plus a starting and an ending step, so 4 seconds come to about 242.
// The limit of 1000 leaves ample room for the longest panel, 7 seconds or about 420 steps.
TEST_F(SceneFlowScriptsTest, EachCutsceneShowsForItsTimeThenOpensTheNextScene) {
    struct Row {
        const char* scene;
        float seconds;
        const char* next;
    };
    const Row rows[] = {{"NewCutsceneIntro1", 4.0f, "NewCutsceneIntro2"},
                        {"NewCutsceneIntro2", 4.0f, "NewCutsceneIntro3"},
                        {"NewCutsceneIntro3", 6.0f, "NewCutsceneIntro4"},
                        {"NewCutsceneIntro4", 4.0f, "NewCutsceneIntro5"},
                        {"NewCutsceneIntro5", 3.0f, "FORESTSTAGE"},
                        {"NewCutsceneEnding1", 5.0f, "NewCutsceneEnding2"},
                        {"NewCutsceneEnding2", 7.0f, "NEWNEWVICTORY2"}};
    for (const Row& row : rows) {
        SetUp();
        const Entity panel = CutscenePanel(row.scene);
        const int steps = 1 + StepsUntil(row.seconds, [](float t) { return t <= 0.0f; }) + 1;
        EXPECT_EQ(StepsToRequest(1000), steps) << row.scene;
        EXPECT_EQ(Requested(), row.next);
        EXPECT_FALSE(Ecs().GetComponent<ScriptComponent>(panel).State) << "finished and disabled";
    }
}

// Six hundred steps are ten seconds, longer than any cutscene in the table, so a script that
// wrongly fell back to one of their times would be caught.
TEST_F(SceneFlowScriptsTest, ACutsceneOutsideTheListChangesNothing) {
    CutscenePanel("Meadow");
    EXPECT_EQ(StepsToRequest(600), -1);
}

TEST_F(SceneFlowScriptsTest, CutsceneSoundCuesPlayOnceAtTheirTimes) {
    // The step (counting the first update as 1) at which the timer first
    // satisfies a cue's test.
    const auto at = [](float start, float cue) {
        // One frame is taken off the start by hand and the leading 1 counts it. A cue at 3.5 on a
        // 6 second timer is 2.5 seconds in, so it falls at about update 150.
        return 1 + StepsUntil(start - 1.0f / 60.0f, [cue](float t) { return t <= cue; });
    };
    // The strict test differs from the one above only if the timer lands exactly on the cue, where
    // it fires one update later.
    const auto below = [](float start, float cue) {
        return 1 + StepsUntil(start - 1.0f / 60.0f, [cue](float t) { return t < cue; });
    };
    struct Row {
        const char* scene;
        std::vector<std::pair<int, std::string>> cues;  // update step, file
    };
    const std::vector<Row> rows{
        {"NewCutsceneIntro1", {{1, "RAIN_GEN-HDF-19758.wav"}}},
        {"NewCutsceneIntro2", {{1, "videogamesound.wav"}, {1, "controllersound.wav"}}},
        {"NewCutsceneIntro3",
         {{below(6.0f, 5.5f), "SCI-FI-SWEEP_GEN-HDF-20814.wav"},
          {at(6.0f, 3.5f), "HUMAN-GRUNT_GEN-HDF-15076.wav"}}},
        {"NewCutsceneIntro4", {{at(4.0f, 3.0f), "HUMAN-GROAN_GEN-HDF-15029.wav"}}},
        {"NewCutsceneIntro5", {{1, "HUMAN-BREATH_GEN-HDF-14850.wav"}}},
        {"NewCutsceneEnding1",
         {{1, "SCI-FI-SWEEP_GEN-HDF-20814.wav"},
          {at(5.0f, 3.0f), "HUMAN-GRUNT_GEN-HDF-15075.wav"}}},
        {"NewCutsceneEnding2",
         {{1, "HUMAN-GROAN_GEN-HDF-15030.wav"}, {at(7.0f, 4.0f), "TVOFF.wav"}}}};
    for (const Row& row : rows) {
        SetUp();
        CutscenePanel(row.scene);
        Step();  // Init
        std::vector<std::pair<int, std::string>> heard;
        // The loop ends with the scene request, so the whole cutscene is heard; the bound of 1000
        // stops a script that never asks.
        for (int update = 1; Requested().empty() && update < 1000; ++update) {
            // The count taken before the step tells which sounds are new, and so which update
            // played them.
            const std::size_t before = Played().size();
            Step();
            for (std::size_t i = before; i < Played().size(); ++i)
                heard.emplace_back(update, Played()[i]);
        }
        std::vector<std::pair<int, std::string>> expected;
        for (const auto& [step, file] : row.cues) expected.emplace_back(step, kCues + file);
        // Comparing whole lists also catches a cue that plays twice, an extra sound, or two sounds
        // of one update in the wrong order.
        EXPECT_EQ(heard, expected) << row.scene;
    }
}

TEST_F(SceneFlowScriptsTest, TheLastIntroPanelTurnsBlackForItsLastHalfSecond) {
    const Entity panel = CutscenePanel("NewCutsceneIntro5");
    StepsToRequest(1000);
    const int updates = StepsUntil(3.0f, [](float t) { return t <= 0.0f; });
    // Both ends count: with about 180 updates in all and half a second left at about update 150,
    // the black ones are 150 to 180, which makes 31.
    const int black = updates - StepsUntil(3.0f, [](float t) { return t <= 0.5f; }) + 1;
    // The script sends the switch again on every one of those updates, so the number of events
    // measures how long the panel is black.
    ASSERT_EQ(static_cast<int>(Textures().size()), black);
    for (const SwitchTexture& event : Textures()) {
        EXPECT_EQ(event.entity, panel);
        EXPECT_EQ(event.texturePath, "Assets\\Cutscenes\\Starting\\black.png");
    }
}

// The cutscene's "play flag" is the panel animation's play-once flag, and the
// collapse's "flag byte after it" is the animation's cycle-done flag.
TEST_F(SceneFlowScriptsTest, CutscenesSetPlayOnceAndTheCollapseReadsCycleDone) {
    const Entity panel = CutscenePanel("NewCutsceneIntro1");
    // One step for the initial stage and one update are enough for the flag to be set. Ended must
    // stay false, which shows that the script writes the one flag and not the other.
    Step(2);
    const AnimationComponent& animation = Ecs().GetComponent<AnimationComponent>(panel);
    EXPECT_TRUE(animation.PlayOnce);
    EXPECT_FALSE(animation.Ended);

    for (const bool ended : {false, true}) {
        SetUp();
        TheWorld().gameMap.breakableWalls.clear();  // no walls: the collapse starts at once
        const Entity logic = Scripted("DungeonCollapse");
        // PlayOnce is true in both rounds, so only Ended can explain a difference in the result.
        Ecs().AddComponent(logic, AnimationComponent{.PlayOnce = true, .Ended = ended});
        // The initial step, the two second rumble and two more steps bring the script into its
        // collapse phase, where an animation is sent only if the cycle is done.
        Step(1 + StepsUntil(2.0f, [](float t) { return t <= 0.0f; }) + 2);
        EXPECT_EQ(Animations().empty(), !ended) << "ended " << ended;
    }
}

TEST_F(SceneFlowScriptsTest, TheTransitionScreenRoutesByTheTwoScenesBeforeIt) {
    struct Row {
        const char* previous;
        const char* beforePrevious;
        const char* next;
    };
    // After NEWDEFEAT2 the scene before it decides, which sends the player back to the stage that
    // was lost; in the other rows the previous scene decides. An empty target means there is no
    // route, as for a defeat in FORESTSTAGE.
    const Row rows[] = {{"NewCutsceneIntro1", "NEWESTMAINMENU", "FORESTSTAGE"},
                        {"NewCutsceneIntro5", "NewCutsceneIntro4", "FORESTSTAGE"},
                        {"FORESTSTAGE", "NewCutsceneIntro5", "DUNGEONSTAGE"},
                        {"NEWDEFEAT2", "DUNGEONSTAGE", "DUNGEONSTAGE"},
                        {"DUNGEONSTAGE", "Transition", "NEWCRYSTALMAP4"},
                        {"NEWDEFEAT2", "NEWCRYSTALMAP4", "NEWCRYSTALMAP4"},
                        {"NEWCRYSTALMAP4", "Transition", "FinalLava02"},
                        {"NEWDEFEAT2", "FinalLava02", "FinalLava02"},
                        {"NEWNEWVICTORY2", "NewCutsceneEnding2", "NEWCRYSTALMAP4"},
                        {"NEWDEFEAT2", "FORESTSTAGE", ""},
                        {"NEWESTMAINMENU", "CorvikLogo", ""},
                        {"NewCutsceneEnding1", "FinalLava02", ""}};
    for (const Row& row : rows) {
        // The routing is a plain function of the scene traits and two names, so the whole table is
        // checked without a script or a step.
        EXPECT_EQ(TransitionTarget(GetEngine().world.sceneTraits, row.previous, row.beforePrevious),
                  row.next)
            << row.previous << " after " << row.beforePrevious;
    }
}

TEST_F(SceneFlowScriptsTest, TheTransitionScreenAsksAgainEveryStepWithTheEngineScenes) {
    GetEngine().sceneManager.previousScene = "NEWDEFEAT2";
    GetEngine().sceneManager.sceneBeforePrevious = "FinalLava02";
    const Entity router = Scripted("TransitionScript");
    for (int step = 0; step < 3; ++step) {
        // Clearing the flag before each step means that a name read afterwards comes from a new
        // request and not from the one before.
        TheWorld().sceneChangeRequested = false;
        Step();
        EXPECT_EQ(Requested(), "FinalLava02");
    }
    EXPECT_EQ(StageOf(router), ScriptStage::Waiting);
}

TEST_F(SceneFlowScriptsTest, CreditsRiseForFifteenHundredFortyThreeStepsThenReturnToTheMenu) {
    const Entity roll = Scripted("CreditScript");
    Ecs().AddComponent(roll, TransformComponent{.Position = {0.0f, 0.0f}});
    Step();  // Init
    int updates = 0;
    // The bound keeps a roll that never finishes from hanging the test; it would fail on the count
    // instead.
    while (StageOf(roll) == ScriptStage::Running && updates < 2000) {
        Step();
        ++updates;
    }
    EXPECT_EQ(updates, 1543);
    // Passing 5400 in 1543 updates means an average rise of about 3.5 a step.
    EXPECT_GT(Ecs().GetComponent<TransformComponent>(roll).Position.y, 5400.0f);
    // The update that passes the end only changes the stage. The request belongs to the ending
    // step that follows.
    EXPECT_EQ(Requested(), "");
    Step();
    EXPECT_EQ(Requested(), "NEWESTMAINMENU");
}

class DungeonCollapseTest : public SceneFlowScriptsTest {
protected:
    void SetUp() override {
        SceneFlowScriptsTest::SetUp();
        Walls(10);
    }

    static void Walls(int total) {
        // The entries name no entity: these tests use the length of the list as the total and set
        // brokenWalls by hand.
        TheWorld().gameMap.breakableWalls.assign(total, kNoEntity);
        TheWorld().gameMap.brokenWalls = 0;
    }

    // Call Walls first, because the script takes its wall total on the step made here and a later
    // change of the list would come too late.
    Entity Logic() {
        const Entity logic = Scripted("DungeonCollapse");
        Ecs().AddComponent(logic, AudioComponent{"Assets/SFX/Dungeon/Rumble.wav",
                                                 "Assets/SFX/Dungeon/Collapse.wav"});
        Step();  // Init counts the walls
        return logic;
    }

    // This is the one registered object that every collapse entity runs on, so the shake read here
    // carries over from one dungeon to the next within a test.
    static DungeonCollapse& Script() { return Registered<DungeonCollapse>("DungeonCollapse"); }

    // About 120 steps of rumble and 180 of collapse.
    const int rumbleSteps = StepsUntil(2.0f, [](float t) { return t <= 0.0f; });
    const int collapseSteps = StepsUntil(3.0f, [](float t) { return t <= 0.0f; });
};

TEST_F(DungeonCollapseTest, WithTenWallsItRumblesAfterTheFifthAndCollapsesAfterTheSeventh) {
    const Entity logic = Logic();
    TheWorld().gameMap.brokenWalls = 4;
    // With four of ten walls broken, ten seconds pass without a sound or any loss of shake, so
    // time alone does not start the rumble.
    Step(600);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(Script().shakeX, DungeonCollapse::kStartShake);

    TheWorld().gameMap.brokenWalls = 5;
    Step(rumbleSteps);
    EXPECT_EQ(Played(), std::vector<std::string>{"Assets/SFX/Dungeon/Rumble.wav"});
    EXPECT_LT(Script().shakeX, DungeonCollapse::kStartShake);

    TheWorld().gameMap.brokenWalls = 6;  // below floor(7.5): the second phase waits
    Step(600);
    // The rumble is over and its sound has not repeated during the wait for more walls.
    EXPECT_EQ(Played().size(), 1u);
    EXPECT_FALSE(TheWorld().gameMap.collapsing);

    TheWorld().gameMap.brokenWalls = 7;
    Step();
    EXPECT_TRUE(TheWorld().gameMap.collapsing);
    EXPECT_EQ(Played().back(), "Assets/SFX/Dungeon/Collapse.wav");
    // The step that started the collapse already used one step of its countdown, hence one fewer
    // here.
    Step(collapseSteps - 1);
    EXPECT_EQ(StageOf(logic), ScriptStage::Ending);
    EXPECT_EQ(Requested(), "");
    // The countdown ends in the Ending stage without a request; the next step makes it.
    Step();
    EXPECT_EQ(Requested(), "NEWDEFEAT2");
    EXPECT_EQ(Played().size(), 2u);
}

// With no walls both thresholds are met from the start, so the rumble and the collapse run back to
// back and their step counts simply add up. It also shows that a total of zero does not stall the
// script.
TEST_F(DungeonCollapseTest, ADungeonWithoutBreakableWallsCollapsesAtOnce) {
    Walls(0);
    const Entity logic = Logic();
    Step(rumbleSteps + collapseSteps);
    EXPECT_EQ(StageOf(logic), ScriptStage::Ending);
    Step();
    EXPECT_EQ(Requested(), "NEWDEFEAT2");
}

TEST_F(DungeonCollapseTest, TheRumbleShakeKeepsShrinkingAcrossCollapses) {
    Walls(0);
    Logic();
    Step(rumbleSteps);
    const float left = Script().shakeX;
    // The shake loses 10 a second from its start of 25, so about 120 steps take off 20 and leave
    // 5.
    EXPECT_NEAR(left, 25.0f - 10.0f * rumbleSteps / 60.0f, 1e-3f);
    // The base SetUp is called by name because the overrides would reset the shake and hide what
    // is tested.
    FlowScriptTest::SetUp();  // a fresh dungeon, the same run
    Walls(0);
    Logic();
    Step(rumbleSteps);
    // The second rumble takes another 20 from the remaining 5 and ends near -15, so the value is
    // neither restored nor held at zero.
    EXPECT_NEAR(Script().shakeX, left - 10.0f * rumbleSteps / 60.0f, 1e-3f);
}

TEST_F(SceneFlowScriptsTest, TheStaircaseIsReadyAndPromptedOnlyWhileThePlayerStandsOnIt) {
    const Entity card = Scripted("", "ExitPrompt");
    const Entity caption = Scripted("", "ExitPromptText");
    RenderComponent hidden;
    hidden.Invisible = true;
    // Both prompts start hidden, so seeing them later proves that the script showed them.
    for (const Entity prompt : {card, caption}) {
        Ecs().AddComponent(prompt, hidden);
        GetEngine().world.gameEntities.push_back(prompt);
    }
    const auto shown = [&](Entity prompt) {
        return !Ecs().GetComponent<RenderComponent>(prompt).Invisible;
    };
    const Entity stairs = Trigger("StaircaseTriggerBox");
    Step();
    Touch(stairs, true);
    Step();
    EXPECT_TRUE(Flow().StaircaseReady);
    // Card and caption must change together: both shown on the stairs, and below neither once the
    // player has left.
    EXPECT_TRUE(shown(card) && shown(caption));
    Touch(stairs, false);
    Step();
    EXPECT_FALSE(Flow().StaircaseReady);
    EXPECT_FALSE(shown(card) || shown(caption));
}

// The card's art shows Space: for another key the card is plain and the
// caption names the key, and with Space again all is as it was.
TEST_F(SceneFlowScriptsTest, TheExitPromptNamesTheInteractKeyTheArtDoesNotShow) {
    const Entity card = Scripted("", "ExitPrompt");
    const Entity caption = Scripted("", "ExitPromptText");
    const std::string art = "Assets\\Instruction\\2nd Instruction.png";
    Ecs().AddComponent(card, TextureComponent{.TexturePath = art});
    FontComponent words;
    words.Content = "INTERACT";
    Ecs().AddComponent(caption, words);
    Ecs().AddComponent(caption, ParentChildComponent{.Parent = card, .Offset = {-22.0f, -34.0f}});
    for (const Entity prompt : {card, caption}) {
        Ecs().AddComponent(prompt, RenderComponent{});
        GetEngine().world.gameEntities.push_back(prompt);
    }
    // A reference to the engine's own bindings, so a change made through it takes effect for the
    // script on the next step.
    KeyBindings& keys = GetEngine().gameInput.keyBindings;
    const Entity stairs = Trigger("StaircaseTriggerBox");
    Step();
    Touch(stairs, true);
    Step();
    EXPECT_EQ(Ecs().GetComponent<FontComponent>(caption).Content, "INTERACT") << "shipped keys";

    // The player stays on the stairs from here on, so the prompt has to follow a new binding in
    // one step, without being left and entered again.
    BindKey(keys, PlayerAction::Interact, 'E');
    Step();
    EXPECT_EQ(Ecs().GetComponent<FontComponent>(caption).Content, "E INTERACT");
    EXPECT_EQ(Ecs().GetComponent<TextureComponent>(card).TexturePath,
              "Assets\\Instruction\\Blank Instruction.png");
    EXPECT_EQ(Ecs().GetComponent<ParentChildComponent>(caption).Offset.y, 0.0f) << "on the card";

    // Going back to the default keys must restore the words, the picture and the offset, so the
    // script cannot lose the original values when it changes them.
    keys = DefaultKeyBindings();
    Step();
    EXPECT_EQ(Ecs().GetComponent<FontComponent>(caption).Content, "INTERACT");
    EXPECT_EQ(Ecs().GetComponent<TextureComponent>(card).TexturePath, art);
    EXPECT_EQ(Ecs().GetComponent<ParentChildComponent>(caption).Offset, glm::vec2(-22.0f, -34.0f));
}

TEST_F(SceneFlowScriptsTest, WalkingIntoAnAreaWakesItsDormantEnemiesWithTheirSpawnAnimation) {
    const Entity area = Trigger("ActivateEnemies");
    // Builds an enemy from the two values that matter here: its kind, which picks the spawn
    // animation, and its state, which decides whether it is woken at all.
    const auto enemy = [](int kind, int state) {
        const Entity e = Ecs().CreateEntity();
        EntityComponent identity;
        identity.Type = EntityType::Enemy;
        identity.CurrentState = state;
        Ecs().AddComponent(e, identity);
        EnemyCombatComponent combat;
        combat.EnemyType = kind;
        Ecs().AddComponent(e, combat);
        return e;
    };
    const Entity melee = enemy(EnemyKind::Melee, EntityState::Inactive);
    const Entity ranged = enemy(EnemyKind::Ranged, EntityState::Inactive);
    const Entity suicide = enemy(EnemyKind::Other, EntityState::Inactive);
    const Entity awake = enemy(EnemyKind::Melee, EntityState::MoveLeft);
    // This one is dormant like the first three but is left out of the contacts below, so it shows
    // that only enemies inside the area are woken.
    const Entity outside = enemy(EnemyKind::Melee, EntityState::Inactive);
    auto& contacts = Ecs().GetComponent<ColliderComponent>(area).Contacts;
    for (const Entity e : {melee, ranged, suicide, awake}) contacts.emplace(EntityType::Enemy, e);
    contacts.emplace(EntityType::Enemy, 9999);  // gone since the contact was made

    Step(2);
    EXPECT_TRUE(Animations().empty()) << "the player is not in the area yet";
    Touch(area, true);
    Step();

    std::vector<std::pair<Entity, std::string>> woken;
    for (const auto& event : Animations()) woken.emplace_back(event.entity, event.animationName);
    // Comparing the whole list shows that each dormant enemy gets one event of its own kind, and
    // that the awake one and the stale id get none.
    EXPECT_EQ(woken, (std::vector<std::pair<Entity, std::string>>{
                         {melee, "Spawn"}, {ranged, "RangedSpawn"}, {suicide, "SuicideSpawn"}}));
    for (const Entity e : {melee, ranged, suicide}) {
        EXPECT_EQ(Ecs().GetComponent<EntityComponent>(e).CurrentState, EntityState::Idle);
        // Every kind gets the same 1.4 second spawn timer, although the animations differ.
        EXPECT_FLOAT_EQ(Ecs().GetComponent<EnemyCombatComponent>(e).SpawnTimer, 1.4f);
    }
    // The awake enemy is in the area too, but waking applies to the Inactive state alone, so its
    // movement is not interrupted.
    EXPECT_EQ(Ecs().GetComponent<EntityComponent>(awake).CurrentState, EntityState::MoveLeft);
    EXPECT_EQ(Ecs().GetComponent<EntityComponent>(outside).CurrentState, EntityState::Inactive);
}

}  // namespace
}  // namespace kelvane
