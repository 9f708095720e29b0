/*
 * Maps a key press and its modifiers to an editor command, without reading the keyboard or running
 * anything itself.
 */
#include "editor/Shortcuts.h"

#include <GLFW/glfw3.h>

namespace kelvane {

// Keep this list in step with the switch in ShortcutCommand; a key added to one needs adding to
// the other.
const std::vector<int>& ShortcutKeys() {
    static const std::vector<int> keys = {GLFW_KEY_S,  GLFW_KEY_Z,  GLFW_KEY_Y, GLFW_KEY_F5,
                                          GLFW_KEY_F6, GLFW_KEY_F7, GLFW_KEY_F8};
    return keys;
}

std::optional<EditorCommand> ShortcutCommand(int key, bool ctrl, bool shift, bool typing) {
    if (typing) {
        return std::nullopt;
    }
    switch (key) {
        case GLFW_KEY_S:
            // The explicit optional gives both branches a common type. Shift is ignored, so
            // Ctrl+Shift+S saves too.
            return ctrl ? std::optional(EditorCommand::Save) : std::nullopt;
        case GLFW_KEY_Z:
            if (!ctrl) {
                return std::nullopt;
            }
            return shift ? EditorCommand::Redo : EditorCommand::Undo;
        case GLFW_KEY_Y:
            return ctrl ? std::optional(EditorCommand::Redo) : std::nullopt;
        case GLFW_KEY_F5:
            return EditorCommand::Play;
        case GLFW_KEY_F6:
            return EditorCommand::Pause;
        case GLFW_KEY_F7:
            return EditorCommand::Step;
        case GLFW_KEY_F8:
            return EditorCommand::Stop;
        default:
            return std::nullopt;
    }
}

}  // namespace kelvane
