#include "editor/SceneViewport.h"

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cstdint>

#include "core/CameraControl.h"
#include "core/Engine.h"
#include "ecs/components/TransformComponent.h"
#include "editor/EditorCommands.h"
#include "editor/EditorMessage.h"
#include "editor/EntityDuplication.h"
#include "editor/EntityFamily.h"
#include "editor/EntityLabels.h"
#include "editor/PrefabDrop.h"
#include "editor/RecordingSave.h"
#include "editor/ViewportPicking.h"
#include "world/EntityDestruction.h"
#include "world/EntityFactory.h"

namespace kelvane {

SceneViewport::SceneViewport(Engine& engine, EditorCommands& commands, EditorState& state)
    : EditorWindow("Scene"), engine_(engine), commands_(commands), state_(state) {
    engine_.sceneManager.onSceneLeft = [this] { EndMultiSelection(); };
}

SceneViewport::~SceneViewport() {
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
    const auto tool = [](const char* icon, const char* tip, bool& on) {
        if (ImGui::Selectable(icon, on, 0, {18.0f, 18.0f})) {
            on = !on;
        }
        if (ImGui::IsItemHovered()) {
            ImGui::SetTooltip("%s", tip);
        }
        ImGui::SameLine();
    };
    // The palette's paint and erase modes and the tools exclude each other.
    TilePalette& palette = state_.palette;
    if (palette.mode != TilePalette::None) {
        copyTool_ = false;
        moveTool_ = false;
    }
    const bool toolsBefore = copyTool_ || moveTool_;
    tool("\uf0c5", "Copy", copyTool_);
    tool("\uf047", "Move", moveTool_);
    bool multi = state_.multiSelecting;
    tool("\uf247", "MultiSelect", multi);
    if (multi != state_.multiSelecting) {
        multi ? StartMultiSelection() : EndMultiSelection();
    }
    if ((!toolsBefore && (copyTool_ || moveTool_)) ||
        (multi && palette.mode != TilePalette::None)) {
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
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    // The image fills the window exactly; nothing is there to scroll to.
    const bool open =
        ImGui::Begin(Title().c_str(), nullptr,
                     ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleVar();
    if (open) {
        DrawToolbar();
        const ImVec2 free = ImGui::GetContentRegionAvail();
        FitFrameBuffer(static_cast<int>(free.x), static_cast<int>(free.y));
        const FrameBuffer& target = *engine_.renderer.EditorFrameBuffer();
        const auto texture = static_cast<std::uintptr_t>(target.names.colour);
        // The frame buffer's rows run bottom up.
        ImGui::Image(reinterpret_cast<ImTextureID>(texture),
                     {static_cast<float>(target.width), static_cast<float>(target.height)},
                     {0.0f, 1.0f}, {1.0f, 0.0f});
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        imageRect_ = {min.x, min.y, max.x - min.x, max.y - min.y};
        if (ImGui::IsItemHovered()) {
            HandleImageInput();
        }
        AcceptPrefabDrop();
    }
    ImGui::End();
    // The button may be let go anywhere, not only over the image.
    EndMove();
    DrawSaveRecording();
    commands_.StopAtEndOfRecording();
}

void SceneViewport::DrawSaveRecording() {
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

namespace kelvane {

glm::vec2 SceneViewport::WorldAt(glm::vec2 screen) const {
    // The camera's matrices still are the ones that drew the image shown.
    const EditorCamera& camera = engine_.editorCamera;
    return CursorToWorld(screen, imageRect_, camera.GetProjection(), camera.GetView());
}

void SceneViewport::HandleImageInput() {
    const ImGuiIO& io = ImGui::GetIO();
    EditorCamera& camera = engine_.editorCamera;
    World& world = engine_.world;
    const glm::vec2 mouse{io.MousePos.x, io.MousePos.y};
    if (io.KeyCtrl && io.MouseWheel != 0.0f) {
        camera.Zoom(io.MouseWheel > 0.0f ? EditorCamera::In : EditorCamera::Out);
        camera.followSuppressed = true;
    }
    if (ImGui::IsMouseDragging(ImGuiMouseButton_Right)) {
        // The world under the cursor stays under it.
        const glm::vec2 moved =
            (WorldAt(mouse) - WorldAt(mouse - glm::vec2{io.MouseDelta.x, io.MouseDelta.y})) *
            (camera.sensitivity / EditorCamera::kDefaultSensitivity);
        camera.position.x -= moved.x;
        camera.position.y -= moved.y;
        camera.followSuppressed = true;
    }
    if (io.KeyShift && !state_.multiSelecting) {
        StartMultiSelection();
    }
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
        if (state_.palette.mode == TilePalette::None) {
            HandleClick(WorldAt(mouse), io.KeyShift);
        } else {
            PaletteClick(WorldAt(mouse));
        }
    }
    if (moveTool_ && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
        BeginMove();
    }
    if (moveTool_ && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
        if (const Entity selected = SelectedGameEntity(world);
            selected != kNoEntity && world.ecs.HasComponent<TransformComponent>(selected)) {
            world.ecs.GetComponent<TransformComponent>(selected).Position = WorldAt(mouse);
        }
    }
    if (io.WantTextInput) {
        return;
    }
    // V held down does not repeat: only its first frame counts.
    if (copyTool_ && io.KeyCtrl && ImGui::IsKeyPressed(GLFW_KEY_V, false)) {
        commands_.RecordEdit({SelectedGameEntity(world)}, [&] {
            DuplicateSelected(world, world.gameEntities, world.selectedGameEntity);
        });
    }
    if (ImGui::IsKeyPressed(GLFW_KEY_DELETE, false)) {
        DeleteSelection();
    }
}

void SceneViewport::HandleClick(glm::vec2 point, bool shift) {
    World& world = engine_.world;
    const auto picked = PickIndex(world.ecs, world.gameEntities, point);
    if (!shift || !picked) {
        EndMultiSelection();
    }
    if (!picked) {
        return;
    }
    world.selectedGameEntity = *picked;
    if (!shift) {
        return;
    }
    const Entity lead = world.gameEntities[*picked];
    state_.multiSelection.push_back({lead});
    // Offsets are taken from the entity now inspected, which leads the group.
    const auto& leadTransform = world.ecs.GetComponent<TransformComponent>(lead);
    std::vector<MultiSelectMember> kept;
    for (MultiSelectMember member : state_.multiSelection) {
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const auto& other) {
            return other.entity == member.entity;
        });
        if (seen || !world.ecs.IsAlive(member.entity) ||
            !world.ecs.HasComponent<TransformComponent>(member.entity)) {
            continue;
        }
        const auto& transform = world.ecs.GetComponent<TransformComponent>(member.entity);
        member.positionOffset = transform.Position - leadTransform.Position;
        member.scaleOffset = transform.Scale - leadTransform.Scale;
        member.rotationOffset = transform.Rotation - leadTransform.Rotation;
        kept.push_back(member);
    }
    state_.multiSelection = std::move(kept);
}

void SceneViewport::StartMultiSelection() {
    state_.multiSelecting = true;
    state_.multiSelection.clear();
    if (const Entity selected = SelectedGameEntity(engine_.world); selected != kNoEntity) {
        state_.multiSelection.push_back({selected});
    }
}

void SceneViewport::EndMultiSelection() {
    state_.multiSelecting = false;
    state_.multiSelection.clear();
}

void SceneViewport::DeleteSelection() {
    World& world = engine_.world;
    const Entity camera = FindCameraEntity(engine_);
    if (!state_.multiSelecting) {
        commands_.RecordEdit(WithDescendants(world, SelectedGameEntity(world)),
                             [&] { DeleteSelectedGameEntity(world, camera); });
        return;
    }
    std::vector<Entity> touched;
    for (const MultiSelectMember& member : state_.multiSelection) {
        const auto family = WithDescendants(world, member.entity);
        touched.insert(touched.end(), family.begin(), family.end());
    }
    commands_.RecordEdit(touched, [&] {
        for (const MultiSelectMember& member : state_.multiSelection) {
            // A member destroyed meanwhile is not destroyed a second time.
            if (member.entity != camera && IsListedAlive(world, member.entity)) {
                DestroyGameEntity(world, member.entity);
                DestroyDescendants(world, member.entity);
            }
        }
    });
    EndMultiSelection();
}

void SceneViewport::PaletteClick(glm::vec2 point) {
    World& world = engine_.world;
    if (state_.palette.mode == TilePalette::Paint) {
        commands_.RecordEdit({}, [&] { PaintTile(world, state_.palette, point); });
        return;
    }
    const auto picked = PickIndex(world.ecs, world.gameEntities, point);
    if (!picked) {
        return;
    }
    commands_.RecordEdit({world.gameEntities[*picked]},
                         [&] { EraseTileAt(world, point, FindCameraEntity(engine_)); });
}

void SceneViewport::AcceptPrefabDrop() {
    if (!ImGui::BeginDragDropTarget()) {
        return;
    }
    if (ImGui::AcceptDragDropPayload("Prefab") != nullptr) {
        const ImVec2 mouse = ImGui::GetIO().MousePos;
        const glm::vec2 at = WorldAt({mouse.x, mouse.y});
        const std::string key = state_.drop.draggedText;
        commands_.RecordEdit({}, [&] { DropPrefab(engine_.world, key, at); });
    }
    ImGui::EndDragDropTarget();
}

void SceneViewport::BeginMove() {
    if (engine_.world.playing || commands_.history.IsOpen()) {
        return;
    }
    // The group follows the inspected entity, so the whole group is one step.
    std::vector<Entity> touched{SelectedGameEntity(engine_.world)};
    for (const MultiSelectMember& member : state_.multiSelection) {
        touched.push_back(member.entity);
    }
    commands_.history.Begin(engine_.world, touched);
    moving_ = true;
}

void SceneViewport::EndMove() {
    if (moving_ && !ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
        commands_.history.End(engine_.world);
        moving_ = false;
    }
}

}  // namespace kelvane
