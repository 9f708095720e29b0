/*
 * Owns the GLFW library and one window with its OpenGL context. InitLibrary comes first, then
 * Create, and Destroy undoes both. Calls that need a real window test handle_ and do nothing
 * without one, so callers need not ask whether the run is headless. Sizes and close requests reach
 * the rest of the program through Update, which belongs after the frame's event poll.
 */
#include "core/Window.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include <utility>

#include "base/Log.h"
#include "platform/WindowSystem.h"

namespace kelvane {
namespace {

// GLFW calls this while events are processed, with the size in pixels, so drawing covers the whole
// window after a resize.
void OnFramebufferSize(GLFWwindow*, int width, int height) {
    glViewport(0, 0, width, height);
}

}  // namespace

Window::Window(int width, int height, std::string title)
    : configuredHeight_(height),
      configuredWidth_(width),
      currentHeight_(height),
      currentWidth_(width),
      savedWidth_(width),
      savedHeight_(height),
      viewWidth_(width),
      viewHeight_(height),
      title_(std::move(title)) {}

Window::~Window() {
    Destroy();
}

bool Window::InitLibrary() {
    if (glfwInit() != GLFW_TRUE) {
        Log()->error("FAILED TO INIT GLFW");
        return false;
    }
    // Lets Destroy end GLFW even when Create fails later. The hints below apply to windows created
    // after them, so they must be set before Create.
    libraryStarted_ = true;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 5);
    return true;
}

bool Window::Create() {
    handle_ =
        glfwCreateWindow(configuredWidth_, configuredHeight_, title_.c_str(), nullptr, nullptr);
    if (handle_ == nullptr) {
        Log()->error("Could not create a {}x{} window with an OpenGL 4.5 context", configuredWidth_,
                     configuredHeight_);
        return false;
    }
    // OpenGL calls act on the current context, so this must precede glViewport.
    glfwMakeContextCurrent(handle_);
    glViewport(0, 0, configuredWidth_, configuredHeight_);
    monitor_ = glfwGetPrimaryMonitor();
    glfwSetFramebufferSizeCallback(handle_, OnFramebufferSize);
    return true;
}

// Can run twice, as when the destructor follows an explicit call: each half clears its own mark.
// The window goes before the library that made it.
void Window::Destroy() {
    if (handle_ != nullptr) {
        glfwDestroyWindow(handle_);
        handle_ = nullptr;
    }
    if (libraryStarted_) {
        glfwTerminate();
        libraryStarted_ = false;
    }
}

void Window::PollEvents() {
    if (handle_ != nullptr) {
        glfwPollEvents();
    }
}

void Window::WaitEvents(double timeoutSeconds) {
    if (handle_ != nullptr) {
        glfwWaitEventsTimeout(timeoutSeconds);
    }
}

void Window::Update() {
    if (handle_ == nullptr) {
        return;
    }
    glfwGetWindowSize(handle_, &currentWidth_, &currentHeight_);
    if (glfwWindowShouldClose(handle_)) {
        // GLFW keeps this flag set until it is cleared; left alone, a refused close would ask
        // closeGuard again every frame. Without a guard the close is accepted.
        glfwSetWindowShouldClose(handle_, GLFW_FALSE);
        if (!closeGuard || closeGuard()) {
            closeRequested_ = true;
        }
    }
}

void Window::ShowTitle(const std::string& text) {
    if (handle_ == nullptr || text == shownTitle_) {
        return;
    }
    shownTitle_ = text;
    glfwSetWindowTitle(handle_, text.c_str());
}

void Window::Present() {
    if (handle_ == nullptr) {
        return;
    }
    glfwSwapBuffers(handle_);
    glFlush();
}

void Window::SetFullScreen(bool on) {
    if (on == fullScreen_ || handle_ == nullptr) {
        return;
    }
    if (on) {
        // Taken before the switch, because Update will soon overwrite the current size with the
        // full-screen one. The way back and WindowedWidth and WindowedHeight rely on these values.
        savedWidth_ = currentWidth_;
        savedHeight_ = currentHeight_;
        glfwGetWindowPos(handle_, &savedX_, &savedY_);
        monitor_ = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor_ != nullptr ? glfwGetVideoMode(monitor_) : nullptr;
        if (mode == nullptr) {
            Log()->warn("There is no monitor to fill; the window stays windowed");
            monitor_ = nullptr;
            // Leaves before fullScreen_ changes, so the state still matches the window and a later
            // call can try again.
            return;
        }
        glfwSetWindowMonitor(handle_, monitor_, 0, 0, mode->width, mode->height, 0);
    } else {
        glfwSetWindowMonitor(handle_, nullptr, savedX_, savedY_, savedWidth_, savedHeight_, 0);
        glViewport(0, 0, savedWidth_, savedHeight_);
    }
    fullScreen_ = on;
}

void Window::ApplyViewport() {
    if (handle_ != nullptr) {
        glViewport(0, 0, currentWidth_, currentHeight_);
    }
}

void Window::HideCursor() {
    if (handle_ != nullptr) {
        platform::HideCursor(handle_);
    }
}

void Window::SetSwapInterval(bool vsync) {
    if (handle_ != nullptr) {
        // 1 makes a buffer swap wait for the screen's refresh, 0 does not wait. It acts on the
        // current context, so Create must have run.
        glfwSwapInterval(vsync ? 1 : 0);
    }
}

bool Window::IsMinimised() const {
    return handle_ != nullptr ? platform::IsMinimised(handle_) : simulatedMinimised_;
}

}  // namespace kelvane
