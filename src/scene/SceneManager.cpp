#include "scene/SceneManager.h"

#include <algorithm>

#include "base/Log.h"
#include "core/Engine.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "format/EntityWriter.h"
#include "format/GameScript.h"
#include "format/PlainName.h"
#include "graphics/CameraControl.h"
#include "graphics/SceneChange.h"
#include "platform/FileSystem.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextSerializer.h"
#include "systems/AudioSystem.h"
#include "systems/ParentChildSystem.h"
#include "systems/ScriptSystem.h"
#include "world/EntityFactory.h"
#include "world/EntityLoader.h"

namespace kelvane {
namespace {

// Levels whose player hands health and adrenaline to the next level.
bool CarriesValuesOut(const std::string& scene) {
    return scene == "NEWCRYSTALMAP4" || scene == "DUNGEONSTAGE";
}

bool CarriesValuesIn(const std::string& scene) {
    return scene == "FinalLava02" || scene == "NEWCRYSTALMAP4";
}

bool IsDefeatOrVictory(const std::string& scene) {
    return scene == "NEWDEFEAT2" || scene == "NEWNEWVICTORY2";
}

// The transition screen shows the lighting of the level it leads from.
bool KeepsLighting(const std::string& scene) {
    return scene == "NEWCRYSTALMAP4" || scene == "Transition";
}

bool HasPauseMenu(const std::string& scene) {
    return scene == "FinalLava02" || scene == "NEWCRYSTALMAP4" || scene == "FORESTSTAGE" ||
           scene == "DUNGEONSTAGE";
}

constexpr int kAudioSettingsButtons = 5;

// Health and adrenaline returned to after a defeat or a victory.
constexpr int kRestartHealth = 0;
constexpr float kRestartAdrenaline = 100.0f;

constexpr std::string_view kOpeningDialogueScript = "DialogueBox1";

// Whether some entity of the world runs the script.
bool HasScript(std::string_view name) {
    EcsCore& ecs = GetEngine().ecs;
    const EntitySet& scripted = ecs.GetSystem<ScriptSystem>()->entities;
    return std::any_of(scripted.begin(), scripted.end(), [&](Entity entity) {
        return ecs.GetComponent<ScriptComponent>(entity).ScriptName == name;
    });
}

// The player's combat record, when the scene has a live player with one.
PlayerCombatComponent* PlayerCombat() {
    EcsCore& ecs = GetEngine().ecs;
    const Entity player = ecs.GetPlayer();
    if (!ecs.IsAlive(player) || !ecs.HasComponent<PlayerCombatComponent>(player)) {
        return nullptr;
    }
    return &ecs.GetComponent<PlayerCombatComponent>(player);
}

bool HasCameraEntity() {
    const Engine& engine = GetEngine();
    return std::any_of(engine.gameEntities.begin(), engine.gameEntities.end(), [&](Entity e) {
        const auto type = engine.entityTypes.find(e);
        return type != engine.entityTypes.end() && type->second == EntityType::Camera;
    });
}

}  // namespace

void SceneManager::ReadGameScript() {
    std::vector<std::string> files;
    for (const auto& path : platform::ListDirectory(kFolder)) {
        files.push_back(path.filename().string());
    }
    GetEngine().sceneNames = SceneNamesOf(files);
    startScene = kelvane::ReadGameScript().startScene;
}

bool SceneManager::IsListed(const std::string& name) const {
    const auto& names = GetEngine().sceneNames;
    return std::find(names.begin(), names.end(), name) != names.end();
}

void SceneManager::RequestChange(const std::string& name, bool request) {
    nextScene = name;
    changeRequested = request;
}

void SceneManager::Update() {
    if (changeRequested) {
        changeRequested = false;
        ChangeScene(nextScene);
    }
    RunSettingsSwitchTimer();
}

void SceneManager::ChangeScene(const std::string& name) {
    if (!GetEngine().sceneNames.empty() && !IsListed(name)) {
        Log()->info("Scene '{}' is not listed; an empty scene is made instead", name);
        NewEmptyScene();
        return;
    }
    // With no scene list, the name itself must not lead outside the folder.
    if (!IsPlainName(name)) {
        Log()->error("Scene name '{}' is not a plain name; an empty scene is made instead", name);
        NewEmptyScene();
        return;
    }
    RememberCarriedValues();
    Audio().StopAllSounds();
    ClearWorld();
    state = Loading;
    if (!KeepsLighting(name)) {
        GetEngine().renderer.ResetLight();
    }
    LoadSceneFile(name);
    ApplyArrivalRules(name);
    GetEngine().ecs.GetSystem<ParentChildSystem>()->LinkChildren();
    ReadIndexTables(name);
    state = Loaded;
    if (name == "NEWDEFEAT2") {
        Audio().PlaySound("Assets/SFX/PlayerSounds/lose.wav");
    } else if (name == "NEWNEWVICTORY2") {
        Audio().PlaySound("Assets/SFX/PlayerSounds/WIN.wav");
    }
}

void SceneManager::RememberCarriedValues() {
    Engine& engine = GetEngine();
    if (engine.editorEnabled || !CarriesValuesOut(currentScene)) {
        return;
    }
    if (const auto* combat = PlayerCombat()) {
        engine.uiPresets.carriedHealth = combat->Health;
        engine.uiPresets.carriedAdrenaline = combat->Adrenaline;
    }
}

void SceneManager::ClearWorld() {
    Engine& engine = GetEngine();
    engine.uiPresets.ResetPerPresetState();
    ClearEntitiesAndMaps();
    engine.gameMap.ClearBreakableWalls();
    RecreateSceneFrameBuffer(engine);
    ResetDialogueProgress(engine.gameFlow);
    if (engine.editorEnabled) {
        ResetEditorCamera(engine);
    }
}

void SceneManager::ClearEntitiesAndMaps() {
    Engine& engine = GetEngine();
    engine.gameEntities.clear();
    engine.uiEntities.clear();
    engine.entityTypes.clear();
    uiButtons.clear();
    engine.selectedGameEntity = 0;
    engine.selectedUIEntity = 0;
    engine.ecs.DestroyAllEntities();
    // Ids start again from 0; the old player id would name another entity.
    engine.ecs.SetPlayer(kNoEntity);
    engine.tileGrid.ResetTiles();
    engine.tileGrid.RebuildGrid();
    engine.tileGrid.show = false;
    engine.gameMap.ResetMap();
    engine.collisionPartition.Reset();
}

void SceneManager::LoadSceneFile(const std::string& name) {
    TextDeserializer reader;
    reader.LoadFile((std::filesystem::path(kFolder) / (name + ".xml")).string());
    sceneBeforePrevious = previousScene;
    previousScene = currentScene;
    currentScene = name;
    const std::uint64_t count = ReadTotalCount(reader, name);
    LoadEntities(reader, name, count, LoadMode::Scene);
    if (!HasCameraEntity()) {
        CreateCameraEntity();
    }
}

void SceneManager::ApplyArrivalRules(const std::string& name) {
    Engine& engine = GetEngine();
    UIPresetManager& presets = engine.uiPresets;
    if (IsDefeatOrVictory(sceneBeforePrevious)) {
        presets.carriedHealth = kRestartHealth;
        presets.carriedAdrenaline = kRestartAdrenaline;
    }
    if (!engine.editorEnabled && CarriesValuesIn(name) && !IsDefeatOrVictory(sceneBeforePrevious)) {
        if (auto* combat = PlayerCombat()) {
            combat->Health = presets.carriedHealth;
            combat->Adrenaline = presets.carriedAdrenaline;
        }
    }
    engine.gameMap.LoadMapData(name);
    if (HasPauseMenu(name)) {
        presets.LoadUIPreset("Pause", true);
    }
    // The opening prompt holds the player still until its dialogue box has
    // been read; in a level without that box nothing would ever release it.
    if (!HasScript(kOpeningDialogueScript)) {
        engine.gameFlow.TutorialPrompt1 = false;
    }
}

void SceneManager::ReadIndexTables(const std::string& name) {
    Engine& engine = GetEngine();
    gameScriptIndices = kelvane::ReadGameScript().indices;
    const auto listed = gameScriptIndices.find(name);
    if (!engine.editorEnabled) {
        engine.currentGameScriptIndex = listed != gameScriptIndices.end() ? listed->second : 0;
    } else if (!engine.playing) {
        engine.currentGameScriptIndex = 0;
    } else if (listed != gameScriptIndices.end()) {
        engine.currentGameScriptIndex = listed->second;
    }
    cutsceneIndices = ReadCutsceneOrder();
}

void SceneManager::NewEmptyScene() {
    Engine& engine = GetEngine();
    engine.gameMap.ClearBreakableWalls();
    ClearEntitiesAndMaps();
    engine.currentSceneIndex = Engine::kNoSceneIndex;
    engine.renderer.ResetSceneState();
    engine.window->ApplyViewport();
    RecreateSceneFrameBuffer(engine);
    CreateCameraEntity();
    if (engine.editorEnabled) {
        ResetEditorCamera(engine);
    }
    state = Empty;
}

bool SceneManager::SaveScene(const std::string& name) {
    const auto path = DataFilePath(kFolder, name);
    if (!path) {
        Log()->error("Scene not saved: '{}' is not a plain name", name);
        return false;
    }
    Engine& engine = GetEngine();
    std::vector<Entity> entities = engine.gameEntities;
    entities.insert(entities.end(), engine.uiEntities.begin(), engine.uiEntities.end());
    TextSerializer writer;
    WriteEntities(writer, engine.ecs, name, entities);
    if (!writer.Save(path->string())) {
        return false;
    }
    if (!IsListed(name)) {
        engine.sceneNames.push_back(name);
    }
    return true;
}

void SceneManager::RunSettingsSwitchTimer() {
    if (!settingsSwitchPending) {
        return;
    }
    settingsSwitchTimer -= GetEngine().clock.fixedDeltaTime;
    if (settingsSwitchTimer > 0.0f) {
        return;
    }
    settingsSwitchTimer = kSettingsSwitchDelay;
    settingsSwitchPending = false;
    UIPresetManager& presets = GetEngine().uiPresets;
    if (presets.CurrentPreset() == "AUDIOSETTINGS") {
        presets.LoadUIPreset("GRAPHICSETTINGS", true);
    } else if (presets.CurrentPreset() == "GRAPHICSETTINGS") {
        presets.LoadUIPreset("AUDIOSETTINGS", true);
        presets.HighlightPresetButton("Boundary0", 0, kAudioSettingsButtons);
    } else {
        return;
    }
    // The tab shows which of the two pages is open.
    Publish(ChangeTextureUV{presets.SwitchChannel(), {0.0f, 0.6667f}, {1.0f, 1.0f}});
}

}  // namespace kelvane
