/*
 * Turns the program's arguments into launch options, or into the first error met. One pass reads
 * the options from left to right, taking a value from the argument after its option. Checks on
 * combinations, names and folders follow once the pass is over, so they hold whatever order the
 * options came in. Each check runs only while the error is still empty, which keeps the first
 * message. A caller must look at the error before using the options, since they may be only partly
 * filled.
 */
#include "core/CommandLine.h"

#include <charconv>
#include <filesystem>

#include "format/PlainName.h"

namespace kelvane {
namespace {

// Accepts the text only when all of it is one number that fits the type. For "12x" the parse stops
// at the x, short of the end, and gives nothing; so do an empty text, a leading space or plus
// sign, and a value too large for the type.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A recording's root element takes the file's name, so the name must be one
// an XML element can have.
bool IsRecordingFileName(const std::string& path) {
    // For "runs/take1.xml" the extension is ".xml" and the stem "take1"; the folders before it are
    // not checked. The comparison is exact, so ".XML" is refused.
    const std::filesystem::path file(path);
    return file.extension() == ".xml" && IsPlainName(file.stem().string());
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineResult result;
    LaunchOptions& options = result.options;
    std::string& error = result.error;
    for (std::size_t i = 0; i < arguments.size() && error.empty(); ++i) {
        const std::string& argument = arguments[i];
        // Moves i on to the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like, even when it starts with dashes. With none
        // left it sets the error, which also ends the loop.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 == arguments.size()) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (argument == "--editor") {
            options.editor = true;
        } else if (argument == "--game") {
            // The same field as --editor sets, so the later of the two wins; with neither it stays
            // unset and the configured mode holds.
            options.editor = false;
        } else if (argument == "--fixed-step") {
            options.fixedStep = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--new-project") {
            options.newProject = value();
        } else if (argument == "--root") {
            options.root = value();
        } else if (argument == "--scene") {
            options.scene = value();
        } else if (argument == "--dump-scene") {
            options.dumpScene = value();
        } else if (argument == "--record") {
            options.record = value();
        } else if (argument == "--playback") {
            options.playback = value();
        } else if (argument == "--user-dir") {
            options.userDir = value();
        } else if (argument == "--screenshot") {
            options.screenshot = value();
        } else if (argument == "--frames") {
            // An empty result means that value() has already set the error, which must not be
            // overwritten here.
            if (const auto text = value()) {
                options.frames = ParseNumber<std::int64_t>(*text);
                // The signed type lets "-5" parse, so negative counts need their own test. The
                // seed below is unsigned, and a minus sign already fails in the parse.
                if (!options.frames || *options.frames < 0) {
                    error = "--frames needs a whole number of 0 or more";
                }
            }
        } else if (argument == "--seed") {
            if (const auto text = value()) {
                options.seed = ParseNumber<std::uint32_t>(*text);
                if (!options.seed) {
                    error = "--seed needs a whole number from 0 to 4294967295";
                }
            }
        } else {
            error = "unknown option '" + argument + "'";
        }
    }
    // Tests whether a count was given, not its size, so --headless with --frames 0 passes.
    if (error.empty() && options.headless && !options.frames) {
        error = "--headless needs --frames, since there is no window to close";
    }
    if (error.empty() && options.headless && options.screenshot) {
        error = "--screenshot needs a window, so it does not go with --headless";
    }
    if (error.empty() && options.record && options.playback) {
        error = "--record and --playback do not go together";
    }
    // The scene name becomes "Scenes/<name>.xml"; a path would reach outside.
    if (error.empty() && options.scene && !IsPlainName(*options.scene)) {
        error = "--scene needs a scene name (letters, digits, '_' and '-'), not '" +
                *options.scene + "'";
    }
    if (error.empty() && options.root && options.root->empty()) {
        error = "--root needs a folder";
    }
    if (error.empty() && options.userDir && options.userDir->empty()) {
        error = "--user-dir needs a folder";
    }
    if (error.empty() && options.newProject && options.newProject->empty()) {
        error = "--new-project needs a folder";
    }
    // At most one of the two is set by now, since both together have already put a message in the
    // error. The loop goes over pointers to the optionals: one star reaches the optional, two the
    // file name.
    for (const auto* recording : {&options.record, &options.playback}) {
        if (error.empty() && *recording && !IsRecordingFileName(**recording)) {
            error =
                "a recording is an .xml file whose name is a plain name (letters, digits, "
                "'_' and '-'): '" +
                **recording + "'";
        }
    }
    return result;
}

std::string Usage() {
    return "Usage: kelvane [options]\n"
           "Runs Kelvane as Config/EngineConfig.xml says, from the working directory\n"
           "when it holds that file, else from the data installed with the program.\n"
           "\n"
           "Options:\n"
           "  --root DIR         run in DIR instead of the working directory\n"
           "  --editor           start the editor, whatever the configuration says\n"
           "  --game             start the game, whatever the configuration says\n"
           "  --scene NAME       start with the scene NAME instead of the game script's\n"
           "  --frames N         quit after N frames (0: load the start scene and quit)\n"
           "  --screenshot FILE  write the last frame to FILE as PNG\n"
           "  --fixed-step       advance exactly one fixed step every frame\n"
           "  --seed N           seed the random source with N\n"
           "  --headless         no window, no graphics: the simulation only\n"
           "  --dump-scene FILE  on exit, write the live world to FILE as a scene\n"
           "  --record FILE      record the input from the first frame; write FILE on exit\n"
           "  --playback FILE    replay the input recording FILE from the first frame\n"
           "  --user-dir DIR     keep the player's settings and progress in DIR\n"
           "  --new-project DIR  copy the game's data into DIR (new or empty) to edit there\n"
           "  --version          print the version\n"
           "  --help             show this text\n";
}

}  // namespace kelvane
