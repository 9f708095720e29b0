#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvane::content {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// A value that glides from `from` to `to` over a tone: exponentially when both
// are positive (pitch and filter cut-offs are heard logarithmically),
// otherwise linearly. 0 means "off" for the filters.
struct Sweep {
    float from = 0;
    float to = 0;
    float At(float progress) const;
};

// Everything that shapes one synthesised tone.
struct ToneShape {
    Wave wave = Wave::Sine;
    Sweep frequency{440, 440};
    float duty = 0.5f;  // square waves: share of the period spent high
    float gain = 1.0f;
    float attack = 0.005f;
    float decay = 0.0f;    // time constant of the fall towards sustain; 0 holds
    float sustain = 0.0f;  // level the decay falls to
    float release = 0.02f;
    Sweep lowpass;  // cut-off in Hz, 0 = no filter
    Sweep highpass;
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // semitones
    float bend = 0;          // semitones the pitch starts away from its target
    float bendTime = 0.05f;  // seconds to reach it
    std::uint32_t seed = 1;  // noise source, so output is reproducible
};

// Renders a tone held for `hold` seconds followed by its release.
std::vector<float> RenderTone(const ToneShape& shape, float hold, int sampleRate);

// Scales so the loudest sample sits at `peakDb` dBFS; silence stays silent.
void Normalise(std::vector<float>& samples, float peakDb);

// Ramps both ends to zero, so a sound never starts or stops with a click.
void FadeEnds(std::vector<float>& samples, int sampleRate, float fadeIn, float fadeOut);

// 16-bit PCM mono WAV.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace kelvane::content
