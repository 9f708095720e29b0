#pragma once

#include <string>

namespace kelvane {

// Says in the console, the first time only, that the named part of the editor
// does nothing yet.
void ReportNotBuiltYet(const std::string& name);

}  // namespace kelvane
