/*
 * Checks a picture's size against its pixels, encodes it as PNG into a string and hands that to
 * the atomic file writer, logging the outcome.
 */
#include "graphics/Screenshot.h"

#include <stb_image_write.h>

#include <string>

#include "base/Log.h"
#include "platform/AtomicFile.h"

namespace kelvane {

bool WriteScreenshot(const std::string& path, int width, int height,
                     std::span<const std::uint8_t> pixels) {
    constexpr int kChannels = 4;
    // The sides are widened before multiplying so that a large picture cannot overflow int. A 2 by
    // 3 picture must bring exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        pixels.size() !=
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels) {
        Log()->error("No screenshot written to {}: nothing was drawn", path);
        return false;
    }
    // Encoded in memory and written as a whole: whatever stands under the
    // name (a named pipe nobody reads, a half-written picture) is replaced.
    std::string png;
    // The encoder may deliver the file in several pieces, so each is appended; the string travels
    // through the context pointer.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    // This text stands when encoding fails, because the && then skips the file write.
    std::string why = "the picture could not be encoded";
    const bool written = stbi_write_png_to_func(append, &png, width, height, kChannels,
                                                pixels.data(), width * kChannels) != 0 &&
                         platform::WriteFileAtomically(path, png, &why);
    if (written) {
        Log()->info("Screenshot written to {}", path);
    } else {
        Log()->error("Could not write the screenshot {}: {}", path, why);
    }
    return written;
}

}  // namespace kelvane
