#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "editor/FileWatch.h"

namespace kelvane {

class Engine;
class UndoHistory;

// Brings what changes on disk while the editor runs into it: the textures
// loaded, the animation files, the prefabs, the open UI preset and the open
// scene with its map. Looks at the files' modification times about once a second. A file
// that does not read keeps what was loaded before, and the console says why.
// A scene changed on disk is reloaded when it holds no unsaved edits;
// otherwise the designer is asked first.
class HotReload {
public:
    static constexpr double kPollSeconds = 1.0;

    HotReload(Engine& engine, UndoHistory& history) : engine_(engine), history_(history) {}

    // Once a frame, with the time in seconds. The first call only takes note
    // of the files as they are.
    void Poll(double now);

    // A scene changed on disk while it held unsaved edits: the question
    // waits for an answer. Reloading drops the edits; keeping them leaves
    // the file as it is until the next save.
    bool SceneQuestionOpen() const { return sceneQuestion_; }
    void AnswerSceneQuestion(bool reload);
    // The question as a modal window, while it is open.
    void DrawSceneQuestion();

private:
    void PollTextures();
    void PollAnimations(bool quietly);
    void PollPrefabs();
    void PollPreset();
    void PollScene();
    void ReloadAnimation(const std::filesystem::path& path, bool quietly);
    void CheckPrefab(const std::filesystem::path& path);
    void ReloadScene();

    Engine& engine_;
    UndoHistory& history_;
    FileWatch files_;
    bool started_ = false;
    double lastPoll_ = 0.0;
    // The open scene and preset, as last seen.
    std::string scene_;
    std::string preset_;
    // The history's revision when the open scene was last loaded or saved.
    std::uint64_t cleanRevision_ = 0;
    std::size_t savesSeen_ = 0;
    bool sceneQuestion_ = false;
};

}  // namespace kelvane
