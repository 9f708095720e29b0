/*
 * Covers recording input actions against time, saving them, and replaying them through an action
 * registry. A PlaybackManager files each action under its running time rounded to milliseconds,
 * and Update moves that time on. In play mode Update looks the time up and runs the action found
 * there, which the fixture's handlers append to a shared list. Both enabling the manager and
 * passing true to Update are needed before time counts.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScratchDir.h"
#include "input/InputAction.h"
#include "input/PlaybackManager.h"
#include "serialization/TextParseException.h"

namespace kelvane {
namespace {

// Frames of this length fall on the keys 0, 0.017, 0.033 and 0.05.
constexpr float kStep = 1.0f / 60.0f;

// A registry whose handlers note, frame by frame, which actions ran.
class PlaybackTest : public testing::Test {
protected:
    PlaybackTest() {
        for (const int action : {InputAction::PlayerMoveUp, InputAction::PlayerMoveDown,
                                 InputAction::PlayerMoveLeft, InputAction::PlayerMoveRight}) {
            // Handlers are registered under the action's name, the same text that recordings hold
            // in their Action attributes.
            registry.RegisterAction(std::string(ActionName(action)),
                                    [this, action] { ran.push_back(action); });
        }
    }

    // Runs frames the way the main loop does: input is recorded before the
    // manager counts the frame.
    void RecordFrames(PlaybackManager& manager, const std::vector<std::vector<int>>& frames) {
        for (const auto& actions : frames) {
            for (const int action : actions) {
                // All actions of one frame are recorded before Update moves the time on, so they
                // share one key.
                manager.RecordAction(action);
            }
            manager.Update(true, kStep);
        }
    }

    ActionRegistry registry;
    std::vector<int> ran;
    test::ScratchDir scratch;
};

TEST(TimeKeyTest, RoundsToWholeMillisecondsAsThreeDecimalTextReadsBack) {
    const struct {
        float seconds;
        float key;
    } rows[] = {{0.0f, 0.0f},      {kStep, 0.017f}, {2 * kStep, 0.033f},
                {0.5175f, 0.518f}, {1.0f, 1.0f},    {59.9999f, 60.0f}};
    for (const auto& row : rows) {
        EXPECT_EQ(TimeKey(row.seconds), row.key) << row.seconds;
        const float key = TimeKey(row.seconds);
        // Keys are compared as exact floats in a map, so a key written with three decimals has to
        // read back as the identical float, or a loaded recording would miss its frames.
        EXPECT_EQ(key, std::stof(fmt::format("{:.3f}", key))) << row.seconds;
    }
}

TEST_F(PlaybackTest, AFreshRunReplaysEachRecordedFrameOneFrameEarlierAndDropsTheFirst) {
    using namespace InputAction;
    PlaybackManager recorder(registry);
    recorder.SetPlaybackEnabled(true);
    // The four actions land on the keys 0, 0.017, 0.033 and 0.05.
    RecordFrames(recorder, {{PlayerMoveUp}, {PlayerMoveDown}, {PlayerMoveLeft}, {PlayerMoveRight}});
    const std::string file = (scratch.Path() / "walk.xml").string();
    ASSERT_TRUE(recorder.SaveRecording(file));

    PlaybackManager player(registry);
    player.SetPlaybackEnabled(true);
    player.SetPlaybackMode(PlaybackManager::Playing);
    player.LoadRecording(file);
    EXPECT_EQ(player.Actions(), recorder.Actions());

    std::vector<std::vector<int>> perFrame;
    for (int frame = 0; frame < 4; ++frame) {
        // Cleared each frame so that the list holds just what this Update ran.
        ran.clear();
        player.Update(true, kStep);
        perFrame.push_back(ran);
        // The recording ends after four steps, so the player finishes on its fourth frame, one
        // after the last action ran.
        EXPECT_EQ(player.IsFinished(), frame == 3) << frame;
    }
    // The player's first Update already looks at 0.017, so the action under key 0 is never reached
    // and the fourth frame finds nothing.
    const std::vector<std::vector<int>> expected = {
        {PlayerMoveDown}, {PlayerMoveLeft}, {PlayerMoveRight}, {}};
    EXPECT_EQ(perFrame, expected);
}

TEST_F(PlaybackTest, OneActionPerKeyTheLastOneWins) {
    using namespace InputAction;
    PlaybackManager recorder(registry);
    recorder.SetPlaybackEnabled(true);
    RecordFrames(recorder, {{PlayerResetMovement, PlayerMoveRight}});
    EXPECT_EQ(recorder.Actions(), (std::map<float, int>{{0.0f, PlayerMoveRight}}));

    // A hand-written file with two records under one time, and an action
    // name that names nothing.
    const std::string file = scratch.Write("twice.xml", R"(<twice>
  <FrameSize Value="3"/>
  <Frame1 Time="0.017" Action="PlayerMoveUp"/>
  <Frame2 Time="0.017" Action="PlayerMoveLeft"/>
  <Frame3 Time="0.033" Action="Fly"/>
  <EndTimer Value="0.05"/>
</twice>)");
    PlaybackManager player(registry);
    player.SetPlaybackEnabled(true);
    player.SetPlaybackMode(PlaybackManager::Playing);
    player.LoadRecording(file);
    EXPECT_EQ(player.Actions(), (std::map<float, int>{{0.017f, PlayerMoveLeft}, {0.033f, Null}}));
    player.Update(true, kStep);
    player.Update(true, kStep);
    // The second update reaches 0.033, where the unknown name was loaded as Null, and no handler
    // runs.
    EXPECT_EQ(ran, std::vector<int>{PlayerMoveLeft});
}

TEST_F(PlaybackTest, NothingCountsWhileDisabledOrNotPlayingAndPlayModeRecordsNothing) {
    PlaybackManager manager(registry);
    // The manager starts out disabled, so neither this action nor the update after it leaves a
    // trace.
    manager.RecordAction(InputAction::PlayerMoveUp);
    manager.Update(true, kStep);
    manager.SetPlaybackEnabled(true);
    manager.Update(false, kStep);
    EXPECT_EQ(manager.TotalTime(), 0.0f);
    EXPECT_TRUE(manager.Actions().empty());

    manager.SetPlaybackMode(PlaybackManager::Playing);
    manager.RecordAction(InputAction::PlayerMoveUp);
    EXPECT_TRUE(manager.Actions().empty());
    manager.LoadRecording(scratch.Write("late.xml", R"(<late>
  <FrameSize Value="1"/>
  <Frame1 Time="0.000" Action="PlayerMoveUp"/>
  <EndTimer Value="0"/>
</late>)"));
    // The manager's time is past every key: nothing replays and the end is
    // reached at once.
    manager.Update(true, kStep);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(manager.IsFinished());
}

TEST_F(PlaybackTest, ARecordingThatCannotBeReadSaysSo) {
    PlaybackManager manager(registry);
    manager.SetPlaybackEnabled(true);
    manager.SetPlaybackMode(PlaybackManager::Playing);
    // The root element is called other, while the recordings that load have a root named after
    // their file.
    const std::string wrongRoot =
        scratch.Write("named.xml", "<other><FrameSize Value=\"0\"/></other>");
    // FrameSize promises two records but only one follows.
    const std::string shortFile = scratch.Write("short.xml", R"(<short>
  <FrameSize Value="2"/>
  <Frame1 Time="0.017" Action="PlayerMoveUp"/>
  <EndTimer Value="1"/>
</short>)");
    for (const std::string& file : {wrongRoot, shortFile}) {
        EXPECT_THROW(manager.LoadRecording(file), TextParseException) << file;
    }
}

}  // namespace
}  // namespace kelvane
