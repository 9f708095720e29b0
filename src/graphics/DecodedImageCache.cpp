/*
 * Decodes image files through a folder of already decoded pixels. Decode hashes the file's bytes
 * to find an entry, returns the entry if it passes its checks, and otherwise runs the real decoder
 * and stores the result. The cache is only a shortcut: an entry that is missing, damaged or
 * impossible to write costs another decode and is not reported to the caller.
 */
#include "graphics/DecodedImageCache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/FileRead.h"

namespace kelvane {
namespace {

constexpr std::array<char, 8> kMagic = {'K', 'V', 'R', 'G', 'B', 'A', '1', '\n'};
// The 8 magic bytes, then width and height as two 32-bit numbers in the machine's own byte order:
// 16 bytes in all.
constexpr std::size_t kHeaderBytes = kMagic.size() + 8;
// The decoder's own limits: an entry declaring more is damaged.
constexpr std::uint32_t kMaxSide = 8192;
// The side limit alone would allow 8192 x 8192, four times this many pixels; 8192 x 2048 just
// fits.
constexpr std::uint64_t kMaxPixels = 1ULL << 24;

// 64-bit FNV-1a: the entry's name, with the length beside it.
std::uint64_t ContentHash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    return hash;
}

std::optional<DecodedImage> ReadEntry(const std::filesystem::path& entry) {
    std::ifstream in(entry, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    // The stream was opened at its end, so the position is the file's size.
    const auto fileBytes = static_cast<std::uint64_t>(in.tellg());
    std::array<char, kMagic.size()> magic{};
    std::array<std::uint32_t, 2> size{};
    in.seekg(0);
    in.read(magic.data(), magic.size());
    in.read(reinterpret_cast<char*>(size.data()), sizeof size);
    // Widened before multiplying, so that two large 32-bit sides cannot overflow.
    const std::uint64_t pixels = std::uint64_t{size[0]} * size[1];
    // The size must match exactly, which catches cut-off and overlong entries: a 2 x 3 image needs
    // 16 + 6 * 4 = 40 bytes. This stands before the resize below, so damaged numbers never decide
    // how much memory is taken.
    if (!in || magic != kMagic || size[0] == 0 || size[1] == 0 || size[0] > kMaxSide ||
        size[1] > kMaxSide || pixels > kMaxPixels || fileBytes != kHeaderBytes + pixels * 4) {
        return std::nullopt;
    }
    DecodedImage image{static_cast<int>(size[0]), static_cast<int>(size[1]), {}};
    image.pixels.resize(pixels * 4);
    in.read(reinterpret_cast<char*>(image.pixels.data()),
            static_cast<std::streamsize>(image.pixels.size()));
    if (!in) {
        return std::nullopt;
    }
    return image;
}

// Written beside the entry and renamed over it, so that a reader never sees
// half an entry, whichever program or thread writes it.
void WriteEntry(const std::filesystem::path& entry, const DecodedImage& image) {
    static std::atomic<unsigned> writes = 0;
    std::error_code error;
    std::filesystem::create_directories(entry.parent_path(), error);
    // The process id keeps programs apart and the counter keeps threads and repeated writes apart,
    // so no two writers share a partial file.
    const std::filesystem::path partial =
        entry.string() + fmt::format(".{}.{}.part", ::getpid(), writes++);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const std::array<std::uint32_t, 2> size{static_cast<std::uint32_t>(image.width),
                                                static_cast<std::uint32_t>(image.height)};
        out.write(kMagic.data(), kMagic.size());
        out.write(reinterpret_cast<const char*>(size.data()), sizeof size);
        out.write(reinterpret_cast<const char*>(image.pixels.data()),
                  static_cast<std::streamsize>(image.pixels.size()));
        // The flush brings out write errors, such as a full disk, before the rename; a stream that
        // never opened fails here too. The block around it closes the file before it is renamed.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(partial, error);
            return;
        }
    }
    // Replaces an entry of the same name. If it fails, the partial file is removed and the image
    // is simply decoded again next time.
    std::filesystem::rename(partial, entry, error);
    if (error) {
        std::filesystem::remove(partial, error);
    }
}

}  // namespace

std::optional<DecodedImage> DecodedImageCache::Decode(const std::filesystem::path& file,
                                                      std::string* failure) const {
    platform::FileBytes bytes;
    try {
        bytes = platform::ReadFileBytes(file, std::numeric_limits<int>::max());
    } catch (const platform::FileReadError&) {
        // The decoder reads it again and says why it cannot.
        return DecodeImageFile(file, failure);
    }
    // The name depends on content, not path: copies of a file share an entry, and an edited file
    // gets a new one. A hash of 2a for 10 bytes gives "000000000000002a-10.rgba".
    const std::filesystem::path entry =
        folder_ / fmt::format("{:016x}-{}.rgba", ContentHash(bytes.View()), bytes.size);
    if (auto cached = ReadEntry(entry)) {
        return cached;
    }
    // Failed decodes are not stored, so a broken file is tried again at each call.
    auto image = DecodeImageFile(file, failure);
    if (image) {
        WriteEntry(entry, *image);
    }
    return image;
}

}  // namespace kelvane
