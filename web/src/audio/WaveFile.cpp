/*
 * Turns the bytes of a WAV file into planar float samples. DecodeWave walks the chunks, noting the
 * format and a view of the sample bytes, and converts only after the walk, so the two chunks may
 * come in either order. LittleEndian reads the header fields and the 16-bit samples.
 */
#include "audio/WaveFile.h"

#include <cstdint>

namespace kelvane {
namespace {

// Goes from the highest byte down: 44 AC 00 00 gives 0xAC44, or 44100. The caller makes sure the
// bytes exist.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

float Sample(std::string_view data, std::size_t at, int bits) {
    // 8-bit samples are unsigned with silence at 128, so 0 gives -1; 16-bit ones are signed.
    if (bits == 8) {
        return (static_cast<float>(static_cast<unsigned char>(data[at])) - 128.0f) / 128.0f;
    }
    const auto value = static_cast<std::int16_t>(LittleEndian(data, at, 2));
    return static_cast<float>(value) / 32768.0f;
}

}  // namespace

std::optional<WaveSamples> DecodeWave(std::string_view file) {
    if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    int bits = 0;
    WaveSamples wave;
    std::string_view data;
    for (std::size_t at = 12; file.size() - at >= 8;) {
        const std::string_view id = file.substr(at, 4);
        const std::size_t length = LittleEndian(file, at + 4, 4);
        if (length > file.size() - at - 8) {
            return std::nullopt;
        }
        const std::string_view body = file.substr(at + 8, length);
        if (id == "fmt " && length >= 16) {
            constexpr std::uint32_t kPcm = 1;
            if (LittleEndian(body, 0, 2) != kPcm) {
                return std::nullopt;
            }
            wave.channels = static_cast<int>(LittleEndian(body, 2, 2));
            wave.sampleRate = static_cast<int>(LittleEndian(body, 4, 4));
            bits = static_cast<int>(LittleEndian(body, 14, 2));
        } else if (id == "data") {
            data = body;
        }
        // Chunks are padded to an even length.
        at += 8 + length + (length & 1);
        // A last chunk of odd length may lack its padding byte; without this limit the unsigned
        // subtraction in the loop's condition would wrap.
        at = std::min(at, file.size());
    }
    if ((bits != 8 && bits != 16) || wave.channels <= 0 || wave.sampleRate <= 0) {
        return std::nullopt;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(wave.channels * bits / 8);
    // Rounds down, dropping an incomplete last frame; with no data chunk there are zero frames.
    wave.frames = data.size() / frameBytes;
    wave.planar.resize(wave.frames * static_cast<std::size_t>(wave.channels));
    for (std::size_t frame = 0; frame < wave.frames; ++frame) {
        for (int channel = 0; channel < wave.channels; ++channel) {
            const std::size_t at =
                frame * frameBytes + static_cast<std::size_t>(channel * bits / 8);
            // In 16-bit stereo with 100 frames, the right sample of frame 3 goes from byte 14 to
            // planar[103].
            wave.planar[static_cast<std::size_t>(channel) * wave.frames + frame] =
                Sample(data, at, bits);
        }
    }
    return wave;
}

}  // namespace kelvane
