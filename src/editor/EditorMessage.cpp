/*
 * Sends a message to both the log and the console; the text goes in as an argument of "{}", so
 * braces in it are not read as a format.
 */
#include "editor/EditorMessage.h"

#include "base/Log.h"
#include "editor/ConsoleData.h"

namespace kelvane {

void EditorMessage(const std::string& text) {
    Log()->info("{}", text);
    Console().AddLog(text);
}

void EditorError(const std::string& text) {
    Log()->error("{}", text);
    Console().AddLog(text);
}

}  // namespace kelvane
