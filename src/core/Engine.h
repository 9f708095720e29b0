#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/CommandLine.h"
#include "core/EditorFrontEnd.h"
#include "core/EngineMenuScreen.h"
#include "core/EngineSceneView.h"
#include "core/FrameTimer.h"
#include "core/PlayerFiles.h"
#include "core/StartupTimings.h"
#include "core/Window.h"
#include "graphics/EditorCamera.h"
#include "graphics/GameCamera.h"
#include "graphics/Renderer.h"
#include "input/ActionContext.h"
#include "input/ActionRegistry.h"
#include "input/GameInput.h"
#include "input/PlaybackManager.h"
#include "input/RegisterActions.h"
#include "scene/SceneManager.h"
#include "scene/UIPresetManager.h"
#include "world/World.h"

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
    Engine() = default;
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Reads the configuration, opens the window (unless headless) and wires
    // every manager, component type, system and event handler together.
    void Init(const LaunchOptions& options = {});

    // Runs frames until the window is asked to close or the frame limit of
    // the command line is reached, then shuts down.
    void Run();

    // Run in the pieces a caller that owns the loop (a browser's frame
    // callback) calls in turn: BeginRun once, RunFrame until it answers
    // false, then EndRun. A failure shuts down as Run does and is rethrown.
    void BeginRun();
    bool RunFrame();
    void EndRun();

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

    // Where this run keeps the player's own files; none for runs meant to
    // repeat.
    const UserFolders& PlayerFolders() const { return playerFiles_.Folders(); }
    // The settings as their owners (sound, window, keys, options) hold them now.
    PlayerSettings LiveSettings() const;
    // Keeps the live settings for the next run, where this run keeps them.
    void SaveSettings();

    // Hands the editor in; from the next frame on it runs in the frame's
    // editor points and is shut down with the engine.
    void AttachEditor(std::unique_ptr<EditorFrontEnd> editor) { editor_ = std::move(editor); }
    bool HasEditor() const { return editor_ != nullptr; }

    World world;
    std::string startSceneName;
    bool stepOnce = false;
    bool vsync = false;
    // Frames per second a windowed run draws at most; 0 for no limit.
    int frameCap = 0;
    std::shared_ptr<Window> window;
    Renderer renderer;
    EditorCamera editorCamera;
    GameCamera gameCamera;
    // How a scene change reaches the renderer, the window and the cameras.
    EngineSceneView sceneView{*this};
    UIPresetManager uiPresets{world};
    SceneManager sceneManager{world, uiPresets, sceneView};
    // The overlays and the window's full screen, as the menus change them.
    EngineMenuScreen menuScreen{*this};
    // What the input actions and the scripts act on; menus change scenes,
    // open overlays and end the game through it.
    ActionContext actionContext{world,
                                [this](const std::string& name) { sceneManager.ChangeScene(name); },
                                [this] { window->RequestClose(); },
                                &menuScreen,
                                &gameInput,
                                [this] { sceneManager.ContinueGame(); }};
    // Every input action's handler, by name; fixed for the whole run.
    const ActionRegistry actions = BuildActionRegistry(actionContext);
    GameInput gameInput{actions};
    // Records the triggered actions or replays a recording of them.
    PlaybackManager playback{actions};

private:
    void OpenWindow(bool fullScreen);
    PlayerSettings LoadPlayerSettings(const struct EngineConfig& config) const;
    void ApplyPlayerSettings(const PlayerSettings& settings);
    void SaveResizedWindow();
    void LoadProgress();
    void InitRenderer();
    double Now();
    void RunFixedSteps();
    void StartPlayback();
    void FinishRun();
    void WriteRunFilesAfterFailure();
    bool FrameLimitReached() const;
    void WaitForFrameSlot(double frameStart) const;
    bool IsLastFrame() const;

    LaunchOptions options_;
    PlayerFiles playerFiles_;
    // What the run started with, to tell whether the player resized the window.
    PlayerSettings startSettings_;
    std::unique_ptr<EditorFrontEnd> editor_;
    FrameTimer frameTimer_;
    StartupTimings startup_;
    std::int64_t framesRun_ = 0;
    double fixedStepTime_ = 0.0;
    bool shutDown_ = false;
    bool screenshotFailed_ = false;
    // The sound device is opened for windowed runs only.
    bool audioStarted_ = false;
};

// The process-wide owner of the engine. The program entry creates the engine
// into it and destroys it before returning.
std::unique_ptr<Engine>& EngineInstance();
Engine& GetEngine();

}  // namespace kelvane
