/*
 * Parses the whole command line before any work starts, then hands each source to the callback in
 * the order given, together with the one output root.
 */
#include "ToolMain.h"

#include <cstdio>
#include <exception>

namespace kelvane::content {

int RunTool(int argc, char** argv, const std::string& usage,
            const std::function<void(const std::filesystem::path& source,
                                     const std::filesystem::path& root)>& generate) {
    std::filesystem::path root = ".";
    std::vector<std::filesystem::path> sources;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%s", usage.c_str());
            return 0;
        }
        // A --root given last has no value to take, so it fails this test and is reported by the
        // next branch as an unknown option.
        if (arg == "--root" && i + 1 < argc) {
            root = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "unknown option %s\n%s", arg.c_str(), usage.c_str());
            return 2;
        } else {
            sources.emplace_back(arg);
        }
    }
    if (sources.empty()) {
        std::fprintf(stderr, "%s", usage.c_str());
        return 2;
    }
    try {
        // The first exception ends the loop, so the sources after it are not attempted.
        for (const auto& source : sources) generate(source, root);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace kelvane::content
