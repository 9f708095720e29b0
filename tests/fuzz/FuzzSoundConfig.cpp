// The sound configuration: read, its volumes are volumes.
#include <cmath>

#include "FuzzEngine.h"
#include "audio/SoundConfig.h"
#include "serialization/TextParseException.h"

using namespace kelvane;

namespace {

bool IsVolume(float volume) {
    return std::isfinite(volume) && volume >= 0.0f && volume <= 1.0f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::HeadlessEngine();
    // Returning -1 tells libFuzzer to leave the input out of its corpus, so later mutations do not
    // start from malformed XML.
    if (!fuzz::IsWellFormedXml(data, size)) {
        return -1;
    }
    fuzz::WriteInput(kSoundConfigPath, data, size);
    // A TextParseException is an accepted refusal and ends the input normally; any other exception
    // escapes and stops the run.
    try {
        const SoundConfig config = LoadSoundConfig();
        fuzz::Require(IsVolume(config.bgmVolume), "the music volume is from 0 to 1");
        fuzz::Require(IsVolume(config.sfxVolume), "the effects volume is from 0 to 1");
    } catch (const TextParseException&) {
    }
    return 0;
}
