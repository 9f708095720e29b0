/*
 * Checks that a scene edited in the editor comes back unchanged after the game has been played and
 * stopped. The fixture starts a headless editor engine in a scratch copy of the test data; the
 * tests edit the world, drive it through EditorCommands and Engine::Frame, and then compare world
 * pictures, entity ids, console text or the multi-selection. The engine instance, the event tables
 * and the working directory are shared by the whole process, so SetUp establishes them in a fixed
 * order and TearDown undoes them before the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ScratchDir.h"
#include "TestPaths.h"
#include "WorldPicture.h"
#include "core/Engine.h"
#include "editor/ConsoleData.h"
#include "editor/EditorCommands.h"
#include "editor/EditorState.h"
#include "editor/SceneViewport.h"
#include "events/EventBus.h"
#include "platform/FileSystem.h"
#include "world/EntityFactory.h"

using namespace kelvane;

namespace {

constexpr double kStep = 1.0 / 60.0;

// An editor-mode engine, stopped, in a copy of the scenes fixture with a
// mapped level added (walls in the partition, a breakable wall), which is
// open in the editor.
class EditorPlayStopTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string data = test::TestDataFolder();
        const auto recursive = std::filesystem::copy_options::recursive;
        std::filesystem::copy(data + "/scenes", scratch_.Path(), recursive);
        std::filesystem::copy(data + "/grid/MapData", scratch_.Path() / "MapData", recursive);
        // The target is an existing folder, so the file keeps its name and lands as
        // Scenes/Mapped.xml. This relies on the first copy having made Scenes; otherwise the file
        // itself would be written under the name Scenes.
        std::filesystem::copy(data + "/grid/Scenes/Mapped.xml", scratch_.Path() / "Scenes");
        previous_ = std::filesystem::current_path();
        // Done before the engine starts, so that relative paths resolve inside the scratch copy
        // and not in the folder the tests were started from.
        platform::ChangeWorkingDirectory(scratch_.Path());
        ResetAllEventTables();
        EngineInstance() = std::make_unique<Engine>();
        LaunchOptions options;
        options.headless = true;
        options.editor = true;
        options.frames = 0;
        GetEngine().Init(options);
        GetEngine().Start(0.0);
        commands_ = std::make_unique<EditorCommands>(GetEngine());
        OpenMapped();
    }

    void TearDown() override {
        // The commands were built on a reference to the engine, so they go before it.
        commands_.reset();
        EngineInstance().reset();
        ResetAllEventTables();
        platform::ChangeWorkingDirectory(previous_);
    }

    World& world() { return GetEngine().world; }

    void OpenMapped() {
        const auto& names = world().sceneNames;
        // OpenScene takes a position in sceneNames, not a name, hence the search.
        const auto index = std::find(names.begin(), names.end(), "Mapped") - names.begin();
        commands_->OpenScene(static_cast<std::size_t>(index));
        // A fatal assertion leaves just this helper. Called from SetUp it keeps the test body from
        // running, but called from a test body the test carries on after it.
        ASSERT_EQ(world().currentScene, "Mapped");
        ASSERT_TRUE(world().gameMap.HasMap());
    }

    // Unsaved edits: a gap in the ids, a parent link, a UI entity and a
    // selection in the middle of the list.
    void Edit() {
        const Entity gone = CreateGameEntity(world(), EntityType::Wall);
        const Entity parent = CreateGameEntity(world(), EntityType::Enemy);
        const Entity child = CreateGameEntity(world(), EntityType::Object);
        // Destroyed only once the other two exist, so neither of them can be given its id and the
        // gap stays.
        DestroyGameEntity(world(), gone);
        world().ecs.AddComponent(child, ParentChildComponent{parent, {5.0f, 0.0f}, false});
        world().ecs.GetComponent<TransformComponent>(parent).Position = {40.0f, -40.0f};
        CreateUIEntity(world(), EntityType::UIObject);
        // This is a position in gameEntities, not an entity id.
        world().selectedGameEntity = 1;
    }

    // Frames count from 1, so a sceneChangeAt of 0 means no change is requested. Otherwise the
    // request is made just before the frame of that number runs.
    void PlayFrames(int frames, int sceneChangeAt) {
        for (int frame = 1; frame <= frames; ++frame) {
            if (frame == sceneChangeAt) {
                world().RequestSceneChange("FORESTSTAGE", true);
            }
            // What a game does meanwhile: bodies move, some arrive, some go.
            const Entity player = world().ecs.GetPlayer();
            // The open scene can change during the loop, so the player is looked up anew for each
            // frame and moved only if it has a transform.
            if (world().ecs.HasComponent<TransformComponent>(player)) {
                world().ecs.GetComponent<TransformComponent>(player).Position.x += 1.5f;
            }
            if (frame % 10 == 0) {
                CreateGameEntity(world(), EntityType::Enemy);
            }
            // Over 120 frames the loop adds twelve enemies, at 10, 20 and so on to 120, and tries
            // a removal at 25, 50, 75 and 100. At 50 and 100 both happen, the addition first. The
            // size check keeps the list from being emptied.
            if (frame % 25 == 0 && world().gameEntities.size() > 1) {
                DestroyGameEntity(world(), world().gameEntities.back());
            }
            // Frame takes a point in time, not a duration, so the clock moves on one step before
            // the call.
            now_ += kStep;
            GetEngine().Frame(now_);
        }
    }

    // Uses up ids to reveal which ones the ECS hands out next. The entities are left alive and are
    // not put in the game or UI lists.
    std::vector<Entity> NextIds(int count) {
        std::vector<Entity> ids;
        for (int i = 0; i < count; ++i) {
            ids.push_back(world().ecs.CreateEntity());
        }
        return ids;
    }

    test::ScratchDir scratch_;
    std::filesystem::path previous_;
    std::unique_ptr<EditorCommands> commands_;
    // Seconds on the engine's clock, which Start set to 0. It is not reset between PlayFrames
    // calls, so time never runs backwards for the engine.
    double now_ = 0.0;
};

TEST_F(EditorPlayStopTest, StopReturnsTheEditedWorldWithItsIdsAfterAHundredAndTwentyFrames) {
    // 0 plays without a scene change; 60 asks for one halfway through the 120 frames.
    for (const int sceneChangeAt : {0, 60}) {
        SCOPED_TRACE(sceneChangeAt == 0 ? "same scene" : "scene changed during play");
        Edit();
        const test::WorldPicture before(world());

        commands_->Play();
        ASSERT_TRUE(world().playing);
        PlayFrames(120, sceneChangeAt);
        if (sceneChangeAt != 0) {
            ASSERT_EQ(world().currentScene, "FORESTSTAGE");
        }
        // Without a visible change during play, the comparison after Stop would prove nothing.
        ASSERT_NE(test::WorldPicture(world()), before);
        commands_->Stop();

        EXPECT_FALSE(world().playing);
        EXPECT_TRUE(test::WorldPicture(world()) == before);
        EXPECT_EQ(GetEngine().sceneManager.state, SceneManager::Loaded);
        EXPECT_FALSE(world().sceneChangeRequested);
        // Reloads the level, so that the second round's edits are not piled on top of the first
        // round's.
        OpenMapped();
    }
}

TEST_F(EditorPlayStopTest, IdsMadeAfterStopAreThoseMadeAfterTheSameEditsNeverPlayed) {
    Edit();
    // The baseline: the ids that follow the edits alone. Opening another scene and then Mapped
    // again has to bring the id sequence back to the same start, or the two runs could not be
    // compared.
    const std::vector<Entity> unplayed = NextIds(3);
    commands_->OpenScene(0);
    OpenMapped();
    Edit();
    commands_->Play();
    PlayFrames(120, 60);
    commands_->Stop();
    EXPECT_EQ(NextIds(3), unplayed);
}

TEST_F(EditorPlayStopTest, PauseAndStepAnswerAsThePlayStateAllows) {
    Console().Clear();
    commands_->Step();
    EXPECT_TRUE(Console().Text().ends_with("Gameplay is not active. Press play first.\n"));
    commands_->Play();
    commands_->Pause();
    EXPECT_TRUE(world().paused);
    commands_->Step();
    // Step only raises a flag; the next Frame uses it up, and the game stays paused afterwards.
    EXPECT_TRUE(GetEngine().stepOnce);
    now_ += kStep;
    GetEngine().Frame(now_);
    EXPECT_TRUE(world().paused);
    EXPECT_FALSE(GetEngine().stepOnce);
    // Play during a running game, here a paused one, stops it and clears the pause as well.
    commands_->Play();
    EXPECT_FALSE(world().playing);
    EXPECT_FALSE(world().paused);
    EXPECT_TRUE(Console().Text().ends_with("Game stopped. Back to scene.\n"));
}

TEST_F(EditorPlayStopTest, AReplayStopsTheGameOnceAtTheEndOfItsRecordingAndReturnsTheEdits) {
    // Nothing to replay, half a second long.
    std::ofstream("Short.xml") << R"(<Short><FrameSize Value="0"/><EndTimer Value="0.5"/></Short>)";
    PlaybackManager& playback = GetEngine().playback;
    playback.SetPlaybackEnabled(true);
    playback.SetPlaybackMode(PlaybackManager::Playing);
    playback.LoadRecording("Short.xml");
    Edit();
    const test::WorldPicture before(world());
    Console().Clear();

    commands_->Play();
    int frames = 0;
    // The cap of 120 ends the loop even if the end of the recording is never noticed.
    while (world().playing && frames < 120) {
        PlayFrames(1, 0);
        commands_->StopAtEndOfRecording();
        ++frames;
    }
    // Half a second of 1/60 s frames; the sum of thirty may fall short.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    EXPECT_FALSE(world().playing);
    EXPECT_TRUE(test::WorldPicture(world()) == before);
    // The game has already stopped, so this further call must not log the end a second time.
    commands_->StopAtEndOfRecording();
    // Only the start and the end: no "Game stopped", and the end once.
    const std::string console = Console().Text();
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 2) << console;
    EXPECT_TRUE(console.ends_with("] Reached end of recording\n")) << console;

    // A game played next, not from a recording, is not ended by the old end.
    playback.SetPlaybackMode(PlaybackManager::Recording);
    commands_->Play();
    PlayFrames(10, 0);
    commands_->StopAtEndOfRecording();
    EXPECT_TRUE(world().playing);
}

TEST_F(EditorPlayStopTest, ASceneChangeEndsTheMultiSelectionWhereverItComesFrom) {
    EditorState state;
    // It is never called, but it has to stay alive: it is the one object here that is given the
    // state, so the clearing on a scene change comes through it.
    const SceneViewport viewport(GetEngine(), *commands_, state);
    const auto select = [&] {
        state.multiSelecting = true;
        state.multiSelection = {{world().gameEntities.front()}, {world().gameEntities.back()}};
    };
    select();
    commands_->OpenScene(0);
    EXPECT_FALSE(state.multiSelecting);
    EXPECT_TRUE(state.multiSelection.empty());

    OpenMapped();
    select();
    commands_->NewScene();
    EXPECT_TRUE(state.multiSelection.empty());

    OpenMapped();
    select();
    commands_->Play();
    // The change is requested before the first frame, and two frames have to be enough to complete
    // it.
    PlayFrames(2, 1);
    ASSERT_EQ(world().currentScene, "FORESTSTAGE");
    EXPECT_TRUE(state.multiSelection.empty());
    // Play and Stop alone keep it.
    commands_->Stop();
    // Selected again because the scene change above emptied the list.
    select();
    commands_->Play();
    PlayFrames(2, 0);
    commands_->Stop();
    EXPECT_EQ(state.multiSelection.size(), 2u);
}

}  // namespace
