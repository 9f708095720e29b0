/*
 * Runs one frame of the editor's scene window: toolbar, image with its mouse and key input, then
 * the pending selection request, the outline list and the save dialog. DrawImage sizes the frame
 * buffer and stores the image's screen rectangle; WorldAt and ScreenAt convert through that
 * rectangle, so mouse work has to follow it. A scene change raises a flag here, which the next
 * Update takes up before it draws. Arrow-key moves go through EditorCommands, so they are recorded
 * with the entities they touch.
 */
#include "editor/SceneViewport.h"

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>

#include "core/CameraControl.h"
#include "core/Engine.h"
#include "ecs/components/TransformComponent.h"
#include "editor/RecordingSave.h"
#include "editor/TilePalette.h"

namespace kelvane {
namespace {

// The box that holds every listed entity's box, or none.
std::optional<std::pair<glm::vec2, glm::vec2>> BoundsOf(EcsCore& ecs,
                                                        const std::vector<Entity>& entities) {
    std::optional<std::pair<glm::vec2, glm::vec2>> bounds;
    for (const Entity entity : entities) {
        // The range check stands first, so an id out of range never reaches the lookups.
        if (entity >= MAX_ENTITIES || !ecs.IsAlive(entity) ||
            !ecs.HasComponent<TransformComponent>(entity)) {
            continue;
        }
        const auto& transform = ecs.GetComponent<TransformComponent>(entity);
        // A mirrored entity has a negative scale, and without the absolute value its low and high
        // corners would change places. Position (10, 0) with scale (-4, 2) gives half (2, 1) and a
        // box from (8, -1) to (12, 1).
        const glm::vec2 half = glm::abs(transform.Scale) / 2.0f;
        const glm::vec2 low = transform.Position - half;
        const glm::vec2 high = transform.Position + half;
        bounds = bounds ? std::pair{glm::min(bounds->first, low), glm::max(bounds->second, high)}
                        : std::pair{low, high};
    }
    return bounds;
}

}  // namespace

SceneViewport::SceneViewport(Engine& engine, EditorCommands& commands, EditorState& state)
    : EditorWindow("Scene"), engine_(engine), commands_(commands), state_(state) {
    // The hook ends the group at once but leaves the rest to a flag, since the next Update can
    // first check which state the scene manager has reached.
    engine_.sceneManager.onSceneLeft = [this] {
        EndMultiSelection();
        sceneEntered_ = true;
    };
}

SceneViewport::~SceneViewport() {
    // The hook captured this window; left in place, the next scene change would call into a
    // destroyed object.
    engine_.sceneManager.onSceneLeft = nullptr;
}

void SceneViewport::FitFrameBuffer(int width, int height) {
    // A collapsed or squeezed window still needs a valid texture size.
    width = std::max(1, width);
    height = std::max(1, height);
    const FrameBuffer& target = *engine_.renderer.EditorFrameBuffer();
    if (target.width != width || target.height != height) {
        engine_.renderer.RecreateSharedFrameBuffer({width, height});
    }
}

void SceneViewport::DrawToolbar() {
    // Flips the flag on a click and returns true only for the click that switched it on, so
    // switching a tool off leaves the palette alone.
    const auto tool = [](const char* icon, const char* tip, bool& on) {
        const bool clicked = ImGui::Selectable(icon, on, 0, {18.0f, 18.0f});
        if (clicked) {
            on = !on;
        }
        if (ImGui::IsItemHovered()) {
            ImGui::SetTooltip("%s", tip);
        }
        ImGui::SameLine();
        return clicked && on;
    };
    // The palette's paint and erase modes and the tools exclude each other.
    TilePalette& palette = state_.palette;
    // Runs before the icons are drawn, so a click below can still switch a tool on in this frame.
    // The palette mode is then dropped further down, or this block would clear the tool again in
    // the next frame.
    if (palette.mode != TilePalette::None) {
        copyTool_ = false;
        moveTool_ = false;
        gizmoTool_ = false;
        // Paint works on one cell at a time, not on a group.
        EndMultiSelection();
    }
    // The results are joined with |= and not ||, because a short circuit would skip drawing the
    // icons after the clicked one.
    bool toolOn = tool("\uf0c5", "Copy: Ctrl+V duplicates the selection", copyTool_);
    toolOn |= tool("\uf047", "Move: drag the selection", moveTool_);
    toolOn |= tool("\uf1b2", "Gizmo: drag the arrows to move along one axis", gizmoTool_);
    // The icon flips a local copy, which is then compared with the window, so SetFullScreen is
    // called only on a change. MultiSelect below works the same way.
    bool fullScreen = engine_.window->IsFullScreen();
    toolOn |= tool("\uf065", "Fullscreen", fullScreen);
    if (fullScreen != engine_.window->IsFullScreen()) {
        engine_.window->SetFullScreen(fullScreen);
    }
    bool multi = state_.multiSelecting;
    toolOn |= tool("\uf247", "MultiSelect", multi);
    if (multi != state_.multiSelecting) {
        multi ? StartMultiSelection() : EndMultiSelection();
    }
    if (toolOn) {
        palette.mode = TilePalette::None;
    }
    ImGui::SetCursorPosX(ImGui::GetWindowWidth() / 2.5f);
    if (ImGui::Button("Play \uf04b")) {
        commands_.Play();
    }
    ImGui::SameLine();
    if (ImGui::Button("Pause \uf04c")) {
        commands_.Pause();
    }
    ImGui::SameLine();
    if (ImGui::Button("Step \uf051")) {
        commands_.Step();
    }
    ImGui::Separator();
}

void SceneViewport::Update() {
    // Handled before any input, so this frame's keys and mouse don't act on the selection left
    // over from the old scene.
    if (sceneEntered_) {
        EnterScene();
    }
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    // The image fills the window exactly; nothing is there to scroll to.
    const bool open =
        ImGui::Begin(Title().c_str(), nullptr,
                     ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleVar();
    // A folded window gets no image and so no mouse handling. Passing the press point to Release
    // makes both ends of a selection rectangle coincide, so with a drag threshold above zero it
    // ends as a click and not as a group.
    if (open) {
        DrawToolbar();
        DrawImage();
        if (ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows)) {
            HandleKeys();
        }
    } else if (drag_ != Drag::None) {
        // A window folded in mid-drag ends the drag.
        Release(pressPoint_, false);
    }
    // ImGui wants End after Begin even when Begin returned false.
    ImGui::End();
    // From here on the work runs for a folded window too. The request comes before the outline, so
    // a deletion or paste already shows in this frame's outline list.
    RunSelectionRequest();
    if (state_.frameSelection) {
        state_.frameSelection = false;
        FrameSelection();
    }
    OutlineSelection();
    DrawSaveRecording();
    commands_.StopAtEndOfRecording();
}

void SceneViewport::DrawImage() {
    const ImVec2 free = ImGui::GetContentRegionAvail();
    FitFrameBuffer(static_cast<int>(free.x), static_cast<int>(free.y));
    const FrameBuffer& target = *engine_.renderer.EditorFrameBuffer();
    const auto texture = static_cast<std::uintptr_t>(target.names.colour);
    const ImVec2 size{static_cast<float>(target.width), static_cast<float>(target.height)};
    // Read before Image moves the layout cursor on, because the button has to be placed at this
    // same corner.
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    // The frame buffer's rows run bottom up.
    ImGui::Image(reinterpret_cast<ImTextureID>(texture), size, {0.0f, 1.0f}, {1.0f, 0.0f});
    imageRect_ = {corner.x, corner.y, size.x, size.y};
    // A button over the image takes its presses, so that a drag there is
    // the tool's and never moves the window.
    ImGui::SetCursorScreenPos(corner);
    // Both mouse buttons are named because ImGui by default lets only the left one activate a
    // button, and HandleMouse pans with the right one while this item is active.
    ImGui::InvisibleButton("##SceneImage", size,
                           ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
    // The hover test, the drop target and the active test in HandleMouse refer to the last item
    // submitted, so no widget may come between the button and these calls.
    const bool hovered = ImGui::IsItemHovered();
    AcceptPrefabDrop();
    HandleMouse(hovered);
    DrawOverlays();
}

void SceneViewport::EnterScene() {
    sceneEntered_ = false;
    World& world = engine_.world;
    if (engine_.sceneManager.state != SceneManager::Loaded &&
        engine_.sceneManager.state != SceneManager::Empty) {
        return;
    }
    // The selection is kept as a position in a list, which would point at an unrelated entity in
    // the new scene.
    world.selectedGameEntity = kNoSelection;
    world.selectedUIEntity = kNoSelection;
    FitGridToMap(world.tileGrid, world.gameMap);
}

void SceneViewport::HandleKeys() {
    const ImGuiIO& io = ImGui::GetIO();
    if (io.WantTextInput) {
        return;
    }
    // V held down does not repeat: only its first frame counts.
    if (copyTool_ && io.KeyCtrl && ImGui::IsKeyPressed(GLFW_KEY_V, false)) {
        DuplicateSelection();
    }
    if (ImGui::IsKeyPressed(GLFW_KEY_DELETE, false)) {
        DeleteSelection();
    }
    if (ImGui::IsKeyPressed(GLFW_KEY_ESCAPE, false) && !engine_.world.playing) {
        ClearSelection();
    }
    if (ImGui::IsKeyPressed(GLFW_KEY_F, false) && !io.KeyCtrl) {
        FrameSelection();
    }
    if (ImGui::IsKeyPressed(GLFW_KEY_HOME, false)) {
        FrameLevel();
    }
    // Nudging stops during play, while the keys above, apart from Escape, still act.
    if (engine_.world.playing) {
        return;
    }
    const GridShape& cells = engine_.world.tileGrid.Shape();
    // Shift steps by a whole tile, provided both sides are positive; otherwise the step is one
    // unit. With tiles of 32 by 16, Shift+Left moves by (-32, 0) and Shift+Up by (0, 16).
    const glm::vec2 unit = io.KeyShift && cells.tileWidth > 0.0f && cells.tileHeight > 0.0f
                               ? glm::vec2{cells.tileWidth, cells.tileHeight}
                               : glm::vec2{1.0f, 1.0f};
    const std::pair<int, glm::vec2> arrows[] = {{GLFW_KEY_LEFT, {-unit.x, 0.0f}},
                                                {GLFW_KEY_RIGHT, {unit.x, 0.0f}},
                                                {GLFW_KEY_UP, {0.0f, unit.y}},
                                                {GLFW_KEY_DOWN, {0.0f, -unit.y}}};
    for (const auto& [key, distance] : arrows) {
        // Key repeat is on, so a held arrow keeps nudging, and each repeat makes its own
        // RecordEdit call.
        if (ImGui::IsKeyPressed(key, true)) {
            Nudge(distance);
        }
    }
}

void SceneViewport::Nudge(glm::vec2 distance) {
    // RecordEdit and MoveBy get the same list, so the entities recorded are the ones that move.
    const std::vector<Entity> moved = FamiliesOf(engine_.world, SelectedRoots());
    if (moved.empty()) {
        return;
    }
    commands_.RecordEdit(moved, [&] { MoveBy(engine_.world, moved, distance); });
}

void SceneViewport::FrameSelection() {
    const auto bounds = BoundsOf(engine_.world.ecs, SelectedRoots());
    if (bounds) {
        engine_.editorCamera.Frame(bounds->first, bounds->second, ViewPixels(), false);
        engine_.editorCamera.followSuppressed = true;
    }
}

void SceneViewport::FrameLevel() {
    const GameMap& map = engine_.world.gameMap;
    // The map's extent wins over the entities. With no map and no usable entity there is no box,
    // and the view stays as it is.
    auto bounds = map.HasMap() ? std::optional{std::pair{map.gridMin, map.gridMax}}
                               : BoundsOf(engine_.world.ecs, engine_.world.gameEntities);
    if (bounds) {
        engine_.editorCamera.Frame(bounds->first, bounds->second, ViewPixels(), true);
        engine_.editorCamera.followSuppressed = true;
    }
}

void SceneViewport::OutlineSelection() {
    std::vector<Entity>& outlined = engine_.world.editorOutlined;
    // Rebuilt from the current selection on each Update, so a deselected or deleted entity drops
    // out by itself.
    outlined.clear();
    const Entity camera = FindCameraEntity(engine_);
    for (const Entity entity : SelectedRoots()) {
        if (entity != camera) {
            outlined.push_back(entity);
        }
    }
}

glm::vec2 SceneViewport::WorldAt(glm::vec2 screen) const {
    // The camera's matrices still are the ones that drew the image shown.
    const EditorCamera& camera = engine_.editorCamera;
    return CursorToWorld(screen, imageRect_, camera.GetProjection(), camera.GetView());
}

glm::vec2 SceneViewport::ScreenAt(glm::vec2 world) const {
    const EditorCamera& camera = engine_.editorCamera;
    return WorldToCursor(world, imageRect_, camera.GetProjection(), camera.GetView());
}

glm::vec2 SceneViewport::ViewPixels() const {
    const FrameBuffer& target = *engine_.renderer.EditorFrameBuffer();
    return {static_cast<float>(target.width), static_cast<float>(target.height)};
}

void SceneViewport::DrawSaveRecording() {
    // The request is taken over into this window's own flag, which keeps the dialog open over
    // later frames until it is closed or a save succeeds.
    if (commands_.recordingToSave) {
        commands_.recordingToSave = false;
        saveRecordingOpen_ = true;
    }
    if (!saveRecordingOpen_) {
        return;
    }
    ImGui::SetNextWindowSize({400.0f, 100.0f}, ImGuiCond_Always);
    if (ImGui::Begin("Save Playback File", &saveRecordingOpen_)) {
        ImGui::TextUnformatted("Filename");
        const bool entered =
            ImGui::InputTextWithHint("##SavePlayback", "Enter Playback File Name", &recordingName_,
                                     ImGuiInputTextFlags_EnterReturnsTrue);
        if (ImGui::IsItemHovered()) {
            ImGui::SetTooltip("Note: Save file in this format -> <filename>");
        }
        // The button is tested first so that it is still drawn on the frame when Enter was
        // pressed. A failed save leaves the window open, and the name is emptied after either
        // outcome.
        if (ImGui::Button("Save Recording") || entered) {
            if (SaveRecordingAs(engine_.playback, recordingName_)) {
                saveRecordingOpen_ = false;
            }
            recordingName_.clear();
        }
        ImGui::SameLine();
        if (ImGui::Button("Close Window")) {
            saveRecordingOpen_ = false;
        }
    }
    ImGui::End();
}

}  // namespace kelvane
