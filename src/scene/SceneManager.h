#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

// Knows which scenes exist and which is current, loads scene files into the
// world and carries out the scene changes asked for during a frame at the
// next frame's scene-manager step, so that a scene is never torn down in the
// middle of a system update.
class SceneManager {
public:
    static constexpr const char* kFolder = "Scenes";
    static constexpr float kSettingsSwitchDelay = 0.25f;

    enum State : int { Constructed = 0, Empty = 2, Loading = 4, Loaded = 5 };

    // Lists the scenes folder into the engine's scene names and reads the
    // start scene from the game script.
    void ReadGameScript();

    // Tears the current scene down and loads the named one. A name that is
    // not listed (when there is a list) gives an empty scene instead.
    void ChangeScene(const std::string& name);

    // Clears the world without loading anything.
    void NewEmptyScene();

    // Once a frame: carries out a requested change, then runs the settings
    // page switch timer.
    void Update();

    // Asks for a change at the next update; the last request of a frame wins.
    void RequestChange(const std::string& name, bool request);

    // Writes the live world as "Scenes/<name>.xml" and lists the scene.
    // False (after logging why) when the name is not plain or the file
    // cannot be written.
    bool SaveScene(const std::string& name);

    int state = Constructed;
    std::string currentScene;
    std::string previousScene;
    std::string sceneBeforePrevious;
    std::string nextScene;
    bool changeRequested = false;
    // Entities whose animation name is "UIButton" in the loaded scene.
    std::vector<Entity> uiButtons;
    std::unordered_map<std::string, std::uint64_t> gameScriptIndices;
    std::unordered_map<std::string, std::uint64_t> cutsceneIndices;
    std::string startScene;
    bool settingsSwitchPending = false;
    float settingsSwitchTimer = kSettingsSwitchDelay;

private:
    bool IsListed(const std::string& name) const;
    void RememberCarriedValues();
    void ClearWorld();
    void ClearEntitiesAndMaps();
    void LoadSceneFile(const std::string& name);
    void ApplyArrivalRules(const std::string& name);
    void ReadIndexTables(const std::string& name);
    void RunSettingsSwitchTimer();
};

}  // namespace kelvane
