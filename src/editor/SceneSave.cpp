#include "editor/SceneSave.h"

#include <algorithm>

#include "core/Engine.h"
#include "editor/EditorMessage.h"
#include "format/PlainName.h"

namespace kelvane {
namespace {

constexpr const char* kDefaultScene = "Default";

bool IsListed(const World& world, const std::string& name) {
    return std::find(world.sceneNames.begin(), world.sceneNames.end(), name) !=
           world.sceneNames.end();
}

}  // namespace

std::string SaveTargetName(const Engine& engine) {
    const World& world = engine.world;
    // All three must hold: a scene is loaded, its name is plain and the name is listed. A loaded
    // scene called "Level1" that is absent from sceneNames is therefore saved as "Default".
    const bool fileOpen = engine.sceneManager.state == SceneManager::Loaded &&
                          IsPlainName(world.currentScene) && IsListed(world, world.currentScene);
    return fileOpen ? world.currentScene : kDefaultScene;
}

bool SaveOpenScene(Engine& engine) {
    return SaveSceneAs(engine, SaveTargetName(engine));
}

bool SaveSceneAs(Engine& engine, const std::string& name) {
    if (engine.world.playing) {
        EditorMessage("The scene is not saved while the game plays: stop it first.");
        return false;
    }
    if (!engine.sceneManager.SaveScene(name)) {
        EditorError(name + ".xml could not be saved.");
        return false;
    }
    // The scene file holds no map tile: the level's map is written beside
    // it, so a tile the designer deleted or moved stays so, and a level
    // saved under a new name opens with its map.
    const GameMap& map = engine.world.gameMap;
    if (map.HasMap() && !map.SaveMapData(name)) {
        EditorError("The map of " + name + " could not be saved; the scene was saved without it.");
        return false;
    }
    if (name == kDefaultScene) {
        EditorMessage(
            "A file name was not specified so your scene has been saved for you as Default.xml");
    } else {
        EditorMessage(name + ".xml has been saved.");
    }
    return true;
}

}  // namespace kelvane
