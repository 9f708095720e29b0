/*
 * Keeps a short list of scene names without repeats and carries it to and from a small XML file.
 * Reading passes each name through the same insertion as a newly opened scene, so a file edited by
 * hand is held to the same rules.
 */
#include "editor/RecentScenes.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>

#include "format/PlainName.h"
#include "platform/AtomicFile.h"

namespace kelvane {
namespace {

constexpr const char* kRoot = "RecentScenes";
constexpr const char* kScene = "Scene";
constexpr const char* kName = "Name";

}  // namespace

void RecentScenes::Add(const std::string& name) {
    if (!IsPlainName(name)) {
        return;
    }
    // Removing the name first keeps it unique: adding C to A, B, C gives C, A, B.
    names_.erase(std::remove(names_.begin(), names_.end(), name), names_.end());
    names_.insert(names_.begin(), name);
    if (names_.size() > kMaxScenes) {
        names_.resize(kMaxScenes);
    }
}

RecentScenes RecentScenes::Read(const std::filesystem::path& file, std::string& problem) {
    RecentScenes recent;
    std::error_code missing;
    // The error_code overload does not throw; a failed check returns false too and so gives an
    // empty list with no problem set.
    if (!std::filesystem::exists(file, missing)) {
        return recent;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        problem = file.string() + " does not read: " + parsed.description();
        return recent;
    }
    // Read oldest first, so that Add leaves the newest in front.
    std::vector<std::string> names;
    for (const pugi::xml_node scene : document.child(kRoot).children(kScene)) {
        names.emplace_back(scene.attribute(kName).value());
    }
    // A file holding A, B, C is added as C, B, A and ends as A, B, C. In an overlong file the
    // oldest names drop out.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        recent.Add(*name);
    }
    return recent;
}

bool RecentScenes::Write(const std::filesystem::path& file, std::string& error) const {
    std::error_code made;
    std::filesystem::create_directories(file.parent_path(), made);
    // The error code is tested because create_directories also returns false when the folder
    // already exists.
    if (made) {
        error = "cannot make '" + file.parent_path().string() + "': " + made.message();
        return false;
    }
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot);
    for (const std::string& name : names_) {
        root.append_child(kScene).append_attribute(kName) = name.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    return platform::WriteFileAtomically(file, text.view(), &error);
}

}  // namespace kelvane
