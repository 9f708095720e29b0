#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "editor/EditorLayout.h"
#include "editor/EditorState.h"
#include "editor/EditorWindow.h"

namespace kelvane {

class EditorCommands;
class Engine;

// The "Scene" window: the play controls above the editor's frame buffer,
// sized to the window's free area and shown as an image.
class SceneViewport : public EditorWindow {
public:
    // A scene change ends the multi-selection: its ids would name the new
    // scene's entities.
    SceneViewport(Engine& engine, EditorCommands& commands, EditorState& state);
    ~SceneViewport() override;
    void Update() override;

private:
    void DrawToolbar();
    // Offered after a Stop that ended a recording.
    void DrawSaveRecording();
    void HandleClick(glm::vec2 point, bool shift);
    void StartMultiSelection();
    void EndMultiSelection();
    void DeleteSelection();
    // With the palette in paint or erase mode a click paints a tile or
    // erases the entity under it, as one undo step.
    void PaletteClick(glm::vec2 point);
    // A prefab file dropped on the image is instantiated under the cursor,
    // as one undo step.
    void AcceptPrefabDrop();
    // A drag with the Move tool, from press to release, is one undo step.
    void BeginMove();
    void EndMove();
    void FitFrameBuffer(int width, int height);
    // Clicks pick, the right button pans, Ctrl with the wheel zooms and
    // Delete removes the selected entity, while the image is hovered.
    void HandleImageInput();
    glm::vec2 WorldAt(glm::vec2 screen) const;

    Engine& engine_;
    EditorCommands& commands_;
    EditorState& state_;
    bool copyTool_ = false;
    bool moveTool_ = false;
    bool moving_ = false;
    bool saveRecordingOpen_ = false;
    std::string recordingName_;
    // Where the image was drawn on screen this frame.
    PanelRect imageRect_;
};

}  // namespace kelvane
