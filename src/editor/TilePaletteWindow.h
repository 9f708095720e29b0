#pragma once

#include "editor/EditorState.h"
#include "editor/EditorWindow.h"

namespace kelvane {

class Engine;

// The "Tile Palette" window: a sprite sheet dropped on it, cut into the
// palette's grid of cells shown as buttons, the tile type and the paint and
// erase modes the Scene window's clicks then use.
class TilePaletteWindow : public EditorWindow {
public:
    TilePaletteWindow(Engine& engine, EditorState& state)
        : EditorWindow("Tile Palette"), engine_(engine), state_(state) {}

    void Update() override;

private:
    void DrawControls(float width);
    void DrawCells(float width, float height);
    void AcceptSheet();

    Engine& engine_;
    EditorState& state_;
    int typeIndex_ = 0;
};

}  // namespace kelvane
