/*
 * Checks how an asset path is sorted into a kind and cut into its parts, and which files the
 * renderer registers as textures when it preloads. ClassifyAsset is tested on plain strings, while
 * the preload test builds a small Assets tree and makes its parent the working directory, because
 * the walk starts from a relative path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RecordingDevice.h"
#include "ScratchDir.h"
#include "graphics/AssetEntry.h"
#include "platform/FileSystem.h"

namespace kelvane {
namespace {

TEST(AssetEntry, ClassifiesByExtensionThenFolder) {
    // The extension is compared as written: ".png" and ".PNG" match, ".Png" does not. A PNG is a
    // texture in whichever folder it lies, while an XML file takes its kind from the folder. A dot
    // in a folder name, as in "a.b", does not count as an extension.
    const std::pair<const char*, int> cases[] = {
        {"Assets\\Textures\\Player.png", AssetKind::Texture},
        {"Assets\\Textures\\Loud.PNG", AssetKind::Texture},
        {"Assets\\Textures\\Mixed.Png", AssetKind::Other},
        {"Assets\\Textures\\Photo.jpeg", AssetKind::Other},
        {"Assets\\Prefabs\\Wall.xml", AssetKind::Prefab},
        {"Assets\\Animation\\Player_Idle.xml", AssetKind::Animation},
        {"Assets\\Playback\\Run1.xml", AssetKind::Playback},
        {"Assets\\Other\\Notes.xml", AssetKind::Other},
        {"Assets\\SFX\\Hit.wav", AssetKind::Sound},
        {"Assets\\Prefabs\\Wall.png", AssetKind::Texture},
        {"Assets\\Textures", AssetKind::Other},
        {"Assets\\a.b\\NoExtension", AssetKind::Other},
    };
    for (const auto& [path, kind] : cases) {
        EXPECT_EQ(ClassifyAsset(path).kind, kind) << path;
    }
}

TEST(AssetEntry, SplitsTheKeyIntoFolderSubPathAndFileName) {
    const AssetEntry deep = ClassifyAsset("Assets\\Textures\\Enemies\\Bat.png");
    EXPECT_EQ(deep.path, "Assets\\Textures\\Enemies\\Bat.png");
    EXPECT_EQ(deep.folder, "Textures");
    EXPECT_EQ(deep.subPath, "Enemies\\Bat.png");
    EXPECT_EQ(deep.fileName, "Bat.png");
    EXPECT_FALSE(deep.flag);

    const AssetEntry folder = ClassifyAsset("Assets\\Textures");
    EXPECT_EQ(folder.folder, "Textures");
    EXPECT_EQ(folder.subPath, "");
    EXPECT_EQ(folder.fileName, "") << "a path without a '.' has no file name";
}

// The walk registers every PNG it meets, the very first entry included, under
// its backslash key; other files and mixed-case extensions are left alone.
TEST(AssetEntry, PreloadRegistersEveryPngUnderAssetsByItsBackslashKey) {
    test::ScratchDir scratch;
    const auto previous = std::filesystem::current_path();
    platform::ChangeWorkingDirectory(scratch.Path());
    std::filesystem::create_directories("Assets/Textures");
    // Empty files are enough here, since registering a texture goes by its name and does not need
    // valid image data.
    scratch.Write("Assets/A.png", "");
    scratch.Write("Assets/Textures/b.PNG", "");
    scratch.Write("Assets/Textures/c.Png", "");
    scratch.Write("Assets/Textures/d.xml", "");

    test::RecordedRenderer recorded;
    recorded.renderer.PreloadTextures();
    const TextureRegistry& textures = recorded.renderer.Textures();
    // The working directory belongs to the whole process, so it is restored before the checks and
    // later tests find their relative paths again.
    platform::ChangeWorkingDirectory(previous);

    EXPECT_EQ(textures.Size(), 3u) << "WHITE and two PNG files";
    EXPECT_TRUE(textures.Contains("Assets\\A.png")) << "the first entry of the walk";
    EXPECT_TRUE(textures.Contains("Assets\\Textures\\b.PNG"));
    EXPECT_FALSE(textures.Contains("Assets\\Textures\\c.Png"));
    EXPECT_FALSE(textures.Contains("Assets/A.png")) << "keys keep their backslashes";
}

}  // namespace
}  // namespace kelvane
