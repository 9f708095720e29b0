/*
 * Keeps the last seen modification time of each path and compares it with the disk on request, so
 * that one change is reported once.
 */
#include "editor/FileWatch.h"

#include <system_error>

namespace kelvane {

bool FileWatch::Add(const std::filesystem::path& path) {
    if (times_.contains(path)) {
        return false;
    }
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    // A file that cannot be read yet gets the earliest time, so its later appearance counts as a
    // change.
    times_[path] = error ? std::filesystem::file_time_type::min() : time;
    return true;
}

bool FileWatch::Changed(const std::filesystem::path& path) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error) {
        return false;
    }
    auto& seen = times_[path];
    if (seen == time) {
        return false;
    }
    seen = time;
    return true;
}

}  // namespace kelvane
