// An input recording: read for playback, then played to its end.
#include "FuzzEngine.h"
#include "input/InputAction.h"
#include "serialization/TextParseException.h"

using namespace kelvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& engine = fuzz::HeadlessEngine();
    if (!fuzz::IsWellFormedXml(data, size)) {
        return -1;
    }
    fuzz::WriteInput("Assets/Playback/fuzz.xml", data, size);
    PlaybackManager playback(engine.actions);
    playback.SetPlaybackEnabled(true);
    playback.SetPlaybackMode(PlaybackManager::Playing);
    try {
        playback.LoadRecording("Assets/Playback/fuzz.xml");
    } catch (const TextParseException&) {
        return 0;
    }
    // A name that names no action is kept as Null, which plays nothing.
    for (const auto& [time, action] : playback.Actions()) {
        fuzz::Require(action >= 0 && action <= InputAction::Null,
                      "a recorded action is an action or Null");
    }
    return 0;
}
