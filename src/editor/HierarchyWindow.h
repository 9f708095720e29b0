#pragma once

#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/EditorState.h"
#include "editor/EditorWindow.h"

namespace kelvane {

class EditorCommands;
class Engine;

// The "Hierarchy" window: the open scene's name and Save (or Save As), the
// entity count, the filtered list of the edited entities (scene or UI, the
// map's tiles under a row of their own), and the menus that add and delete
// entities.
class HierarchyWindow : public EditorWindow {
public:
    HierarchyWindow(Engine& engine, EditorCommands& commands, EditorState& state)
        : EditorWindow("Hierarchy"), engine_(engine), commands_(commands), state_(state) {}

    void Init() override;
    void Update() override;

private:
    void UpdateSceneLabel();
    void DrawSaveRow();
    void DrawEntityList(std::vector<Entity>& list, std::uint64_t& selected, bool filterChanged);
    void DrawRows(std::vector<Entity>& list, const std::vector<std::size_t>& rows,
                  std::uint64_t& selected);
    void Select(std::vector<Entity>& list, std::uint64_t& selected, std::size_t position);
    void DrawAddMenu();
    void DrawDeleteMenu(bool uiList);
    void DrawDeleteQuestion();

    // The entity chosen in the removal list, until the designer confirms.
    struct PendingDelete {
        Entity entity = kNoEntity;
        bool uiList = false;
        std::string label;
    };

    Engine& engine_;
    EditorCommands& commands_;
    EditorState& state_;
    std::vector<std::string> libraryNames_;
    std::string sceneLabel_ = "None";
    std::string sceneNameBuffer_;
    std::string nameTypedFor_;
    std::optional<PendingDelete> deleting_;
    ImGuiTextFilter filter_;
};

}  // namespace kelvane
