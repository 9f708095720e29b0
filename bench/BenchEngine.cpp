/*
 * Starts and stops the engine that the benchmarks share, inside a temporary folder made for this
 * process. The first call of either public function builds the static ScratchEngine, and later
 * calls get the same one.
 */
#include "BenchEngine.h"

#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "events/EventBus.h"
#include "platform/FileSystem.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

class ScratchEngine {
public:
    ScratchEngine()
        : root_(fs::temp_directory_path() / ("kelvane-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(root_ / "Config");
        fs::create_directories(root_ / "Game");
        fs::create_directories(root_ / "Scenes");
        // Each stream is a temporary, closed at the end of its statement, so the files are
        // complete before Init runs.
        std::ofstream(root_ / "Config" / "EngineConfig.xml")
            << R"(<EngineConfig><Window Name="Bench" Width="640" Height="360"/>)"
            << R"(<EditorState Bool="false"/><VSYNC Bool="false"/><Fullscreen Bool="false"/>)"
            << "</EngineConfig>";
        std::ofstream(root_ / "Game" / "GameScript.xml")
            << R"(<GameScript><CurrentScene Name="Bench"/><ScriptCount Value="0"/>)"
            << "<Scripts/></GameScript>";
        platform::ChangeWorkingDirectory(root_);
        ResetAllEventTables();
        EngineInstance() = std::make_unique<Engine>();
        LaunchOptions options;
        options.headless = true;
        options.frames = 0;
        GetEngine().Init(options);
    }

    ~ScratchEngine() {
        // The engine goes first, while its folder still exists.
        EngineInstance().reset();
        fs::remove_all(root_);
    }

    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

ScratchEngine& Scratch() {
    static ScratchEngine scratch;
    return scratch;
}

}  // namespace

Engine& BenchEngine() {
    // Called only to have the engine built before GetEngine is asked for it.
    Scratch();
    return GetEngine();
}

const std::filesystem::path& BenchRoot() {
    return Scratch().Root();
}

}  // namespace kelvane
