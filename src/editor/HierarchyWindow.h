#pragma once

#include <imgui.h>

#include <string>
#include <vector>

#include "editor/EditorState.h"
#include "editor/EditorWindow.h"

namespace kelvane {

class EditorCommands;
class Engine;

// The "Hierarchy" window: the open scene's name and Save, the entity count,
// the filtered list of the edited entities (scene or UI), and the menus that
// add and delete entities.
class HierarchyWindow : public EditorWindow {
public:
    HierarchyWindow(Engine& engine, EditorCommands& commands, EditorState& state)
        : EditorWindow("Hierarchy"), engine_(engine), commands_(commands), state_(state) {}

    void Init() override;
    void Update() override;

private:
    void UpdateSceneLabel();
    void DrawSaveRow();
    void DrawEntityList(std::vector<Entity>& list, std::uint64_t& selected);
    void Select(std::vector<Entity>& list, std::uint64_t& selected, std::size_t position);
    void DrawAddMenu();
    void DrawDeleteMenu(bool uiList);

    Engine& engine_;
    EditorCommands& commands_;
    EditorState& state_;
    std::vector<std::string> libraryNames_;
    std::string sceneLabel_ = "None";
    std::string sceneNameBuffer_;
    ImGuiTextFilter filter_;
};

}  // namespace kelvane
