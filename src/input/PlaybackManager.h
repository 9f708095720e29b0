#pragma once

#include <map>
#include <string>

#include "input/ActionRegistry.h"

namespace kelvane {

// Rounds a time to whole milliseconds the way recordings store it, so that a
// key equals what its three-decimal text reads back as.
float TimeKey(float seconds);

// Records the actions the game input triggers, keyed by a frame-counted time,
// and replays a recording by calling the handlers of the recorded actions when
// its own time reaches their keys again. Its time counts from program start
// and is never reset, so a replay lines up with a recording only when both
// start with the run.
class PlaybackManager {
public:
    enum Mode : int { Recording = 0, Playing = 1, Disabled = 3 };

    explicit PlaybackManager(const ActionRegistry& actions);

    void SetPlaybackEnabled(bool on);
    void SetPlaybackMode(int mode);
    bool IsEnabled() const { return enabled_; }
    bool IsFinished() const { return finished_; }
    // The editor stops the game once at the end of a replay, and a game
    // played after that is not stopped again by the old end.
    void ClearFinished() { finished_ = false; }
    bool IsRecording() const { return enabled_ && mode_ == Recording; }
    bool IsPlayingBack() const { return enabled_ && mode_ == Playing; }

    // While recording: keeps the action under the current time's key, in
    // place of any action already kept there.
    void RecordAction(int action);

    // While playing: adds the file's records to the recording in memory and
    // takes its end time. Throws TextParseException for a malformed file.
    void LoadRecording(const std::string& path);

    // Writes the recording in memory and the current time as its end.
    // False (after logging why) when the file cannot be written.
    bool SaveRecording(const std::string& path) const;

    // Once a frame: counts one fixed step of time while enabled and playing
    // the scene, and in play mode runs the action kept under the new key.
    void Update(bool scenePlaying, float fixedDeltaTime);

    float TotalTime() const { return totalTime_; }
    const std::map<float, int>& Actions() const { return actions_; }

private:
    int mode_ = Disabled;
    float totalTime_ = 0.0f;
    float endTime_ = 0.0f;
    bool enabled_ = false;
    bool finished_ = false;
    std::map<float, int> actions_;
    const ActionRegistry& registry_;
};

}  // namespace kelvane
