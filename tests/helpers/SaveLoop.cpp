// Saves one kind of file over and over, alternating between two versions of
// its content, for the test of saves that survive a kill.
//
//   kelvane_save_loop ROOT KIND            saves until SIGINT or SIGTERM
//   kelvane_save_loop ROOT KIND --kill N   kills a saving copy of itself N times
//
// ROOT is a copy of tests/data/scenes; KIND is scene, prefab, preset, grid,
// recording or animation. Before saving, the program writes both versions as
// ROOT/expected-A and ROOT/expected-B and the saved file's path (relative to
// ROOT) into ROOT/target; the looping form then creates ROOT/ready.
//
// With --kill, each round forks a child that saves in a loop, sends it
// SIGKILL after a random time of up to three saves, and checks that the file
// is one of the two versions, whole. Starting the engine once for all rounds
// keeps hundreds of kills within seconds. It prints the number of kills and
// how many of them left a temporary file (killed between creating and
// renaming it), and fails on the first file that is neither version.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "core/Engine.h"
#include "ecs/components/Components.h"
#include "ecs/components/Enums.h"
#include "format/PlainName.h"
#include "input/InputAction.h"
#include "platform/CloseSignals.h"
#include "platform/FileSystem.h"
#include "world/AnimationFile.h"
#include "world/EntityFactory.h"

namespace fs = std::filesystem;
using namespace kelvane;

namespace {

// Large enough that a save takes a while to write.
constexpr int kGridSide = 20;
constexpr int kRecordedFrames = 3000;
constexpr int kAnimationFrames = 400;
constexpr float kNudge = 1000.0f;

struct SaveKind {
    std::string target;
    // Writes version 0 or 1; false when the save failed.
    std::function<bool(int)> save;
};

// Version 1 moves every entity up from where version 0 has it.
class Nudge {
public:
    explicit Nudge(World& world) : world_(world) {
        for (Entity entity = 0; entity < MAX_ENTITIES; ++entity) {
            if (world.ecs.IsAlive(entity) && world.ecs.HasComponent<TransformComponent>(entity)) {
                start_[entity] = world.ecs.GetComponent<TransformComponent>(entity).Position;
            }
        }
    }

