/*
 * Counts each finding and stores its text before the optional print, so quiet mode silences the
 * console while the counts and stored lines stay complete.
 */
#include "Report.h"

#include <cstdio>

namespace kelvane::content {

void Report::Error(const std::filesystem::path& file, const std::string& message) {
    ++errors_;
    lines_.push_back("error: " + file.generic_string() + ": " + message);
    if (!quiet_) std::printf("%s\n", lines_.back().c_str());
}

void Report::Warning(const std::filesystem::path& file, const std::string& message) {
    ++warnings_;
    lines_.push_back("warning: " + file.generic_string() + ": " + message);
    if (!quiet_) std::printf("%s\n", lines_.back().c_str());
}

}  // namespace kelvane::content
