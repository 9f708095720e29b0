#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

// What the command line asks of a run. With no option the program reads its
// configuration in the working directory and runs as configured.
struct LaunchOptions {
    std::optional<std::string> root;
    std::optional<bool> editor;  // --editor / --game override the configured mode
    std::optional<std::string> scene;
    std::optional<std::int64_t> frames;
    std::optional<std::string> screenshot;
    bool fixedStep = false;
    std::optional<std::uint32_t> seed;
    bool headless = false;
    std::optional<std::string> dumpScene;
    std::optional<std::string> record;
    std::optional<std::string> playback;
    // Where the player's settings and progress are kept instead of the
    // desktop's folders.
    std::optional<std::string> userDir;
    std::optional<std::string> newProject;  // copy the data there and quit
    bool help = false;
    bool version = false;
};

struct CommandLineResult {
    LaunchOptions options;
    std::string error;  // empty when the command line was understood
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);

std::string Usage();

// Exit status for a command line that was not understood.
inline constexpr int kUsageExitStatus = 2;

}  // namespace kelvane
