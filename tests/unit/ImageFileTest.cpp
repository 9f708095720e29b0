#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ScratchDir.h"
#include "TestPaths.h"
#include "graphics/ImageFile.h"

namespace kelvane {
namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The offset of a chunk's length field, found by its type.
std::size_t ChunkAt(const std::string& png, const std::string& type) {
    return png.find(type) - 4;
}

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
    std::string endsInsideAChunk = flag.substr(0, ChunkAt(flag, "IDAT") + 10);

    test::ScratchDir scratch;
    struct Case {
        std::string name;
        std::string bytes;
        bool decodes;
    };
    for (const Case& file :
         {Case{"flag.png", flag, true}, Case{"trailing.png", flag + "after the end", true},
          Case{"gigabyte.png", claimsAGigabyte, false}, Case{"cut.png", endsInsideAChunk, false}}) {
        const auto image = DecodeImageFile(scratch.Write(file.name, file.bytes));
        EXPECT_EQ(image.has_value(), file.decodes) << file.name;
        if (image) {
            EXPECT_EQ(image->pixels.size(), static_cast<std::size_t>(image->width) *
                                                static_cast<std::size_t>(image->height) * 4);
        }
    }
    EXPECT_FALSE(DecodeImageFile(scratch.Path() / "missing.png").has_value());
}

}  // namespace
}  // namespace kelvane
