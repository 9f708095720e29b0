/*
 * Logs one warning per distinct name; a static set remembers names between calls.
 */
#include "systems/NotBuiltYet.h"

#include <set>
#include <string>

#include "base/Log.h"

namespace kelvane {

void ReportNotBuiltYet(const char* name) {
    static std::set<std::string> reported;
    if (reported.insert(name).second) {
        Log()->warn("{}: not built yet", name);
    }
}

}  // namespace kelvane
