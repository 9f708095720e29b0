#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ecs/Entity.h"
#include "format/ProgressFile.h"
#include "scene/UIPresetManager.h"
#include "world/WorldSnapshot.h"

namespace kelvane {

class SceneView;
struct World;

// The scene being edited, whole: the world, the open preset and where the
// scene manager stands. Taken when the designer starts the game in the
// editor and put back when it stops.
struct EditedScene {
    WorldSnapshot world;
    UIPresetManager::Contents presets;
    int state = 0;
    std::string previousScene;
    std::string sceneBeforePrevious;
    std::unordered_map<std::string, std::uint64_t> gameScriptIndices;
};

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
    ~SceneManager();

    // Lists the scenes folder into the world's scene names and reads the
    // start scene from the game script.
    void ReadGameScript();

    // Reads and checks the named scene's files first, then tears the current
    // scene down and builds the new one. A name that is not listed (when
    // there is a list) gives an empty scene instead. A broken file throws
    // TextParseException with the world untouched, unless a handler for
    // broken files is set: it then gets the message and false is returned.
    bool ChangeScene(const std::string& name);

    // Set by the editor, which reports a broken file and keeps its scene;
    // the game leaves it empty, and a broken file stops it.
    std::function<void(const std::string& message)> onBrokenFile;

    // Set by the editor's settings: levels then open without their map, for
    // working on the scene's own entities. The game always loads the map.
    bool mapLoadingDisabled = false;

    // Called when the open scene is torn down for another (loaded, or made
    // empty): the editor lets go of what it holds of the old scene's ids.
    std::function<void()> onSceneLeft;

    // The levels a player's progress is recorded at, on entering each.
    bool RecordsProgress(const std::string& scene) const;

    // Set in runs that keep the player's progress: the world's progress is
    // then recorded as each level is entered and when the game is finished,
    // and handed here to be kept.
    std::function<void(const GameProgress&)> onProgress;

    // Goes to the level of the world's progress with the health and
    // adrenaline it records. Nothing without progress.
    void ContinueGame();

    // Clears the world without loading anything.
    void NewEmptyScene();

    // Once a frame: carries out the change the world asks for, then runs the
    // settings page switch timer.
    void Update();

    // Writes the live world as "Scenes/<name>.xml" and lists the scene.
    // False (after logging why) when the name is not plain or the file
    // cannot be written.
    bool SaveScene(const std::string& name);

    EditedScene KeepEditedScene() const;
    // Ends what the game set going (sounds, game flow, dialogue progress) and
    // returns to the scene exactly as it was kept, even when the game went
    // to another scene meanwhile.
    void ReturnToEditedScene(const EditedScene& scene);

    int state = Constructed;
    std::string previousScene;
    std::string sceneBeforePrevious;
    std::unordered_map<std::string, std::uint64_t> gameScriptIndices;
    std::unordered_map<std::string, std::uint64_t> cutsceneIndices;
    std::string startScene;
    bool settingsSwitchPending = false;
    // The settings page the pending switch opens.
    std::string settingsSwitchTarget;
    float settingsSwitchTimer = kSettingsSwitchDelay;

private:
    World& world_;
    UIPresetManager& presets_;
    SceneView& view_;
    // The progress being continued from, while its level is built.
    std::optional<GameProgress> continuing_;

    bool IsListed(const std::string& name) const;
    void ReadAhead(const std::string& name) const;
    void BuildScene(const std::string& name);
    void RememberCarriedValues();
    void ClearWorld(bool keepLighting);
    void ClearEntitiesAndMaps();
    void LoadSceneFile(const std::string& name);
    void ApplyArrivalRules(const std::string& name);
    void RecordProgress(const std::string& name);
    void ReadIndexTables(const std::string& name);
    void RunSettingsSwitchTimer();
};

}  // namespace kelvane
