/*
 * Checks how the game's data folder is chosen and how a new project is copied from it.
 * FindDataFolder prefers the working directory and then turns to the place where the program was
 * installed, and MakeProject copies the installed entries into a target, returning an empty text
 * on success and an error otherwise. The tests work on real files in a scratch folder, and those
 * that take away write permission give it back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchDir.h"
#include "core/DataFolder.h"
#include "core/NewProject.h"

using namespace kelvane;

namespace {

namespace fs = std::filesystem;

constexpr const char* kConfig = "Config/EngineConfig.xml";

// A machine with the game installed under prefix/ and a folder elsewhere to
// start it from.
class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() {
        // The program is an empty file: the tests pass its path and do not run it. Program and
        // data share one prefix, so the data can be reached from that path.
        scratch.Write("prefix/bin/kelvane", "");
        scratch.Write("prefix/share/kelvane/" + std::string(kConfig), "<Engine/>");
        fs::create_directories(Elsewhere());
    }
    fs::path Installed() const { return scratch.Path() / "prefix/share/kelvane"; }
    fs::path Program() const { return scratch.Path() / "prefix/bin/kelvane"; }
    fs::path Elsewhere() const { return scratch.Path() / "home"; }

    test::ScratchDir scratch;
};

TEST_F(DataFolderTest, TheWorkingDirectoryWinsWhenItHoldsTheConfiguration) {
    // Both places now hold the configuration, so the result shows which one is preferred.
    scratch.Write("home/" + std::string(kConfig), "<Engine/>");
    const DataFolder data = FindDataFolder(Elsewhere(), Program());
    EXPECT_EQ(data.path, Elsewhere());
    EXPECT_FALSE(data.installed);
}

TEST_F(DataFolderTest, ElsewhereTheInstalledDataIsFoundFromTheProgram) {
    const DataFolder data = FindDataFolder(Elsewhere(), Program());
    EXPECT_EQ(data.path, Installed());
    EXPECT_TRUE(data.installed);
    EXPECT_FALSE(EditorCanSaveIn(data));
}

TEST_F(DataFolderTest, WithNoDataAnywhereTheWorkingDirectoryIsReported) {
    // Taking away the configuration file is enough for the installed folder to stop counting,
    // though the folder itself remains. The second pass has no program path at all and must give
    // the same answer.
    fs::remove(Installed() / kConfig);
    for (const auto& program : {std::optional(Program()), std::optional<fs::path>()}) {
        const DataFolder data = FindDataFolder(Elsewhere(), program);
        EXPECT_EQ(data.path, Elsewhere());
        EXPECT_FALSE(data.installed);
    }
}

TEST_F(DataFolderTest, TheEditorSavesOnlyIntoAFolderThatCanBeWritten) {
    EXPECT_TRUE(EditorCanSaveIn({Elsewhere(), false}));
    // Read-only on purpose, even where the superuser could write it.
    fs::permissions(Elsewhere(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(EditorCanSaveIn({Elsewhere(), false}));
    fs::permissions(Elsewhere(), fs::perms::owner_write, fs::perm_options::add);
}

// The installed data as make install leaves it: one file in every entry.
class NewProjectTest : public DataFolderTest {
protected:
    NewProjectTest() {
        for (const char* entry : kDataEntries) {
            scratch.Write("prefix/share/kelvane/" + std::string(entry) + "/file.txt", entry);
        }
    }
};

TEST_F(NewProjectTest, CopiesEveryDataEntryIntoANewFolderAndTheCopiesCanBeEdited) {
    // Installed files are read-only; the project's are the designer's.
    for (const auto& entry : fs::recursive_directory_iterator(Installed())) {
        // The iterator yields folders as well as files, so both lose their write bits. Read and
        // execute stay, because without them the walk could not go down into the folders.
        fs::permissions(entry.path(), fs::perms::all & ~fs::perms::owner_write &
                                          ~fs::perms::group_write & ~fs::perms::others_write);
    }
    const fs::path project = Elsewhere() / "levels/mine";
    ASSERT_EQ(MakeProject(Installed(), project), "");
    for (const char* entry : kDataEntries) {
        EXPECT_TRUE(fs::is_regular_file(project / entry / "file.txt")) << entry;
    }
    EXPECT_TRUE(fs::is_regular_file(project / kConfig));
    EXPECT_TRUE(EditorCanSaveIn({project, false}));
    EXPECT_TRUE(EditorCanSaveIn({project / "Scenes", false}));
    const auto perms = fs::status(project / kConfig).permissions();
    EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none);
    // A folder without write permission does not let its entries be deleted, so the bits are put
    // back once the checks are done.
    for (const auto& entry : fs::recursive_directory_iterator(Installed())) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    }
}

TEST_F(NewProjectTest, RefusesAFolderItCannotMakeIntoAProjectAlone) {
    scratch.Write("home/full/notes.txt", "mine");
    scratch.Write("home/file", "mine");
    fs::create_directories(Elsewhere() / "empty");
    struct Case {
        fs::path target;
        bool made;
    };
    // The empty folder is accepted; a folder with content, a plain file and two places inside the
    // installed data are refused. Copying into the source would have the tree contain its own
    // copy.
    const Case cases[] = {
        {Elsewhere() / "full", false},        {Elsewhere() / "file", false},
        {Installed() / "Scenes/copy", false}, {Installed() / "Assets", false},
        {Elsewhere() / "empty", true},
    };
    for (const auto& [target, made] : cases) {
        EXPECT_EQ(MakeProject(Installed(), target).empty(), made) << target;
    }
    // What was refused is left as it was.
    EXPECT_TRUE(fs::is_regular_file(Elsewhere() / "full/notes.txt"));
    EXPECT_FALSE(fs::exists(Elsewhere() / "full/Config"));
    EXPECT_FALSE(fs::exists(Installed() / "Scenes/copy"));
}

TEST_F(NewProjectTest, DataMissingAnEntryMakesNoProject) {
    fs::remove_all(Installed() / "Scenes");
    // The refusal must leave no half-made project behind, so the target folder may not exist
    // afterwards.
    EXPECT_NE(MakeProject(Installed(), Elsewhere() / "mine"), "");
    EXPECT_FALSE(fs::exists(Elsewhere() / "mine"));
}

}  // namespace
