#pragma once

#include <imgui.h>

#include "editor/EditorState.h"
#include "editor/EditorWindow.h"

namespace kelvane {

class Engine;

// The "Animator" window, opened by the Inspector's "New Animation": the
// settings (sheet, names, preview size, rows and columns, timer for all,
// save), the preview, the timeline and the sheet's cells, and the "Frame
// Edit" window of one frame.
class AnimatorWindow : public EditorWindow {
public:
    AnimatorWindow(Engine& engine, EditorState& state)
        : EditorWindow("Animator"), engine_(engine), state_(state) {}

    void Update() override;

private:
    void DrawSettings(float width, float height);
    void DrawNames();
    void DrawPreview(float width, float height);
    void DrawMagnifier(ImTextureID sheet, ImVec2 area) const;
    void DrawTimeline(float width, float height, ImVec2 button);
    void DrawSheet(float width, float height);
    void DrawFrameEdit();
    void AcceptSheet();

    Engine& engine_;
    EditorState& state_;
    // Where the window's content starts on screen this frame.
    ImVec2 origin_;
};

}  // namespace kelvane
