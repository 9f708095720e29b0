#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

// A decoded image: RGBA, 8 bits per channel, rows in file order (top first).
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Nothing when the file cannot be read or decoded, or declares an image over
// 8192 pixels on a side or 16,777,216 pixels in all; then failure, when
// given, says why, naming the file.
std::optional<DecodedImage> DecodeImageFile(const std::filesystem::path& path,
                                            std::string* failure = nullptr);

}  // namespace kelvane
