/*
 * Checks the directory listing against a real folder tree, and the conversion between texture keys
 * with backslashes and file paths.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/FileSystem.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

TEST(FileSystemTest, ListsFoldersDepthFirstSortedWithoutRegardToCase) {
    const fs::path root = fs::temp_directory_path() / "kelvane-listing-test";
    // Clears what an interrupted run may have left, since stray files would show up in the
    // listing.
    fs::remove_all(root);
    for (const char* folder : {"b", "B/inner", "a"}) {
        fs::create_directories(root / folder);
    }
    // Hidden files, such as a killed save's temporary file, are not listed.
    for (const char* file : {"c.xml", "B/inner/z.png", "B/y.png", "A.txt", ".c.xml.tmpAb12Cd"}) {
        std::ofstream(root / file) << "x";
    }

    std::vector<std::string> listed;
    for (const auto& path : platform::ListDirectory(root, true)) {
        listed.push_back(fs::relative(path, root).generic_string());
    }
    // A folder's contents follow it directly, before its next sibling, so "B/y.png" comes ahead of
    // "b". The two folders differ only in case, which needs a case-sensitive file system.
    const std::vector<std::string> expected = {
        "a", "A.txt", "B", "B/inner", "B/inner/z.png", "B/y.png", "b", "c.xml"};
    EXPECT_EQ(listed, expected);
    // A missing folder gives an empty list and no exception.
    EXPECT_TRUE(platform::ListDirectory(root / "missing").empty());
    fs::remove_all(root);
}

TEST(FileSystemTest, TextureKeysAndPathsConvertBothWays) {
    EXPECT_EQ(platform::KeyToPath("Assets\\Textures\\a.png"), fs::path("Assets/Textures/a.png"));
    EXPECT_EQ(platform::PathToKey(fs::path("Assets/Textures/a.png")), "Assets\\Textures\\a.png");
}

}  // namespace
}  // namespace kelvane
