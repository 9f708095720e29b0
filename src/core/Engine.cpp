#include "core/Engine.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "audio/OpenBackend.h"
#include "audio/SoundConfig.h"
#include "base/Log.h"
#include "core/CameraControl.h"
#include "core/EngineConfig.h"
#include "core/EventWiring.h"
#include "core/Profiler.h"
#include "core/RenderSettings.h"
#include "core/WindowKeySource.h"
#include "ecs/RegisterComponents.h"
#include "events/EventBus.h"
#include "format/EntityWriter.h"
#include "format/PlainName.h"
#include "graphics/GlDevice.h"
#include "graphics/NullDevice.h"
#include "graphics/Screenshot.h"
#include "input/GamepadKeySource.h"
#include "platform/Clock.h"
#include "platform/CloseSignals.h"
#include "platform/FileSystem.h"
#include "platform/UserDirs.h"
#include "platform/WindowSystem.h"
#include "scripts/RegisterScripts.h"
#include "serialization/TextSerializer.h"
#include "systems/RegisterSystems.h"
#include "systems/combat/CombatSystem.h"
#include "systems/enemies/AISystem.h"
#include "systems/enemies/EnemyCombatSystem.h"
#include "systems/level/ScriptSystem.h"
#include "systems/motion/CollisionSystem.h"
#include "systems/motion/MovementSystem.h"
#include "systems/motion/ParentChildSystem.h"
#include "systems/motion/PhysicsSystem.h"
#include "systems/presentation/AnimationSystem.h"
#include "systems/presentation/AudioSystem.h"
#include "systems/presentation/ParticleSystem.h"
#include "systems/presentation/RenderSystem.h"
#include "world/EntityFactory.h"

