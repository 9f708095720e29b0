#include "platform/FileSystem.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <compare>
#include <cstdint>
#include <optional>
#include <set>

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

// A folder by what it is on disk, not by the name it is reached through.
struct FolderId {
    std::uintmax_t device;
    std::uintmax_t inode;
    auto operator<=>(const FolderId&) const = default;
};

std::optional<FolderId> IdOf(const std::filesystem::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FolderId{static_cast<std::uintmax_t>(status.st_dev),
                    static_cast<std::uintmax_t>(status.st_ino)};
}

bool IsWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    const auto [end, unused] =
        std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end();
}

// One walk: the folders already listed, and where a folder link may lead.
// Data trees hold links made by hand (to share a sheet folder, say); a link
// to a folder that the walk lists anyway, to one that holds the walk, or out
// of the data root would list files twice, for ever, or from the whole disk.
class Walk {
public:
    explicit Walk(const std::filesystem::path& top) {
        std::error_code error;
        top_ = std::filesystem::weakly_canonical(std::filesystem::absolute(top, error), error);
        if (top_.filename().empty()) {
            top_ = top_.parent_path();
        }
        root_ = std::filesystem::current_path(error);
        if (!IsWithin(top_, root_)) {
            root_ = top_;
        }
    }

    void Append(const std::filesystem::path& folder, bool recursive,
                std::vector<std::filesystem::path>& out) {
        const auto id = IdOf(folder);
        if (!id || !listed_.insert(*id).second) {
            return;
        }
        std::error_code error;
        std::vector<std::filesystem::directory_entry> entries;
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            // Hidden entries are no data: among them the temporary file of a
            // save that was killed before its rename.
            if (!IsHidden(it->path())) {
                entries.push_back(*it);
            }
        }
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return NameLess(a.path(), b.path()); });
        // Asked in listing order, so that of two links to one folder only
        // the first is followed.
        for (const auto& entry : entries) {
            if (!Admits(entry)) {
                continue;
            }
            out.push_back(entry.path());
            if (recursive && std::filesystem::is_directory(entry.path(), error)) {
                Append(entry.path(), recursive, out);
            }
        }
    }

private:
    // Whether a folder link leads somewhere the walk may go; every other
    // entry is listed as it is.
    bool Admits(const std::filesystem::directory_entry& entry) const {
        std::error_code error;
        if (!entry.is_symlink(error) || !entry.is_directory(error)) {
            return true;
        }
        const auto target = std::filesystem::canonical(entry.path(), error);
        if (error) {
            return false;
        }
        const bool seenAnyway = IsWithin(target, top_) || IsWithin(top_, target);
        const bool listedAlready = IdOf(target) && listed_.contains(*IdOf(target));
        return IsWithin(target, root_) && !seenAnyway && !listedAlready;
    }

    std::filesystem::path top_;
    std::filesystem::path root_;
    std::set<FolderId> listed_;
};

}  // namespace

std::vector<std::filesystem::path> ListDirectory(const std::filesystem::path& folder,
                                                 bool recursive) {
    std::vector<std::filesystem::path> out;
    Walk(folder).Append(folder, recursive, out);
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
