#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "ecs/Entity.h"
#include "ecs/components/GridComponent.h"
#include "graphics/DrawLists.h"
#include "graphics/FrameView.h"
#include "graphics/GameCamera.h"

namespace kelvane {

class EcsCore;
class EntitySet;
class Renderer;

// The editor's outline of what the game camera shows.
struct CameraFrame {
    glm::vec2 centre{0.0f};
    glm::vec2 size{0.0f};
};

// The editor's tile grid as drawn: its outline and its inner lines.
struct GridOutline {
    glm::vec2 lowerLeft{0.0f};
    glm::vec2 upperRight{0.0f};
    const std::vector<GridLine>* columns = nullptr;
    const std::vector<GridLine>* rows = nullptr;
};

// A thin bar over an enemy: its whole width dark, the share of health left
// red from the left.
struct HealthBar {
    glm::vec2 centre{0.0f};
    glm::vec2 size{0.0f};
    float fraction = 1.0f;
};

// What one frame of drawing needs to know beyond the entities.
struct RenderFrameSettings {
    bool editorEnabled = false;
    // The editor's "Debug Box" setting: outline colliders and attack boxes.
    bool debugBoxes = false;
    FrameView view;
    // The steady views that what rides on the camera is drawn with: the menu
    // overlays' and the level's own pieces'.
    DesignView overlayView;
    DesignView pinnedView;
    PinRule pins;
    // Editor only: entities to outline, and the game camera's frame.
    std::vector<Entity> outlined;
    std::optional<CameraFrame> cameraFrame;
    // The editor's tile grid, when "Render Grids" shows it.
    std::optional<GridOutline> grid;
    int windowWidth = 0;
    int windowHeight = 0;
    // Drawn in the world's view, over everything in the world.
    std::vector<HealthBar> healthBars;
};

// Draws one frame of the entities (Transform, Render and Texture) in pass
// order: what rides on the camera in its own view, then particles, text, UI,
// objects, world layers 1 to 12, then, in the editor, the debug lines; the last world batch goes
// after the lines. In the editor everything goes into the editor's frame buffer.
void RenderFrame(Renderer& renderer, EcsCore& ecs, const EntitySet& entities,
                 const RenderFrameSettings& settings, DrawLists& lists);

}  // namespace kelvane
