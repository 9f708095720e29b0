/*
 * Lists folders in a fixed order and converts between texture keys and paths. ListDirectory
 * collects through AppendSorted, which calls itself for sub-folders. Listing and the folder test
 * report errors through error codes and not by throwing.
 */
#include "platform/FileSystem.h"

#include <algorithm>
#include <cctype>

namespace kelvane::platform {
namespace {

std::string Folded(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

bool NameLess(const std::filesystem::path& a, const std::filesystem::path& b) {
    const std::string left = a.filename().string();
    const std::string right = b.filename().string();
    const std::string leftFolded = Folded(left);
    const std::string rightFolded = Folded(right);
    // Names that differ only in case fall through to the byte comparison, so "B.png" comes before
    // "b.png" whatever order the disk gives.
    if (leftFolded != rightFolded) {
        return leftFolded < rightFolded;
    }
    return left < right;
}

bool IsHidden(const std::filesystem::path& path) {
    return path.filename().string().starts_with('.');
}

void AppendSorted(const std::filesystem::path& folder, bool recursive,
                  std::vector<std::filesystem::path>& out) {
    std::error_code error;
    std::vector<std::filesystem::path> entries;
    // A folder that cannot be opened sets error, so the loop body never runs and nothing is added.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // Hidden entries are no data: among them the temporary file of a
        // save that was killed before its rename.
        if (!IsHidden(it->path())) {
            entries.push_back(it->path());
        }
    }
    // Sorted per folder, before descending, so a sub-folder's contents directly follow its own
    // entry.
    std::sort(entries.begin(), entries.end(), NameLess);
    for (const auto& entry : entries) {
        out.push_back(entry);
        if (recursive && std::filesystem::is_directory(entry, error)) {
            AppendSorted(entry, recursive, out);
        }
    }
}

}  // namespace

std::vector<std::filesystem::path> ListDirectory(const std::filesystem::path& folder,
                                                 bool recursive) {
    std::vector<std::filesystem::path> out;
    AppendSorted(folder, recursive, out);
    return out;
}

bool IsDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

std::filesystem::path KeyToPath(std::string_view key) {
    std::string path(key);
    // "Assets\Textures\a.png" becomes "Assets/Textures/a.png"; PathToKey does the reverse.
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string PathToKey(const std::filesystem::path& path) {
    std::string key = path.generic_string();
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

void ChangeWorkingDirectory(const std::filesystem::path& folder) {
    // This overload throws when the folder cannot be entered; main catches that and exits with a
    // failure status.
    std::filesystem::current_path(folder);
}

}  // namespace kelvane::platform
