#include "editor/HotReload.h"

#include <imgui.h>

#include "core/Engine.h"
#include "ecs/RegisterComponents.h"
#include "editor/EditorMessage.h"
#include "editor/UndoHistory.h"
#include "format/PlainName.h"
#include "platform/FileSystem.h"
#include "serialization/TextParseException.h"
#include "serialization/WellFormedFile.h"
#include "systems/presentation/AnimationSystem.h"
#include "world/EntityFactory.h"

namespace kelvane {
namespace {

constexpr const char* kPrefabFolder = "Assets/Prefabs";
constexpr const char* kQuestionTitle = "Scene changed on disk";

std::vector<std::filesystem::path> XmlFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!platform::IsDirectory(folder)) {
        return files;
    }
    for (const auto& path : platform::ListDirectory(folder, true)) {
        std::error_code error;
        if (path.extension() == ".xml" && std::filesystem::is_regular_file(path, error)) {
            files.push_back(path);
        }
    }
    return files;
}

}  // namespace

void HotReload::Poll(double now) {
    if (started_ && now - lastPoll_ < kPollSeconds) {
        return;
    }
    const bool first = !started_;
    started_ = true;
    lastPoll_ = now;
    PollTextures();
    PollAnimations(first);
    PollPrefabs();
    // What the game does to the scene while it plays is not the designer's;
    // the files are looked at again after Stop.
    if (!engine_.world.playing && !sceneQuestion_) {
        PollPreset();
        PollScene();
    }
}

void HotReload::PollTextures() {
    Renderer& renderer = engine_.renderer;
    for (const std::string& key : renderer.Textures().FileKeys()) {
        const auto path = platform::KeyToPath(key);
        if (files_.Add(path) || !files_.Changed(path)) {
            continue;
        }
        std::string failure;
        if (renderer.ReloadTexture(key, &failure)) {
            EditorMessage(key + " reloaded.");
        } else {
            EditorError(key + " not reloaded, the old one stays: " + failure);
        }
    }
}

void HotReload::PollAnimations(bool quietly) {
    for (const auto& path : XmlFilesUnder(AnimationSystem::kAnimationFolder)) {
        // The files there at start-up were loaded with the engine; a file
        // that appears later (the Animator's, say) is loaded now.
        if (files_.Add(path)) {
            if (!quietly) {
                ReloadAnimation(path, true);
            }
        } else if (files_.Changed(path)) {
            ReloadAnimation(path, false);
        }
    }
}

void HotReload::ReloadAnimation(const std::filesystem::path& path, bool quietly) {
    const std::string key = platform::PathToKey(path);
    try {
        CheckWellFormed(path.string());
        AnimationLibrary& library = engine_.world.ecs.GetSystem<AnimationSystem>()->Library();
        if (!library.Register(key, LoadAnimationFile(path.string()))) {
            EditorError(key + " not reloaded: it has no frames; the old animation stays.");
            return;
        }
        if (!quietly) {
            EditorMessage(key + " reloaded.");
        }
    } catch (const TextParseException& broken) {
        EditorError(key + " not reloaded, the old animation stays: " + broken.what());
    }
}

void HotReload::PollPrefabs() {
    for (const auto& path : XmlFilesUnder(kPrefabFolder)) {
        if (!files_.Add(path) && files_.Changed(path)) {
            CheckPrefab(path);
        }
    }
}

// Prefabs are read afresh whenever one is placed, so the new version is
// already the one used; reading it into a world of its own reports a broken
// file at once rather than at the next drop.
void HotReload::CheckPrefab(const std::filesystem::path& path) {
    const std::string key = platform::PathToKey(path);
    try {
        CheckWellFormed(path.string());
        World staging;
        RegisterAllComponents(staging.ecs);
        InstantiatePrefab(staging, key, {0.0f, 0.0f});
        EditorMessage(key + " reloaded.");
    } catch (const TextParseException& broken) {
        EditorError(key + " is broken and cannot be placed until it is mended: " + broken.what());
    }
}