    void To(int version) {
        for (const auto& [entity, position] : start_) {
            world_.ecs.GetComponent<TransformComponent>(entity).Position =
                position + glm::vec2(0.0f, version == 1 ? kNudge : 0.0f);
        }
    }

private:
    World& world_;
    std::map<Entity, glm::vec2> start_;
};

void PaintGrid(World& world) {
    TileGrid& grid = world.tileGrid;
    grid.ResizeGrid(kGridSide, kGridSide, 32.0f, 32.0f);
    for (const Tile& tile : std::vector<Tile>(grid.Tiles())) {
        const Entity wall = CreateGameEntity(world, EntityType::Wall);
        world.ecs.AddComponent(wall, ColliderComponent{});
        grid.SnapToTile(wall, tile.centre);
    }
}

std::function<bool(int)> Nudged(World& world, std::function<bool()> save) {
    auto nudge = std::make_shared<Nudge>(world);
    return [nudge, save](int version) {
        nudge->To(version);
        return save();
    };
}

std::unique_ptr<PlaybackManager> Recording(const ActionRegistry& actions, int frames) {
    auto recording = std::make_unique<PlaybackManager>(actions);
    recording->SetPlaybackEnabled(true);
    for (int frame = 0; frame < frames; ++frame) {
        recording->Update(true, 1.0f / 60.0f);
        recording->RecordAction(frame % kInputActionCount);
    }
    return recording;
}

AnimationClip Clip(int frames) {
    AnimationClip clip{EntityType::Player, "Walk", "Assets\\Spritesheets\\Player.png", {}};
    for (int k = 0; k < frames; ++k) {
        clip.frames.push_back({{0.125f * k, 0.0f}, {0.125f * (k + 1), 1.0f}, 0.1f});
    }
    return clip;
}

SaveKind MakeKind(const std::string& kind, Engine& engine) {
    World& world = engine.world;
    if (kind == "scene") {
        // Saved under another name: every start loads Everything as it is.
        return {"Scenes/Saved.xml",
                Nudged(world, [&engine] { return engine.sceneManager.SaveScene("Saved"); })};
    }
    if (kind == "prefab") {
        const Entity entity = world.gameEntities.back();
        const std::string name = PrefabNameOf(world.ecs.GetComponent<EntityComponent>(entity).Name);
        return {DataFilePath("Assets/Prefabs", name)->string(),
                Nudged(world, [&world, entity] { return SavePrefab(world.ecs, entity); })};
    }
    if (kind == "preset") {
        engine.uiPresets.LoadUIPreset("Pause", true);
        return {"Game/UIPresets/Pause.xml",
                Nudged(world, [&engine] { return engine.uiPresets.SaveUIPreset("Pause"); })};
    }
    if (kind == "grid") {
        return {"GridData/Room.xml",
                Nudged(world, [&world] { return world.tileGrid.SaveGridData("Room"); })};
    }
    if (kind == "recording") {
        std::shared_ptr<PlaybackManager> versions[] = {
            Recording(engine.actions, kRecordedFrames),
            Recording(engine.actions, kRecordedFrames + kRecordedFrames / 2)};
        return {"Assets/Playback/walk.xml", [versions](int version) {
                    return versions[version]->SaveRecording("Assets/Playback/walk.xml");
                }};
    }
    if (kind == "animation") {
        const AnimationClip versions[] = {Clip(kAnimationFrames), Clip(kAnimationFrames + 100)};
        const std::string path = "Assets/Animation/Player/Player_Walk.xml";
        return {path, [versions, path](int version) {
                    return SaveAnimationFile(path, versions[version]);
                }};
    }
    std::cerr << "unknown kind '" << kind << "'\n";
    std::exit(2);
}

bool CopySaved(const SaveKind& kind, int version, const std::string& copy) {
    std::error_code error;
    return kind.save(version) &&
           fs::copy_file(kind.target, copy, fs::copy_options::overwrite_existing, error);
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int CountTemporaries(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        count += name.starts_with('.') && name.find(".tmp") != std::string::npos ? 1 : 0;
    }
    return count;
}

[[noreturn]] void SaveForever(const SaveKind& kind) {
    for (int version = 1;; version = 1 - version) {
        kind.save(version);
    }
}

int KillRounds(const SaveKind& kind, int rounds) {
    const std::string versions[] = {Contents("expected-A"), Contents("expected-B")};
    const fs::path folder = fs::path(kind.target).parent_path();
    // The time of one save, measured, sets how long a child may run.
    const auto start = std::chrono::steady_clock::now();
    kind.save(1);
    kind.save(0);
    const auto save = (std::chrono::steady_clock::now() - start) / 2;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long long> delay(0, 3 * save.count());
    int inWrite = 0;
    for (int round = 0; round < rounds; ++round) {
        const int before = CountTemporaries(folder);
        const pid_t child = ::fork();
        if (child == 0) {
            SaveForever(kind);
        }
        std::this_thread::sleep_for(decltype(save)(delay(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string found = Contents(kind.target);
        if (found != versions[0] && found != versions[1]) {
            std::cerr << kind.target << " is neither version after kill " << round + 1 << " ("
                      << found.size() << " bytes)\n";
            return 1;
        }
        inWrite += CountTemporaries(folder) > before ? 1 : 0;
    }
    std::cout << rounds << " kills, " << inWrite << " during a write; a save takes "
              << std::chrono::duration<double, std::milli>(save).count() << " ms" << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool killing = argc == 5 && std::string(argv[3]) == "--kill";
    if (argc != 3 && !killing) {
        std::cerr << "usage: kelvane_save_loop ROOT KIND [--kill N]\n";
        return 2;
    }
    platform::ChangeWorkingDirectory(argv[1]);
    for (const char* folder : {"GridData", "Assets/Playback", "Assets/Animation/Player"}) {
        fs::create_directories(folder);
    }
    EngineInstance() = std::make_unique<Engine>();
    Engine& engine = GetEngine();
    LaunchOptions options;
    options.headless = true;
    options.frames = 0;
    options.scene = "Everything";
    engine.Init(options);
    engine.Start(0.0);
    PaintGrid(engine.world);

    const SaveKind kind = MakeKind(argv[2], engine);
    if (!CopySaved(kind, 1, "expected-B") || !CopySaved(kind, 0, "expected-A")) {
        std::cerr << "the first saves failed\n";
        return 1;
    }
    std::ofstream("target") << kind.target << '\n';
    if (killing) {
        return KillRounds(kind, std::stoi(argv[4]));
    }
    platform::CatchCloseSignals();
    std::ofstream("ready").put('\n');
    // A close signal lets the save in progress finish: it is only looked at
    // between saves.
    for (int version = 1; !platform::CloseSignalReceived(); version = 1 - version) {
        if (!kind.save(version)) {
            return 1;
        }
    }
    EngineInstance().reset();
    return 0;
}
