/*
 * Calls the menu action functions directly on an ActionContext and checks what they leave behind:
 * fields of the game flow state, heights of scene entities, scene names requested and sounds
 * played. The context's scene callback only records the name, so no scene is loaded. The scrolled
 * menus keep two things in step, the selected entry and the vertical offset of the scene, and wrap
 * both together. The engine is started once for the suite, while SetUp gives each test an empty
 * world, a default flow state and a new recording audio backend.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessEngineTest.h"
#include "RecordingAudioBackend.h"
#include "ecs/components/Components.h"
#include "input/FlowActions.h"
#include "input/GameplayActions.h"
#include "input/PauseMenuActions.h"
#include "input/ScrolledMenuActions.h"
#include "systems/presentation/AudioSystem.h"

namespace kelvane {
namespace {

using test::RecordingAudioBackend;

// The click is played when an entry is chosen, the tick when the selection moves.
constexpr const char* kClick = "Assets/SFX/UI Button Maybe/Button.wav";
constexpr const char* kTick = "Assets/SFX/UI Button Maybe/Button02.wav";

class MenuActionsTest : public HeadlessEngineTest {
protected:
    static void SetUpTestSuite() { StartEngine("audio"); }

    void SetUp() override {
        World& world = GetEngine().world;
        // The engine outlives each test, so entities, lists and flow state have to be cleared by
        // hand. The scroll tests also depend on this, since they shift the listed entities.
        world.ecs.DestroyAllEntities();
        world.gameEntities.clear();
        world.entityTypes.clear();
        world.gameFlow = GameFlowState{};
        auto backend = std::make_unique<RecordingAudioBackend>();
        // Taken before the backend is moved into the audio system, which owns it from then on.
        // Each SetUp installs a new backend, so the pointer is replaced too and the record of
        // plays starts empty.
        fake = backend.get();
        Audio().Start(std::move(backend));
        // The two volumes differ, so a test can tell which one an action changed.
        Audio().SetBgmVolume(0.5f);
        Audio().SetSfxVolume(1.0f);
        scenes.clear();
    }

    static AudioSystem& Audio() { return *GetEngine().world.ecs.GetSystem<AudioSystem>(); }
    static GameFlowState& Flow() { return GetEngine().world.gameFlow; }

    // A scene entity at height y, listed as the loader lists it.
    static Entity Placed(float y, int type = EntityType::None) {
        World& world = GetEngine().world;
        const Entity entity = world.ecs.CreateEntity();
        world.ecs.AddComponent(entity, TransformComponent{.Position = {0.0f, y}});
        world.gameEntities.push_back(entity);
        world.entityTypes[entity] = type;
        return entity;
    }

    static float Height(Entity entity) {
        return GetEngine().world.ecs.GetComponent<TransformComponent>(entity).Position.y;
    }

    // The files played, in order, with their volumes.
    std::vector<std::pair<std::string, float>> Played() const {
        std::vector<std::pair<std::string, float>> played;
        for (const auto& play : fake->soundPlays) {
            // A recorded play holds an index into the list of loads, which is turned back into the
            // file's path here.
            played.emplace_back(fake->soundLoads[play.sound].path, play.volume);
        }
        return played;
    }

    RecordingAudioBackend* fake = nullptr;
    std::vector<std::string> scenes;
    // Built with the fixture, after SetUpTestSuite has started the engine, so the world reference
    // is valid. The lambda reaches scenes through this, and the last callback does nothing.
    ActionContext context{GetEngine().world,
                          [this](const std::string& scene) { scenes.push_back(scene); }, [] {}};
};

TEST_F(MenuActionsTest, ResetPauseMenuIsTheStateTheGameStartsIn) {
    GameFlowState& flow = Flow();
    // Each field is given a value other than its default before the whole struct is compared. A
    // field left out here would pass even if ResetPauseMenu forgot it.
    flow.PauseMenuOpen = true;
    flow.PauseButtonStates[3] = 2;
    flow.PauseSelection = 3;
    flow.PausePage = 3;
    flow.PauseTab = 3;
    flow.SettingsEditing = true;
    flow.SettingsRow = 2;
    flow.WindowOpen = true;
    flow.PauseAllowed = false;
    flow.QuitConfirmOpen = true;
    flow.QuitChoice = 1;
    ResetPauseMenu(flow);
    EXPECT_EQ(flow, GameFlowState{});
}

TEST_F(MenuActionsTest, EscapeLeavesConfirmThenEditingThenTheMenu) {
    GameFlowState& flow = Flow();
    flow.PauseMenuOpen = true;
    // Needed for the third Escape, since the menu does not close while its window is still
    // opening.
    flow.WindowOpen = true;
    flow.SettingsEditing = true;
    flow.SettingsConfirm = true;

    // Each Escape removes one layer only: first the confirm box, then editing, then the menu
    // itself.
    EscapePauseMenu(context);
    EXPECT_FALSE(flow.SettingsConfirm);
    EXPECT_TRUE(flow.SettingsEditing);
    EscapePauseMenu(context);
    EXPECT_FALSE(flow.SettingsEditing);
    EXPECT_TRUE(flow.PauseMenuOpen);
    EscapePauseMenu(context);
    EXPECT_FALSE(flow.PauseMenuOpen);
}

TEST_F(MenuActionsTest, ThePauseMenuClosesOnlyOnceItsWindowHasOpened) {
    GameFlowState& flow = Flow();
    flow.PauseMenuOpen = true;
    ClosePauseMenu(context);
    EscapePauseMenu(context);
    EXPECT_TRUE(flow.PauseMenuOpen);
    flow.WindowOpen = true;
    ClosePauseMenu(context);
    EXPECT_FALSE(flow.PauseMenuOpen);
}

TEST_F(MenuActionsTest, UpAndDownMoveTheHoverBetweenTheFiveButtonsWithoutWrapping) {
    GameFlowState& flow = Flow();
    // Puts the hover on the button where the selection starts. From 1, five presses down go 2, 3,
    // 4, 4, 4, and six up go 3, 2, 1, 0, 0, 0. In the state map 1 marks the hovered button and 0
    // the others.
    flow.PauseButtonStates[1] = 1;
    for (int press = 0; press < 5; ++press) {
        PauseMenuDown(context);
    }
    EXPECT_EQ(flow.PauseSelection, 4);
    EXPECT_EQ(flow.PauseButtonStates, (std::map<int, int>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}}));
    for (int press = 0; press < 6; ++press) {
        PauseMenuUp(context);
    }
    EXPECT_EQ(flow.PauseSelection, 0);
    EXPECT_EQ(flow.PauseButtonStates, (std::map<int, int>{{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
}

TEST_F(MenuActionsTest, WhileEditingSettingsUpAndDownMoveTheRowAndRedrawTheWidgets) {
    GameFlowState& flow = Flow();
    flow.SettingsEditing = true;
    for (int press = 0; press < 3; ++press) {
        // Raised again before every press, because a press that changes the row clears all three
        // to ask for a redraw. The rows go 1, 2, 2, so the third press leaves them raised.
        flow.FullscreenWidgetDrawn = flow.MusicWidgetDrawn = flow.EffectsWidgetDrawn = true;
        PauseMenuDown(context);
    }
    EXPECT_EQ(flow.SettingsRow, 2);
    EXPECT_TRUE(flow.MusicWidgetDrawn) << "the third press is past the last row";
    PauseMenuUp(context);
    EXPECT_EQ(flow.SettingsRow, 1);
    EXPECT_FALSE(flow.FullscreenWidgetDrawn || flow.MusicWidgetDrawn || flow.EffectsWidgetDrawn);
    EXPECT_EQ(flow.PauseSelection, 1) << "the buttons stay put while editing";
}

TEST_F(MenuActionsTest, EnterOpensTheSelectedPageOnceTheWindowIsOpen) {
    GameFlowState& flow = Flow();
    flow.PauseSelection = 3;
    EnterPauseSelection(context);
    EXPECT_EQ(flow.PausePage, 1) << "the window has not opened yet";

    // Enter now does one thing per press: the first opens page 3 and starts editing, the next
    // raises the confirm box. State 2 marks the button of the opened page, as against 1 for a
    // hovered one.
    flow.WindowOpen = true;
    EnterPauseSelection(context);
    EXPECT_EQ(flow.PausePage, 3);
    EXPECT_EQ(flow.PreviousPausePage, 1);
    EXPECT_EQ(flow.PauseTab, 3);
    EXPECT_TRUE(flow.SettingsEditing);
    EXPECT_EQ(flow.PauseButtonStates[3], 2);
    EXPECT_FALSE(flow.SettingsConfirm);

    EnterPauseSelection(context);
    EXPECT_TRUE(flow.SettingsConfirm);

    // The quit box comes first: the settings page is still open and being edited, but Enter
    // answers the quit question.
    flow.QuitConfirmOpen = true;
    EnterPauseSelection(context);
    EXPECT_TRUE(flow.QuitConfirmed);
}

TEST_F(MenuActionsTest, SidewaysTurnsInstructionPagesAndPicksTheQuitAnswer) {
    GameFlowState& flow = Flow();
    // Page 2 has tabs 1 and 2. The second press in each direction shows that the tab stops at the
    // end instead of wrapping.
    flow.PausePage = 2;
    flow.PauseTab = 1;
    PauseMenuRight(context);
    PauseMenuRight(context);
    EXPECT_EQ(flow.PauseTab, 2);
    PauseMenuLeft(context);
    PauseMenuLeft(context);
    EXPECT_EQ(flow.PauseTab, 1);

    flow.QuitConfirmOpen = true;
    PauseMenuRight(context);
    EXPECT_EQ(flow.QuitChoice, 1);
    EXPECT_EQ(flow.PauseTab, 1) << "the quit box takes the key";
    PauseMenuLeft(context);
    EXPECT_EQ(flow.QuitChoice, 0);
}

TEST_F(MenuActionsTest, TheSettingsPageChangesTheVolumesWithinZeroToOne) {
    GameFlowState& flow = Flow();
    flow.PausePage = 3;
    // Row 1 is the music volume and row 2 the effects volume; row 0 changes neither, as the last
    // presses show.
    flow.SettingsRow = 1;
    PauseMenuLeft(context);
    EXPECT_FLOAT_EQ(Audio().BgmVolume(), 0.5f) << "only while editing";

    flow.SettingsEditing = true;
    // The effects volume below moves by 0.1 per press. At that step 0.5 is used up after five
    // presses, so the last two push against the lower limit.
    for (int press = 0; press < 7; ++press) {
        PauseMenuLeft(context);
    }
    EXPECT_FLOAT_EQ(Audio().BgmVolume(), 0.0f);
    flow.SettingsRow = 2;
    PauseMenuRight(context);
    EXPECT_FLOAT_EQ(Audio().SfxVolume(), 1.0f);
    PauseMenuLeft(context);
    // Compared with a tolerance, because 0.1 has no exact binary value.
    EXPECT_NEAR(Audio().SfxVolume(), 0.9f, 1e-6f);
    flow.SettingsRow = 0;
    PauseMenuLeft(context);
    EXPECT_NEAR(Audio().SfxVolume(), 0.9f, 1e-6f);
    EXPECT_FLOAT_EQ(Audio().BgmVolume(), 0.0f);
    EXPECT_TRUE(fake->soundPlays.empty()) << "volume keys make no sound";
}

TEST_F(MenuActionsTest, FiveDownsInTheMainMenuBringTheSceneBackAndLeaveTheCameraAlone) {
    // If the camera moved along with the scene, the scroll would not be visible, so it must stay
    // at 7.
    const Entity camera = Placed(7.0f, EntityType::Camera);
    const Entity title = Placed(250.0f);
    std::vector<float> heights;
    for (int press = 0; press < 5; ++press) {
        MainMenuDown(context);
        heights.push_back(Height(title));
    }
    // Entries lie 100 apart. Four presses take the title from 250 to -150, and the fifth wraps by
    // adding back the 400 travelled. Going up from entry 0 does the reverse, 250 - 400 = -150, and
    // the next up adds 100.
    EXPECT_EQ(heights, (std::vector<float>{150.0f, 50.0f, -50.0f, -150.0f, 250.0f}));
    EXPECT_EQ(Flow().MainMenuSelection, 0);
    EXPECT_EQ(Height(camera), 7.0f);

    MainMenuUp(context);
    EXPECT_EQ(Flow().MainMenuSelection, 4);
    EXPECT_EQ(Height(title), -150.0f);
    MainMenuUp(context);
    EXPECT_EQ(Flow().MainMenuSelection, 3);
    EXPECT_EQ(Height(title), -50.0f);
    // Five presses down and two up, a tick for each, wrapping ones included.
    EXPECT_EQ(Played(), (std::vector<std::pair<std::string, float>>(7, {kTick, 1.0f})));
}

TEST_F(MenuActionsTest, MainMenuEntriesLeadToTheirScenes) {
    EnterMainMenuSelection(context);
    Flow().MainMenuSelection = 3;
    EnterMainMenuSelection(context);
    EXPECT_EQ(scenes, (std::vector<std::string>{"NewCutsceneIntro1", "Credits"}));
    // Entering Credits from entry 3 puts the selection back to 0, the entry that matches an
    // unscrolled scene.
    EXPECT_EQ(Flow().MainMenuSelection, 0);
    EXPECT_EQ(Played(), (std::vector<std::pair<std::string, float>>(2, {kClick, 1.0f})));
}

TEST_F(MenuActionsTest, DefeatAndVictoryScrollBetweenTheirTwoEntries) {
    // Functions and a pointer to the selection field let one loop body test both screens. Only the
    // volume of the up sound differs between them.
    struct Screen {
        void (*down)(ActionContext&);
        void (*up)(ActionContext&);
        int GameFlowState::*selection;
        float upVolume;
    };
    for (const Screen screen :
         {Screen{DefeatDown, DefeatUp, &GameFlowState::DefeatSelection, 0.5f},
          Screen{VictoryDown, VictoryUp, &GameFlowState::VictorySelection, 1.0f}}) {
        // Empties the world and the record of plays, so the four sounds counted below belong to
        // this screen alone.
        SetUp();
        const Entity text = Placed(0.0f);
        screen.down(context);
        EXPECT_EQ(Flow().*screen.selection, 1);
        EXPECT_EQ(Height(text), -100.0f);
        screen.down(context);
        EXPECT_EQ(Flow().*screen.selection, 0);
        EXPECT_EQ(Height(text), 0.0f);
        // With two entries, up from entry 0 wraps to entry 1, so the text drops to -100 just as it
        // does on a press down.
        screen.up(context);
        EXPECT_EQ(Flow().*screen.selection, 1);
        EXPECT_EQ(Height(text), -100.0f);
        screen.up(context);
        EXPECT_EQ(Flow().*screen.selection, 0);
        EXPECT_EQ(Height(text), 0.0f);
        EXPECT_EQ(
            Played(),
            (std::vector<std::pair<std::string, float>>{
                {kTick, 1.0f}, {kTick, 1.0f}, {kTick, screen.upVolume}, {kTick, screen.upVolume}}));
    }
}

TEST_F(MenuActionsTest, RetryOnDefeatOrVictoryGoesThroughTheTransition) {
    // Both selections are at 0 in a fresh flow state, which is the retry entry.
    EnterDefeatSelection(context);
    EnterVictorySelection(context);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Transition", "Transition"}));
}

TEST_F(MenuActionsTest, TheCreditsButtonAndTheDashMakeTheirSounds) {
    ReturnToMainMenu(context);
    EXPECT_EQ(scenes, std::vector<std::string>{"NEWESTMAINMENU"});

    World& world = GetEngine().world;
    const Entity player = world.ecs.CreateEntity();
    world.ecs.AddComponent(player, PlayerCombatComponent{});
    // The dash action receives no entity and works on the registered player. No combat step runs
    // between the two calls, so the first dash is still active at the second.
    world.ecs.SetPlayer(player);
    StartPlayerDash(context);
    StartPlayerDash(context);
    EXPECT_EQ(Played(), (std::vector<std::pair<std::string, float>>{
                            {kClick, 1.0f}, {"Assets/SFX/PlayerSounds/dash.wav", 1.0f}}))
        << "a dash already running makes no second sound";
}

}  // namespace
}  // namespace kelvane
