/*
 * Turns mouse input over the scene image into camera moves, selection, entity drags and tile
 * strokes. Press decides what a left press means and, where the button's further movement matters,
 * sets drag_; DragTo then follows the cursor until Release closes the undo step and returns drag_
 * to None. Points are kept in world units, while handle hits and the click threshold are measured
 * in screen pixels. Entities have to be recorded before they change, so a step is opened or
 * extended ahead of each edit.
 */
#include <imgui.h>

#include <cmath>

#include "core/CameraControl.h"
#include "core/Engine.h"
#include "ecs/components/TransformComponent.h"
#include "editor/PrefabDrop.h"
#include "editor/SceneViewport.h"
#include "editor/TilePalette.h"

namespace kelvane {
namespace {

// One notch of the wheel zooms by a tenth.
constexpr float kZoomPerNotch = 1.1f;
// Painting off the grid still paints once per cell of this size.
constexpr SnapCells kOffGridCells{{0.0f, 0.0f}, {32.0f, 32.0f}};

ImVec2 ToImVec(glm::vec2 point) {
    return {point.x, point.y};
}

}  // namespace

void SceneViewport::HandleMouse(bool hovered) {
    const ImGuiIO& io = ImGui::GetIO();
    EditorCamera& camera = engine_.editorCamera;
    const glm::vec2 mouse{io.MousePos.x, io.MousePos.y};
    if (hovered && io.MouseWheel != 0.0f) {
        // The factor multiplies per notch: two notches give 1.1 * 1.1 = 1.21, and one notch back
        // gives 1 / 1.1, which undoes one notch forward.
        camera.ZoomAbout(std::pow(kZoomPerNotch, io.MouseWheel), WorldAt(mouse));
        camera.followSuppressed = true;
    }
    // The item stays active while the button is held, so a pan that began on the image goes on
    // when the cursor leaves it.
    if (ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Right)) {
        // The world under the cursor stays under it.
        const glm::vec2 moved =
            (WorldAt(mouse) - WorldAt(mouse - glm::vec2{io.MouseDelta.x, io.MouseDelta.y})) *
            (camera.sensitivity / EditorCamera::kDefaultSensitivity);
        // The camera moves against the cursor, which makes the world appear to move with it.
        camera.position.x -= moved.x;
        camera.position.y -= moved.y;
        camera.followSuppressed = true;
    }
    if (hovered && io.KeyShift && !state_.multiSelecting &&
        state_.palette.mode == TilePalette::None) {
        StartMultiSelection();
    }
    // Only the press needs the cursor over the image; the drag code below runs without that test,
    // so a drag can continue and end outside it.
    if (hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
        Press(mouse, io.KeyShift);
    }
    if (drag_ == Drag::None) {
        return;
    }
    if (ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
        DragTo(WorldAt(mouse));
    } else {
        Release(WorldAt(mouse), io.KeyShift);
    }
}

void SceneViewport::Press(glm::vec2 screen, bool shift) {
    World& world = engine_.world;
    const glm::vec2 point = WorldAt(screen);
    pressPoint_ = point;
    // The palette comes before the other tools. The step opens with no entities, because the tiles
    // a stroke will touch are not known yet; StrokeAt adds them one by one.
    if (state_.palette.mode != TilePalette::None) {
        BeginStep({});
        drag_ = Drag::Stroke;
        strokeCell_.reset();
        StrokeAt(point);
        return;
    }
    const EditedList list = List();
    // The handle is looked for before any entity is picked, so an arrow lying over another entity
    // still grabs the selection. The test uses screen points because the gizmo keeps its pixel
    // size at any zoom.
    if (const Entity lead = Selected();
        gizmoTool_ && lead != kNoEntity && world.ecs.HasComponent<TransformComponent>(lead)) {
        const glm::vec2 origin =
            ScreenAt(world.ecs.GetComponent<TransformComponent>(lead).Position);
        if (const GizmoHandle handle = GizmoHandleAt(screen, origin); handle != GizmoHandle::None) {
            BeginMove(lead, handle, point);
            return;
        }
    }
    // Kept in a member because a press on the ground is settled only in Release, which may still
    // turn it into a click on this entity.
    pressPicked_ = PickIndex(world.ecs, list.entities, point);
    if (moveTool_ && pressPicked_) {
        const Entity picked = list.entities[*pressPicked_];
        const auto& members = state_.multiSelection;
        const bool member =
            state_.multiSelecting && std::any_of(members.begin(), members.end(),
                                                 [&](auto& m) { return m.entity == picked; });
        // Grabbing a member moves the whole group.
        if (member) {
            // Only the lead changes here. A Click without Shift would end the group before
            // BeginMove could collect its members.
            list.selected = *pressPicked_;
            RecomputeOffsets();
        } else {
            Click(pressPicked_, shift);
        }
        BeginMove(picked, GizmoHandle::Free, point);
        return;
    }
    // An entity in the foreground is selected at the press. drag_ stays None, so the later
    // movement and release do nothing.
    if (pressPicked_ && !IsBackground(world.ecs, list.entities[*pressPicked_])) {
        Click(pressPicked_, shift);
        return;
    }
    // On the ground: a click selects what is there, a drag draws a rectangle.
    drag_ = Drag::Select;
}

