/*
 * Drives a headless engine through scene changes and checks what they leave behind: the current
 * scene, the entity lists, the player's health and adrenaline, the UI preset and the recorded
 * progress. Both fixtures start the engine once for their suite and call Start(0.0) before each
 * test, which opens the scene "Everything". Tests then change scenes directly, or publish an event
 * and run a frame, and read the results back through GetEngine(). Since the engine is shared, what
 * one test sets can reach the next unless SetUp puts it back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FakeMenuScreen.h"
#include "HeadlessEngineTest.h"
#include "ecs/components/Components.h"
#include "events/Events.h"
#include "input/QuitMenuActions.h"
#include "input/ScrolledMenuActions.h"
#include "world/EntityFactory.h"

namespace kelvane {
namespace {

class SceneFlowTest : public HeadlessEngineTest {
protected:
    static void SetUpTestSuite() { StartEngine("scenes"); }

    void SetUp() override {
        // The engine outlives a single test, so the flags and the opening scene are set again
        // before each one. Start comes last so that it runs with the flags already in place.
        Engine& engine = GetEngine();
        engine.world.editorEnabled = false;
        engine.world.playing = true;
        engine.Start(0.0);
    }

    static SceneManager& Scenes() { return GetEngine().sceneManager; }

    // Looks the player up anew on each call, because a scene change replaces the entities. Call it
    // again after ChangeScene instead of keeping the reference; the current scene must have a
    // player with this component.
    static PlayerCombatComponent& PlayerCombat() {
        EcsCore& ecs = GetEngine().world.ecs;
        return ecs.GetComponent<PlayerCombatComponent>(ecs.GetPlayer());
    }
};

TEST_F(SceneFlowTest, TheGameStartsWithTheGameScriptsScene) {
    EXPECT_EQ(GetEngine().world.currentScene, "Everything");
    // The index and the name are stored separately, so both are checked to point at the same
    // scene.
    EXPECT_EQ(GetEngine().world.sceneNames[GetEngine().world.currentSceneIndex], "Everything");
    EXPECT_EQ(GetEngine().world.ecs.GetPlayer(), 1u);
    EXPECT_EQ(GetEngine().world.uiButtons, std::vector<Entity>{3});
    EXPECT_EQ(Scenes().cutsceneIndices.at("NewCutsceneIntro2"), 2u);
}

TEST_F(SceneFlowTest, AnUnlistedSceneGivesAnEmptyWorldWithACamera) {
    Scenes().ChangeScene("Atlantis");
    const Engine& engine = GetEngine();
    EXPECT_EQ(Scenes().state, SceneManager::Empty);
    EXPECT_EQ(engine.world.currentSceneIndex, World::kNoSceneIndex);
    // An assertion that stops the test, since the next line reads element 0.
    ASSERT_EQ(engine.world.gameEntities.size(), 1u);
    EXPECT_EQ(engine.world.entityTypes.at(engine.world.gameEntities[0]), EntityType::Camera);
    EXPECT_EQ(engine.world.ecs.GetLivingEntityCount(), 1u);
}

TEST_F(SceneFlowTest, OnlyTheLastChangeRequestedInAFrameIsCarriedOut) {
    // Both requests fall into the same frame, so the second replaces the first while it is still
    // waiting.
    Publish(ChangeLevel{"Zero", true});
    Publish(ChangeLevel{"FinalLava02", true});
    EXPECT_EQ(GetEngine().world.currentScene, "Everything") << "changes wait for the next frame";
    GetEngine().Frame(1.0 / 60.0);
    EXPECT_EQ(GetEngine().world.currentScene, "FinalLava02");
    // Had both changes been carried out in turn, the previous scene would now be "Zero".
    EXPECT_EQ(Scenes().previousScene, "Everything") << "Zero was never loaded";
    EXPECT_FALSE(GetEngine().world.sceneChangeRequested);
    EXPECT_EQ(GetEngine().world.currentGameScriptIndex, 8u);
}

TEST_F(SceneFlowTest, EachVisitStartsTheDialoguesAfreshAndOnlyABoxHoldsThePlayer) {
    GameFlowState& flow = GetEngine().world.gameFlow;
    // Each value is set to something other than what a reset would give, or to something that must
    // survive. The checks below can then tell a field the scene change wrote from one it left
    // alone.
    flow.DialogueOpen = true;
    flow.DialogueStep = 3;
    flow.TutorialPrompt1 = false;
    flow.TutorialPrompt2 = true;
    flow.StaircaseReady = true;
    Scenes().ChangeScene("FORESTSTAGE");
    EXPECT_FALSE(flow.DialogueOpen);
    EXPECT_EQ(flow.DialogueStep, 0);
    EXPECT_TRUE(flow.TutorialPrompt1) << "the forest has its opening dialogue box";
    EXPECT_TRUE(flow.TutorialPrompt2) << "later prompts keep their values";
    EXPECT_TRUE(flow.StaircaseReady);

    // No box would ever show the opening prompt here, so it must not hold
    // the player still.
    Scenes().ChangeScene("Transition");
    // The forest left this prompt true, so the false here comes from entering a scene that has no
    // such box.
    EXPECT_FALSE(flow.TutorialPrompt1);
}

TEST_F(SceneFlowTest, HealthAndAdrenalineTravelFromTheCrystalMapToTheLava) {
    Scenes().ChangeScene("NEWCRYSTALMAP4");
    EXPECT_EQ(GetEngine().world.currentGameScriptIndex, 7u) << "the later script entry wins";
    PlayerCombat().Health = 42;
    PlayerCombat().Adrenaline = 55.0f;
    // The values are carried out of one scene's player and into the next one's: PlayerCombat()
    // below finds the player of the lava scene, not the one written to above.
    Scenes().ChangeScene("FinalLava02");
    EXPECT_EQ(PlayerCombat().Health, 42);
    EXPECT_EQ(PlayerCombat().Adrenaline, 55.0f);
}

TEST_F(SceneFlowTest, ALevelStartedOnItsOwnKeepsItsOwnHealth) {
    // Zero stands for "nothing carried". Taken literally it would start the level with no health,
    // so the level's own 70 must stay.
    GetEngine().uiPresets.carriedHealth = 0;  // as at start-up
    Scenes().ChangeScene("NEWCRYSTALMAP4");
    EXPECT_EQ(PlayerCombat().Health, 70) << "nothing was carried in, so the player is not dead";
}

TEST_F(SceneFlowTest, ADefeatDoesNotGiveTheRememberedHealthBack) {
    Scenes().ChangeScene("NEWCRYSTALMAP4");
    // 42 differs from the level's own 70, so the check after the defeat shows which of the two was
    // used.
    PlayerCombat().Health = 42;
    Scenes().ChangeScene("NEWDEFEAT2");
    Scenes().ChangeScene("Transition");
    Scenes().ChangeScene("NEWCRYSTALMAP4");
    EXPECT_EQ(PlayerCombat().Health, 70) << "the level's own value";
    // The defeat puts the carried values back to 0 and 100, and the 0 is what lets the level's own
    // health through on the next visit.
    EXPECT_EQ(GetEngine().uiPresets.carriedHealth, 0);
    EXPECT_EQ(GetEngine().uiPresets.carriedAdrenaline, 100.0f);
}

TEST_F(SceneFlowTest, PlayLevelsOpenWithThePausePreset) {
    Scenes().ChangeScene("DUNGEONSTAGE");
    Engine& engine = GetEngine();
    EXPECT_EQ(engine.uiPresets.CurrentPreset(), "Pause");
    ASSERT_EQ(engine.world.uiEntities.size(), 1u);
    EXPECT_EQ(engine.world.ecs.GetComponent<EntityComponent>(engine.world.uiEntities[0]).Name,
              "Pause panel");

    // Leaving for a scene without a preset must remove both the preset's name and its entities;
    // otherwise the pause panel would stay over the transition screen.
    Scenes().ChangeScene("Transition");
    EXPECT_EQ(engine.uiPresets.CurrentPreset(), "");
    EXPECT_TRUE(engine.world.uiEntities.empty());
}

TEST_F(SceneFlowTest, PresetButtonsRegisterOnlyForTheirPreset) {
    UIPresetManager& presets = GetEngine().uiPresets;
    presets.LoadUIPreset("QUITBOX", true);
    // Buttons are found by group name and position within the group. The preset's first two
    // entities are the two buttons, and the third is a text.
    EXPECT_EQ(presets.Button("QuitBoxBoundary", 0), GetEngine().world.uiEntities[0]);
    EXPECT_EQ(presets.Button("QuitBoxBoundary", 1), GetEngine().world.uiEntities[1]);
    EXPECT_EQ(presets.Button("Boundary0", 0), kNoEntity) << "an audio-settings name elsewhere";
    EXPECT_EQ(GetEngine().world.entityTypes.at(GetEngine().world.uiEntities[2]), EntityType::Font);

    // Reads the left edge of the part of the texture a button shows. Cell 0 starts at 0 and cell 1
    // at 0.25, so a highlighted button is told from a plain one by this value alone.
    const auto cellOf = [](Entity button) {
        return GetEngine().world.ecs.GetComponent<RenderComponent>(button).Point1.x;
    };
    presets.HighlightPresetButton("QuitBoxBoundary", 1, 2);
    EXPECT_EQ(cellOf(GetEngine().world.uiEntities[0]), 0.0f);
    EXPECT_EQ(cellOf(GetEngine().world.uiEntities[1]), 0.25f) << "the chosen button shows cell 1";
    // Choice 5 in a group of 2 matches no button, so button 1 loses its highlight and none gains
    // it.
    presets.HighlightPresetButton("QuitBoxBoundary", 5, 2);
    EXPECT_EQ(cellOf(GetEngine().world.uiEntities[1]), 0.0f) << "a choice outside the group";
    // Nothing is checked afterwards: the call only has to return when the group has no registered
    // buttons.
    presets.HighlightPresetButton("NoSuchGroup", 0, 3);

    // A refused name must leave the loaded preset as it was, which is why the current one is still
    // QUITBOX.
    presets.LoadUIPreset("../Scenes/Zero", true);
    EXPECT_EQ(presets.CurrentPreset(), "QUITBOX") << "a path is not a preset name";
    presets.ClearUIPreset();
    EXPECT_TRUE(GetEngine().world.uiEntities.empty());
    EXPECT_EQ(presets.CurrentPreset(), "");
}

TEST_F(SceneFlowTest, TheFactoryKeepsListsTypesAndSelectionsInStep) {
    // This scene's file has no entities, so the world starts with just the camera that is added
    // for it.
    Scenes().ChangeScene("Zero");
    Engine& engine = GetEngine();
    const Entity first = CreateGameEntity(GetEngine().world, EntityType::Player);
    const Entity second = CreateGameEntity(GetEngine().world, EntityType::Player);
    EXPECT_EQ(engine.world.ecs.GetPlayer(), second) << "the newest player is the player";
    // A UI entity goes into its own list, which is why the game list below still counts three.
    const Entity font = CreateUIEntity(GetEngine().world, EntityType::Font);
    EXPECT_EQ(engine.world.entityTypes.at(font), EntityType::Font);

    // The camera, then the two players: destroying the last selects the new last.
    ASSERT_EQ(engine.world.gameEntities.size(), 3u);
    DestroyGameEntity(GetEngine().world, second);
    EXPECT_EQ(engine.world.selectedGameEntity, 1u);
    // The camera leaves the front of a list of two, so the selected index 1 would point past the
    // end; it has to move down to 0.
    DestroyGameEntity(GetEngine().world, engine.world.gameEntities.front());
    EXPECT_EQ(engine.world.selectedGameEntity, 0u);
    EXPECT_EQ(engine.world.gameEntities, std::vector<Entity>{first});
    EXPECT_FALSE(engine.world.ecs.IsAlive(second));
    EXPECT_EQ(engine.world.entityTypes.count(second), 0u);

    // The key is written with backslashes and an extension, as the data files have it, and the
    // position passed in decides where the wall stands. New entities are appended, so the wall is
    // the last one.
    InstantiatePrefab(GetEngine().world, "Assets\\Prefabs\\WallPrefab.xml", {7.0f, 9.0f});
    const Entity wall = engine.world.gameEntities.back();
    EXPECT_EQ(engine.world.ecs.GetComponent<TransformComponent>(wall).Position,
              glm::vec2(7.0f, 9.0f));
    EXPECT_EQ(engine.world.entityTypes.at(wall), EntityType::Wall);
}

// A player's progress through the levels and the main menu's CONTINUE, on the
// fixture's levels and its copy of the main menu's entries.
class ContinueTest : public HeadlessEngineTest {
protected:
    static void SetUpTestSuite() { StartEngine("scenes"); }

    void SetUp() override {
        Engine& engine = GetEngine();
        engine.world.editorEnabled = false;
        engine.world.playing = true;
        // Progress, dialogue state and carried health belong to the shared engine and would
        // otherwise run on from the test before.
        engine.world.progress.reset();
        engine.world.gameFlow = GameFlowState{};
        engine.uiPresets.carriedHealth = 0;
        // Set before Start so that no record is missed. The tests that compare the whole list rely
        // on the opening scene recording nothing.
        Scenes().onProgress = [this](const GameProgress& progress) { kept.push_back(progress); };
        engine.Start(0.0);
    }

    // The callback holds a pointer to this fixture object, which is destroyed after the test while
    // the engine lives on, so it has to be removed here.
    void TearDown() override { Scenes().onProgress = nullptr; }

    static SceneManager& Scenes() { return GetEngine().sceneManager; }
    static World& TheWorld() { return GetEngine().world; }

    static PlayerCombatComponent& PlayerCombat() {
        EcsCore& ecs = TheWorld().ecs;
        return ecs.GetComponent<PlayerCombatComponent>(ecs.GetPlayer());
    }

    // The first live entity of that name.
    static std::optional<Entity> Named(const std::string& name) {
        for (const Entity entity : TheWorld().gameEntities) {
            if (TheWorld().ecs.GetComponent<EntityComponent>(entity).Name == name) {
                return entity;
            }
        }
        return std::nullopt;
    }

    // An unknown name gives a far-off point, so a comparison fails with a readable value instead
    // of reading an empty optional.
    static glm::vec2 PositionOf(const std::string& name) {
        const auto entity = Named(name);
        return entity ? TheWorld().ecs.GetComponent<TransformComponent>(*entity).Position
                      : glm::vec2(1e9f);
    }

    std::vector<GameProgress> kept;
};

TEST_F(ContinueTest, EnteringALevelRecordsItWithTheHealthItIsEnteredWith) {
    Scenes().ChangeScene("DUNGEONSTAGE");
    // Read before it is overwritten, because the first record must hold the level's own adrenaline
    // and not the 55 set below.
    const float adrenaline = PlayerCombat().Adrenaline;
    PlayerCombat().Health = 42;
    PlayerCombat().Adrenaline = 55.0f;
    Scenes().ChangeScene("Transition");
    Scenes().ChangeScene("NEWCRYSTALMAP4");
    // Finishing keeps the last level's record and says so.
    Scenes().ChangeScene("NEWNEWVICTORY2");
    // The dungeon is recorded on entry with its own 60, before the health is set to 42. The 42 and
    // 55 then pass through the transition screen into the crystal map's record, and victory
    // repeats that record with the last field true.
    const std::vector<GameProgress> expected{
        {"DUNGEONSTAGE", 60, adrenaline, false},
        {"NEWCRYSTALMAP4", 42, 55.0f, false},
        {"NEWCRYSTALMAP4", 42, 55.0f, true},
    };
    EXPECT_EQ(kept, expected) << "the transition screen records nothing";
    EXPECT_EQ(TheWorld().progress, expected.back());
}

TEST_F(ContinueTest, ContinueEntersTheRecordedLevelInTheRecordedState) {
    // 13 and 7.5 are put in directly, without playing, so they can only reach the player through
    // ContinueGame.
    TheWorld().progress = GameProgress{"DUNGEONSTAGE", 13, 7.5f, false};
    Scenes().ContinueGame();
    EXPECT_EQ(TheWorld().currentScene, "DUNGEONSTAGE");
    EXPECT_EQ(PlayerCombat().Health, 13) << "not the level's own 60";
    EXPECT_EQ(PlayerCombat().Adrenaline, 7.5f);
    // Entering by CONTINUE records the level once more, with the values it was entered with, so
    // the record stays the same.
    EXPECT_EQ(kept, std::vector<GameProgress>{*TheWorld().progress});

    // Only the continued entry: a later visit starts with the level's own.
    Scenes().ChangeScene("DUNGEONSTAGE");
    EXPECT_EQ(PlayerCombat().Health, 60);
}

TEST_F(ContinueTest, RunsThatKeepNoProgressRecordNone) {
    // Without a callback no progress is kept, and so the menu has nothing to offer CONTINUE for.
    Scenes().onProgress = nullptr;
    Scenes().ChangeScene("DUNGEONSTAGE");
    Scenes().ChangeScene("NEWESTMAINMENU");
    EXPECT_EQ(TheWorld().progress, std::nullopt);
    EXPECT_FALSE(Named("Continue"));
    EXPECT_EQ(PositionOf("Start"), glm::vec2(-54.0f, -240.0f)) << "the menu as its file has it";
}

TEST_F(ContinueTest, TheMainMenuPutsContinueInTheFrameAndAsksBeforeANewGame) {
    TheWorld().progress = GameProgress{"DUNGEONSTAGE", 13, 7.5f, false};
    Scenes().ChangeScene("NEWESTMAINMENU");
    ASSERT_TRUE(Named("Continue"));
    EXPECT_EQ(TheWorld().ecs.GetComponent<FontComponent>(*Named("Continue")).Content, "CONTINUE");
    // Centred as the others are, in START's place; the six span the five's height.
    EXPECT_EQ(PositionOf("Continue"), glm::vec2(-94.5f, -240.0f));
    // Six entries over the 400 units from -240 to 160 stand 80 apart, which puts START at -160.
    // The x values follow the word's length: 13.5 to the left for each letter after the first, so
    // 54 for START's five and 94.5 for CONTINUE's eight.
    EXPECT_EQ(PositionOf("Start"), glm::vec2(-54.0f, -160.0f));
    EXPECT_EQ(PositionOf("Quit"), glm::vec2(-40.5f, 160.0f));

    test::FakeMenuScreen screen;
    int continued = 0;
    std::vector<std::string> scenes;
    // The callbacks only note what was asked for. No scene is really changed, so the menu's
    // entities stay in place for the whole test.
    ActionContext context{TheWorld(), [&](const std::string& scene) { scenes.push_back(scene); },
                          [] {},      &screen,
                          nullptr,    [&] { ++continued; }};
    EnterMainMenuSelection(context);
    EXPECT_EQ(continued, 1);

    // START is one Down away; Yes to its question starts the game afresh.
    MainMenuDown(context);
    EXPECT_EQ(PositionOf("Start").y, -240.0f);
    EnterMainMenuSelection(context);
    EXPECT_EQ(screen.calls, std::vector<std::string>{"open NEWGAMEBOX"});
    EXPECT_TRUE(scenes.empty());
    // Right moves from Yes to No, and Enter then closes the box without asking for a scene.
    QuitBoxRight(context);
    EnterQuitBoxSelection(context);
    EXPECT_TRUE(scenes.empty()) << "No keeps the menu";
    EXPECT_EQ(screen.calls.back(), "close");
    // The box opens on Yes again although No was chosen last time, so Enter alone now confirms.
    EnterMainMenuSelection(context);
    EnterQuitBoxSelection(context);
    EXPECT_EQ(scenes, std::vector<std::string>{"NewCutsceneIntro1"});
    EXPECT_FALSE(TheWorld().gameFlow.NewGameQuestionOpen);

    // The scroll wraps over six entries: Up from CONTINUE reaches QUIT.
    TheWorld().gameFlow.MainMenuSelection = 1;
    MainMenuUp(context);
    MainMenuUp(context);
    EXPECT_EQ(TheWorld().gameFlow.MainMenuSelection, 5);
    EXPECT_EQ(PositionOf("Quit").y, -240.0f);
    MainMenuDown(context);
    EXPECT_EQ(PositionOf("Continue").y, -240.0f);
}

}  // namespace
}  // namespace kelvane
