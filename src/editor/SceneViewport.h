#pragma once

#include <glm/vec2.hpp>

#include "editor/EditorLayout.h"
#include "editor/EditorWindow.h"

namespace kelvane {

class Engine;

// The "Scene" window: the editor's frame buffer, sized to the window's free
// area, shown as an image.
class SceneViewport : public EditorWindow {
public:
    explicit SceneViewport(Engine& engine) : EditorWindow("Scene"), engine_(engine) {}
    void Update() override;

private:
    void FitFrameBuffer(int width, int height);
    // Clicks pick, the right button pans, Ctrl with the wheel zooms and
    // Delete removes the selected entity, while the image is hovered.
    void HandleImageInput();
    glm::vec2 WorldAt(glm::vec2 screen) const;

    Engine& engine_;
    // Where the image was drawn on screen this frame.
    PanelRect imageRect_;
};

}  // namespace kelvane
