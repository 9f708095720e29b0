/*
 * Checks which image files DecodeImageFile accepts and which it refuses with an empty result.
 * Files are made by damaging a real PNG, by hand-written bytes or by writing a picture of a chosen
 * size, then saved to a scratch folder and decoded from there. The cases come in pairs around a
 * limit, so that a check grown too strict fails as well as one grown too loose.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "TestPaths.h"
#include "graphics/ImageFile.h"

namespace kelvane {
namespace {

// Binary mode keeps the bytes as they are on platforms that translate line ends. A file that can't
// be opened gives an empty string, which is why the caller checks the size first.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The offset of a chunk's length field, found by its type.
std::size_t ChunkAt(const std::string& png, const std::string& type) {
    // In a PNG the four-byte length stands right before the chunk's type. The type has to occur in
    // the bytes: otherwise find gives npos and the result is a meaningless offset.
    return png.find(type) - 4;
}

// Writes the length with its highest byte first, as PNG stores it, filling from the last byte
// backwards. For 1 << 30 the four bytes become 40 00 00 00 in hex.
void SetLength(std::string& png, std::size_t at, std::uint32_t length) {
    for (int i = 3; i >= 0; --i, length >>= 8) {
        png[at + static_cast<std::size_t>(i)] = static_cast<char>(length & 0xff);
    }
}

TEST(ImageFileTest, APngWhoseChunksDoNotFitTheFileIsRefusedBeforeDecoding) {
    const std::string flag = ReadBytes(test::TestDataFolder() / "render/Assets/Textures/flag.png");
    ASSERT_GT(flag.size(), 0u);
    std::string claimsAGigabyte = flag;
    SetLength(claimsAGigabyte, ChunkAt(flag, "IDAT"), 1u << 30);
    // Keeps the length, the type and two bytes of the chunk's data: 4 + 4 + 2 = 10.
    std::string endsInsideAChunk = flag.substr(0, ChunkAt(flag, "IDAT") + 10);

    test::ScratchDir scratch;
    struct Case {
        std::string name;
        std::string bytes;
        bool decodes;
    };
    // Bytes after the end of the picture are tolerated; a chunk that reaches past the end of the
    // file is not.
    for (const Case& file :
         {Case{"flag.png", flag, true}, Case{"trailing.png", flag + "after the end", true},
          Case{"gigabyte.png", claimsAGigabyte, false}, Case{"cut.png", endsInsideAChunk, false}}) {
        const auto image = DecodeImageFile(scratch.Write(file.name, file.bytes));
        EXPECT_EQ(image.has_value(), file.decodes) << file.name;
        if (image) {
            // Decoded pixels take four bytes each, with no padding between rows.
            EXPECT_EQ(image->pixels.size(), static_cast<std::size_t>(image->width) *
                                                static_cast<std::size_t>(image->height) * 4);
        }
    }
    EXPECT_FALSE(DecodeImageFile(scratch.Path() / "missing.png").has_value());
}

// The system's decoder reads other formats than PNG, and takes this
// portable-pixmap header for an image with no pixels at all.
TEST(ImageFileTest, AnImageOfNoPixelsIsRefused) {
    test::ScratchDir scratch;
    // The zero bytes are added as a counted string, since a string built from a plain literal
    // would stop at the first of them.
    const std::string noPixels = std::string("P6\x01") + std::string(7, '\0') + "666%";
    std::string failure;
    EXPECT_FALSE(DecodeImageFile(scratch.Write("empty.png", noPixels), &failure).has_value());
    // The reason is checked too, so that a refusal for some other cause doesn't pass.
    EXPECT_NE(failure.find("no pixels"), std::string::npos) << failure;
}

// The decoder allocates the declared picture before reading its data.
TEST(ImageFileTest, AnImageDeclaringMorePixelsThanTheLimitIsRefused) {
    test::ScratchDir scratch;
    struct Case {
        const char* name;
        int width;
        int height;
        bool decodes;
    };
    // The limit is tried along each side: 8192 must still decode and 8193 must not. The other side
    // is 1, so the largest buffer is only 8193 * 4 = 32772 bytes.
    for (const Case& file :
         {Case{"widest.png", 8192, 1, true}, Case{"wider.png", 8193, 1, false},
          Case{"tallest.png", 1, 8192, true}, Case{"taller.png", 1, 8193, false}}) {
        const std::vector<unsigned char> pixels(
            static_cast<std::size_t>(file.width) * static_cast<std::size_t>(file.height) * 4, 255);
        const auto path = scratch.Path() / file.name;
        // The writer returns 0 on failure. Without this check a file that was never written would
        // count as a refusal.
        ASSERT_NE(stbi_write_png(path.string().c_str(), file.width, file.height, 4, pixels.data(),
                                 file.width * 4),
                  0);
        EXPECT_EQ(DecodeImageFile(path).has_value(), file.decodes) << file.name;
    }
}

}  // namespace
}  // namespace kelvane
