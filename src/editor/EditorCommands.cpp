/*
 * Carries out what the menu, the shortcuts and the windows ask for: making, opening and saving
 * scenes, playing them, and undoing edits. The Ask methods stand before the actions that could
 * lose work; they either act at once or store a question whose action runs later from Answer. Play
 * keeps the edited scene and the editor camera in a session, and both ways of stopping put them
 * back through ReturnToEditedScene. The undo history belongs to the edited scene, so undo and redo
 * are refused during play.
 */
#include "editor/EditorCommands.h"

#include <algorithm>
#include <system_error>

#include "core/Engine.h"
#include "editor/EditorMessage.h"
#include "editor/SceneSave.h"
#include "format/PlainName.h"

namespace kelvane {

// The name is tested first, so a name that is not plain is refused whether or not a file exists.
// Saving over the open scene's own file is an ordinary save: with "cave" open, "cave" gives
// Writes, while an existing "tower" gives Replaces.
SaveAsCheck CheckSaveAs(const std::string& name, const std::string& openScene, bool fileExists) {
    if (!IsPlainName(name)) {
        return SaveAsCheck::NotPlain;
    }
    return fileExists && name != openScene ? SaveAsCheck::Replaces : SaveAsCheck::Writes;
}

EditorCommands::EditorCommands(Engine& engine, std::optional<std::filesystem::path> userFolder)
    : engine_(engine) {
    // Set before anything is opened here, so that a scene file that does not read is reported in
    // the console. The handler captures nothing and so does not depend on this object's lifetime.
    engine_.sceneManager.onBrokenFile = [](const std::string& message) {
        EditorError("The scene was not opened: " + message);
    };
    // Without a user folder recentFile_ stays empty, and Remember then keeps the list in memory
    // only.
    if (userFolder) {
        recentFile_ = *userFolder / RecentScenes::kFileName;
        std::string problem;
        recent_ = RecentScenes::Read(*recentFile_, problem);
        if (!problem.empty()) {
            EditorWarning("The recent scenes are forgotten: " + problem);
        }
    }
}

void EditorCommands::Run(EditorCommand command) {
    switch (command) {
        case EditorCommand::Save:
            Save();
            break;
        case EditorCommand::Play:
            Play();
            break;
        case EditorCommand::Pause:
            Pause();
            break;
        case EditorCommand::Step:
            Step();
            break;
        case EditorCommand::Stop:
            Stop();
            break;
        case EditorCommand::Undo:
            Undo();
            break;
        case EditorCommand::Redo:
            Redo();
            break;
    }
}

void EditorCommands::NewScene() {
    engine_.sceneManager.NewEmptyScene();
    // The old steps refer to the scene that was just replaced. MarkClean then makes the new scene
    // the state that unsaved edits are measured against.
    history.Clear();
    history.MarkClean();
    EditorMessage("New scene created.");
}

void EditorCommands::OpenScene(std::size_t index) {
    World& world = engine_.world;
    // Opening the scene that is already current does nothing, so it cannot serve to reload it.
    if (index >= world.sceneNames.size() || index == world.currentSceneIndex) {
        return;
    }
    const std::string name = world.sceneNames[index];
    // A failed change returns before the index, the history and the recent list are touched.
    if (!engine_.sceneManager.ChangeScene(name)) {
        return;
    }
    world.currentSceneIndex = index;
    history.Clear();
    history.MarkClean();
    Remember(name);
    EditorMessage(name + ".xml has been loaded into the Editor Scene.");
}

bool EditorCommands::Save() {
    if (!SaveOpenScene(engine_)) {
        return false;
    }
    // Noted only after a successful write; a failed save leaves the edits counted as unsaved.
    history.NoteSaved();
    return true;
}

bool EditorCommands::SaveAs(const std::string& name) {
    if (!SaveSceneAs(engine_, name)) {
        return false;
    }
    World& world = engine_.world;
    // The saved file is the open scene from now on: Save writes it again,
    // and the scene list (which the save extended when it was new) has it.
    world.currentScene = name;
    const auto listed = std::find(world.sceneNames.begin(), world.sceneNames.end(), name);
    world.currentSceneIndex = static_cast<std::size_t>(listed - world.sceneNames.begin());
    // A scene made with NewScene may still be in the Empty state, for which OpenSceneName answers
    // "New Scene" and not the name just saved.
    engine_.sceneManager.state = SceneManager::Loaded;
    history.NoteSaved();
    Remember(name);
    return true;
}

void EditorCommands::Exit() {
    EditorMessage("Exiting application...");
    engine_.window->RequestClose();
}

void EditorCommands::AskNewScene() {
    AfterUnsavedEdits("making a new scene", [this] { NewScene(); });
}

void EditorCommands::AskOpenScene(std::size_t index) {
    const World& world = engine_.world;
    // OpenScene makes the same test, but without it here the designer could be asked about unsaved
    // edits for a change that would not happen. It also guards the name lookup below.
    if (index >= world.sceneNames.size() || index == world.currentSceneIndex) {
        return;
    }
    // The action may run many frames later, so it captures the index by value, and OpenScene
    // checks the range again then.
    AfterUnsavedEdits("opening " + world.sceneNames[index], [this, index] { OpenScene(index); });
}

void EditorCommands::AskOpenScene(const std::string& name) {
    const auto& names = engine_.world.sceneNames;
    // The recent list holds names, which may have left the scene list since; a name still listed
    // is turned into its index for the other overload.
    const auto listed = std::find(names.begin(), names.end(), name);
    if (listed == names.end()) {
        EditorWarning(name + ".xml is no longer in the Scenes folder.");
        return;
    }
    AskOpenScene(static_cast<std::size_t>(listed - names.begin()));
}

void EditorCommands::AskSaveAs(const std::string& name) {
    const auto path = DataFilePath(SceneManager::kFolder, name);
    std::error_code unreadable;
    // Passing an error code keeps exists from throwing when the file system reports a failure.
    const bool exists = path && std::filesystem::exists(*path, unreadable);
    switch (CheckSaveAs(name, OpenSceneName(), exists)) {
        case SaveAsCheck::NotPlain:
            EditorError("Scene not saved: '" + name +
                        "' is not a plain name (1 to 64 letters, digits, '_' or '-', "
                        "starting with a letter or '_').");
            return;
        case SaveAsCheck::Replaces:
            // Replaces needs an existing file, so path holds a value here. The name is captured by
            // copy because the reference ends with this call, before the answer comes.
            question_ = EditorQuestion{EditorQuestion::ReplaceScene,
                                       path->string() + " is another scene's file.\nReplace it?",
                                       [this, name] { SaveAs(name); }};
            return;
        case SaveAsCheck::Writes:
            SaveAs(name);
            return;
    }
}

void EditorCommands::AskExit() {
    AfterUnsavedEdits("closing", [this] { Exit(); });
}

bool EditorCommands::AllowClose() {
    // With unsaved edits the close is refused for now and the question is put; Exit asks the
    // window to close again once it is answered.
    if (!HasUnsavedEdits()) {
        return true;
    }
    AskExit();
    return false;
}

void EditorCommands::Answer(QuestionAnswer answer) {
    if (!question_) {
        return;
    }
    // The question is moved out and cleared before its action runs. The action thus finds no
    // question open, and a new one asked meanwhile is not wiped out afterwards.
    const EditorQuestion asked = std::move(*question_);
    question_.reset();
    // No means "go on without saving" for unsaved edits, but "do not replace" for a scene file, so
    // only there does it count as Cancel.
    if (answer == QuestionAnswer::Cancel ||
        (answer == QuestionAnswer::No && asked.kind == EditorQuestion::ReplaceScene)) {
        return;
    }
    if (answer == QuestionAnswer::Yes && asked.kind == EditorQuestion::UnsavedEdits) {
        // The edits are the scene as it was before Play, which Stop puts back.
        Stop();
        // If the save fails the action is dropped, since going on would lose the edits the
        // designer chose to keep.
        if (!Save()) {
            return;
        }
    }
    asked.then();
}

std::string EditorCommands::OpenSceneName() const {
    if (engine_.sceneManager.state == SceneManager::Empty) {
        return "New Scene";
    }
    return engine_.world.currentScene;
}

void EditorCommands::AfterUnsavedEdits(const std::string& doing, std::function<void()> action) {
    if (!HasUnsavedEdits()) {
        action();
        return;
    }
    // One question is held at a time; a later one takes the place of an earlier one that was not
    // answered.
    question_ =
        EditorQuestion{EditorQuestion::UnsavedEdits,
                       OpenSceneName() + " has unsaved edits.\nSave them before " + doing + "?",
                       std::move(action)};
}

void EditorCommands::Remember(const std::string& scene) {
    // The list in memory is updated first, so a failed write costs only a warning and the scene
    // still counts as recent in this session.
    recent_.Add(scene);
    if (!recentFile_) {
        return;
    }
    std::string error;
    if (!recent_.Write(*recentFile_, error)) {
        EditorWarning("The recent scenes were not kept: " + error);
    }
}

void EditorCommands::Play() {
    World& world = engine_.world;
    const bool recording = engine_.playback.IsRecording();
    // Play acts as a toggle: pressed during a game, it stops it.
    if (world.playing) {
        Stop();
        return;
    }
    // Taken before playing is set, so the copy holds the edited scene and camera before the game
    // can change them.
    session_ = PlaySession{engine_.sceneManager.KeepEditedScene(), engine_.editorCamera};
    world.playing = true;
    world.paused = false;
    ResetDialogueProgress(world.gameFlow);
    EditorMessage(recording ? "Engine is playing and recording game..."
                            : "Engine is playing game...");
    // During playback the current game script index is left as it is; otherwise it is looked up by
    // scene name, and a scene without an entry keeps the previous index.
    if (engine_.playback.IsPlayingBack()) {
        return;
    }
    // The scene plays with its own keys and camera, as in the game.
    const auto& indices = engine_.sceneManager.gameScriptIndices;
    if (const auto listed = indices.find(world.currentScene); listed != indices.end()) {
        world.currentGameScriptIndex = listed->second;
    }
}

void EditorCommands::Pause() {
    World& world = engine_.world;
    if (!world.playing) {
        return;
    }
    if (engine_.playback.IsEnabled()) {
        EditorMessage("Unable to pause when playback is active.");
        return;
    }
    // Play and ReturnToEditedScene both clear this flag, so a pause does not carry over to the
    // next game.
    world.paused = !world.paused;
    EditorMessage(world.paused ? "Game Paused." : "Game Resumed.");
}

void EditorCommands::Step() {
    if (engine_.playback.IsEnabled()) {
        EditorMessage("Unable to step when playback is active.");
    } else if (engine_.world.playing) {
        // Only sets a request for the engine. ReturnToEditedScene clears it, so that a step asked
        // for just before stopping does not linger.
        engine_.stepOnce = true;
    } else {
        EditorMessage("Gameplay is not active. Press play first.");
    }
}

void EditorCommands::Stop() {
    if (!engine_.world.playing) {
        return;
    }
    // Read before the return to the edited scene, and overwritten at each stop, so it tells
    // whether the latest game stopped here was being recorded.
    recordingToSave = engine_.playback.IsRecording();
    EditorMessage(recordingToSave ? "Game stopped and recorded. Back to scene."
                                  : "Game stopped. Back to scene.");
    ReturnToEditedScene();
}

void EditorCommands::StopAtEndOfRecording() {
    // Does nothing unless a game is running from a playback that has finished, so it may be called
    // at any time. Unlike Stop, it leaves recordingToSave alone.
    if (!engine_.world.playing || !engine_.playback.IsPlayingBack() ||
        !engine_.playback.IsFinished()) {
        return;
    }
    ReturnToEditedScene();
    EditorMessage("Reached end of recording");
}

void EditorCommands::ReturnToEditedScene() {
    World& world = engine_.world;
    world.playing = false;
    world.paused = false;
    engine_.stepOnce = false;
    engine_.playback.ClearFinished();
    // The session exists only between Play and this call. Resetting it frees the kept scene and
    // makes a second call leave the scene and camera as they are.
    if (session_) {
        engine_.sceneManager.ReturnToEditedScene(session_->scene);
        engine_.editorCamera = session_->camera;
        session_.reset();
    }
}

}  // namespace kelvane

namespace kelvane {

bool EditorCommands::IsPlaying() const {
    return engine_.world.playing;
}

World& EditorCommands::EditedWorld() {
    return engine_.world;
}

bool EditorCommands::CanUndo() const {
    // The same playing test as in Undo, so what is offered and what is carried out agree.
    return !IsPlaying() && history.CanUndo();
}

bool EditorCommands::CanRedo() const {
    return !IsPlaying() && history.CanRedo();
}

void EditorCommands::Undo() {
    // The world holds the running game now, and Stop will put the edited scene back, so an edit
    // step has nothing valid to act on.
    if (IsPlaying()) {
        EditorMessage("Unable to undo while the game plays. Stop it first.");
    } else if (!history.Undo(engine_.world)) {
        EditorMessage("Nothing to undo.");
    }
}

void EditorCommands::Redo() {
    if (IsPlaying()) {
        // Refused for the same reason as Undo; a false result from the history means there was no
        // step to redo.
        EditorMessage("Unable to redo while the game plays. Stop it first.");
    } else if (!history.Redo(engine_.world)) {
        EditorMessage("Nothing to redo.");
    }
}

}  // namespace kelvane
