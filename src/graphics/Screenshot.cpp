/*
 * Checks an RGBA pixel buffer against its stated size and writes it as a PNG, logging the outcome.
 */
#include "graphics/Screenshot.h"

#include <stb_image_write.h>

#include "base/Log.h"

namespace kelvane {

bool WriteScreenshot(const std::string& path, int width, int height,
                     std::span<const std::uint8_t> pixels) {
    constexpr int kChannels = 4;
    // Signs are tested first, since a negative side would convert to a huge size_t; a 2 by 3
    // picture needs 24 bytes.
    if (width <= 0 || height <= 0 ||
        pixels.size() !=
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels) {
        Log()->error("No screenshot written to {}: nothing was drawn", path);
        return false;
    }
    const bool written = stbi_write_png(path.c_str(), width, height, kChannels, pixels.data(),
                                        width * kChannels) != 0;
    if (written) {
        Log()->info("Screenshot written to {}", path);
    } else {
        Log()->error("Could not write the screenshot {}", path);
    }
    return written;
}

}  // namespace kelvane
