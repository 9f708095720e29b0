#pragma once

struct GLFWwindow;

namespace kelvane {

// Dear ImGui's context with its GLFW and OpenGL 3 back ends, for one window.
class ImGuiLayer {
public:
    // Creates the context, loads the fonts, sets the start theme and installs
    // the back ends (chaining the window's own input callbacks).
    explicit ImGuiLayer(GLFWwindow* window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void NewFrame();
    // Whether the arrow keys, Space and Enter move between and press the
    // editor's buttons. The game takes them while it plays.
    void SetKeyboardNavigation(bool on);
    void Render();
    // Releases the back ends' GL objects and the context; safe to call twice.
    void Shutdown();

private:
    bool live_ = false;
};

}  // namespace kelvane
