#include "editor/EditorCommands.h"

#include "core/Engine.h"
#include "editor/EditorMessage.h"
#include "editor/NotBuiltYet.h"
#include "editor/SceneSave.h"

namespace kelvane {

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
    }
}

void EditorCommands::NewScene() {
    engine_.sceneManager.NewEmptyScene();
    EditorMessage("New scene created.");
}

void EditorCommands::OpenScene(std::size_t index) {
    World& world = engine_.world;
    if (index >= world.sceneNames.size() || index == world.currentSceneIndex) {
        return;
    }
    const std::string name = world.sceneNames[index];
    engine_.sceneManager.ChangeScene(name);
    world.currentSceneIndex = index;
    EditorMessage(name + ".xml has been loaded into the Editor Scene.");
}

void EditorCommands::Save() {
    SaveOpenScene(engine_);
}

void EditorCommands::Exit() {
    EditorMessage("Exiting application...");
    engine_.window->RequestClose();
}

void EditorCommands::Play() {
    ReportNotBuiltYet("Play");
}

void EditorCommands::Pause() {
    ReportNotBuiltYet("Pause");
}

void EditorCommands::Step() {
    ReportNotBuiltYet("Step");
}

void EditorCommands::Stop() {
    ReportNotBuiltYet("Stop");
}

}  // namespace kelvane
