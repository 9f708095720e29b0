#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RecordingDevice.h"
#include "ScratchDir.h"
#include "graphics/ImageDecodePool.h"
#include "graphics/TextureRegistry.h"
#include "platform/FileSystem.h"

namespace kelvane {
namespace {

// Runs in a scratch folder so that keys name files relative to it.
class TextureRegistryTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        platform::ChangeWorkingDirectory(scratch_.Path());
        std::filesystem::create_directories("Assets/Textures");
        registry_.Init(device_);
    }
    void TearDown() override { platform::ChangeWorkingDirectory(previous_); }

    static void WritePng(const char* path, int width, int height) {
        const std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 200);
        ASSERT_NE(stbi_write_png(path, width, height, 4, pixels.data(), width * 4), 0);
    }

    test::ScratchDir scratch_;
    std::filesystem::path previous_;
    test::RecordingDevice device_;
    TextureRegistry registry_;
};

TEST_F(TextureRegistryTest, IndexZeroIsTheWhiteTexture) {
    EXPECT_EQ(registry_.Size(), 1u);
    EXPECT_EQ(registry_.IndexOf("WHITE"), 0);
    EXPECT_EQ(registry_.At(0).width, 1);
    EXPECT_EQ(registry_.At(0).height, 1);
}

TEST_F(TextureRegistryTest, LoadsAKeyOnceAndMatchesKeysExactly) {
    WritePng("Assets/Textures/a.png", 4, 2);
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
    ASSERT_EQ(registry_.IndexOf("Assets\\Textures\\missing.png"), 1);
    EXPECT_EQ(registry_.At(1).width, 0);

    WritePng("Assets/Textures/missing.png", 5, 6);
    registry_.Load("Assets\\Textures\\missing.png");
    EXPECT_EQ(registry_.Size(), 2u);
    EXPECT_EQ(registry_.At(1).width, 5);
    EXPECT_EQ(registry_.At(1).height, 6);
}

// Workers finish in any order; each result must still land on its own key,
// and a file that does not decode must not hold up or shift the others.
TEST_F(TextureRegistryTest, ImagesDecodedOnWorkersRegisterInKeyOrderWhateverTheWorkerCount) {
    for (int side = 1; side <= 6; ++side) {
        WritePng(("Assets/Textures/" + std::to_string(side) + ".png").c_str(), side, side + 1);
    }
    std::vector<std::string> keys;
    for (int side = 1; side <= 6; ++side) {
        keys.push_back("Assets\\Textures\\" + std::to_string(side) + ".png");
    }
    keys.insert(keys.begin() + 2, "Assets\\Textures\\missing.png");
    for (const unsigned workers : {0u, 1u, 3u, 16u}) {
        SCOPED_TRACE(workers);
        TextureRegistry registry;
        registry.Init(device_);
        ImageDecodePool pool(keys, workers);
        for (std::size_t index = 0; index < keys.size(); ++index) {
            registry.Add(pool.Keys()[index], pool.Take(index));
        }
        ASSERT_EQ(registry.Size(), keys.size() + 1);
        EXPECT_EQ(registry.At(registry.IndexOf("Assets\\Textures\\missing.png")).width, 0);
        for (int side = 1; side <= 6; ++side) {
            const int index =
                registry.IndexOf("Assets\\Textures\\" + std::to_string(side) + ".png");
            EXPECT_EQ(index, side < 3 ? side : side + 1);
            EXPECT_EQ(registry.At(index).width, side);
            EXPECT_EQ(registry.At(index).height, side + 1);
        }
    }
}

TEST_F(TextureRegistryTest, ReleaseDestroysEveryTexture) {
    registry_.Load("Assets\\Textures\\missing.png");
    registry_.Release();
    EXPECT_EQ(device_.destroyedTextures,
              (std::vector<unsigned>{test::RecordingDevice::kFirstTexture,
                                     test::RecordingDevice::kFirstTexture + 1}));
}

}  // namespace
}  // namespace kelvane
