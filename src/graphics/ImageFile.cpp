#include "graphics/ImageFile.h"

#include <stb_image.h>

#include <array>
#include <cstring>
#include <limits>
#include <string>

#include "platform/FileRead.h"

namespace kelvane {
namespace {

constexpr int kChannels = 4;
// Larger than any texture of the game many times over. The decoder allocates
// the whole image before it finds out that the data falls short, so a few
// hundred bytes that declare a huge picture would cost that much memory.
constexpr int kMaxSide = 8192;
constexpr long long kMaxPixels = 1LL << 24;

constexpr std::array<char, 8> kPngSignature = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};

std::uint32_t BigEndian32(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

// Whether every chunk of a PNG fits in the file. The decoder sizes its
// buffer from a chunk's declared length before it reads the chunk, so a
// few hundred bytes that claim a gigabyte would have it allocate one.
bool PngChunksFit(const std::string& file) {
    std::size_t at = kPngSignature.size();
    while (at < file.size()) {
        // Length, type, data, checksum; whatever follows the end chunk is
        // not read.
        if (file.size() - at < 12 || BigEndian32(&file[at]) > file.size() - at - 12) {
            return false;
        }
        if (file.compare(at + 4, 4, "IEND") == 0) {
            return true;
        }
        at += 12 + BigEndian32(&file[at]);
    }
    return true;
}

}  // namespace

std::optional<DecodedImage> DecodeImageFile(const std::filesystem::path& path,
                                            std::string* failure) {
    const auto refuse = [&](const std::string& why) -> std::optional<DecodedImage> {
        if (failure) {
            *failure = why;
        }
        return std::nullopt;
    };
    std::string file;
    try {
        file = platform::ReadFileText(path, std::numeric_limits<int>::max());
    } catch (const platform::FileReadError& unread) {
        return refuse(unread.what());
    }
    const std::string unreadable = "Unable to decode image '" + path.string() + "': ";
    const bool isPng = file.size() >= kPngSignature.size() &&
                       std::memcmp(file.data(), kPngSignature.data(), kPngSignature.size()) == 0;
    if (isPng && !PngChunksFit(file)) {
        return refuse(unreadable + "a chunk runs past the end of the file");
    }
    DecodedImage image;
    int channelsInFile = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                               static_cast<int>(file.size()), &image.width, &image.height,
                               &channelsInFile) ||
        image.width <= 0 || image.height <= 0 || image.width > kMaxSide ||
        image.height > kMaxSide ||
        static_cast<long long>(image.width) * image.height > kMaxPixels) {
        return refuse(unreadable + "not an image, an image of no pixels, or larger than " +
                      std::to_string(kMaxSide) + " pixels on a side or " +
                      std::to_string(kMaxPixels) + " in all");
    }
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                                            static_cast<int>(file.size()), &image.width,
                                            &image.height, &channelsInFile, kChannels);
    if (pixels == nullptr) {
        return refuse(unreadable + stbi_failure_reason());
    }
    const std::size_t bytes =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * kChannels;
    image.pixels.assign(pixels, pixels + bytes);
    stbi_image_free(pixels);
    return image;
}

}  // namespace kelvane
