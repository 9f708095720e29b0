#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Random.h"
#include "core/CommandLine.h"
#include "core/FrameClock.h"
#include "core/GameFlowState.h"
#include "core/Window.h"
#include "ecs/EcsCore.h"
#include "graphics/EditorCamera.h"
#include "graphics/GameCamera.h"
#include "graphics/Renderer.h"
#include "input/ActionRegistry.h"
#include "input/GameInput.h"
#include "input/PlaybackManager.h"
#include "input/RegisterActions.h"
#include "scene/SceneManager.h"
#include "scene/UIPresetManager.h"
#include "world/CollisionPartition.h"
#include "world/GameMap.h"
#include "world/TileGrid.h"

namespace kelvane {

// A failure that keeps the program from starting: no window, no context.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Owns everything else for the whole run. Systems, scripts and editor windows
// reach shared services through the one engine instance (GetEngine()).
class Engine {
public:
    // Scene index meaning "no listed scene is open".
    static constexpr std::uint64_t kNoSceneIndex = 100;

    Engine() = default;
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Reads the configuration, opens the window (unless headless) and wires
    // every manager, component type, system and event handler together.
    void Init(const LaunchOptions& options = {});

    // Runs frames until the window is asked to close or the frame limit of
    // the command line is reached, then shuts down.
    void Run();

    // What Run does before its first frame, taking `now` (seconds) as the end
    // of the frame before the first one.
    void Start(double now);

    // One pass of the main loop for a frame that starts at `now` (seconds).
    void Frame(double now);

    // Frees graphics objects and closes the window while the context lives.
    // Safe to call more than once.
    void Shutdown();

    // Writes every live entity, in id order, as a scene named after the
    // current one. False (after logging why) when the file cannot be written.
    bool DumpScene(const std::string& path);

    bool IsHeadless() const { return options_.headless; }
    // Gameplay systems run only while playing and not paused.
    bool IsSimulating() const { return playing && !paused; }

    std::string startSceneName;
    bool editorEnabled = false;
    bool playing = true;
    bool paused = false;
    bool stepOnce = false;
    bool vsync = false;
    std::uint64_t selectedGameEntity = 0;
    std::uint64_t selectedUIEntity = 0;
    std::uint64_t currentSceneIndex = kNoSceneIndex;
    std::uint64_t currentGameScriptIndex = 0;
    std::vector<Entity> gameEntities;
    std::vector<Entity> uiEntities;
    std::map<Entity, int> entityTypes;
    std::vector<std::string> sceneNames;
    std::shared_ptr<Window> window;
    EcsCore ecs;
    SceneManager sceneManager;
    UIPresetManager uiPresets;
    FrameClock clock;
    GameMap gameMap;
    TileGrid tileGrid;
    EditorCamera editorCamera;
    GameCamera gameCamera;
    glm::ivec2 lastCursorPosition{0, 0};
    Renderer renderer;
    GameFlowState gameFlow;
    Random random;
    // Every input action's handler, by name; fixed for the whole run.
    const ActionRegistry actions = BuildActionRegistry();
    GameInput gameInput{actions};
    // Records the triggered actions or replays a recording of them.
    PlaybackManager playback{actions};
    // The collision broad phase; the grid map gives it bounds and the level's
    // static bodies when a map is loaded.
    CollisionPartition collisionPartition;

private:
    void OpenWindow(const struct EngineConfig& config);
    void InitGraphicsState();
    void InitRenderer();
    void RunFixedSteps();
    void StartPlayback();
    void FinishRun();
    bool FrameLimitReached() const;
    bool IsLastFrame() const;

    LaunchOptions options_;
    FrameTimer frameTimer_;
    std::int64_t framesRun_ = 0;
    bool shutDown_ = false;
    // The sound device is opened for windowed runs only.
    bool audioStarted_ = false;
};

// The process-wide owner of the engine. The program entry creates the engine
// into it and destroys it before returning.
std::unique_ptr<Engine>& EngineInstance();
Engine& GetEngine();

}  // namespace kelvane
