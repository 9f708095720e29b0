/*
 * Formats one profiler row with both numbers padded alike: 3.5 becomes 03.50 and 12.5 stays 12.50.
 */
#include "editor/ProfilerRows.h"

#include <fmt/format.h>

namespace kelvane {
namespace {

std::string Padded(float value) {
    return (value < 10.0f ? "0" : "") + fmt::format("{:.2f}", value);
}

}  // namespace

std::string FormatProfilerRow(float elapsedMs, float sharePercent, const char* label) {
    return " " + Padded(elapsedMs) + "ms  " + Padded(sharePercent) + "  " + label;
}

}  // namespace kelvane
