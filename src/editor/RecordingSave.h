#pragma once

#include <string>

namespace kelvane {

class PlaybackManager;

// Writes the recording in memory as Assets/Playback/<name>.xml and says in
// the console how it went. A name that is not plain is refused, so that no
// typed name leads outside the folder. True when the file was written.
bool SaveRecordingAs(const PlaybackManager& playback, const std::string& name);

}  // namespace kelvane
