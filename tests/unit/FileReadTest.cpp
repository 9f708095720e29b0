/*
 * Checks that regular files are read whole and that everything else ends in a FileReadError which
 * carries the path and says whether the file was missing. Each test builds its own files in a
 * scratch folder. The pipe and the check for root use POSIX calls, so the tests need a platform
 * that has them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ScratchDir.h"
#include "platform/FileRead.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

// Each kind of thing that may stand under a data file's name. None may block
// the reader or end it with a message that does not name the file.
TEST(FileReadTest, OnlyRegularFilesAreReadAndEveryFailureNamesTheFile) {
    test::ScratchDir scratch;
    const fs::path root = scratch.Path();
    scratch.Write("plain.xml", "<a/>");
    scratch.Write("empty.xml", "");
    fs::create_directory(root / "folder.png");
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader
    // that did not look at the file's kind first would hang the test.
    ASSERT_EQ(::mkfifo((root / "pipe.png").c_str(), 0600), 0);
    fs::create_symlink("plain.xml", root / "link.xml");
    fs::create_symlink("nowhere.xml", root / "dangling.xml");

    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // none: the read fails
        const char* why = "";
        bool missing = false;
    };
    for (const Case& file : {
             Case{"plain.xml", "<a/>"},
             Case{"empty.xml", ""},
             Case{"link.xml", "<a/>"},
             Case{"missing.xml", std::nullopt, "No such file", true},
             Case{"dangling.xml", std::nullopt, "No such file", true},
             Case{"folder.png", std::nullopt, "folder"},
             Case{"pipe.png", std::nullopt, "named pipe"},
             Case{"plain.xml/inner.xml", std::nullopt, "Not a directory"},
         }) {
        const fs::path path = root / file.name;
        try {
            const std::string read = platform::ReadFileText(path);
            // The empty file's row holds an empty string and not nullopt, so reading no bytes
            // still counts as success.
            ASSERT_TRUE(file.bytes) << file.name << " was read";
            EXPECT_EQ(read, *file.bytes) << file.name;
        } catch (const platform::FileReadError& failure) {
            ASSERT_FALSE(file.bytes) << file.name << ": " << failure.what();
            const std::string message = failure.what();
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(file.why), std::string::npos) << message;
            // A dangling link counts as missing because its target is. A path below plain.xml does
            // not: its parent exists but is no folder, which is a different error.
            EXPECT_EQ(failure.Missing(), file.missing) << message;
        }
    }
}

TEST(FileReadTest, AFileOverTheLimitIsRefusedBeforeItIsRead) {
    test::ScratchDir scratch;
    const fs::path path = scratch.Write("big.wav", std::string(100, 'x'));
    // The limit itself is allowed: 100 bytes pass at 100 and are refused at 99.
    EXPECT_EQ(platform::ReadFileBytes(path, 100).size, 100u);
    EXPECT_THROW(platform::ReadFileBytes(path, 99), platform::FileReadError);
}

// Root reads any file, so the case needs another user to mean anything.
TEST(FileReadTest, AFileWithoutReadPermissionIsAnErrorNamingIt) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, which reads any file";
    }
    test::ScratchDir scratch;
    const fs::path path = scratch.Write("locked.xml", "<a/>");
    fs::permissions(path, fs::perms::none);
    try {
        platform::ReadFileText(path);
        ADD_FAILURE() << "a file without read permission was read";
    } catch (const platform::FileReadError& failure) {
        EXPECT_NE(std::string(failure.what()).find("locked.xml"), std::string::npos);
        // The file exists and is merely closed to this user, so callers must be able to tell this
        // from an absent file.
        EXPECT_FALSE(failure.Missing());
    }
}

}  // namespace
}  // namespace kelvane
