#include "graphics/ImageFile.h"

#include <stb_image.h>

namespace kelvane {
namespace {

constexpr int kChannels = 4;

}  // namespace

std::optional<DecodedImage> DecodeImageFile(const std::filesystem::path& path) {
    DecodedImage image;
    int channelsInFile = 0;
    stbi_uc* pixels =
        stbi_load(path.string().c_str(), &image.width, &image.height, &channelsInFile, kChannels);
    if (pixels == nullptr) {
        return std::nullopt;
    }
    const std::size_t bytes =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * kChannels;
    image.pixels.assign(pixels, pixels + bytes);
    stbi_image_free(pixels);
    return image;
}

}  // namespace kelvane
