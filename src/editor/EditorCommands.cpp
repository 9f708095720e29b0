/*
 * Carries out the editor's commands on the engine and guards which of them are possible in the
 * present state. Play keeps the edited scene and the editor camera in session_ and lets the game
 * run in the same world; each way of stopping ends in ReturnToEditedScene, which brings both back.
 * The undo history belongs to the edited scene, so it is cleared when another scene is opened and
 * left alone while the game plays.
 */
#include "editor/EditorCommands.h"

#include "core/Engine.h"
#include "editor/EditorMessage.h"
#include "editor/SceneSave.h"

namespace kelvane {

EditorCommands::EditorCommands(Engine& engine) : engine_(engine) {
    // The handler captures nothing, so it stays valid even if the engine outlives this object.
    engine_.sceneManager.onBrokenFile = [](const std::string& message) {
        EditorError("The scene was not opened: " + message);
    };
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
    history.Clear();
    EditorMessage("New scene created.");
}

void EditorCommands::OpenScene(std::size_t index) {
    World& world = engine_.world;
    // Choosing the open scene again neither reloads it nor drops its undo steps.
    if (index >= world.sceneNames.size() || index == world.currentSceneIndex) {
        return;
    }
    const std::string name = world.sceneNames[index];
    // On failure the index and the history stay untouched, so they still match the scene that
    // remains open.
    if (!engine_.sceneManager.ChangeScene(name)) {
        return;
    }
    world.currentSceneIndex = index;
    // The recorded steps describe entities of the scene that has just been replaced.
    history.Clear();
    EditorMessage(name + ".xml has been loaded into the Editor Scene.");
}

void EditorCommands::Save() {
    // A failed save must not mark the present state as saved.
    if (SaveOpenScene(engine_)) {
        history.NoteSaved();
    }
}

void EditorCommands::Exit() {
    EditorMessage("Exiting application...");
    engine_.window->RequestClose();
}

void EditorCommands::Play() {
    World& world = engine_.world;
    const bool recording = engine_.playback.IsRecording();
    // The same command starts and stops the game.
    if (world.playing) {
        Stop();
        return;
    }
    // Taken before the game can change anything; what is kept here is what Stop returns to.
    session_ = PlaySession{engine_.sceneManager.KeepEditedScene(), engine_.editorCamera};
    world.playing = true;
    world.paused = false;
    ResetDialogueProgress(world.gameFlow);
    EditorMessage(recording ? "Engine is playing and recording game..."
                            : "Engine is playing game...");
    // A replay leaves the current script index as it is, and so does a scene without an entry in
    // gameScriptIndices below.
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
    world.paused = !world.paused;
    EditorMessage(world.paused ? "Game Paused." : "Game Resumed.");
}

void EditorCommands::Step() {
    if (engine_.playback.IsEnabled()) {
        EditorMessage("Unable to step when playback is active.");
    } else if (engine_.world.playing) {
        // Only leaves a request with the engine; nothing is simulated here.
        engine_.stepOnce = true;
    } else {
        EditorMessage("Gameplay is not active. Press play first.");
    }
}

void EditorCommands::Stop() {
    if (!engine_.world.playing) {
        return;
    }
    // Set anew by every stop, so stopping a game that was not recorded also withdraws an older
    // offer to save.
    recordingToSave = engine_.playback.IsRecording();
    EditorMessage(recordingToSave ? "Game stopped and recorded. Back to scene."
                                  : "Game stopped. Back to scene.");
    ReturnToEditedScene();
}

void EditorCommands::StopAtEndOfRecording() {
    // The return below clears playing, so the next frame's call ends at this test and the message
    // appears once.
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
    // A step asked for just before the stop would otherwise carry over into the next game.
    engine_.stepOnce = false;
    engine_.playback.ClearFinished();
    // Without a kept session only the flags are reset and the world's scene stays as it is.
    if (session_) {
        engine_.sceneManager.ReturnToEditedScene(session_->scene);
        engine_.editorCamera = session_->camera;
        // Frees the kept scene, so that a later return cannot bring back an outdated one.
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

// Refuses in the same two cases as Undo, which reports them as messages instead.
bool EditorCommands::CanUndo() const {
    return !IsPlaying() && history.CanUndo();
}

bool EditorCommands::CanRedo() const {
    return !IsPlaying() && history.CanRedo();
}

void EditorCommands::Undo() {
    // The undone state would go into the simulation and be lost at Stop, while the history had
    // already moved back a step.
    if (IsPlaying()) {
        EditorMessage("Unable to undo while the game plays. Stop it first.");
    } else if (!history.Undo(engine_.world)) {
        EditorMessage("Nothing to undo.");
    }
}

void EditorCommands::Redo() {
    if (IsPlaying()) {
        EditorMessage("Unable to redo while the game plays. Stop it first.");
    } else if (!history.Redo(engine_.world)) {
        EditorMessage("Nothing to redo.");
    }
}

}  // namespace kelvane
