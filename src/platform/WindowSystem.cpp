/*
 * Answers window and keyboard queries through GLFW, which must be initialised and, for these
 * calls, used from the main thread.
 */
#include "platform/WindowSystem.h"

#include <GLFW/glfw3.h>

namespace kelvane::platform {

bool IsKeyDown(GLFWwindow* window, int key) {
    return glfwGetKey(window, key) == GLFW_PRESS;
}

bool IsMinimised(GLFWwindow* window) {
    return glfwGetWindowAttrib(window, GLFW_ICONIFIED) != 0;
}

void HideCursor(GLFWwindow* window) {
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
}

}  // namespace kelvane::platform