namespace kelvane {
namespace {

// The editor keeps this many frames of section timings for its profiler; the
// game shows no profiler and keeps only the frame being measured.
constexpr std::size_t kEditorProfileFrames = 120;
constexpr std::size_t kGameProfileFrames = 1;

// How long a minimised window sleeps between polls, instead of spinning.
constexpr double kMinimisedWaitSeconds = 0.02;

template <typename Work>
void TimeSection(const char* label, Work&& work) {
    ScopedSectionTimer timer(label);
    work();
}

InputContext InputContextOf(Engine& engine) {
    return InputContext{engine.world.currentGameScriptIndex, engine.uiPresets.CurrentPreset(),
                        engine.world.playing, &engine.world.gameFlow};
}

// What the scripts need from the scene manager and the camera above them.
ScriptContext MakeScriptContext(Engine& engine) {
    SceneManager& scenes = engine.sceneManager;
    return ScriptContext{engine.world, [&scenes] { return scenes.previousScene; },
                         [&scenes] { return scenes.sceneBeforePrevious; },
                         [&engine, &scenes]() -> std::uint64_t {
                             const auto kind =
                                 scenes.cutsceneIndices.find(engine.world.currentScene);
                             return kind != scenes.cutsceneIndices.end() ? kind->second : 0;
                         },
                         &engine.gameInput};
}

}  // namespace

Engine::~Engine() {
    Shutdown();
}

void Engine::Init(const LaunchOptions& options) {
    options_ = options;
    playerFiles_ = PlayerFiles(UserFoldersFor(options));
    const EngineConfig config = LoadEngineConfig();
    // Decoding the textures is most of start-up's work; it runs on other
    // threads while this one opens the window, builds the shaders and starts
    // audio, and only the uploads wait for it below. A run by the user keeps
    // the decoded images for the next start; runs meant to repeat (replays,
    // fixed steps, headless runs) touch no per-user file.
    const bool userFiles = !IsHeadless() && !options.playback && !options.fixedStep;
    const auto cacheFolder = userFiles ? platform::UserCacheFolder() : std::nullopt;
    const auto textureDecode = Renderer::StartTextureDecode(
        "Assets",
        cacheFolder ? std::optional(DecodedImageCache(*cacheFolder / "textures")) : std::nullopt);
    startup_.Finish("configuration");
    world.editorEnabled = options.editor.value_or(config.editor);
    startSettings_ = LoadPlayerSettings(config);
    vsync = startSettings_.vsync;
    frameCap = config.frameCap;
    world.random.Seed(options.seed.value_or(1));

    // The player's window is the game's; the editor keeps the configured one.
    const bool playerWindow = !world.editorEnabled;
    window = std::make_shared<Window>(playerWindow ? startSettings_.windowWidth : config.width,
                                      playerWindow ? startSettings_.windowHeight : config.height,
                                      config.title);
    if (!IsHeadless()) {
        OpenWindow(playerWindow ? startSettings_.fullScreen : config.fullscreen);
    }
    startup_.Finish("window");

    sceneManager.ReadGameScript();
    world.ecs.Init();
    startup_.Finish("game script");
    InitRenderer();
    startup_.Add("shaders", renderer.InitTimes().shaders);
    startup_.Finish("frame buffers");
    startSceneName = options.scene.value_or(sceneManager.startScene);
    RegisterAllComponents(world.ecs);
    RegisterAllSystems(world, renderer);
    RegisterAllScripts(*world.ecs.GetSystem<ScriptSystem>(), MakeScriptContext(*this),
                       actionContext);
    startup_.Finish("systems and scripts");
    if (!IsHeadless()) {
        world.ecs.GetSystem<AudioSystem>()->Start(OpenAudioBackend());
        audioStarted_ = true;
    }
    ApplyPlayerSettings(startSettings_);
    startup_.Finish("audio");
    if (textureDecode) {
        renderer.AddTextures(*textureDecode);
    }
    startup_.Finish("textures");
    ResetEditorCamera(*this);
    world.shakeCamera = [this](float x, float y) { ShakeCamera(*this, x, y); };
    CreateCameraEntity(world);
    sceneView.CameraEntityMade();
    SubscribeEventHandlers(world.ecs);
    world.ecs.GetSystem<AnimationSystem>()->LoadAnimationFiles();
    startup_.Finish("animations");
    world.tileGrid.ConfigureGrid(11, 11, {0.0f, 0.0f}, 32.0f, 32.0f);

    StartPlayback();
    LoadProgress();

    Profile().SetCapacityInFrames(world.editorEnabled ? kEditorProfileFrames : kGameProfileFrames);
    if (!world.editorEnabled) {
        window->HideCursor();
    }
}

// The shipped configuration is what a player has not changed.
PlayerSettings Engine::LoadPlayerSettings(const EngineConfig& config) const {
    PlayerSettings defaults;
    defaults.windowWidth = config.width;
    defaults.windowHeight = config.height;
    defaults.fullScreen = config.fullscreen;
    defaults.vsync = config.vsync;
    if (!playerFiles_.KeepsSettings()) {
        return defaults;
    }
    const SoundConfig sound = LoadSoundConfig();
    defaults.musicVolume = sound.bgmVolume;
    defaults.effectsVolume = sound.sfxVolume;
    return playerFiles_.LoadSettings(defaults);
}

// Runs that keep no settings play with the shipped ones, which the sound
// system, the game input and the world start with.
void Engine::ApplyPlayerSettings(const PlayerSettings& settings) {
    if (!playerFiles_.KeepsSettings()) {
        return;
    }
    AudioSystem& audio = *world.ecs.GetSystem<AudioSystem>();
    audio.SetBgmVolume(settings.musicVolume);
    audio.SetSfxVolume(settings.effectsVolume);
    gameInput.keyBindings = settings.keys;
    world.options = settings.options;
}

PlayerSettings Engine::LiveSettings() const {
    PlayerSettings settings;
    const AudioSystem& audio = *world.ecs.GetSystem<AudioSystem>();
    settings.musicVolume = std::clamp(audio.BgmVolume(), 0.0f, 1.0f);
    settings.effectsVolume = std::clamp(audio.SfxVolume(), 0.0f, 1.0f);
    settings.windowWidth = startSettings_.windowWidth;
    settings.windowHeight = startSettings_.windowHeight;
    settings.fullScreen = startSettings_.fullScreen;
    if (!world.editorEnabled) {
        settings.windowWidth = window->WindowedWidth();
        settings.windowHeight = window->WindowedHeight();
        settings.fullScreen = window->IsFullScreen();
    }
    settings.vsync = vsync;
    settings.keys = gameInput.keyBindings;
    settings.options = world.options;
    return settings;
}

void Engine::SaveSettings() {
    playerFiles_.SaveSettings(LiveSettings());
}

// A window the player resized is kept at its new size; one left as it was
// writes nothing, so that no file is made without a change.
void Engine::SaveResizedWindow() {
    if (!playerFiles_.KeepsSettings() || IsHeadless() || world.editorEnabled) {
        return;
    }
    if (window->WindowedWidth() != startSettings_.windowWidth ||
        window->WindowedHeight() != startSettings_.windowHeight) {
        SaveSettings();
    }
}

// The game keeps how far the player got; the editor's runs are the designer's.
void Engine::LoadProgress() {
    if (!playerFiles_.KeepsProgress() || world.editorEnabled) {
        return;
    }
    world.progress = playerFiles_.LoadProgress(
        [this](const std::string& scene) { return sceneManager.RecordsProgress(scene); });
    sceneManager.onProgress = [this](const GameProgress& progress) {
        playerFiles_.SaveProgress(progress);
    };
}

void Engine::OpenWindow(bool fullScreen) {
    if (!window->InitLibrary()) {
        throw StartupError("The window system could not be started");
    }
    if (!window->Create()) {
        throw StartupError("The window could not be created");
    }
    gameInput.padBindings = LoadGamepadBindings("Config/GamepadBindings.xml");
    gameInput.SetKeySource(std::make_unique<GamepadKeySource>(
        std::make_unique<WindowKeySource>(*window), std::make_unique<DeviceGamepadSource>(),
        gameInput.padBindings));
    window->SetFullScreen(fullScreen);
    window->ApplyViewport();
}

void Engine::InitRenderer() {
    // A headless run has no context: the renderer keeps its tables and
    // batches but sends nothing to a driver.
    std::unique_ptr<GpuDevice> device;
    if (IsHeadless()) {
        device = std::make_unique<NullDevice>();
    } else {
        GlDevice::LoadDriver();
        device = std::make_unique<GlDevice>();
    }
    RendererSettings settings;
    // Init loads every texture, for the editor as for the game, so that the
    // editor's viewport shows the sprites.
    settings.preloadTextures = false;
    settings.frameBufferSize =
        FrameBufferSizeFor(window->IsFullScreen(), window->CurrentWidth(), window->CurrentHeight());
    // The game shows what it draws and nothing else: a blank screen is no
    // way to learn that its files are broken. The editor says so in its log
    // and goes on, so that they can be mended from it.
    if (!world.editorEnabled && !IsHeadless() && !platform::IsDirectory("Assets")) {
        throw StartupError("There is no Assets folder in " +
                           std::filesystem::current_path().string() +
                           ": the game has no sprites, sounds or fonts to show");
    }
    renderer.Init(std::move(device), settings);
    std::string failures;
    for (const std::string& failure : renderer.ProgramFailures()) {
        failures += (failures.empty() ? "" : "\n") + failure;
    }
    if (failures.empty()) {
        return;
    }
    if (!world.editorEnabled) {
        throw StartupError(failures);
    }
    Log()->error("{}", failures);
}

void Engine::Run() {
    BeginRun();
    while (RunFrame()) {
    }
    EndRun();
}

double Engine::Now() {
    // A fixed-step run feeds exactly one step of time to every frame, so
    // that it replays the same whatever the machine's speed.
    return options_.fixedStep ? (fixedStepTime_ += world.clock.fixedDeltaTime)
                              : platform::WallSeconds();
}

void Engine::BeginRun() {
    try {
        Start(Now());
    } catch (const std::exception&) {
        WriteRunFilesAfterFailure();
        Shutdown();
        throw;
    }
}

bool Engine::RunFrame() {
    if (window->IsCloseRequested() || FrameLimitReached()) {
        return false;
    }
    try {
        const double frameStart = platform::WallSeconds();
        Frame(Now());
        ++framesRun_;
        WaitForFrameSlot(frameStart);
    } catch (const std::exception&) {
        // The recording and the dump are what lets the failure be replayed.
        WriteRunFilesAfterFailure();
        Shutdown();
        throw;
    }
    return true;
}

void Engine::EndRun() {
    SaveResizedWindow();
    FinishRun();
    Shutdown();
}

void Engine::WriteRunFilesAfterFailure() {
    try {
        FinishRun();
    } catch (const std::exception& error) {
        Log()->error("{}", error.what());
    }
}

// Frames per second of an editor left alone; the viewport's particles and the
// profiler's graphs still move, at a fifth of the usual rate. Under a software
// renderer each editor frame costs several milliseconds of a core.
constexpr double kIdleEditorFrameRate = 12.0;

// Vsync already holds frames to the display's rate where it works; where it
// does not, this sleep keeps the loop from drawing frames nobody sees. Runs
// without a window and fixed-step runs (replays, tests) go as fast as they can:
// their results never depend on wall time.
void Engine::WaitForFrameSlot(double frameStart) const {
    if (frameCap <= 0 || IsHeadless() || options_.fixedStep) {
        return;
    }
    const double left = frameStart + 1.0 / frameCap - platform::WallSeconds();
    if (left > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
    // An editor that is not playing changes only when the user acts: it waits
    // for input up to its idle rate, and any event wakes it for the next frame
    // at once, so the panels answer as fast as before.
    if (editor_ && !world.playing) {
        const double idle = frameStart + 1.0 / kIdleEditorFrameRate - platform::WallSeconds();
        if (idle > 0.0) {
            window->WaitEvents(idle);
        }
    }
}

void Engine::StartPlayback() {
    if (options_.record) {
        playback.SetPlaybackEnabled(true);
    } else if (options_.playback) {
        playback.SetPlaybackEnabled(true);
        playback.SetPlaybackMode(PlaybackManager::Playing);
        playback.LoadRecording(*options_.playback);
    }
}

void Engine::FinishRun() {
    if (options_.record && !playback.SaveRecording(*options_.record)) {
        throw std::runtime_error("The recording could not be written to " + *options_.record);
    }
    if (options_.dumpScene && !DumpScene(*options_.dumpScene)) {
        throw std::runtime_error("The world could not be written to " + *options_.dumpScene);
    }
    if (screenshotFailed_) {
        throw std::runtime_error("The screenshot could not be written to " + *options_.screenshot);
    }
}

void Engine::Start(double now) {
    world.playing = !world.editorEnabled;
    frameTimer_.Start(now);
    window->SetSwapInterval(vsync);
    startup_.Finish("editor and the rest");

    sceneManager.ChangeScene(startSceneName);
    startup_.Finish("scene " + startSceneName + " with its map");
    const auto& names = world.sceneNames;
    const auto listed = std::find(names.begin(), names.end(), startSceneName);
    if (listed != names.end()) {
        world.currentSceneIndex = static_cast<std::uint64_t>(listed - names.begin());
    }
}

bool Engine::DumpScene(const std::string& path) {
    std::vector<Entity> live;
    for (Entity entity = 0; entity < MAX_ENTITIES; ++entity) {
        if (world.ecs.IsAlive(entity)) {
            live.push_back(entity);
        }
    }
    const std::string& scene = world.currentScene;
    TextSerializer writer;
    WriteEntities(writer, world.ecs, IsPlainName(scene) ? scene : "Untitled", live);
    return writer.Save(path);
}

void Engine::Frame(double now) {
    window->PollEvents();
    // Closing on a signal is closing like Exit: this frame is the last one.
    if (platform::CloseSignalReceived()) {
        window->RequestClose();
    }
    renderer.ClearWindow();
    TimeSection("Window", [&] { window->Update(); });

    // A minimised window only keeps its sound paused; its time is measured
    // by the first frame after it is restored.
    if (window->IsMinimised()) {
        Publish(SetPausedAudio{true});
        world.ecs.GetSystem<AudioSystem>()->Update();
        window->WaitEvents(kMinimisedWaitSeconds);
        return;
    }
    Publish(SetPausedAudio{false});
    frameTimer_.Tick(now, world.clock);
    // A fixed-step frame lasts exactly one step, for what the frame times too.
    if (options_.fixedStep) {
        world.clock.deltaTime = world.clock.fixedDeltaTime;
    }

    if (editor_) {
        editor_->BeginFrame();
    }
    TimeSection("EditorSystem", [&] {
        if (editor_) {
            editor_->Update();
        }
    });
    FrameClock& clock = world.clock;
    EcsCore& ecs = world.ecs;
    if (stepOnce) {
        clock.fixedSteps = 1;
        world.paused = false;
    } else {
        clock.fixedSteps = std::min(clock.fixedSteps, FrameTimer::kMaxFixedSteps);
    }

    TimeSection("GameInput", [&] {
        gameInput.Update(InputContextOf(*this));
        for (const int action : gameInput.TriggeredActions()) {
            playback.RecordAction(action);
        }
    });
    TimeSection("SceneManager", [&] { sceneManager.Update(); });
    TimeSection("PlaybackManager", [&] { playback.Update(world.playing, clock.fixedDeltaTime); });
    TimeSection("Camera", [&] { UpdateCameras(*this); });
    TimeSection("MovementSystem", [&] {
        if (world.IsSimulating()) {
            ecs.GetSystem<MovementSystem>()->Update();
        }
    });
    TimeSection("ParticleSystem", [&] { ecs.GetSystem<ParticleSystem>()->Update(); });
    TimeSection("FixedTimeSystems", [&] {
        if (world.IsSimulating()) {
            RunFixedSteps();
        }
    });
    TimeSection("AISystem", [&] {
        if (world.IsSimulating() && !world.gameFlow.PauseMenuOpen) {
            ecs.GetSystem<AISystem>()->Update();
        }
    });
    TimeSection("AudioSystem", [&] { ecs.GetSystem<AudioSystem>()->Update(); });
    TimeSection("ParentChildSystem", [&] { ecs.GetSystem<ParentChildSystem>()->Update(); });
    TimeSection("RenderSystem", [&] {
        RenderSystem& render = *ecs.GetSystem<RenderSystem>();
        render.frame = MakeRenderSettings(*this, render.showDebugBoxes);
        render.Update();
    });
    if (editor_) {
        editor_->Render();
    }

    if (options_.screenshot && IsLastFrame()) {
        const int width = window->CurrentWidth();
        const int height = window->CurrentHeight();
        screenshotFailed_ = !WriteScreenshot(*options_.screenshot, width, height,
                                             renderer.ReadWindowPixels(width, height));
    }
    window->Present();
    startup_.FirstFrameDrawn();
    clock.totalTime += clock.deltaTime;
    // The game never draws into the editor's frame buffer.
    if (!world.editorEnabled) {
        renderer.ReleaseSharedFrameBuffer();
    }

    if (stepOnce) {
        world.paused = true;
        stepOnce = false;
    }
}

void Engine::RunFixedSteps() {
    EcsCore& ecs = world.ecs;
    for (int step = 0; step < world.clock.fixedSteps; ++step) {
        if (!world.gameFlow.PauseMenuOpen) {
            ecs.GetSystem<EnemyCombatSystem>()->Update();
            ecs.GetSystem<CombatSystem>()->Update();
            ecs.GetSystem<PhysicsSystem>()->Update();
            ecs.GetSystem<CollisionSystem>()->Update();
            world.collisionPartition.Collapse();
        }
        ecs.GetSystem<AnimationSystem>()->Update();
        ecs.GetSystem<ScriptSystem>()->Update();
    }
}

bool Engine::FrameLimitReached() const {
    return options_.frames && framesRun_ >= *options_.frames;
}

bool Engine::IsLastFrame() const {
    return window->IsCloseRequested() || (options_.frames && framesRun_ + 1 >= *options_.frames);
}

void Engine::Shutdown() {
    if (shutDown_) {
        return;
    }
    shutDown_ = true;
    if (audioStarted_) {
        world.ecs.GetSystem<AudioSystem>()->Shutdown();
    }
    if (editor_) {
        editor_->Shutdown();
        editor_.reset();
    }
    renderer.Shutdown();
    if (window) {
        window->Destroy();
    }
}

std::unique_ptr<Engine>& EngineInstance() {
    static std::unique_ptr<Engine> engine;
    return engine;
}

Engine& GetEngine() {
    return *EngineInstance();
}

}  // namespace kelvane
