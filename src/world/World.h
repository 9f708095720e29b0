#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "ecs/EcsCore.h"
#include "format/ProgressFile.h"
#include "format/SceneTraits.h"
#include "world/CollisionPartition.h"
#include "world/FrameClock.h"
#include "world/GameFlowState.h"
#include "world/GameMap.h"
#include "world/PlayerOptions.h"
#include "world/TileGrid.h"

namespace kelvane {

// The game world that systems, loaders, scenes and input act on: the entities
// and their registry (the game and UI lists, the type map, the editor's
// selections), the level's map and tile grid, the collision partition, time,
// the random source, the game flow and which scene is open. The engine owns
// one and hands it to everything that works on the world.
struct World {
    // Scene index meaning "no listed scene is open".
    static constexpr std::uint64_t kNoSceneIndex = 100;

    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Gameplay systems run only while playing and not paused.
    bool IsSimulating() const { return playing && !paused; }

    // Asks the scene manager for a change at its next update; the last
    // request of a frame wins.
    void RequestSceneChange(const std::string& name, bool request) {
        requestedScene = name;
        sceneChangeRequested = request;
    }

    EcsCore ecs;
    std::vector<Entity> gameEntities;
    std::vector<Entity> uiEntities;
    std::map<Entity, int> entityTypes;
    std::uint64_t selectedGameEntity = 0;
    std::uint64_t selectedUIEntity = 0;
    // What the editor outlines in its Scene image: the selected entity and
    // every member of a multi-selection, set by the editor each frame.
    std::vector<Entity> editorOutlined;
    // Entities whose animation name is "UIButton" in the loaded scene.
    std::vector<Entity> uiButtons;

    bool editorEnabled = false;
    bool playing = true;
    bool paused = false;

    std::vector<std::string> sceneNames;
    // What each scene is (lit, paused, carrying values, its music), from the
    // game's data rather than from its name.
    SceneTraitTable sceneTraits;
    std::string currentScene;
    std::uint64_t currentSceneIndex = kNoSceneIndex;
    std::uint64_t currentGameScriptIndex = 0;
    std::string requestedScene;
    bool sceneChangeRequested = false;

    // Moves the game view by up to the two amplitudes for this frame; hits
    // and strikes call it while their shake lasts. Empty where there is no
    // camera to shake.
    std::function<void(float, float)> shakeCamera;

    // The player's options; the defaults in replays and fixed-step runs.
    PlayerOptions options;
    // How far the player got, in runs that keep it; the main menu offers to
    // continue from there.
    std::optional<GameProgress> progress;

    FrameClock clock;
    Random random;
    GameFlowState gameFlow;
    GameMap gameMap{*this};
    TileGrid tileGrid{*this};
    // The collision broad phase; the grid map gives it bounds and the level's
    // static bodies when a map is loaded.
    CollisionPartition collisionPartition{ecs};
};

}  // namespace kelvane
