#include "editor/SceneViewport.h"

#include <GLFW/glfw3.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>

#include "core/CameraControl.h"
#include "core/Engine.h"
#include "editor/ViewportPicking.h"

namespace kelvane {

void SceneViewport::FitFrameBuffer(int width, int height) {
    // A collapsed or squeezed window still needs a valid texture size.
    width = std::max(1, width);
    height = std::max(1, height);
    const FrameBuffer& target = *engine_.renderer.EditorFrameBuffer();
    if (target.width != width || target.height != height) {
        engine_.renderer.RecreateSharedFrameBuffer({width, height});
    }
}

void SceneViewport::Update() {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    // The image fills the window exactly; nothing is there to scroll to.
    const bool open =
        ImGui::Begin(Title().c_str(), nullptr,
                     ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleVar();
    if (open) {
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
            WorldAt(mouse) - WorldAt(mouse - glm::vec2{io.MouseDelta.x, io.MouseDelta.y});
        camera.position.x -= moved.x;
        camera.position.y -= moved.y;
        camera.followSuppressed = true;
    }
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
        if (const auto picked = PickIndex(world.ecs, world.gameEntities, WorldAt(mouse))) {
            world.selectedGameEntity = *picked;
        }
    }
    if (ImGui::IsKeyPressed(GLFW_KEY_DELETE, false) && !io.WantTextInput) {
        DeleteSelectedGameEntity(world, FindCameraEntity(engine_));
    }
}

}  // namespace kelvane
