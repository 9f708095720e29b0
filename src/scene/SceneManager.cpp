/*
 * Replaces the world's contents when the scene changes, and saves scenes or puts an edited one
 * back. Update takes up a requested change and passes it to ChangeScene, which first reads the
 * scene's files into a throwaway world and only then tears down the open scene and builds the new
 * one. Building loads the entities, settles the player's health and adrenaline, adds map and pause
 * menu, and records progress, in an order that later steps rely on. The names of the current scene
 * and the two before it shift with each scene loaded and decide what the player arrives with.
 */
#include "scene/SceneManager.h"

#include <algorithm>
#include <iterator>

#include "base/Log.h"
#include "ecs/RegisterComponents.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "format/EntityWriter.h"
#include "format/GameScript.h"
#include "format/PlainName.h"
#include "input/ScrolledMenuActions.h"
#include "platform/FileSystem.h"
#include "scene/AnimationStateCheck.h"
#include "scene/SceneView.h"
#include "scene/UIPresetManager.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextParseException.h"
#include "serialization/TextSerializer.h"
#include "serialization/WellFormedFile.h"
#include "systems/level/ScriptSystem.h"
#include "systems/motion/ParentChildSystem.h"
#include "systems/presentation/AnimationSystem.h"
#include "systems/presentation/AudioSystem.h"
#include "world/EntityDestruction.h"
#include "world/EntityFactory.h"
#include "world/EntityLoader.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr const char* kMainMenu = "NEWESTMAINMENU";
constexpr const char* kVictory = "NEWNEWVICTORY2";

bool IsDefeatOrVictory(const std::string& scene) {
    return scene == "NEWDEFEAT2" || scene == kVictory;
}

constexpr int kAudioSettingsButtons = 5;

// The main menu's settings pages, which the tab row switches between.
bool IsSettingsPage(const std::string& name) {
    return name == "AUDIOSETTINGS" || name == "GRAPHICSETTINGS" || name == "CONTROLSETTINGS" ||
           name == "OPTIONSETTINGS";
}

// Health and adrenaline returned to after a defeat or a victory.
constexpr int kRestartHealth = 0;
constexpr float kRestartAdrenaline = 100.0f;

constexpr std::string_view kOpeningDialogueScript = "DialogueBox1";

// Whether some entity of the world runs the script.
bool HasScript(EcsCore& ecs, std::string_view name) {
    // The component is fetched unchecked, which relies on the script system's set holding only
    // entities that have one.
    const EntitySet& scripted = ecs.GetSystem<ScriptSystem>()->entities;
    return std::any_of(scripted.begin(), scripted.end(), [&](Entity entity) {
        return ecs.GetComponent<ScriptComponent>(entity).ScriptName == name;
    });
}

// The player's combat record, when the scene has a live player with one.
PlayerCombatComponent* PlayerCombat(EcsCore& ecs) {
    const Entity player = ecs.GetPlayer();
    if (!ecs.IsAlive(player) || !ecs.HasComponent<PlayerCombatComponent>(player)) {
        return nullptr;
    }
    return &ecs.GetComponent<PlayerCombatComponent>(player);
}

bool HasCameraEntity(const World& world) {
    return std::any_of(world.gameEntities.begin(), world.gameEntities.end(), [&](Entity e) {
        // An entity without a recorded type is simply no camera; find also leaves the const map as
        // it is.
        const auto type = world.entityTypes.find(e);
        return type != world.entityTypes.end() && type->second == EntityType::Camera;
    });
}

}  // namespace

// Fills the scene list that ChangeScene checks names against, so it has to run before that check
// can reject anything.
void SceneManager::ReadGameScript() {
    std::vector<std::string> files;
    for (const auto& path : platform::ListDirectory(kFolder)) {
        files.push_back(path.filename().string());
    }
    world_.sceneNames = SceneNamesOf(files);
    // The qualifier picks the free function; without it the name would mean this member.
    startScene = kelvane::ReadGameScript().startScene;
    world_.sceneTraits = ReadSceneTraits();
}

// The levels are the scenes a player can pause in.
bool SceneManager::RecordsProgress(const std::string& scene) const {
    return world_.sceneTraits.Of(scene).pauseMenu;
}

bool SceneManager::IsListed(const std::string& name) const {
    const auto& names = world_.sceneNames;
    return std::find(names.begin(), names.end(), name) != names.end();
}

void SceneManager::Update() {
    if (world_.sceneChangeRequested) {
        // Cleared before the change, so that a request raised while the scene loads is kept for
        // the next Update, and a change that throws is not tried again by itself.
        world_.sceneChangeRequested = false;
        ChangeScene(world_.requestedScene);
    }
    RunSettingsSwitchTimer();
}

