/*
 * Checks the menu actions, functions that read and change the game flow state and act through an
 * ActionContext. The fixture records their effects: a fake screen lists its calls as text, an
 * audio backend logs sounds, and two callbacks collect scene names and exits. A test sets a
 * selection, calls an action and compares the records. Flow state and audio belong to the suite's
 * one engine, so SetUp resets them, and tests that loop over table rows call it again. Two tests
 * also use the real scene manager, to time a panel switch and to follow a sound through a scene
 * change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeMenuScreen.h"
#include "HeadlessEngineTest.h"
#include "RecordingAudioBackend.h"
#include "TestPaths.h"
#include "audio/SoundConfig.h"
#include "events/EventBus.h"
#include "input/FlowActions.h"
#include "input/PauseMenuActions.h"
#include "input/QuitMenuActions.h"
#include "input/ScrolledMenuActions.h"
#include "input/SettingsMenuActions.h"
#include "scripts/SettingsWidget.h"
#include "serialization/TextDeserializer.h"
#include "systems/presentation/AudioSystem.h"

namespace kelvane {
namespace {

using test::FakeMenuScreen;
using test::RecordingAudioBackend;

class SettingsMenuTest : public HeadlessEngineTest {
protected:
    static void SetUpTestSuite() {
        StartEngine("audio");
        // The subscription is made once and outlives the fixture object of a single test, so the
        // callback captures nothing and writes to a static list.
        Subscribe<ChangeTextureUV>([](const ChangeTextureUV& e) { bands.push_back(e); });
    }

    void SetUp() override {
        World& world = GetEngine().world;
        world.gameFlow = GameFlowState{};
        world.currentScene = "NEWESTMAINMENU";
        // The pointer is taken before the move, because the audio system owns the backend
        // afterwards. A new backend also starts the sound count again at zero.
        auto backend = std::make_unique<RecordingAudioBackend>();
        fake = backend.get();
        Audio().Start(std::move(backend));
        // Half volume leaves five steps of a tenth in both directions, which the volume test
        // counts on.
        Audio().SetBgmVolume(0.5f);
        Audio().SetSfxVolume(0.5f);
        bands.clear();
        // The number comes back as the entity in the texture events, which is how the tab row test
        // recognises its source.
        screen.switchChannel = 7;
    }

    static AudioSystem& Audio() { return *GetEngine().world.ecs.GetSystem<AudioSystem>(); }
    static GameFlowState& Flow() { return GetEngine().world.gameFlow; }

    std::size_t SoundsPlayed() const { return fake->soundPlays.size(); }

    RecordingAudioBackend* fake = nullptr;
    FakeMenuScreen screen;
    std::vector<std::string> scenes;
    int exits = 0;
    // The context holds the address of the screen and callbacks into this fixture, so it is
    // declared after the members they use. SetUp does not empty screen.calls, scenes or exits:
    // they start empty with a new fixture, but a loop that calls SetUp again must clear what it
    // compares.
    ActionContext context{GetEngine().world,
                          [this](const std::string& scene) { scenes.push_back(scene); },
                          [this] { ++exits; }, &screen};
    static inline std::vector<ChangeTextureUV> bands;
};

TEST_F(SettingsMenuTest, MainMenuEntriesOpenTheirOverlays) {
    // Entries 0 and 3 are left out because they ask for a scene instead of an overlay; the click
    // test further down covers them.
    for (const int entry : {1, 2, 4}) {
        Flow().MainMenuSelection = entry;
        EnterMainMenuSelection(context);
    }
    // Of the three overlays only the audio page has a row highlighted on opening, the first of its
    // five.
    EXPECT_EQ(screen.calls,
              (std::vector<std::string>{"open MainMenuHowToPlayScreen", "open AUDIOSETTINGS",
                                        "highlight Boundary0 0/5", "open QUITBOXBLUE"}));
    EXPECT_TRUE(scenes.empty());
    CloseHowToPlayScreen(context);
    EXPECT_EQ(screen.calls.back(), "close");
}

TEST_F(SettingsMenuTest, RowsWrapAtBothEndsOfEachPage) {
    // Both pages run the same checks; the rows member sets where the selection has to wrap.
    struct Page {
        void (*down)(ActionContext&);
        void (*up)(ActionContext&);
        const char* group;
        int rows;
    };
    for (const Page page : {Page{AudioSettingsDown, AudioSettingsUp, "Boundary0", 5},
                            Page{GraphicsSettingsDown, GraphicsSettingsUp, "Boundary1", 4}}) {
        SetUp();
        screen.calls.clear();
        page.up(context);
        // Up from row 0 wraps to the last row, 4 of 5 on the audio page, and down from there wraps
        // back to 0.
        EXPECT_EQ(Flow().SettingsSelection, page.rows - 1) << page.group;
        page.down(context);
        EXPECT_EQ(Flow().SettingsSelection, 0) << page.group;
        page.down(context);
        const std::string last = std::to_string(page.rows);
        // The texts give the group, the row counted from zero and the number of rows, for example
        // "highlight Boundary0 4/5".
        EXPECT_EQ(screen.calls, (std::vector<std::string>{
                                    std::string("highlight ") + page.group + " " +
                                        std::to_string(page.rows - 1) + "/" + last,
                                    std::string("highlight ") + page.group + " 0/" + last,
                                    std::string("highlight ") + page.group + " 1/" + last}));
        EXPECT_EQ(SoundsPlayed(), 3u) << "every move ticks";
    }
}

// The pause menu's settings page, editing the row.
void EditPauseSettingsRow(int row) {
    // This helper stands outside the fixture and cannot use its protected Flow, so it goes through
    // the engine.
    GameFlowState& flow = GetEngine().world.gameFlow;
    flow.PausePage = 3;
    flow.SettingsEditing = true;
    flow.SettingsRow = row;
}

// Only a press that moves a volume is a change to keep: from a half, five of
// seven presses each way reach an end.
TEST_F(SettingsMenuTest, VolumeRowsStepByATenthWithinZeroToOneSilently) {
    // Row 1 edits the music volume and row 2 the effects volume, on this page as on the pause
    // menu's.
    Flow().SettingsSelection = 1;
    for (int press = 0; press < 7; ++press) {
        AudioSettingsRight(context);
    }
    EXPECT_FLOAT_EQ(Audio().BgmVolume(), 1.0f);
    Flow().SettingsSelection = 2;
    for (int press = 0; press < 7; ++press) {
        AudioSettingsLeft(context);
    }
    EXPECT_FLOAT_EQ(Audio().SfxVolume(), 0.0f);
    // Turning the effects down must leave the music where the first loop put it.
    EXPECT_FLOAT_EQ(Audio().BgmVolume(), 1.0f);
    EXPECT_EQ(SoundsPlayed(), 0u);
    // Five effective presses up and five down give ten notices; the two surplus presses at each
    // end give none.
    EXPECT_EQ(screen.calls, std::vector<std::string>(10, "settings changed"));

    screen.calls.clear();
    // The music is still at full. Right cannot raise it and reports nothing, left takes it down a
    // tenth and reports once.
    EditPauseSettingsRow(1);
    PauseMenuRight(context);
    PauseMenuLeft(context);
    EXPECT_EQ(screen.calls, std::vector<std::string>{"settings changed"})
        << "the pause menu keeps the step down from full, not the press at the top";
}

// From the shipped volumes, both menus step down to silence and up to full on
// exact tenths, each shown as its own tenth: no step is lost to rounding.
TEST_F(SettingsMenuTest, VolumeStepsFromTheShippedSettingsLandOnExactTenths) {
    // The volumes are read from the game's own sound configuration, so the test follows that file
    // if its values change.
    TextDeserializer reader;
    reader.LoadFile((test::SourceFolder() / kSoundConfigPath).string());
    const SoundConfig shipped = ReadSoundConfig(reader);
    // One row describes one volume on one menu. The lambdas capture nothing, which lets them
    // convert to plain function pointers.
    struct Row {
        const char* name;
        float start;
        void (*select)();
        void (*left)(ActionContext&);
        void (*right)(ActionContext&);
        float (*volume)();
    };
    const auto music = [] { return Audio().BgmVolume(); };
    const auto effects = [] { return Audio().SfxVolume(); };
    const Row rows[] = {
        {"main menu, music", shipped.bgmVolume, [] { Flow().SettingsSelection = 1; },
         AudioSettingsLeft, AudioSettingsRight, music},
        {"main menu, effects", shipped.sfxVolume, [] { Flow().SettingsSelection = 2; },
         AudioSettingsLeft, AudioSettingsRight, effects},
        {"pause menu, music", shipped.bgmVolume, [] { EditPauseSettingsRow(1); }, PauseMenuLeft,
         PauseMenuRight, music},
        {"pause menu, effects", shipped.sfxVolume, [] { EditPauseSettingsRow(2); }, PauseMenuLeft,
         PauseMenuRight, effects},
    };
    for (const Row& row : rows) {
        SetUp();
        // SetUp has just put both volumes at a half, so the shipped ones must be set after it.
        Audio().SetBgmVolume(shipped.bgmVolume);
        Audio().SetSfxVolume(shipped.sfxVolume);
        row.select();
        int tenths = VolumeTenths(row.start);
        // The start has to be an exact tenth itself, or the exact comparisons below could not
        // hold. With 0.5 it gives 5 tenths, and 5 / 10.0f is the same float again.
        ASSERT_EQ(static_cast<float>(tenths) / 10.0f, row.start) << row.name;
        while (tenths > 0) {
            row.left(context);
            --tenths;
            // This compares exactly on purpose. Subtracting 0.1f again and again drifts away from
            // the nearest float to a tenth, and EXPECT_FLOAT_EQ could hide that.
            EXPECT_EQ(row.volume(), static_cast<float>(tenths) / 10.0f) << row.name;
            EXPECT_EQ(VolumeTenths(row.volume()), tenths) << row.name;
        }
        // One more press at the bottom must stay at zero.
        row.left(context);
        EXPECT_EQ(row.volume(), 0.0f) << row.name;
        // From silence the tenth press reaches full. The eleventh must stay there, hence the cap
        // at 10.
        for (int step = 1; step <= 11; ++step) {
            row.right(context);
            EXPECT_EQ(VolumeTenths(row.volume()), std::min(step, 10)) << row.name << " " << step;
        }
        EXPECT_EQ(row.volume(), 1.0f) << row.name;
    }
}

TEST_F(SettingsMenuTest, TheTabRowShowsTheKeyAndAsksForThePageOnThatSide) {
    // SetUp leaves the selection at row 0, the tab row, where left and right change page instead
    // of a value.
    AudioSettingsLeft(context);
    GraphicsSettingsRight(context);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].entity, 7u);
    // The two presses show different bands of the texture: the left one ends at a third of its
    // height, the right one covers the middle third.
    EXPECT_FLOAT_EQ(bands[0].uvMax.y, 0.3333f);
    EXPECT_FLOAT_EQ(bands[1].uvMin.y, 0.333f);
    EXPECT_FLOAT_EQ(bands[1].uvMax.y, 0.6667f);
    EXPECT_EQ(screen.calls,
              (std::vector<std::string>{"switch OPTIONSETTINGS", "switch CONTROLSETTINGS"}));

    Flow().SettingsSelection = 1;
    GraphicsSettingsLeft(context);
    EXPECT_EQ(screen.calls.size(), 2u) << "only the tab row switches";
    // The count is one tick from the audio page and two from the graphics page, the second of them
    // on a row that switches nothing.
    EXPECT_EQ(SoundsPlayed(), 3u) << "graphics ticks on every row";
}

TEST_F(SettingsMenuTest, EnterActsByRow) {
    // The clicks member counts sounds, because some rows make a sound without a call to the screen
    // and others do neither.
    struct Row {
        void (*enter)(ActionContext&);
        int row;
        std::vector<std::string> calls;
        int clicks;
    };
    // The last row of both pages closes the overlay. The fullscreen row reports a changed setting
    // as well, so two calls are expected there.
    const std::vector<Row> rows{
        {EnterAudioSettingsSelection, 0, {}, 0},
        {EnterAudioSettingsSelection, 1, {}, 0},
        {EnterAudioSettingsSelection, 3, {}, 1},
        {EnterAudioSettingsSelection, 4, {"close"}, 1},
        {EnterGraphicsSettingsSelection, 0, {}, 0},
        {EnterGraphicsSettingsSelection, 1, {"fullscreen", "settings changed"}, 1},
        {EnterGraphicsSettingsSelection, 2, {}, 1},
        {EnterGraphicsSettingsSelection, 3, {"close"}, 1},
    };
    for (const Row& row : rows) {
        SetUp();
        screen.calls.clear();
        Flow().SettingsSelection = row.row;
        row.enter(context);
        EXPECT_EQ(screen.calls, row.calls) << row.row;
        EXPECT_EQ(SoundsPlayed(), static_cast<std::size_t>(row.clicks)) << row.row;
        // Closing puts the selection back to the first row for the next opening; the other rows
        // leave it alone.
        EXPECT_EQ(Flow().SettingsSelection,
                  row.calls == std::vector<std::string>{"close"} ? 0 : row.row);
    }
}

TEST_F(SettingsMenuTest, ThePanelSwitchWaitsAQuarterSecondOfSteps) {
    Engine& engine = GetEngine();
    // Earlier tests share this engine, so presets, entities and the list of interface entities are
    // emptied before the page is loaded.
    engine.uiPresets.ResetPerPresetState();
    engine.world.ecs.DestroyAllEntities();
    engine.world.uiEntities.clear();
    engine.uiPresets.LoadUIPreset("AUDIOSETTINGS", true);
    // The context uses the engine's own menu screen, since the fake one would note the switch at
    // once and show no delay.
    ActionContext live{engine.world, [](const std::string&) {}, [] {}, &engine.menuScreen};
    AudioSettingsRight(live);
    int frames = 0;
    // The limit of 100 steps makes a switch that does not come fail the test instead of looping
    // forever.
    while (engine.uiPresets.CurrentPreset() == "AUDIOSETTINGS" && frames < 100) {
        engine.sceneManager.Update();
        ++frames;
    }
    EXPECT_EQ(engine.uiPresets.CurrentPreset(), "GRAPHICSETTINGS");
    // Fifteen steps of 1/60 s, taken off one by one in floats, leave a crumb
    // of the quarter second; the sixteenth ends it.
    EXPECT_EQ(frames, 16);
}

TEST_F(SettingsMenuTest, YesLeavesTheMainMenuProgramAndReturnsFromTheOthers) {
    // The same Yes has two outcomes, chosen by the current scene: the main menu exits, the two end
    // screens go to the main menu.
    struct Case {
        const char* scene;
        int exits;
        std::vector<std::string> scenes;
    };
    for (const Case& row :
         {Case{"NEWESTMAINMENU", 1, {}}, Case{"NEWDEFEAT2", 0, {"NEWESTMAINMENU"}},
          Case{"NEWNEWVICTORY2", 0, {"NEWESTMAINMENU"}}}) {
        SetUp();
        // SetUp leaves these two alone, so the previous row's results would otherwise be counted
        // again.
        scenes.clear();
        exits = 0;
        GetEngine().world.currentScene = row.scene;
        // These are set away from zero so that the final comparison proves a reset. QuitSelection
        // stays at 0, which is the Yes answer.
        Flow().MainMenuSelection = 4;
        Flow().DefeatSelection = 1;
        Flow().SettingsSelection = 3;
        EnterQuitBoxSelection(context);
        EXPECT_EQ(exits, row.exits) << row.scene;
        EXPECT_EQ(scenes, row.scenes) << row.scene;
        EXPECT_EQ(Flow(), GameFlowState{}) << "every menu starts from its first entry again";
    }
}

// The scene change a choice asks for stops what the old scene played, but
// the choice's own click is heard to its end.
TEST_F(SettingsMenuTest, TheClickOfAChoiceThatChangesSceneIsHeardThroughTheChange) {
    struct Row {
        const char* name;
        void (*prepare)();
        void (*choose)(ActionContext&);
    };
    // The quit box row works without setting an answer because SetUp leaves QuitSelection at 0,
    // Yes.
    const Row rows[] = {
        {"Start", [] { Flow().MainMenuSelection = 0; }, EnterMainMenuSelection},
        {"Credits", [] { Flow().MainMenuSelection = 3; }, EnterMainMenuSelection},
        {"Retry", [] { GetEngine().world.currentScene = "NEWDEFEAT2"; }, EnterDefeatSelection},
        {"quit Yes", [] { GetEngine().world.currentScene = "NEWDEFEAT2"; }, EnterQuitBoxSelection},
        {"leaving the credits", [] { GetEngine().world.currentScene = "Credits"; },
         ReturnToMainMenu},
    };
    for (const Row& row : rows) {
        SetUp();
        scenes.clear();
        // This sound belongs to the old scene and is started before the choice, so the click is
        // the second and last entry in the list of plays.
        const int oldSound = Audio().PlaySound("Assets/SFX/Melee/SwordSwing.wav", 0.0f, true);
        row.prepare();
        row.choose(context);
        ASSERT_EQ(scenes.size(), 1u) << row.name;
        // These assertions also guard the back() calls below, which need a list that is not empty.
        ASSERT_EQ(fake->soundPlays.size(), 2u) << row.name;
        const int click = fake->soundPlays.back().channel;
        ASSERT_EQ(fake->soundLoads[fake->soundPlays.back().sound].path,
                  "Assets/SFX/UI Button Maybe/Button.wav");
        // The fixture's one level stands in for the scene asked for.
        GetEngine().sceneManager.ChangeScene("Meadow");
        // The change has to tell the two channels apart: the old sound stops and the click goes
        // on.
        EXPECT_FALSE(fake->playingChannels.contains(oldSound)) << row.name;
        EXPECT_TRUE(fake->playingChannels.contains(click)) << row.name;
        // The exemption covers a single change, so this second one stops the click too.
        GetEngine().sceneManager.ChangeScene("Meadow");
        EXPECT_FALSE(fake->playingChannels.contains(click)) << row.name << ": one change only";
    }
}

TEST_F(SettingsMenuTest, NoClosesTheBoxAndTheAnswerWrapsBothWays) {
    // Answer 0 is Yes and 1 is No. Left from 0 wraps to 1, and the two moves right go to 0 and
    // back to 1.
    QuitBoxLeft(context);
    EXPECT_EQ(Flow().QuitSelection, 1);
    QuitBoxRight(context);
    QuitBoxRight(context);
    EXPECT_EQ(Flow().QuitSelection, 1);
    EnterQuitBoxSelection(context);
    // Choosing No puts the answer back to 0, so the box opens on Yes next time.
    EXPECT_EQ(Flow().QuitSelection, 0);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"highlight QuitBoxBoundary 1/2",
                                                      "highlight QuitBoxBoundary 0/2",
                                                      "highlight QuitBoxBoundary 1/2", "close"}));
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(scenes.empty());
}

TEST_F(SettingsMenuTest, TheEndScreensOfferTheirQuitBoxes) {
    // Entry 1 is the quit entry on both end screens, and each opens a box of its own.
    Flow().DefeatSelection = 1;
    Flow().VictorySelection = 1;
    EnterDefeatSelection(context);
    EnterVictorySelection(context);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"open QUITBOX", "open QUITBOXBLUE2"}));
}

}  // namespace
}  // namespace kelvane