void HotReload::PollPreset() {
    // A copy: loading the preset empties the manager's name first.
    const std::string preset = engine_.uiPresets.CurrentPreset();
    if (preset.empty() || !IsPlainName(preset)) {
        preset_.clear();
        return;
    }
    const auto path = *DataFilePath(UIPresetManager::kFolder, preset);
    if (preset != preset_) {
        preset_ = preset;
        files_.Add(path);
        return;
    }
    if (!files_.Changed(path)) {
        return;
    }
    try {
        CheckWellFormed(path.string());
        // Read into a world of its own first, so that a broken file leaves
        // the UI on screen as it was.
        World staging;
        RegisterAllComponents(staging.ecs);
        UIPresetManager(staging).LoadUIPreset(preset, true);
    } catch (const TextParseException& broken) {
        EditorError(path.string() + " not reloaded, the old UI stays: " + broken.what());
        return;
    }
    engine_.uiPresets.LoadUIPreset(preset, true);
    // Its entities are new: the steps that held the old ones cannot be undone.
    history_.Clear();
    EditorMessage(path.string() + " reloaded.");
}

void HotReload::PollScene() {
    const World& world = engine_.world;
    const bool fileOpen =
        engine_.sceneManager.state == SceneManager::Loaded && IsPlainName(world.currentScene);
    if (!fileOpen) {
        scene_.clear();
        return;
    }
    const auto path = *DataFilePath(SceneManager::kFolder, world.currentScene);
    // The level's map is read with its scene, so a change to either reloads both.
    const auto map = *DataFilePath(GameMap::kFolder, world.currentScene);
    if (world.currentScene != scene_) {
        scene_ = world.currentScene;
        for (const auto& file : {path, map}) {
            files_.Add(file);
            files_.Changed(file);
        }
        cleanRevision_ = history_.Revision();
        return;
    }
    if (history_.Saves() != savesSeen_) {
        // The editor's own save: the file is what the editor holds.
        savesSeen_ = history_.Saves();
        files_.Changed(path);
        cleanRevision_ = history_.Revision();
        return;
    }
    const bool sceneChanged = files_.Changed(path);
    const bool mapChanged = files_.Changed(map);
    if (!sceneChanged && !mapChanged) {
        return;
    }
    if (history_.Revision() == cleanRevision_) {
        ReloadScene();
    } else {
        sceneQuestion_ = true;
    }
}

void HotReload::ReloadScene() {
    const std::string name = engine_.world.currentScene;
    bool loaded = false;
    try {
        loaded = engine_.sceneManager.ChangeScene(name);
    } catch (const TextParseException& broken) {
        EditorError(broken.what());
    }
    if (!loaded) {
        EditorError(name + ".xml changed on disk but does not load; the open scene stays.");
        return;
    }
    history_.Clear();
    history_.MarkClean();
    cleanRevision_ = history_.Revision();
    EditorMessage(name + ".xml changed on disk and was reloaded.");
}

void HotReload::AnswerSceneQuestion(bool reload) {
    if (!sceneQuestion_) {
        return;
    }
    sceneQuestion_ = false;
    if (reload) {
        ReloadScene();
    } else {
        EditorMessage(engine_.world.currentScene +
                      ".xml changed on disk; your edits stay and the next save replaces it.");
    }
}

void HotReload::DrawSceneQuestion() {
    if (!sceneQuestion_) {
        return;
    }
    ImGui::OpenPopup(kQuestionTitle);
    if (!ImGui::BeginPopupModal(kQuestionTitle, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        return;
    }
    ImGui::Text("%s.xml was changed outside the editor.\nReload it and lose your unsaved edits?",
                engine_.world.currentScene.c_str());
    if (ImGui::Button("Reload")) {
        AnswerSceneQuestion(true);
    }
    ImGui::SameLine();
    if (ImGui::Button("Keep my edits")) {
        AnswerSceneQuestion(false);
    }
    ImGui::EndPopup();
}

}  // namespace kelvane