SceneManager::~SceneManager() = default;

// False means that the file was broken, onBrokenFile was told, and the open scene was left
// standing. A name that is refused gives an empty scene and still returns true.
bool SceneManager::ChangeScene(const std::string& name) {
    if (!world_.sceneNames.empty() && !IsListed(name)) {
        Log()->info("Scene '{}' is not listed; an empty scene is made instead", name);
        NewEmptyScene();
        return true;
    }
    // With no scene list, the name itself must not lead outside the folder.
    if (!IsPlainName(name)) {
        Log()->error("Scene name '{}' is not a plain name; an empty scene is made instead", name);
        NewEmptyScene();
        return true;
    }
    try {
        ReadAhead(name);
    } catch (const TextParseException& broken) {
        // Without a handler the exception goes on to the caller; in both cases BuildScene is not
        // reached, so the open scene is untouched.
        if (!onBrokenFile) {
            throw;
        }
        onBrokenFile(broken.what());
        return false;
    }
    BuildScene(name);
    return true;
}

// Everything a scene change reads, read into a world of its own: a value
// that does not read is found before the open scene is touched.
void SceneManager::ReadAhead(const std::string& name) const {
    const std::string path = (std::filesystem::path(kFolder) / (name + ".xml")).string();
    if (onBrokenFile) {
        CheckWellFormed(path);
    }
    // Lives only as long as this call. Its components are registered first because the entities
    // are loaded into it next.
    World staging;
    RegisterAllComponents(staging.ecs);
    TextDeserializer reader;
    reader.LoadFile(path);
    LoadEntities(staging, reader, name, ReadTotalCount(reader, name), LoadMode::Scene);
    staging.gameMap.LoadMapData(name);
    // The same trait decides in ApplyArrivalRules whether the pause menu is loaded, so its file is
    // tried here exactly for the scenes that will need it. Change the two together.
    if (world_.sceneTraits.Of(name).pauseMenu) {
        if (onBrokenFile) {
            UIPresetManager::ReadAhead("Pause");
        } else {
            UIPresetManager(staging).LoadUIPreset("Pause", true);
        }
    }
}

void SceneManager::BuildScene(const std::string& name) {
    // Has to come before ClearWorld, which destroys the player it reads, and before LoadSceneFile,
    // which replaces the current scene's name.
    RememberCarriedValues();
    AudioSystem& audio = *world_.ecs.GetSystem<AudioSystem>();
    audio.StopSceneSounds();
    // The trait asked is that of the scene being entered, not of the one being left.
    ClearWorld(world_.sceneTraits.Of(name).keepsLighting);
    state = Loading;
    LoadSceneFile(name);
    ApplyArrivalRules(name);
    // Follows the arrival rules, so that the health and adrenaline recorded are those the player
    // really starts with.
    RecordProgress(name);
    WarnOfUnknownAnimationStates(
        world_, world_.ecs.GetSystem<AnimationSystem>()->Library(), [&](Entity entity) {
            // A preset's entities are asked for first, since their file carries the preset's name;
            // map and scene files share the scene's name and differ by folder.
            if (presets_.HoldsEntity(entity)) {
                return std::string(UIPresetManager::kFolder) + "/" + presets_.CurrentPreset() +
                       ".xml";
            }
            const char* folder = world_.gameMap.HoldsEntity(entity) ? GameMap::kFolder : kFolder;
            return std::string(folder) + "/" + name + ".xml";
        });
    // By now the entities of the scene, its map and the pause menu have all been loaded, so links
    // between them can be made.
    world_.ecs.GetSystem<ParentChildSystem>()->LinkChildren();
    ReadIndexTables(name);
    state = Loaded;
    Log()->info("Scene {} loaded", name);
    if (name == "NEWDEFEAT2") {
        audio.PlaySound("Assets/SFX/PlayerSounds/lose.wav");
    } else if (name == kVictory) {
        audio.PlaySound("Assets/SFX/PlayerSounds/WIN.wav");
    }
}

void SceneManager::RememberCarriedValues() {
    // currentScene still names the scene being left. When that scene carries nothing out, or has
    // no live player, the values carried earlier stay as they were.
    if (world_.editorEnabled || !world_.sceneTraits.Of(world_.currentScene).carriesOut) {
        return;
    }
    if (const auto* combat = PlayerCombat(world_.ecs)) {
        presets_.carriedHealth = combat->Health;
        presets_.carriedAdrenaline = combat->Adrenaline;
    }
}

void SceneManager::ClearWorld(bool keepLighting) {
    presets_.ResetPerPresetState();
    ClearEntitiesAndMaps();
    world_.gameMap.ClearBreakableWalls();
    view_.LeaveScene(keepLighting);
    ResetDialogueProgress(world_.gameFlow);
}

