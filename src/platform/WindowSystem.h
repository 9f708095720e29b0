#pragma once

struct GLFWwindow;

namespace kelvane::platform {

// Keyboard state of a GLFW key code, as of the last event poll.
bool IsKeyDown(GLFWwindow* window, int key);

bool IsMinimised(GLFWwindow* window);

// Hides the mouse cursor while it is over the window's client area.
void HideCursor(GLFWwindow* window);

}  // namespace kelvane::platform
