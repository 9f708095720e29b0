/*
 * Checks ParseCommandLine by handing it argument lists and reading back its result, which pairs an
 * error text with the options it read. An empty error means the list was accepted, so the tests
 * look at that text to tell success from refusal. An editor mode or frame count that was not given
 * stays unset, and Usage is searched for the options by name.
 */
#include <gtest/gtest.h>

#include "core/CommandLine.h"

namespace kelvane {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    const auto result =
        ParseCommandLine({"--root", "data", "--editor", "--frames", "30", "--screenshot", "a.png",
                          "--fixed-step", "--seed", "42", "--record", "walk-1.xml"});
    ASSERT_EQ(result.error, "");
    const LaunchOptions& options = result.options;
    EXPECT_EQ(options.root, "data");
    EXPECT_EQ(options.editor, true);
    EXPECT_EQ(options.frames, 30);
    EXPECT_EQ(options.screenshot, "a.png");
    EXPECT_TRUE(options.fixedStep);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.record, "walk-1.xml");
    EXPECT_EQ(ParseCommandLine({"--user-dir", "me"}).options.userDir, "me");
}

TEST(CommandLineTest, NoOptionLeavesTheConfigurationInCharge) {
    const auto result = ParseCommandLine({});
    EXPECT_EQ(result.error, "");
    EXPECT_FALSE(result.options.editor.has_value());
    EXPECT_FALSE(result.options.frames.has_value());
}

TEST(CommandLineTest, RejectsWhatItDoesNotUnderstand) {
    // 4294967296 is 2 to the power 32, one more than 32 unsigned bits can hold, so the seed has to
    // be refused and not wrapped to 0. Some rows use options that are known but refused for their
    // combination, such as --record with --playback.
    const std::vector<std::vector<std::string>> rejected = {
        {"--fly"},
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "ten"},
        {"--seed", "4294967296"},
        {"--headless"},
        {"--headless", "--frames", "1", "--screenshot", "a.png"},
        {"--record", "a.xml", "--playback", "b.xml"},
        // The file's name becomes the recording's root element.
        {"--record", "walk.txt"},
        {"--playback", "1walk.xml"},
        {"--record", "my walk.xml"},
        {"--seed", "abc"},
        {"--seed", "-1"},
        {"--root", ""},
        {"--user-dir", ""},
        {"--new-project", ""},
        // A scene name becomes a file name under Scenes/.
        {"--scene", "../Config/EngineConfig"},
        {"--scene", "/etc/passwd"},
        {"--scene", "Levels/Forest"},
    };
    for (const auto& arguments : rejected) {
        // The label is the row's first argument, so rows that begin with the same option print the
        // same label.
        EXPECT_NE(ParseCommandLine(arguments).error, "") << arguments.front();
    }
}

TEST(CommandLineTest, LastModeOptionWins) {
    EXPECT_EQ(ParseCommandLine({"--editor", "--game"}).options.editor, false);
}

TEST(CommandLineTest, UsageListsEveryOption) {
    for (const char* option :
         {"--root", "--editor", "--game", "--frames", "--screenshot", "--fixed-step", "--seed",
          "--headless", "--record", "--playback", "--user-dir", "--help"}) {
        EXPECT_NE(Usage().find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace kelvane
