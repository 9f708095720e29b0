/*
 * Checks how a texture registry maps keys to indexes and how decoded images reach it, through
 * direct loads, a pool of workers and a cache on disk. The registry tests write small PNG files
 * that their sizes tell apart, load them by key and compare indexes, sizes and what a recording
 * device was asked to do. The cache tests tell two versions of a picture apart by its shade and
 * count the entries in the cache folder. The registry fixture also changes the process's working
 * directory, so TearDown must put it back.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RecordingDevice.h"
#include "ScratchDir.h"
#include "graphics/DecodedImageCache.h"
#include "graphics/ImageDecodePool.h"
#include "graphics/TextureRegistry.h"
#include "platform/FileSystem.h"

namespace kelvane {
namespace {

// Runs in a scratch folder so that keys name files relative to it.
class TextureRegistryTest : public testing::Test {
protected:
    void SetUp() override {
        // The old directory has to be read before the change, or TearDown could not return to it.
        previous_ = std::filesystem::current_path();
        platform::ChangeWorkingDirectory(scratch_.Path());
        std::filesystem::create_directories("Assets/Textures");
        registry_.Init(device_);
    }
    // TearDown runs before the members are destroyed, so the process has left the scratch folder
    // by the time scratch_ goes.
    void TearDown() override { platform::ChangeWorkingDirectory(previous_); }

    static void WritePng(const char* path, int width, int height) {
        // Four bytes a pixel, so a row is width * 4 bytes long, which is the stride passed below.
        const std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 200);
        ASSERT_NE(stbi_write_png(path, width, height, 4, pixels.data(), width * 4), 0);
    }

    test::ScratchDir scratch_;
    std::filesystem::path previous_;
    // The registry is initialised with this device, so the device is declared first and destroyed
    // after it.
    test::RecordingDevice device_;
    TextureRegistry registry_;
};

TEST_F(TextureRegistryTest, IndexZeroIsTheWhiteTexture) {
    EXPECT_EQ(registry_.Size(), 1u);
    // Index 0 is also the answer for an unknown key, so tests that must tell the two apart use
    // Contains or an index above 0.
    EXPECT_EQ(registry_.IndexOf("WHITE"), 0);
    EXPECT_EQ(registry_.At(0).width, 1);
    EXPECT_EQ(registry_.At(0).height, 1);
}

TEST_F(TextureRegistryTest, LoadsAKeyOnceAndMatchesKeysExactly) {
    WritePng("Assets/Textures/a.png", 4, 2);
    // Keys are written with backslashes although the file was created with slashes. The registry
    // finds the file but keeps the key as given.
    registry_.Load("Assets\\Textures\\a.png");
    registry_.Load("Assets\\Textures\\a.png");
    ASSERT_EQ(registry_.Size(), 2u);
    EXPECT_EQ(registry_.IndexOf("Assets\\Textures\\a.png"), 1);
    EXPECT_EQ(registry_.At(1).width, 4);
    EXPECT_EQ(registry_.At(1).height, 2);
    EXPECT_EQ(device_.texturesCreated, 2u) << "the white texture and one image";
    EXPECT_EQ(registry_.IndexOf("Assets/Textures/a.png"), 0) << "a slash key is another key";
}

TEST_F(TextureRegistryTest, LookingAKeyUpNeverRegistersItSoItCanStillLoadLater) {
    // The lookup answers 0 and must leave no entry behind, or the later Load would take the key as
    // known and skip the file.
    EXPECT_EQ(registry_.IndexOf("Assets\\Textures\\late.png"), 0);
    EXPECT_FALSE(registry_.Contains("Assets\\Textures\\late.png"));
    EXPECT_EQ(registry_.Size(), 1u);

    WritePng("Assets/Textures/late.png", 3, 3);
    registry_.Load("Assets\\Textures\\late.png");
    EXPECT_EQ(registry_.IndexOf("Assets\\Textures\\late.png"), 1);
    EXPECT_EQ(registry_.At(1).width, 3);
}

TEST_F(TextureRegistryTest, AnUnreadableFileIsRegisteredEmptyAndLoadsOnceItIsThere) {
    registry_.Load("Assets\\Textures\\missing.png");
    // A file that cannot be read still takes an index, with a width of 0 to show it is empty.
    ASSERT_EQ(registry_.IndexOf("Assets\\Textures\\missing.png"), 1);
    EXPECT_EQ(registry_.At(1).width, 0);

    WritePng("Assets/Textures/missing.png", 5, 6);
    // The second Load fills the same entry instead of adding one, so an index handed out earlier
    // stays valid.
    registry_.Load("Assets\\Textures\\missing.png");
    EXPECT_EQ(registry_.Size(), 2u);
    EXPECT_EQ(registry_.At(1).width, 5);
    EXPECT_EQ(registry_.At(1).height, 6);
}

// Workers finish in any order; each result must still land on its own key,
// and a file that does not decode must not hold up or shift the others.
TEST_F(TextureRegistryTest, ImagesDecodedOnWorkersRegisterInKeyOrderWhateverTheWorkerCount) {
    // The height is one more than the width, so a result on the wrong key or with its sides
    // swapped is noticed.
    for (int side = 1; side <= 6; ++side) {
        WritePng(("Assets/Textures/" + std::to_string(side) + ".png").c_str(), side, side + 1);
    }
    std::vector<std::string> keys;
    for (int side = 1; side <= 6; ++side) {
        keys.push_back("Assets\\Textures\\" + std::to_string(side) + ".png");
    }
    // The missing file becomes the third key, between sides 2 and 3, so that real images lie on
    // both sides of it.
    keys.insert(keys.begin() + 2, "Assets\\Textures\\missing.png");
    // The counts cover no workers, one, fewer than the seven keys and more than them.
    for (const unsigned workers : {0u, 1u, 3u, 16u}) {
        SCOPED_TRACE(workers);
        TextureRegistry registry;
        registry.Init(device_);
        ImageDecodePool pool(keys, std::nullopt, workers);
        // Results are taken in key order, whichever worker finishes first, and that order decides
        // the indexes.
        for (std::size_t index = 0; index < keys.size(); ++index) {
            registry.Add(pool.Keys()[index], pool.Take(index));
        }
        // Seven keys and the white texture make 8.
        ASSERT_EQ(registry.Size(), keys.size() + 1);
        EXPECT_EQ(registry.At(registry.IndexOf("Assets\\Textures\\missing.png")).width, 0);
        for (int side = 1; side <= 6; ++side) {
            const int index =
                registry.IndexOf("Assets\\Textures\\" + std::to_string(side) + ".png");
            // The white texture holds index 0, so sides 1 and 2 keep their own number. The missing
            // file takes index 3, which moves side 3 to index 4 and the later ones up likewise.
            EXPECT_EQ(index, side < 3 ? side : side + 1);
            EXPECT_EQ(registry.At(index).width, side);
            EXPECT_EQ(registry.At(index).height, side + 1);
        }
    }
}

TEST_F(TextureRegistryTest, ReleaseDestroysEveryTexture) {
    registry_.Load("Assets\\Textures\\missing.png");
    registry_.Release();
    // The empty entry of the missing file owns a texture as well, so two are destroyed, in index
    // order.
    EXPECT_EQ(device_.destroyedTextures,
              (std::vector<unsigned>{test::RecordingDevice::kFirstTexture,
                                     test::RecordingDevice::kFirstTexture + 1}));
}

class DecodedImageCacheTest : public testing::Test {
protected:
    // A picture whose every pixel holds `shade`, so that two versions differ.
    void WritePng(int width, int height, unsigned char shade) {
        const std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4),
                                                shade);
        ASSERT_NE(stbi_write_png(png_.string().c_str(), width, height, 4, pixels.data(), width * 4),
                  0);
    }
    std::vector<std::filesystem::path> Entries() const {
        std::vector<std::filesystem::path> entries;
        // The folder may not exist before the first entry is kept, and a directory_iterator on a
        // missing folder throws.
        if (std::filesystem::exists(folder_)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
                entries.push_back(entry.path());
            }
        }
        return entries;
    }

    test::ScratchDir scratch_;
    // The order of these members matters: the paths are built from scratch_, and the cache from
    // folder_.
    std::filesystem::path png_ = scratch_.Path() / "a.png";
    std::filesystem::path folder_ = scratch_.Path() / "cache";
    DecodedImageCache cache_{folder_};
};

TEST_F(DecodedImageCacheTest, ASecondDecodeReadsTheKeptPixelsAndAChangedFileIsDecodedAfresh) {
    WritePng(3, 2, 10);
    const auto first = cache_.Decode(png_);
    ASSERT_TRUE(first);
    ASSERT_EQ(Entries().size(), 1u);
    const auto again = cache_.Decode(png_);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, 3);
    EXPECT_EQ(again->height, 2);
    EXPECT_EQ(again->pixels, first->pixels);
    // The second decode adds no entry: one picture, one file in the cache.
    EXPECT_EQ(Entries().size(), 1u);

    // The new picture has the same width and height, so the cache cannot recognise the change by
    // the dimensions.
    WritePng(3, 2, 99);
    const auto changed = cache_.Decode(png_);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->pixels, std::vector<std::uint8_t>(3 * 2 * 4, 99));
}

// An entry cut short (a full disk, a crash of another program) or holding
// garbage is no image; the file is decoded and the entry written again.
TEST_F(DecodedImageCacheTest, ADamagedEntryIsDecodedFromTheFileAgain) {
    WritePng(4, 4, 50);
    ASSERT_TRUE(cache_.Decode(png_));
    ASSERT_EQ(Entries().size(), 1u);
    const auto entry = Entries().front();
    // A whole entry is 80 bytes, 64 of pixels and 16 besides. Cutting to 70 loses part of it, and
    // 3 or 0 bytes cannot even hold the 16.
    for (const auto size : {std::uintmax_t{70}, std::uintmax_t{3}, std::uintmax_t{0}}) {
        SCOPED_TRACE(size);
        // Each pass damages the entry that the pass before wrote again, so the cache has to go on
        // using the same file name.
        std::filesystem::resize_file(entry, size);
        const auto image = cache_.Decode(png_);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixels, std::vector<std::uint8_t>(4 * 4 * 4, 50));
        EXPECT_EQ(std::filesystem::file_size(entry), 16u + 4 * 4 * 4) << "written again whole";
    }
}

TEST_F(DecodedImageCacheTest, WhatDoesNotDecodeIsNothingAndLeavesNoEntry) {
    scratch_.Write("a.png", "not a picture");
    EXPECT_FALSE(cache_.Decode(png_));
    EXPECT_FALSE(cache_.Decode(scratch_.Path() / "missing.png"));
    // Neither the garbage file nor the missing one may leave an entry that a later decode could
    // read as an image.
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace kelvane