void SceneViewport::BeginMove(Entity lead, GizmoHandle handle, glm::vec2 point) {
    World& world = engine_.world;
    // The lead must have a transform, which is read below without a check. Outside a
    // multi-selection the lead's family alone moves.
    const std::vector<Entity> roots = state_.multiSelecting ? SelectedRoots() : std::vector{lead};
    moving_ = FamiliesOf(world, roots);
    // Opened before anything moves, so the step starts from the old positions.
    BeginStep(moving_);
    moveLead_ = lead;
    moveStart_ = world.ecs.GetComponent<TransformComponent>(lead).Position;
    // Keeps the grabbed spot under the cursor: a lead at (10, 10) pressed at (12, 9) gives the
    // offset (-2, 1), so it doesn't jump to the cursor.
    grabOffset_ = moveStart_ - point;
    handle_ = handle;
    moved_ = false;
    drag_ = Drag::Move;
}

void SceneViewport::DragTo(glm::vec2 point) {
    World& world = engine_.world;
    if (drag_ == Drag::Stroke) {
        StrokeAt(point);
        return;
    }
    // Until something has moved, ImGui's drag threshold must be passed first, so a slightly shaky
    // click doesn't shift the entity.
    if (drag_ != Drag::Move || (!moved_ && !ImGui::IsMouseDragging(ImGuiMouseButton_Left))) {
        return;
    }
    EcsCore& ecs = world.ecs;
    // A running game can destroy the lead in the middle of a drag.
    if (!ecs.IsAlive(moveLead_) || !ecs.HasComponent<TransformComponent>(moveLead_)) {
        return;
    }
    const std::optional<SnapCells> snap =
        world.tileGrid.show ? CellsOf(world.tileGrid) : std::nullopt;
    const glm::vec2 target = AlongHandle(handle_, moveStart_, DragTarget(point, grabOffset_, snap));
    // Measured from where the lead is now, so the steps don't add up errors. If x starts at 10 and
    // the target is 18, the group moves by 8; with the next target at 20 it moves by 2.
    const glm::vec2 distance = target - ecs.GetComponent<TransformComponent>(moveLead_).Position;
    if (distance != glm::vec2(0.0f)) {
        MoveBy(world, moving_, distance);
        moved_ = true;
    }
}

void SceneViewport::Release(glm::vec2 point, bool shift) {
    if (drag_ == Drag::Select) {
        // Compared in pixels, so a click stays a click at any zoom. With a threshold of 6, a
        // release 7 pixels to the right selects by rectangle, and one 3 pixels away counts as a
        // click.
        const glm::vec2 from = ScreenAt(pressPoint_);
        const glm::vec2 to = ScreenAt(point);
        const float threshold = ImGui::GetIO().MouseDragThreshold;
        if (std::abs(to.x - from.x) >= threshold || std::abs(to.y - from.y) >= threshold) {
            SelectGroup(EntitiesTouching(engine_.world.ecs, List().entities, pressPoint_, point),
                        shift);
        } else {
            Click(pressPicked_, shift);
        }
    }
    EndStep();
    drag_ = Drag::None;
    moving_.clear();
}

