#pragma once

#include <functional>
#include <string>

struct GLFWwindow;
struct GLFWmonitor;

namespace kelvane {

// The one application window and its OpenGL 4.5 context. A window that was
// never created (a headless run) keeps its sizes and flags and does nothing
// else.
class Window {
public:
    Window(int width, int height, std::string title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts GLFW and asks for a 4.5 context. False when GLFW cannot start.
    bool InitLibrary();
    // Creates the window at the configured size and makes its context
    // current. False when the window system refuses it.
    bool Create();
    void Destroy();

    void PollEvents();
    // Sleeps until an event arrives or the timeout passes.
    void WaitEvents(double timeoutSeconds);
    // Once a frame: refreshes the current size and turns the window system's
    // close request into ours.
    void Update();
    void Present();
    void SetFullScreen(bool on);
    void ApplyViewport();
    void SetSwapInterval(bool vsync);
    // The game draws no pointer over its picture.
    void HideCursor();

    bool IsMinimised() const;
    // Headless runs have no real window; tests use this to stand in for the
    // window system's minimised state.
    void SimulateMinimised(bool minimised) { simulatedMinimised_ = minimised; }

    GLFWwindow* Handle() const { return handle_; }
    bool IsCloseRequested() const { return closeRequested_; }
    void RequestClose() { closeRequested_ = true; }
    bool IsFullScreen() const { return fullScreen_; }
    int CurrentWidth() const { return currentWidth_; }
    int CurrentHeight() const { return currentHeight_; }
    // The size the window has, or returns to from full screen.
    int WindowedWidth() const { return fullScreen_ ? savedWidth_ : currentWidth_; }
    int WindowedHeight() const { return fullScreen_ ? savedHeight_ : currentHeight_; }
    int ConfiguredWidth() const { return configuredWidth_; }
    int ConfiguredHeight() const { return configuredHeight_; }
    int ViewWidth() const { return viewWidth_; }
    int ViewHeight() const { return viewHeight_; }
    const std::string& Title() const { return title_; }
    // Shows the text as the window's title; Title() stays the configured one.
    void ShowTitle(const std::string& text);

    // Asked when the window system wants the window closed (its close box):
    // false keeps it open. A close the program requests is never asked about.
    std::function<bool()> closeGuard;

private:
    GLFWwindow* handle_ = nullptr;
    GLFWmonitor* monitor_ = nullptr;
    int configuredHeight_;
    int configuredWidth_;
    int currentHeight_;
    int currentWidth_;
    int savedWidth_;
    int savedHeight_;
    int savedX_ = 0;
    int savedY_ = 0;
    // What the editor outlines as the game camera's view.
    int viewWidth_;
    int viewHeight_;
    std::string title_;
    std::string shownTitle_;
    bool closeRequested_ = false;
    bool fullScreen_ = false;
    bool libraryStarted_ = false;
    bool simulatedMinimised_ = false;
};

}  // namespace kelvane
