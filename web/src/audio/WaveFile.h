#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace kelvane {

// A WAV file's PCM samples as floats from -1 to 1, each channel's samples in
// a row of their own (the layout a browser's audio buffers take).
struct WaveSamples {
    int channels = 0;
    int sampleRate = 0;
    std::size_t frames = 0;
    std::vector<float> planar;
};

// Nothing when the bytes are not 8- or 16-bit PCM WAV, or a chunk claims
// more bytes than the file holds.
std::optional<WaveSamples> DecodeWave(std::string_view file);

}  // namespace kelvane
