#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "editor/Shortcuts.h"
#include "editor/UndoHistory.h"
#include "graphics/EditorCamera.h"
#include "scene/SceneManager.h"

namespace kelvane {

class Engine;

// What the menus, the toolbar and the shortcuts do to the engine; the same
// command behaves the same whichever of them gave it.
class EditorCommands {
public:
    // From now on a broken scene file is reported in the console and the
    // open scene stays.
    explicit EditorCommands(Engine& engine);

    void Run(EditorCommand command);
    void NewScene();
    // Changes to the listed scene at the index, unless it is the open one.
    void OpenScene(std::size_t index);
    void Save();
    void Exit();
    // Starts the game on the edited scene, or stops it when it plays.
    void Play();
    void Pause();
    void Step();
    // Back to the scene as it was edited before Play, whatever the game did.
    void Stop();
    // Once a frame: a replay that has reached the end of its recording stops
    // the game, once.
    void StopAtEndOfRecording();
    // Refused while the game plays: the world then holds the simulation.
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;

    // Records an edit of the scene as one undoable step; while the game
    // plays the edit is made but not kept, as Stop throws it away.
    template <typename Edit>
    void RecordEdit(const std::vector<Entity>& touched, Edit&& edit) {
        if (IsPlaying()) {
            edit();
        } else {
            history.Record(EditedWorld(), touched, edit);
        }
    }

    // Set by a Stop that ended a recording: the viewport then offers to save
    // it. Whoever shows the offer clears it.
    bool recordingToSave = false;

    // Survives Play, Stop and Save; opening or making a scene clears it.
    UndoHistory history;

private:
    bool IsPlaying() const;
    World& EditedWorld();
    void ReturnToEditedScene();

    struct PlaySession {
        EditedScene scene;
        EditorCamera camera;
    };

    Engine& engine_;
    std::optional<PlaySession> session_;
};

}  // namespace kelvane
