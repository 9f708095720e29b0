#pragma once

#include <cstddef>

#include "editor/Shortcuts.h"

namespace kelvane {

class Engine;

// What the menus, the toolbar and the shortcuts do to the engine; the same
// command behaves the same whichever of them gave it.
class EditorCommands {
public:
    explicit EditorCommands(Engine& engine) : engine_(engine) {}

    void Run(EditorCommand command);
    void NewScene();
    // Changes to the listed scene at the index, unless it is the open one.
    void OpenScene(std::size_t index);
    void Save();
    void Exit();
    void Play();
    void Pause();
    void Step();
    void Stop();

private:
    Engine& engine_;
};

}  // namespace kelvane
