#include "graphics/Screenshot.h"

#include <GL/glew.h>
#include <stb_image_write.h>

#include <cstdint>
#include <vector>

#include "base/Log.h"

namespace kelvane {

bool WriteScreenshot(const std::string& path, int width, int height) {
    constexpr int kChannels = 4;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // GL rows run bottom-up; a PNG's run top-down. Writing with a negative
    // stride from the last row flips the image without a copy.
    const std::uint8_t* lastRow = pixels.data() + rowBytes * (height - 1);
    const bool written = stbi_write_png(path.c_str(), width, height, kChannels, lastRow,
                                        -static_cast<int>(rowBytes)) != 0;
    if (written) {
        Log()->info("Screenshot written to {}", path);
    } else {
        Log()->error("Could not write the screenshot {}", path);
    }
    return written;
}

}  // namespace kelvane
