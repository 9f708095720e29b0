#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace kelvane {

// The scenes the designer opened last, newest first, for File > Open Recent.
// Kept per user ("recent-scenes.xml" in the user's settings folder), never
// in the data folder, so that it follows the designer and not the project.
class RecentScenes {
public:
    static constexpr std::size_t kMaxScenes = 10;
    static constexpr const char* kFileName = "recent-scenes.xml";

    // Puts the scene first, once; the oldest beyond the limit go. Names that
    // are not plain are never kept.
    void Add(const std::string& name);
    const std::vector<std::string>& Names() const { return names_; }

    // A missing file is an empty list. A file that does not read gives an
    // empty list too, and problem receives why.
    static RecentScenes Read(const std::filesystem::path& file, std::string& problem);
    // Replaces the file at once (making its folder when needed); false and
    // error receives why when it cannot be written.
    bool Write(const std::filesystem::path& file, std::string& error) const;

private:
    std::vector<std::string> names_;
};

}  // namespace kelvane
