#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Log.h"
#include "core/CommandLine.h"
#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/NewProject.h"
#include "editor/Editor.h"
#include "platform/CloseSignals.h"
#include "platform/ExecutablePath.h"
#include "platform/FileSystem.h"

using namespace kelvane;

namespace {

DataFolder ChooseDataFolder(const LaunchOptions& options) {
    if (options.root) {
        return {std::filesystem::absolute(*options.root), false};
    }
    return FindDataFolder(std::filesystem::current_path(), platform::ExecutablePath());
}

// Rather than failing at the first save, the editor does not start where it
// could not save, and says where to go instead.
void RefuseEditorUnlessSaving(const DataFolder& data) {
    if (EditorCanSaveIn(data)) {
        return;
    }
    const std::string why = data.installed ? "is the game's installed data" : "cannot be written";
    throw std::runtime_error("the data folder '" + data.path.string() + "' " + why +
                             ", so the editor could not save there. Copy it into a project of "
                             "your own with 'kelvane --new-project DIR', then edit it with "
                             "'kelvane --root DIR --editor'");
}

}  // namespace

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
    if (options.version) {
        std::cout << "kelvane " << KELVANE_VERSION << "\n";
        return EXIT_SUCCESS;
    }
    const DataFolder data = ChooseDataFolder(options);
    if (!options.root && !HoldsGameData(data.path)) {
        std::cerr << "kelvane: no game data: neither the working directory '" << data.path.string()
                  << "' nor the program's installed data folder holds Config/EngineConfig.xml; "
                     "start it in a folder that does, or name one with --root DIR\n";
        return EXIT_FAILURE;
    }
    if (options.newProject) {
        const std::string error = MakeProject(data.path, *options.newProject);
        if (!error.empty()) {
            std::cerr << "kelvane: " << error << "\n";
            return EXIT_FAILURE;
        }
        std::cout << "Made a project in '" << *options.newProject
                  << "'; edit it with 'kelvane --root " << *options.newProject << " --editor'.\n";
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
        if (options.editor.value_or(false) && !options.headless) {
            RefuseEditorUnlessSaving(data);  // before a window opens
        }
        platform::ChangeWorkingDirectory(data.path);
        EngineInstance() = std::make_unique<Engine>();
        Engine& engine = GetEngine();
        engine.Init(options);
        // The editor draws into the window; a headless run has none.
        if (engine.world.editorEnabled && !engine.IsHeadless()) {
            RefuseEditorUnlessSaving(data);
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
