#pragma once

#include <string>

namespace kelvane {

// Writes what has been drawn into the back buffer this frame as a PNG file.
// False (after logging why) when the file cannot be written.
bool WriteScreenshot(const std::string& path, int width, int height);

}  // namespace kelvane
