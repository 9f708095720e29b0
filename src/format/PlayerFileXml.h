#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>

namespace kelvane {

// What a player's own files (their settings, their progress) share: they are
// read strictly, so that a hand-edited value that does not read is reported
// rather than half-used, and written whole or not at all.

enum class PlayerFileLoad { Missing, Loaded, Broken };

// Loads the file into document. A missing file is no problem; one that is
// no regular file or not XML with the root element is Broken, and problem
// receives why, naming the file.
PlayerFileLoad LoadPlayerFile(const std::filesystem::path& file, const char* root,
                              pugi::xml_document& document, std::string& problem);

// Replaces the file atomically, making its folder when needed; false and
// error receives why when it cannot be written.
bool SavePlayerFile(const std::filesystem::path& file, const pugi::xml_document& document,
                    std::string& error);

// Reads attributes of one file, keeping the first problem. An attribute that
// is not there leaves its value as it was, so that a file from a version that
// kept fewer values still reads.
class PlayerFileValues {
public:
    void Read(pugi::xml_node node, const char* name, bool& value);
    void Read(pugi::xml_node node, const char* name, int& value, int min, int max);
    void Read(pugi::xml_node node, const char* name, float& value, float min, float max);
    void Read(pugi::xml_node node, const char* name, std::string& value);
    // Records a problem found by the caller, unless one came first.
    void Fail(const std::string& problem);

    bool Ok() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

private:
    std::string problem_;
};

}  // namespace kelvane
