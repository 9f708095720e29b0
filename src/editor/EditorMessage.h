#pragma once

#include <string>

namespace kelvane {

// Every user-facing editor message: logged at info level on the engine logger
// and appended to the editor console.
void EditorMessage(const std::string& text);

// A failure the user must see: logged at error level and put in the console.
void EditorError(const std::string& text);

}  // namespace kelvane
