#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kelvane {

// Writes RGBA rows, top row first, as a PNG file. False (after logging why)
// when there is no picture (nothing is drawn in a headless run) or the file
// cannot be written.
bool WriteScreenshot(const std::string& path, int width, int height,
                     std::span<const std::uint8_t> pixels);

}  // namespace kelvane
