#pragma once

#include <string>

namespace kelvane {

// " %.2fms  %.2f  <label>", each number given a leading "0" below 10 so that
// the columns line up for values under 100.
std::string FormatProfilerRow(float elapsedMs, float sharePercent, const char* label);

}  // namespace kelvane
