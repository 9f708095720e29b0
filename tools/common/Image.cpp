/*
 * Converts between Image and PNG data through the stb libraries, encoding into memory and decoding
 * from a file.
 */
#include "Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace kelvane::content {

namespace {
// stb may deliver its output in pieces, so each call appends.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
}
}  // namespace

std::string EncodePng(const Image& image) {
    std::string bytes;
    stbi_write_png_to_func(AppendBytes, &bytes, image.width, image.height, 4, image.pixels.data(),
                           image.width * 4);
    return bytes;
}

std::optional<Image> DecodePng(const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 4 channels makes stb add opaque alpha to images without it; 'channels' receives
    // the file's own count.
    unsigned char* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (data == nullptr) return std::nullopt;
    Image image(width, height);
    const auto* source = reinterpret_cast<const Rgba*>(data);
    image.pixels.assign(source, source + static_cast<std::size_t>(width) * height);
    // The buffer belongs to stb and is freed once copied.
    stbi_image_free(data);
    return image;
}

}  // namespace kelvane::content
