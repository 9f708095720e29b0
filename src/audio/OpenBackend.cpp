/*
 * Chooses the back end at run time; only AudioDeviceError leads to the silent one, and other
 * exceptions pass to the caller.
 */
#include "audio/OpenBackend.h"

#include "audio/NullBackend.h"
#include "audio/SdlMixerBackend.h"
#include "base/Log.h"

namespace kelvane {

std::unique_ptr<IAudioBackend> OpenAudioBackend() {
    try {
        return std::make_unique<SdlMixerBackend>();
    } catch (const AudioDeviceError& error) {
        Log()->warn("Sound is off: {}", error.what());
        return std::make_unique<NullBackend>();
    }
}

}  // namespace kelvane
