/*
 * Synthesises single tones and finishes sample buffers. For each sample RenderTone takes a value
 * from Oscillate, passes it through the optional lowpass and highpass, and multiplies it by the
 * gain and the Envelope level. The phase, the noise state and the filter history carry over from
 * sample to sample, so samples must be made in order. Normalise and FadeEnds change a finished
 * buffer in place, and EncodeWav turns one into the bytes of a WAV file.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace kelvane::content {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A second-order filter section (RBJ cookbook), Q = 1/sqrt(2).
class Biquad {
public:
    void SetLowpass(float cutoff, int rate) { Set(cutoff, rate, true); }
    void SetHighpass(float cutoff, int rate) { Set(cutoff, rate, false); }

    float Process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        // The older value has to move on before the newer one replaces it.
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    // Changes the coefficients but not the history, so the cutoff can move in the middle of a tone
    // without restarting the filter.
    void Set(float cutoff, int rate, bool low) {
        // Stays below half the sample rate, where the formulas stop working; at 22050 Hz the upper
        // limit is 9922.5 Hz.
        cutoff = std::clamp(cutoff, 10.0f, rate * 0.45f);
        const float w = kTwoPi * cutoff / rate;
        const float alpha = std::sin(w) / std::numbers::sqrt2_v<float>;  // Q = 1/sqrt(2)
        const float cosw = std::cos(w);
        const float a0 = 1 + alpha;
        const float side = low ? (1 - cosw) : (1 + cosw);
        b0_ = side / 2 / a0;
        b1_ = (low ? side : -side) / a0;
        b2_ = b0_;
        a1_ = -2 * cosw / a0;
        a2_ = (1 - alpha) / a0;
    }

    // Until a cutoff is set, these values pass the input through unchanged.
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Expects phase in 0 up to 1. Only Noise touches the noise state, which must not be 0, since the
// shifts and xors would then yield 0 for good.
float Oscillate(Wave wave, float phase, float duty, std::uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square:
            return phase < duty ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
        case Wave::Triangle:
            return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Wave::Noise:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0;
}

// Rises linearly to 1, then closes in on sustain with decay as the time constant. With attack
// 0.01, decay 0.1 and sustain 0.5, the level at 0.11 s is 0.5 + 0.5 * 0.368 = 0.684. Without a
// decay it stays at 1 and sustain is not used.
float Envelope(const ToneShape& shape, float t, float hold, float releaseStart) {
    float level = 1.0f;
    if (t < shape.attack) {
        level = t / shape.attack;
    } else if (shape.decay > 0) {
        level = shape.sustain + (1 - shape.sustain) * std::exp(-(t - shape.attack) / shape.decay);
    }
    if (t >= hold) {
        const float left = 1.0f - (t - hold) / std::max(shape.release, 1e-4f);
        level = releaseStart * std::max(left, 0.0f);
    }
    return level;
}

}  // namespace

float Sweep::At(float progress) const {
    // Moves by equal ratios, so halfway from 800 to 200 is 400, not 500. An end at zero or below
    // has no usable ratio and takes the linear path.
    if (from > 0 && to > 0) return from * std::pow(to / from, progress);
    return from + (to - from) * progress;
}

std::vector<float> RenderTone(const ToneShape& shape, float hold, int sampleRate) {
    const float length = hold + shape.release;
    const int count = std::max(1, static_cast<int>(std::lround(length * sampleRate)));
    std::vector<float> out(count);
    Biquad lowpass;
    Biquad highpass;
    std::uint32_t noise = shape.seed == 0 ? 1u : shape.seed;
    float phase = 0;
    float releaseStart = -1;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        const float progress = t / length;
        // Filter coefficients are renewed every 16 samples to save work; sample 0 is included, so
        // they are set before first use.
        if (i % 16 == 0) {
            if (shape.lowpass.from > 0) lowpass.SetLowpass(shape.lowpass.At(progress), sampleRate);
            if (shape.highpass.from > 0)
                highpass.SetHighpass(shape.highpass.At(progress), sampleRate);
        }
        float semitones = shape.vibratoDepth * std::sin(kTwoPi * shape.vibratoRate * t);
        // Starts off pitch by bend semitones and glides to the note: a bend of 12 over 0.1 s is
        // still 6 semitones up at 0.05 s.
        if (shape.bend != 0 && t < shape.bendTime)
            semitones += shape.bend * (1 - t / shape.bendTime);
        // The pitch sweep ends with the hold, whereas the filter sweeps run on through the
        // release.
        const float frequency = shape.frequency.At(std::min(t / std::max(hold, 1e-4f), 1.0f)) *
                                std::exp2(semitones / 12.0f);
        float x = Oscillate(shape.wave, phase, shape.duty, noise);
        // Adding up the phase keeps the wave continuous while the frequency changes.
        phase += frequency / sampleRate;
        phase -= std::floor(phase);
        if (shape.lowpass.from > 0) x = lowpass.Process(x);
        if (shape.highpass.from > 0) x = highpass.Process(x);
        // Taken once, with a huge hold so that Envelope skips its release branch. A note let go
        // during its attack therefore fades from the level it had reached.
        if (releaseStart < 0 && t >= hold) releaseStart = Envelope(shape, t, 1e9f, 0);
        out[i] = x * shape.gain * Envelope(shape, t, hold, releaseStart);
    }
    return out;
}

void Normalise(std::vector<float>& samples, float peakDb) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // Silence has no peak to divide by and is left as it is.
    if (peak <= 0) return;
    const float scale = std::pow(10.0f, peakDb / 20.0f) / peak;
    for (float& s : samples) s *= scale;
}

void FadeEnds(std::vector<float>& samples, int sampleRate, float fadeIn, float fadeOut) {
    const int n = static_cast<int>(samples.size());
    const int in = std::min(n, static_cast<int>(fadeIn * sampleRate));
    const int out = std::min(n, static_cast<int>(fadeOut * sampleRate));
    for (int i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i) samples[n - 1 - i] *= static_cast<float>(i) / out;
}

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
    // data header, plus the samples.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(sampleRate, 4);
    put(sampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(dataSize, 4);
    for (float s : samples) {
        // Clamping keeps loud samples from wrapping round to the other sign; the result runs from
        // -32767 to 32767.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)), 2);
    }
    return bytes;
}

}  // namespace kelvane::content
