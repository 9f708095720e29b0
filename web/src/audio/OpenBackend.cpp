/*
 * Builds the Web Audio backend; the caller owns the result.
 */
#include "audio/OpenBackend.h"

#include "audio/WebAudioBackend.h"

namespace kelvane {

std::unique_ptr<IAudioBackend> OpenAudioBackend() {
    return std::make_unique<WebAudioBackend>();
}

}  // namespace kelvane
