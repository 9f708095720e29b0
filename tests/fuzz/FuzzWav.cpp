// A WAV sound effect, loaded and played by the game's audio back end
// (SDL2_mixer) on SDL's silent dummy device.
//
// SDL2_mixer comes from the system without coverage instrumentation, so
// this target mutates blindly, from the seeds; it keeps the game's own
// handling of what the mixer returns honest. The game's sounds are WAV
// files: the mixer's MIDI decoder is left out, which loaded FluidSynth's
// sound font for every input that looked like MIDI and took nineteen
// twentieths of the run.
#include <cstdlib>

#include "FuzzEngine.h"
#include "audio/SdlMixerBackend.h"

using namespace kelvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::HeadlessEngine();
    static SdlMixerBackend* backend = [] {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("SDL_MIXER_DISABLE_FLUIDSYNTH", "1", 1);
        return new SdlMixerBackend();
    }();
    fuzz::WriteInput("Assets/fuzz.wav", data, size);
    if (const auto sound = backend->LoadSound("Assets/fuzz.wav", false)) {
        backend->PlaySound(*sound, 0, 0.5f);
        backend->StopChannel(0);
        backend->UnloadSound(*sound);
    }
    return 0;
}
