#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/RecentScenes.h"
#include "editor/Shortcuts.h"
#include "editor/UndoHistory.h"
#include "graphics/EditorCamera.h"
#include "scene/SceneManager.h"

namespace kelvane {

class Engine;

// What "Save As" does with a name typed for it.
enum class SaveAsCheck {
    NotPlain,  // refused: the name cannot be a file name
    Replaces,  // another scene's file is there: the designer is asked first
    Writes,
};
SaveAsCheck CheckSaveAs(const std::string& name, const std::string& openScene, bool fileExists);

// A question the editor waits on before it goes on, answered in a modal box.
struct EditorQuestion {
    enum Kind { UnsavedEdits, ReplaceScene };
    Kind kind = UnsavedEdits;
    std::string text;
    // What the question was asked for: carried out on Save (once saved) or
    // Discard for unsaved edits, on Replace for a scene's file.
    std::function<void()> then;
};
// Save or Replace; Discard; Cancel.
enum class QuestionAnswer { Yes, No, Cancel };

// What the menus, the toolbar and the shortcuts do to the engine; the same
// command behaves the same whichever of them gave it.
class EditorCommands {
public:
    // From now on a broken scene file is reported in the console and the
    // open scene stays. The recent scenes are kept in userFolder; without
    // one (tests, replays) nothing is read or written there.
    explicit EditorCommands(Engine& engine,
                            std::optional<std::filesystem::path> userFolder = std::nullopt);

    void Run(EditorCommand command);
    void NewScene();
    // Changes to the listed scene at the index, unless it is the open one.
    void OpenScene(std::size_t index);
    // False when nothing was written.
    bool Save();
    // Saves under the name and makes it the open scene, without asking.
    bool SaveAs(const std::string& name);
    void Exit();

    // The same as the user asks for them: with unsaved edits each first asks
    // whether to save them. A name typed for Save As is checked, and the
    // designer is asked before another scene's file is replaced.
    void AskNewScene();
    void AskOpenScene(std::size_t index);
    void AskOpenScene(const std::string& name);
    void AskSaveAs(const std::string& name);
    void AskExit();
    // The window system asks to close (the window's close box): true when it
    // may close now, else the question is asked.
    bool AllowClose();
    const std::optional<EditorQuestion>& Question() const { return question_; }
    void Answer(QuestionAnswer answer);

    bool HasUnsavedEdits() const { return history.HasUnsavedEdits(); }
    // The open scene's name, "New Scene" for one not saved yet.
    std::string OpenSceneName() const;
    const RecentScenes& Recent() const { return recent_; }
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

    // The Edit menu's entity commands, carried out by the Scene window on
    // its selection, which clears the request.
    enum class SelectionCommand { Cut, Copy, Paste, Duplicate, Delete };
    std::optional<SelectionCommand> selectionRequest;

    // Set by a Stop that ended a recording: the viewport then offers to save
    // it. Whoever shows the offer clears it.
    bool recordingToSave = false;

    // Survives Play, Stop and Save; opening or making a scene clears it.
    UndoHistory history;

private:
    bool IsPlaying() const;
    World& EditedWorld();
    void ReturnToEditedScene();
    // Runs the action now, or asks first when there are unsaved edits.
    void AfterUnsavedEdits(const std::string& doing, std::function<void()> action);
    void Remember(const std::string& scene);

    struct PlaySession {
        EditedScene scene;
        EditorCamera camera;
    };

    Engine& engine_;
    std::optional<PlaySession> session_;
    std::optional<EditorQuestion> question_;
    std::optional<std::filesystem::path> recentFile_;
    RecentScenes recent_;
};

}  // namespace kelvane
