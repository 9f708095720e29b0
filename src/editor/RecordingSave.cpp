/*
 * Saves the recording held by the PlaybackManager under a typed name. The name is turned into a
 * path first, so a refused name leaves the disk untouched.
 */
#include "editor/RecordingSave.h"

#include <filesystem>
#include <system_error>

#include "editor/EditorMessage.h"
#include "format/PlainName.h"
#include "input/PlaybackManager.h"

namespace kelvane {

bool SaveRecordingAs(const PlaybackManager& playback, const std::string& name) {
    const auto path = DataFilePath("Assets/Playback", name);
    if (!path) {
        EditorError("Recording not saved: '" + name +
                    "' is not a plain name (letters, digits, '_' and '-').");
        return false;
    }
    // The folder is made on the first save; a checkout has no recordings.
    std::error_code ignored;
    // With an error code this call reports failure without throwing. The code is not read: the
    // result of SaveRecording alone decides what is reported.
    std::filesystem::create_directories(path->parent_path(), ignored);
    if (!playback.SaveRecording(path->string())) {
        EditorError("Recording not saved: " + path->string() + " could not be written.");
        return false;
    }
    EditorMessage("Playback data of " + name + " has been saved.");
    return true;
}

}  // namespace kelvane
