/*
 * Reports each name once per run, because the static set remembers the names already reported.
 */
#include "editor/NotBuiltYet.h"

#include <set>

#include "editor/EditorMessage.h"

namespace kelvane {

void ReportNotBuiltYet(const std::string& name) {
    static std::set<std::string> reported;
    if (reported.insert(name).second) {
        EditorMessage(name + ": not built yet");
    }
}

}  // namespace kelvane