void SceneViewport::StrokeAt(glm::vec2 point) {
    World& world = engine_.world;
    const SnapCells cells = CellsOf(world.tileGrid).value_or(kOffGridCells);
    const glm::vec2 cell = CellCentreAt(point, cells);
    // One tile a cell: the cursor lingering in a cell paints it once.
    if (strokeCell_ == cell) {
        return;
    }
    // Only the latest cell is remembered, so a stroke that leaves a cell and comes back works on
    // it again. Press resets the value, so the first cell of a stroke is not skipped.
    strokeCell_ = cell;
    UndoHistory& history = commands_.history;
    if (state_.palette.mode == TilePalette::Paint) {
        // The occupant is added to the step before PaintTile can change it. While the game plays
        // no step is open, and the tile is painted without a record.
        if (stepOpen_) {
            history.Include(world, {TileOccupantAt(world, point)});
        }
        PaintTile(world, state_.palette, point);
        return;
    }
    const auto picked = PickIndex(world.ecs, world.gameEntities, point);
    if (!picked) {
        return;
    }
    if (stepOpen_) {
        history.Include(world, {world.gameEntities[*picked]});
    }
    EraseTileAt(world, point, FindCameraEntity(engine_));
}

void SceneViewport::AcceptPrefabDrop() {
    if (!ImGui::BeginDragDropTarget()) {
        return;
    }
    // ImGui hands over the payload only when the button is released over the target. The payload
    // serves as a signal; the prefab's key comes from the editor state.
    if (ImGui::AcceptDragDropPayload("Prefab") != nullptr) {
        const ImVec2 mouse = ImGui::GetIO().MousePos;
        const glm::vec2 at = glm::round(WorldAt({mouse.x, mouse.y}));
        const std::string key = state_.drop.draggedText;
        commands_.RecordEdit({}, [&] { DropPrefab(engine_.world, key, at); });
    }
    ImGui::EndDragDropTarget();
}

void SceneViewport::DrawOverlays() {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    if (drag_ == Drag::Select && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
        // The corner is converted from its world point in each frame, so it stays fixed to the
        // ground if the view zooms during the drag.
        const ImVec2 from = ToImVec(ScreenAt(pressPoint_));
        draw.AddRectFilled(from, mouse, IM_COL32(80, 160, 255, 48));
        draw.AddRect(from, mouse, IM_COL32(80, 160, 255, 255));
    }
    const Entity lead = Selected();
    EcsCore& ecs = engine_.world.ecs;
    if (!gizmoTool_ || lead == kNoEntity || !ecs.HasComponent<TransformComponent>(lead)) {
        return;
    }
    const glm::vec2 origin = ScreenAt(ecs.GetComponent<TransformComponent>(lead).Position);
    const float head = kGizmoGrip;
    const glm::vec2 right = origin + glm::vec2{kGizmoArrowLength, 0.0f};
    // Screen y grows downwards, so the up arrow subtracts its length.
    const glm::vec2 up = origin - glm::vec2{0.0f, kGizmoArrowLength};
    const ImU32 red = IM_COL32(230, 50, 50, 255);
    const ImU32 green = IM_COL32(50, 200, 50, 255);
    draw.AddLine(ToImVec(origin), ToImVec(right), red, 3.0f);
    draw.AddTriangleFilled(ToImVec(right + glm::vec2{head, 0.0f}),
                           ToImVec(right + glm::vec2{-head, -head}),
                           ToImVec(right + glm::vec2{-head, head}), red);
    draw.AddLine(ToImVec(origin), ToImVec(up), green, 3.0f);
    draw.AddTriangleFilled(ToImVec(up + glm::vec2{0.0f, -head}),
                           ToImVec(up + glm::vec2{head, head}),
                           ToImVec(up + glm::vec2{-head, head}), green);
    draw.AddRectFilled(ToImVec(origin - glm::vec2(head)), ToImVec(origin + glm::vec2(head)),
                       IM_COL32(240, 200, 40, 255));
}

}  // namespace kelvane
