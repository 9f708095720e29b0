#pragma once

#include <filesystem>
#include <map>

namespace kelvane {

// The modification times of watched files, to tell which of them changed on
// disk since they were last looked at.
class FileWatch {
public:
    // Starts watching the file as it is now. False when it was watched
    // already.
    bool Add(const std::filesystem::path& path);
    // Whether the file's modification time moved since it was last seen; the
    // new time is kept. A file that cannot be looked at (gone, or being
    // replaced) counts as unchanged until it is back.
    bool Changed(const std::filesystem::path& path);

private:
    std::map<std::filesystem::path, std::filesystem::file_time_type> times_;
};

}  // namespace kelvane
