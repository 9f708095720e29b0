#pragma once

#include <optional>
#include <vector>

namespace kelvane {

enum class EditorCommand { Save, Play, Pause, Step, Stop, Undo, Redo };

// The keys that have a shortcut, as GLFW key codes.
const std::vector<int>& ShortcutKeys();

// The command a key press gives: Ctrl+S saves, Ctrl+Z undoes, Ctrl+Y and
// Ctrl+Shift+Z redo, F5 plays, F6 pauses, F7 steps and F8 stops. Nothing
// while a text field has the keyboard, so typing (and the field's own undo)
// is never taken for a command.
std::optional<EditorCommand> ShortcutCommand(int key, bool ctrl, bool shift, bool typing);

}  // namespace kelvane
