/*
 * Owns the ImGui context for one window: the constructor builds it with both back ends, each frame
 * runs NewFrame, the widgets, then Render, and Shutdown tears everything down in the reverse order
 * of its creation.
 */
#include "editor/ImGuiLayer.h"

#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "editor/EditorFonts.h"
#include "editor/Themes.h"

namespace kelvane {

ImGuiLayer::ImGuiLayer(GLFWwindow* window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    LoadEditorFonts(io);
    ApplyTheme(kStartTheme, ImGui::GetStyle());
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    ImGui_ImplOpenGL3_Init("#version 410");
    live_ = true;
}

ImGuiLayer::~ImGuiLayer() {
    Shutdown();
}

void ImGuiLayer::NewFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::SetKeyboardNavigation(bool on) {
    ImGuiIO& io = ImGui::GetIO();
    if (on) {
        io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    } else {
        io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableKeyboard;
    }
}

void ImGuiLayer::Render() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void ImGuiLayer::Shutdown() {
    // The destructor calls this again after an explicit Shutdown; the flag keeps the back ends and
    // context from being destroyed a second time.
    if (!live_) {
        return;
    }
    live_ = false;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
}

}  // namespace kelvane
