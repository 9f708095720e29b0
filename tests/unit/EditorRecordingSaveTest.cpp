/*
 * Checks that a recording saved from the editor can be loaded again for playback, and that
 * unsuitable names are turned down. One PlaybackManager records and another reads the file, both
 * on the same action registry. The recording goes to a path relative to the working directory, so
 * the fixture moves into a scratch folder first and back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchDir.h"
#include "editor/ConsoleData.h"
#include "editor/RecordingSave.h"
#include "input/ActionRegistry.h"
#include "input/InputAction.h"
#include "input/PlaybackManager.h"
#include "platform/FileSystem.h"

using namespace kelvane;

namespace {

class EditorRecordingSaveTest : public testing::Test {
protected:
    void SetUp() override {
        // The two actions used below are registered by name with handlers that do nothing, since
        // the tests look at the recorded data and not at its effects.
        for (const int action : {InputAction::PlayerMoveUp, InputAction::PlayerMoveLeft}) {
            actions.RegisterAction(std::string(ActionName(action)), [] {});
        }
        previous_ = std::filesystem::current_path();
        platform::ChangeWorkingDirectory(scratch_.Path());
        Console().Clear();
    }
    void TearDown() override { platform::ChangeWorkingDirectory(previous_); }

    test::ScratchDir scratch_;
    std::filesystem::path previous_;
    ActionRegistry actions;
};

TEST_F(EditorRecordingSaveTest, WritesTheRecordingThatThePlaybackReaderLoads) {
    PlaybackManager recorder(actions);
    recorder.SetPlaybackEnabled(true);
    // An Update of 1/60 s comes before each action, so the two are recorded one step apart.
    recorder.Update(true, 1.0f / 60.0f);
    recorder.RecordAction(InputAction::PlayerMoveUp);
    recorder.Update(true, 1.0f / 60.0f);
    recorder.RecordAction(InputAction::PlayerMoveLeft);

    ASSERT_TRUE(SaveRecordingAs(recorder, "walk_1"));
    EXPECT_TRUE(Console().Text().ends_with("Playback data of walk_1 has been saved.\n"));
    PlaybackManager player(actions);
    player.SetPlaybackEnabled(true);
    player.SetPlaybackMode(PlaybackManager::Playing);
    player.LoadRecording("Assets/Playback/walk_1.xml");
    EXPECT_EQ(player.Actions(), recorder.Actions());
}

TEST_F(EditorRecordingSaveTest, RefusesNamesThatAreNotPlain) {
    PlaybackManager recorder(actions);
    // Refused are the empty name, names with path separators and a name that starts with a digit.
    for (const char* name : {"", "../escape", "a/b", "1walk"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SaveRecordingAs(recorder, name));
        EXPECT_EQ(Console().Text().find("has been saved"), std::string::npos);
    }
    // A refusal comes before anything is written: not even the output folder is made.
    EXPECT_FALSE(std::filesystem::exists(scratch_.Path() / "Assets"));
}

}  // namespace
