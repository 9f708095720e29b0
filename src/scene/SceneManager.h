#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

class SceneView;
class UIPresetManager;
struct World;

// Knows which scenes exist and which is current, loads scene files into the
// world and carries out the scene changes asked for during a frame at the
// next frame's scene-manager step, so that a scene is never torn down in the
// middle of a system update.
class SceneManager {
public:
    static constexpr const char* kFolder = "Scenes";
    static constexpr float kSettingsSwitchDelay = 0.25f;

    enum State : int { Constructed = 0, Empty = 2, Loading = 4, Loaded = 5 };

    SceneManager(World& world, UIPresetManager& presets, SceneView& view)
        : world_(world), presets_(presets), view_(view) {}

    // Lists the scenes folder into the world's scene names and reads the
    // start scene from the game script.
    void ReadGameScript();

    // Tears the current scene down and loads the named one. A name that is
    // not listed (when there is a list) gives an empty scene instead.
    void ChangeScene(const std::string& name);

    // Clears the world without loading anything.
    void NewEmptyScene();

    // Once a frame: carries out the change the world asks for, then runs the
    // settings page switch timer.
    void Update();

    // Writes the live world as "Scenes/<name>.xml" and lists the scene.
    // False (after logging why) when the name is not plain or the file
    // cannot be written.
    bool SaveScene(const std::string& name);

    int state = Constructed;
    std::string previousScene;
    std::string sceneBeforePrevious;
    std::unordered_map<std::string, std::uint64_t> gameScriptIndices;
    std::unordered_map<std::string, std::uint64_t> cutsceneIndices;
    std::string startScene;
    bool settingsSwitchPending = false;
    float settingsSwitchTimer = kSettingsSwitchDelay;

private:
    World& world_;
    UIPresetManager& presets_;
    SceneView& view_;

    bool IsListed(const std::string& name) const;
    void RememberCarriedValues();
    void ClearWorld(bool keepLighting);
    void ClearEntitiesAndMaps();
    void LoadSceneFile(const std::string& name);
    void ApplyArrivalRules(const std::string& name);
    void ReadIndexTables(const std::string& name);
    void RunSettingsSwitchTimer();
};

}  // namespace kelvane