void SceneManager::ClearEntitiesAndMaps() {
    // Called while the entities still exist, so the listener can look at them a last time.
    if (onSceneLeft) {
        onSceneLeft();
    }
    DestroyAllEntitiesAndMaps(world_);
}

void SceneManager::LoadSceneFile(const std::string& name) {
    TextDeserializer reader;
    reader.LoadFile((std::filesystem::path(kFolder) / (name + ".xml")).string());
    // The names shift oldest first. With A and then B visited and C loading, sceneBeforePrevious
    // becomes A, previousScene B and currentScene C; another order would overwrite a name before
    // it had moved on.
    sceneBeforePrevious = previousScene;
    previousScene = world_.currentScene;
    world_.currentScene = name;
    const std::uint64_t count = ReadTotalCount(reader, name);
    LoadEntities(world_, reader, name, count, LoadMode::Scene);
    // A file without a camera gets one here, and the view is told, so that the scene does not
    // start without one.
    if (!HasCameraEntity(world_)) {
        CreateCameraEntity(world_);
        view_.CameraEntityMade();
    }
}

void SceneManager::ApplyArrivalRules(const std::string& name) {
    UIPresetManager& presets = presets_;
    // Two scenes back, because the menu lies between: going level, NEWDEFEAT2, NEWESTMAINMENU,
    // level makes NEWDEFEAT2 the scene before the previous one. Health then becomes 0, carried
    // below is false, and the level keeps the values from its file.
    if (IsDefeatOrVictory(sceneBeforePrevious)) {
        presets.carriedHealth = kRestartHealth;
        presets.carriedAdrenaline = kRestartAdrenaline;
    }
    // A player leaves a level alive, so a carried health of 0 means nothing
    // was carried (a level started on its own): the level keeps its values
    // instead of starting with a dead player.
    const bool carried = presets.carriedHealth > 0;
    if (!world_.editorEnabled && carried && world_.sceneTraits.Of(name).carriesIn &&
        !IsDefeatOrVictory(sceneBeforePrevious)) {
        if (auto* combat = PlayerCombat(world_.ecs)) {
            combat->Health = presets.carriedHealth;
            combat->Adrenaline = presets.carriedAdrenaline;
        }
    }
    // Comes after the carried values and overrides them. The level is compared so that the saved
    // values reach no other scene.
    if (continuing_ && continuing_->level == name) {
        if (auto* combat = PlayerCombat(world_.ecs)) {
            combat->Health = continuing_->health;
            combat->Adrenaline = continuing_->adrenaline;
        }
    }
    if (name == kMainMenu && world_.progress) {
        OfferContinue(world_);
    } else if (name == kMainMenu) {
        world_.gameFlow.ContinueOffered = false;
    }
    // The switch counts only in the editor; outside it the map is loaded whatever
    // mapLoadingDisabled says.
    if (!world_.editorEnabled || !mapLoadingDisabled) {
        world_.gameMap.LoadMapData(name);
    }
    if (world_.sceneTraits.Of(name).pauseMenu) {
        presets.LoadUIPreset("Pause", true);
    }
    // The opening prompt holds the player still until its dialogue box has
    // been read; in a level without that box nothing would ever release it.
    if (!HasScript(world_.ecs, kOpeningDialogueScript)) {
        world_.gameFlow.TutorialPrompt1 = false;
    }
}

// The editor's test runs are the designer's, not a player's.
void SceneManager::RecordProgress(const std::string& name) {
    if (!onProgress || world_.editorEnabled) {
        return;
    }
    if (RecordsProgress(name)) {
        const auto* combat = PlayerCombat(world_.ecs);
        // A level entered with no player or a dead one leaves the earlier record in place, so
        // continuing does not start with health 0.
        if (combat == nullptr || combat->Health < 1) {
            return;
        }
        // Entering a level sets finished back to false, even after a victory had set it.
        world_.progress = GameProgress{name, combat->Health, combat->Adrenaline, false};
    } else if (name == kVictory && world_.progress) {
        world_.progress->finished = true;
    } else {
        return;
    }
    onProgress(*world_.progress);
}

void SceneManager::ContinueGame() {
    if (!world_.progress) {
        return;
    }
    // A copy, because RecordProgress replaces world_.progress while the level is still being
    // built.
    continuing_ = world_.progress;
    // Clears continuing_ on every way out, a throw or a broken file included; otherwise a later
    // ordinary visit to that level would get the saved health again. It must not be cleared
    // sooner, since ChangeScene holds a reference to the level name inside it.
    struct Done {
        std::optional<GameProgress>& continuing;
        ~Done() { continuing.reset(); }
    } done{continuing_};
    ChangeScene(continuing_->level);
}

