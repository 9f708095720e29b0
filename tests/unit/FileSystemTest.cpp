#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ScratchDir.h"
#include "WorkingDirectory.h"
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

// Links a designer (or a hostile tree) may leave under Assets: loops, links
// back up and out of the data root are not followed; a link to a folder of
// the root that the walk would not reach is, once, and a loop inside it is
// not followed again.
TEST(FileSystemTest, FolderLinksAreWalkedOnceAndNeverOutOfTheDataRoot) {
    test::ScratchDir scratch;
    const fs::path root = scratch.Path();
    scratch.Write("Assets/Tiles/t.png", "x");
    scratch.Write("Shared/s.png", "x");
    scratch.Write("Config/c.xml", "x");
    for (const auto& [target, link] : std::initializer_list<std::pair<const char*, const char*>>{
             {".", "Assets/loopA"},
             {".", "Assets/loopB"},
             {"..", "Assets/up"},
             {"/", "Assets/outside"},
             {"Tiles", "Assets/again"},
             {"../Shared", "Assets/shared"},
             {"../Shared", "Assets/sharedTwice"},
             {"..", "Shared/loop"},
             {"missing", "Assets/dangling"}}) {
        fs::create_directory_symlink(target, root / link);
    }
    const test::WorkingDirectory inRoot(root);

    std::vector<std::string> listed;
    for (const auto& path : platform::ListDirectory("Assets", true)) {
        listed.push_back(path.generic_string());
    }
    // A dangling link is listed as what it is: an entry that opens nothing.
    const std::vector<std::string> expected = {"Assets/dangling", "Assets/shared",
                                               "Assets/shared/s.png", "Assets/Tiles",
                                               "Assets/Tiles/t.png"};
    EXPECT_EQ(listed, expected);
}

TEST(FileSystemTest, TextureKeysAndPathsConvertBothWays) {
    EXPECT_EQ(platform::KeyToPath("Assets\\Textures\\a.png"), fs::path("Assets/Textures/a.png"));
    EXPECT_EQ(platform::PathToKey(fs::path("Assets/Textures/a.png")), "Assets\\Textures\\a.png");
}

}  // namespace
}  // namespace kelvane
