#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "editor/EditorCommands.h"
#include "editor/EditorLayout.h"
#include "editor/EditorState.h"
#include "editor/EditorWindow.h"
#include "editor/ViewportMove.h"
#include "editor/ViewportPicking.h"

namespace kelvane {

class Engine;

// The "Scene" window: the tools and play controls above the editor's frame
// buffer, sized to the window's free area and shown as an image. Presses and
// drags inside the image belong to the tools (the window moves by its title
// bar only): the select mode picks and draws a selection rectangle, Move and
// the Gizmo drag the selection, the palette paints and erases along a stroke;
// the right button pans and the wheel zooms about the cursor.
class SceneViewport : public EditorWindow {
public:
    // A scene change ends the multi-selection: its ids would name the new
    // scene's entities.
    SceneViewport(Engine& engine, EditorCommands& commands, EditorState& state);
    ~SceneViewport() override;
    void Update() override;

private:
    enum class Drag { None, Select, Move, Stroke };

    // Window and toolbar (SceneViewport.cpp).
    void DrawToolbar();
    // Offered after a Stop that ended a recording.
    void DrawSaveRecording();
    void DrawImage();
    void FitFrameBuffer(int width, int height);
    // After a scene was opened: nothing is selected, and the grid lies over
    // the level's map.
    void EnterScene();
    void HandleKeys();
    void Nudge(glm::vec2 distance);
    void FrameSelection();
    void FrameLevel();
    void OutlineSelection();
    glm::vec2 WorldAt(glm::vec2 screen) const;
    glm::vec2 ScreenAt(glm::vec2 world) const;
    glm::vec2 ViewPixels() const;

    // Mouse in the image (SceneViewportMouse.cpp).
    void HandleMouse(bool hovered);
    void Press(glm::vec2 screen, bool shift);
    void DragTo(glm::vec2 point);
    void Release(glm::vec2 point, bool shift);
    void BeginMove(Entity lead, GizmoHandle handle, glm::vec2 point);
    void StrokeAt(glm::vec2 point);
    // A prefab file dropped on the image is instantiated under the cursor,
    // on whole units, as one undo step.
    void AcceptPrefabDrop();
    void DrawOverlays();

    // Selection (SceneViewportSelection.cpp).
    EditedList List();
    Entity Selected();
    // The selected entities: the multi-selection's members, else the
    // selected entity; only live ones.
    std::vector<Entity> SelectedRoots();
    void Click(std::optional<std::size_t> picked, bool shift);
    void SelectGroup(const std::vector<Entity>& entities, bool add);
    void StartMultiSelection();
    void EndMultiSelection();
    void ClearSelection();
    void RecomputeOffsets();
    void DeleteSelection();
    void DuplicateSelection();
    void CopySelection();
    void PasteClipboard();
    void RunSelectionRequest();
    // Opens a step unless the game plays (Stop then throws the edit away).
    void BeginStep(const std::vector<Entity>& touched);
    void EndStep();

    Engine& engine_;
    EditorCommands& commands_;
    EditorState& state_;
    bool copyTool_ = false;
    bool moveTool_ = false;
    bool gizmoTool_ = false;
    bool saveRecordingOpen_ = false;
    bool sceneEntered_ = false;
    std::string recordingName_;
    // Where the image was drawn on screen this frame.
    PanelRect imageRect_;

    // The drag in progress, from the press of the left button to its release.
    Drag drag_ = Drag::None;
    bool stepOpen_ = false;
    glm::vec2 pressPoint_{0.0f};
    std::optional<std::size_t> pressPicked_;
    glm::vec2 grabOffset_{0.0f};
    glm::vec2 moveStart_{0.0f};
    GizmoHandle handle_ = GizmoHandle::None;
    Entity moveLead_ = kNoEntity;
    std::vector<Entity> moving_;
    bool moved_ = false;
    std::optional<glm::vec2> strokeCell_;
};

}  // namespace kelvane
