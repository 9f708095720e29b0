/*
 * Creates a project folder by copying a fixed list of entries out of a data folder. MakeProject
 * first checks the target and each source entry, and writes only once all checks pass, so a
 * refusal leaves the disk untouched. The result is an empty string on success, otherwise a message
 * to show.
 */
#include "core/NewProject.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

std::string RefusalFor(const fs::path& target) {
    std::error_code error;
    // Looks at the path itself without following links, so a link to a folder is refused as not
    // being a folder.
    const auto status = fs::symlink_status(target, error);
    if (!fs::exists(status)) {
        return "";
    }
    if (!fs::is_directory(status)) {
        return "'" + target.string() + "' is not a folder";
    }
    if (!fs::is_empty(target, error) || error) {
        return "'" + target.string() + "' is not empty: a new project needs an empty or new folder";
    }
    return "";
}

// Folders are made afresh rather than copied with their permissions: a
// read-only installed folder would otherwise refuse its own contents.
void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path copy = to / entry.path().lexically_relative(from);
        // Tested first because is_directory follows links: a link to a folder would otherwise
        // become a real, empty folder.
        if (entry.is_symlink()) {
            fs::copy_symlink(entry.path(), copy);
        } else if (entry.is_directory()) {
            fs::create_directory(copy);
        } else {
            fs::copy_file(entry.path(), copy);
            fs::permissions(copy, fs::perms::owner_write, fs::perm_options::add);
        }
    }
}

}  // namespace

std::string MakeProject(const fs::path& data, const fs::path& target) {
    if (auto refusal = RefusalFor(target); !refusal.empty()) {
        return refusal;
    }
    const fs::path where = fs::weakly_canonical(fs::absolute(target));
    for (const char* entry : kDataEntries) {
        if (!fs::exists(data / entry)) {
            return "the data folder '" + data.string() + "' holds no " + entry;
        }
        // Copying a folder into itself would never end.
        const fs::path inside = where.lexically_relative(fs::canonical(data / entry));
        // With an entry at /d/Config, the target /d/Config/new gives "new" and is refused, while
        // /d/new gives "../new" and passes.
        if (!inside.empty() && *inside.begin() != "..") {
            return "'" + target.string() + "' lies inside the data it would copy";
        }
    }
    try {
        fs::create_directories(target);
        for (const char* entry : kDataEntries) {
            CopyFolder(data / entry, target / entry);
        }
    } catch (const fs::filesystem_error& error) {
        return error.what();
    }
    return "";
}

}  // namespace kelvane
