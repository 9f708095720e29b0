#pragma once

#include <optional>
#include <string>

#include "editor/EditorCommands.h"

namespace kelvane {

// A modal box with the text and its buttons: yes (also Enter), no when
// given, and Cancel (also Escape), each showing its key. Call it every frame
// while the question stands; it returns the answer in the frame it is given.
std::optional<QuestionAnswer> AskInModal(const char* title, const std::string& text,
                                         const char* yes, const char* no);

// The question the editor's commands wait on, if any, answered through them.
void DrawEditorQuestion(EditorCommands& commands);

}  // namespace kelvane
