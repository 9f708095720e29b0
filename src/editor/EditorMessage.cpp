/*
 * Writes one text to both the engine log and the editor console, at matching levels for warnings
 * and errors.
 */
#include "editor/EditorMessage.h"

#include "base/Log.h"
#include "editor/ConsoleData.h"
#include "editor/ConsoleSink.h"

namespace kelvane {

void EditorMessage(const std::string& text) {
    // The text goes in as an argument, so braces in it are not read as format fields.
    Log()->info("{}", text);
    Console().AddLog(text);
}

void EditorWarning(const std::string& text) {
    const ConsoleSinkPause once;
    Log()->warn("{}", text);
    Console().AddLog(text, ConsoleLevel::Warning);
}

void EditorError(const std::string& text) {
    const ConsoleSinkPause once;
    Log()->error("{}", text);
    Console().AddLog(text, ConsoleLevel::Error);
}

}  // namespace kelvane
