#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/Log.h"
#include "core/CommandLine.h"
#include "core/Engine.h"
#include "editor/Editor.h"
#include "platform/CloseSignals.h"
#include "platform/FileSystem.h"

using namespace kelvane;

int main(int argc, char** argv) {
    CommandLineResult commandLine = ParseCommandLine({argv + 1, argv + argc});
    if (commandLine.error.empty() && commandLine.options.root &&
        !platform::IsDirectory(*commandLine.options.root)) {
        commandLine.error = "--root names no folder: '" + *commandLine.options.root + "'";
    }
    if (!commandLine.error.empty()) {
        std::cerr << "kelvane: " << commandLine.error << "\n\n" << Usage();
        return kUsageExitStatus;
    }
    LaunchOptions options = commandLine.options;
    if (options.help) {
        std::cout << Usage();
        return EXIT_SUCCESS;
    }

    InitLogging();
    platform::CatchCloseSignals();
    int status = EXIT_SUCCESS;
    try {
        // Files named on the command line are where the user stands, not
        // under the data root.
        for (auto* file : {&options.screenshot, &options.dumpScene, &options.record,
                           &options.playback, &options.userDir}) {
            if (*file) {
                *file = std::filesystem::absolute(**file).string();
            }
        }
        if (options.root) {
            platform::ChangeWorkingDirectory(*options.root);
        }
        EngineInstance() = std::make_unique<Engine>();
        Engine& engine = GetEngine();
        engine.Init(options);
        // The editor draws into the window; a headless run has none.
        if (engine.world.editorEnabled && !engine.IsHeadless()) {
            engine.AttachEditor(std::make_unique<Editor>(engine, engine.PlayerFolders().config));
        }
        engine.Run();
    } catch (const std::exception& error) {
        // A broken data file or a missing window is a fail-stop, but one that
        // says what went wrong.
        Log()->error("{}", error.what());
        status = EXIT_FAILURE;
    }
    // The engine goes while its window system and logger still exist.
    EngineInstance().reset();
    return status;
}