void SceneManager::ReadIndexTables(const std::string& name) {
    gameScriptIndices = kelvane::ReadGameScript().indices;
    const auto listed = gameScriptIndices.find(name);
    // In play the index is the listed one, or 0 for an unlisted scene. In the editor it is 0 while
    // nothing is playing; during a test run an unlisted scene leaves the index as it was.
    if (!world_.editorEnabled) {
        world_.currentGameScriptIndex = listed != gameScriptIndices.end() ? listed->second : 0;
    } else if (!world_.playing) {
        world_.currentGameScriptIndex = 0;
    } else if (listed != gameScriptIndices.end()) {
        world_.currentGameScriptIndex = listed->second;
    }
    cutsceneIndices = ReadCutsceneOrder();
}

void SceneManager::NewEmptyScene() {
    world_.gameMap.ClearBreakableWalls();
    ClearEntitiesAndMaps();
    world_.currentSceneIndex = World::kNoSceneIndex;
    view_.EnterEmptyScene();
    // Made after the clearing, which would otherwise destroy it along with the rest.
    CreateCameraEntity(world_);
    view_.CameraEntityMade();
    state = Empty;
}

bool SceneManager::SaveScene(const std::string& name) {
    const auto path = DataFilePath(kFolder, name);
    if (!path) {
        Log()->error("Scene not saved: '{}' is not a plain name", name);
        return false;
    }
    // The map's cells and a preset's entities have files of their own;
    // written here too, every save would add another copy of them.
    std::vector<Entity> entities;
    std::copy_if(world_.gameEntities.begin(), world_.gameEntities.end(),
                 std::back_inserter(entities),
                 [this](Entity entity) { return !world_.gameMap.HoldsEntity(entity); });
    std::copy_if(world_.uiEntities.begin(), world_.uiEntities.end(), std::back_inserter(entities),
                 [this](Entity entity) { return !presets_.HoldsEntity(entity); });
    EntityFileExtras extras;
    extras.animationName = [this](Entity entity) { return presets_.ButtonAnimationName(entity); };
    TextSerializer writer;
    WriteEntities(writer, world_.ecs, name, entities, extras);
    if (!writer.Save(path->string())) {
        return false;
    }
    // A scene saved under a new name joins the list at once; otherwise ChangeScene would find it
    // unlisted and make an empty scene instead.
    if (!IsListed(name)) {
        world_.sceneNames.push_back(name);
    }
    return true;
}

// The counterpart of ReturnToEditedScene: a field added here has to be put back there as well. The
// values are matched by position, so they follow the order of EditedScene's members.
EditedScene SceneManager::KeepEditedScene() const {
    return {TakeWorldSnapshot(world_), presets_.Keep(),  state, previousScene,
            sceneBeforePrevious,       gameScriptIndices};
}

void SceneManager::ReturnToEditedScene(const EditedScene& scene) {
    world_.ecs.GetSystem<AudioSystem>()->StopAllSounds();
    world_.gameFlow = GameFlowState{};
    ResetDialogueProgress(world_.gameFlow);
    RestoreWorldSnapshot(world_, scene.world);
    presets_.PutBack(scene.presets);
    state = scene.state;
    previousScene = scene.previousScene;
    sceneBeforePrevious = scene.sceneBeforePrevious;
    gameScriptIndices = scene.gameScriptIndices;
    // A page switch still counting down is dropped, so that it does not go off in the scene
    // returned to.
    settingsSwitchPending = false;
    settingsSwitchTimer = kSettingsSwitchDelay;
}

void SceneManager::RunSettingsSwitchTimer() {
    if (!settingsSwitchPending) {
        return;
    }
    settingsSwitchTimer -= world_.clock.fixedDeltaTime;
    if (settingsSwitchTimer > 0.0f) {
        return;
    }
    // Set back to the full delay before the checks below, so that a dropped switch leaves the
    // timer ready for the next one.
    settingsSwitchTimer = kSettingsSwitchDelay;
    settingsSwitchPending = false;
    UIPresetManager& presets = presets_;
    // The open preset may have changed during the delay. Unless it is still a settings page, and
    // the target is one too, the switch is dropped.
    if (!IsSettingsPage(presets.CurrentPreset()) || !IsSettingsPage(settingsSwitchTarget)) {
        return;
    }
    presets.LoadUIPreset(settingsSwitchTarget, true);
    if (settingsSwitchTarget == "AUDIOSETTINGS") {
        presets.HighlightPresetButton("Boundary0", 0, kAudioSettingsButtons);
    }
    // The tab shows which of the two pages is open.
    Publish(ChangeTextureUV{presets.SwitchChannel(), {0.0f, 0.6667f}, {1.0f, 1.0f}});
}

}  // namespace kelvane
