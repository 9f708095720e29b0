/*
 * Judges a folder by its permission bits and by what the system grants this process; a failed
 * lookup counts as not writable.
 */
#include "platform/WritableFolder.h"

#include <unistd.h>

namespace kelvane::platform {

bool IsWritableFolder(const std::filesystem::path& folder) {
    using std::filesystem::perms;
    std::error_code error;
    const auto status = std::filesystem::status(folder, error);
    if (error || !std::filesystem::is_directory(status)) {
        return false;
    }
    const perms anyWrite = perms::owner_write | perms::group_write | perms::others_write;
    // Making a file in a folder takes search permission as well as write, hence X_OK.
    return (status.permissions() & anyWrite) != perms::none &&
           ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace kelvane::platform
