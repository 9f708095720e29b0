#pragma once

#include <memory>

#include "audio/AudioBackend.h"

namespace kelvane {

// The sound device through SDL2_mixer, or silence (after one warning) when
// there is none: a missing device never stops the program.
std::unique_ptr<IAudioBackend> OpenAudioBackend();

}  // namespace kelvane
