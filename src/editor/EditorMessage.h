#pragma once

#include <string>

namespace kelvane {

// Every user-facing editor message: logged at info level on the engine logger
// and appended to the editor console.
void EditorMessage(const std::string& text);

// Something the user should know went amiss: at warning level in both.
void EditorWarning(const std::string& text);

// A failure the user must see: at error level in both.
void EditorError(const std::string& text);

}  // namespace kelvane
