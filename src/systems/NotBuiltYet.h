#pragma once

namespace kelvane {

// Says, once per name, that a piece of behaviour is not written yet, so that
// a run never looks as if it did what it silently skips.
void ReportNotBuiltYet(const char* name);

}  // namespace kelvane
