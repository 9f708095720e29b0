/*
 * Checks how the player's settings and progress are kept on disk: the two file formats,
 * PlayerFiles, which loads and saves them, and the choice of folder. The readers return a usable
 * result in any case, the given defaults or no progress, and report trouble through a problem text
 * that PlayerFiles turns into a warning. A missing file is normal and stays silent; a broken one
 * is named. The tests write into scratch folders, and the last one changes environment variables
 * and puts them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "LogCapture.h"
#include "ScratchDir.h"
#include "core/PlayerFiles.h"
#include "core/PlayerSettingsFile.h"
#include "format/ProgressFile.h"
#include "platform/UserDirs.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

// Read in binary so that the text is compared byte for byte. A file that cannot be opened gives an
// empty string.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every value away from the defaults, so that a value the writer or reader
// drops shows.
PlayerSettings ChosenSettings() {
    PlayerSettings settings;
    settings.musicVolume = 0.3f;
    // Zero is a valid volume and must not be taken for a missing value.
    settings.effectsVolume = 0.0f;
    settings.windowWidth = 1024;
    settings.windowHeight = 576;
    settings.fullScreen = true;
    settings.vsync = true;
    // Swapped, not overwritten, because the reader refuses a file that binds two actions to one
    // key. The same goes for 'X' below, which has to be a key no other action uses.
    std::swap(settings.keys.keys[static_cast<std::size_t>(PlayerAction::Attack)],
              settings.keys.keys[static_cast<std::size_t>(PlayerAction::PickUp)]);
    settings.keys.keys[static_cast<std::size_t>(PlayerAction::Dash)] = 'X';
    settings.options = PlayerOptions{true, false, false};
    return settings;
}

TEST(PlayerSettingsFile, KeepsEverySettingThroughAWriteAndARead) {
    test::ScratchDir scratch;
    // Neither folder exists yet, so the writer has to create the whole path.
    const fs::path file = scratch.Path() / "new" / "folder" / kPlayerSettingsFileName;
    std::string error;
    ASSERT_TRUE(WritePlayerSettingsFile(file, ChosenSettings(), error)) << error;
    std::string problem;
    EXPECT_EQ(ReadPlayerSettingsFile(file, PlayerSettings{}, problem), ChosenSettings());
    EXPECT_EQ(problem, "");
    // Volumes are written as the tenths a player sees, and keys by action.
    const std::string text = Contents(file);
    // The nearest float to 0.3 is not exactly 0.3, so this also shows that the writer does not
    // print its stray digits. 88 is the character code of 'X', the key given to Dash.
    EXPECT_NE(text.find("Music=\"0.3\""), std::string::npos) << text;
    EXPECT_NE(text.find("Dash=\"88\""), std::string::npos) << text;
}

// A file from a version that kept fewer settings: what it holds is used, the
// rest stays as shipped.
TEST(PlayerSettingsFile, AValueTheFileDoesNotHoldKeepsItsDefault) {
    test::ScratchDir scratch;
    const fs::path file = scratch.Write(
        "settings.xml",
        "<PlayerSettings><Audio Music=\"0.2\"/><Keys Attack=\"65\"/></PlayerSettings>");
    // These differ from what PlayerSettings starts with, so the result shows that gaps are filled
    // from the defaults passed in. The effects volume is missing from an element that is there,
    // the width along with its whole element.
    PlayerSettings defaults;
    defaults.effectsVolume = 0.7f;
    defaults.windowWidth = 800;
    std::string problem;
    const PlayerSettings read = ReadPlayerSettingsFile(file, defaults, problem);
    EXPECT_EQ(problem, "");
    EXPECT_FLOAT_EQ(read.musicVolume, 0.2f);
    EXPECT_FLOAT_EQ(read.effectsVolume, 0.7f);
    EXPECT_EQ(read.windowWidth, 800);
    // 65 is the character code of 'A'.
    EXPECT_EQ(read.keys.KeyOf(PlayerAction::Attack), 'A');
    EXPECT_EQ(read.keys.KeyOf(PlayerAction::PickUp),
              DefaultKeyBindings().KeyOf(PlayerAction::PickUp));
}

// Each of these gives the defaults whole, with a problem naming the file and
// what is wrong; a half-read file could bind a key twice or lose a volume.
TEST(PlayerSettingsFile, ABrokenFileGivesTheDefaultsAndSaysWhy) {
    // Each text holds one fault, and why is a piece of the message it must cause. "nan" is worth
    // its own row because it can be read as a number and then fails every range comparison. Key 90
    // appears only once in its file: it clashes with a default binding, so keys are checked after
    // the file and the defaults are put together.
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"<PlayerSettings><Audio Music=\"0.5\"", "does not read"},
        {"<Settings/>", "no PlayerSettings element"},
        {"<PlayerSettings><Audio Music=\"1.5\"/></PlayerSettings>", "Audio Music is '1.5'"},
        {"<PlayerSettings><Audio Effects=\"loud\"/></PlayerSettings>", "Audio Effects is 'loud'"},
        {"<PlayerSettings><Audio Effects=\"nan\"/></PlayerSettings>", "Audio Effects is 'nan'"},
        {"<PlayerSettings><Window Width=\"0\"/></PlayerSettings>", "Window Width is '0'"},
        {"<PlayerSettings><Window FullScreen=\"yes\"/></PlayerSettings>", "Window FullScreen"},
        {"<PlayerSettings><Keys Fly=\"70\"/></PlayerSettings>", "no action 'Fly'"},
        {"<PlayerSettings><Keys Attack=\"0\"/></PlayerSettings>", "Keys Attack is '0'"},
        {"<PlayerSettings><Keys Attack=\"90\"/></PlayerSettings>", "two actions to one key"},
        {"<PlayerSettings><Options Assist=\"1\"/></PlayerSettings>", "Options Assist"},
    };
    PlayerSettings defaults;
    // Away from the initial value, so a reader that returned fresh settings instead of the given
    // defaults would be caught.
    defaults.musicVolume = 0.6f;
    for (const Case& c : cases) {
        test::ScratchDir scratch;
        const fs::path file = scratch.Write("settings.xml", c.text);
        std::string problem;
        EXPECT_EQ(ReadPlayerSettingsFile(file, defaults, problem), defaults) << c.text;
        EXPECT_NE(problem.find(file.string()), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.why), std::string::npos) << problem;
    }
}

TEST(PlayerSettingsFile, AMissingFileGivesTheDefaultsQuietlyAndAFolderIsNoFile) {
    test::ScratchDir scratch;
    std::string problem;
    EXPECT_EQ(ReadPlayerSettingsFile(scratch.Path() / "none.xml", ChosenSettings(), problem),
              ChosenSettings());
    EXPECT_EQ(problem, "");
    // The path exists but is a folder, which is not the same as missing, so it must be reported.
    fs::create_directories(scratch.Path() / "settings.xml");
    ReadPlayerSettingsFile(scratch.Path() / "settings.xml", PlayerSettings{}, problem);
    EXPECT_NE(problem.find("not a regular file"), std::string::npos) << problem;
}

TEST(ProgressFile, KeepsTheLevelAndTheStateItWasEnteredWith) {
    test::ScratchDir scratch;
    const fs::path file = scratch.Path() / "data" / kProgressFileName;
    // 42.5 has an exact binary form, so the written and read values can be compared for equality.
    const GameProgress progress{"NEWCRYSTALMAP4", 17, 42.5f, true};
    std::string error;
    ASSERT_TRUE(WriteProgressFile(file, progress, error)) << error;
    std::string problem;
    EXPECT_EQ(ReadProgressFile(file, problem), progress);
    EXPECT_EQ(problem, "");
    // No file means no progress yet: nothing is returned and problem stays empty, unlike for the
    // broken files in the next test.
    EXPECT_EQ(ReadProgressFile(scratch.Path() / "none.xml", problem), std::nullopt);
    EXPECT_EQ(problem, "");
}

TEST(ProgressFile, ProgressThatMakesNoGameIsNoProgress) {
    // In turn: a tag that never closes, a level that is a path and not a name, a player with no
    // health, health left out, and adrenaline below zero. A missing health is refused instead of
    // filled in, because progress has no defaults to fall back on.
    const char* const texts[] = {
        "<Progress Level=\"DUNGEONSTAGE\" Health=\"30\"",
        "<Progress Level=\"../../etc/x\" Health=\"30\" Adrenaline=\"0\"/>",
        "<Progress Level=\"DUNGEONSTAGE\" Health=\"0\" Adrenaline=\"0\"/>",
        "<Progress Level=\"DUNGEONSTAGE\" Adrenaline=\"0\"/>",
        "<Progress Level=\"DUNGEONSTAGE\" Health=\"30\" Adrenaline=\"-1\"/>",
    };
    for (const char* text : texts) {
        test::ScratchDir scratch;
        const fs::path file = scratch.Write("progress.xml", text);
        std::string problem;
        EXPECT_EQ(ReadProgressFile(file, problem), std::nullopt) << text;
        EXPECT_NE(problem.find(file.string()), std::string::npos) << text << ": " << problem;
    }
}

// Starting with a broken file warns once, naming it, and leaves it for the
// player to mend: only a change writes the file again.
TEST(PlayerFiles, ABrokenFileWarnsOnceAndIsLeftAsItIs) {
    test::ScratchDir scratch;
    const std::string broken = "<PlayerSettings><Audio Music=\"2\"/>";
    const fs::path file = scratch.Write("settings.xml", broken);
    const fs::path progressFile = scratch.Write("progress.xml", "<Progress/>");
    // One folder serves for both settings and progress, as the two files have different names.
    const PlayerFiles files(UserFolders{scratch.Path(), scratch.Path()});
    test::LogCapture log;
    EXPECT_EQ(files.LoadSettings(PlayerSettings{}), PlayerSettings{});
    // The callback accepts any level, so the refusal can only come from the file, which names
    // none.
    EXPECT_EQ(files.LoadProgress([](const std::string&) { return true; }), std::nullopt);
    const std::string text = log.Text();
    // One line per warning, so two lines mean one for each file.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    EXPECT_TRUE(log.Holds(file.string())) << text;
    EXPECT_TRUE(log.Holds(progressFile.string())) << text;
    // Loading must not replace the broken text with the defaults, or the player's own entries
    // would be lost.
    EXPECT_EQ(Contents(file), broken);

    // Saving a change does write over the broken file, and the result reads back whole.
    files.SaveSettings(ChosenSettings());
    std::string problem;
    EXPECT_EQ(ReadPlayerSettingsFile(file, PlayerSettings{}, problem), ChosenSettings());
}

TEST(PlayerFiles, RunsMeantToRepeatKeepNoFileAndUserDirHoldsBoth) {
    struct Case {
        const char* name;
        LaunchOptions options;
        bool keeps;
    };
    LaunchOptions headless;
    // Headless and fixed-step runs are given a user folder too, to show that they keep no files
    // even when one is named. The replay has none, so there it is the usual folders that must not
    // be used.
    headless.headless = true;
    headless.userDir = "/tmp/u";
    LaunchOptions replay;
    replay.playback = "walk.xml";
    LaunchOptions fixed;
    fixed.fixedStep = true;
    fixed.userDir = "/tmp/u";
    LaunchOptions player;
    player.userDir = "/tmp/u";
    const Case cases[] = {
        {"headless", headless, false},
        {"replay", replay, false},
        {"fixed step", fixed, false},
        {"--user-dir", player, true},
    };
    for (const Case& c : cases) {
        const UserFolders folders = UserFoldersFor(c.options);
        // With a user folder given, settings and progress both go directly into it, without a
        // subfolder.
        const auto expected = c.keeps ? std::optional(fs::path("/tmp/u")) : std::nullopt;
        EXPECT_EQ(folders.config, expected) << c.name;
        EXPECT_EQ(folders.data, expected) << c.name;
        const PlayerFiles files(folders);
        EXPECT_EQ(files.KeepsSettings(), c.keeps) << c.name;
        // Nothing to read or write: never a file, never a warning.
        test::LogCapture log;
        EXPECT_EQ(files.LoadSettings(ChosenSettings()), ChosenSettings()) << c.name;
        EXPECT_EQ(log.Text(), "") << c.name;
    }
}

TEST(UserDataFolder, FollowsXdgDataHomeAndElseHome) {
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home;
        std::optional<fs::path> expected;
    };
    const Case cases[] = {
        {"/tmp/data", "/home/ann", fs::path("/tmp/data/kelvane")},
        {nullptr, "/home/ann", fs::path("/home/ann/.local/share/kelvane")},
        {"relative/data", "/home/ann", fs::path("/home/ann/.local/share/kelvane")},
        {nullptr, nullptr, std::nullopt},
    };
    // Copies the value, because the pointer from getenv may no longer hold once the variable is
    // changed. An unset variable stays apart from an empty one, so it can be unset again
    // afterwards.
    const auto keep = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto set = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    // Taken before the loop changes anything, since later tests in the same process see the same
    // environment.
    const auto xdg = keep("XDG_DATA_HOME");
    const auto home = keep("HOME");
    for (const Case& c : cases) {
        set("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        set("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
        // EXPECT and not ASSERT, which would leave the test at the first mismatch, before the
        // variables are put back.
        EXPECT_EQ(platform::UserDataFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    set("XDG_DATA_HOME", xdg);
    set("HOME", home);
}

}  // namespace
}  // namespace kelvane
