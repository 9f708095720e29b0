/*
 * Checks names and asset paths character by character against short lists of allowed characters,
 * and builds data file paths only from names that pass. Asset paths are split at either separator
 * and judged part by part, while plain names allow no separators or dots at all.
 */
#include "format/PlainName.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kelvane {
namespace {

constexpr std::size_t kMaxNameLength = 64;

// Takes unsigned char because std::isalnum is undefined for negative values, which a plain char
// can hold for bytes above 127.
bool IsNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
}

constexpr std::size_t kMaxPathLength = 260;

// Asset file names have spaces, dots and '&' in them ("Jump&Hit.wav").
bool IsPathPartCharacter(unsigned char c) {
    return IsNameCharacter(c) || c == ' ' || c == '.' || c == '&' || c == '(' || c == ')';
}

// Refuses "." and "..", yet allows dots beside other characters, as in "a..b".
bool IsPlainPathPart(std::string_view part) {
    return !part.empty() && part.find_first_not_of('.') != std::string_view::npos &&
           std::all_of(part.begin(), part.end(),
                       [](char c) { return IsPathPartCharacter(static_cast<unsigned char>(c)); });
}

}  // namespace

bool IsPlainAssetPath(std::string_view path) {
    if (path.size() > kMaxPathLength) {
        return false;
    }
    std::size_t partCount = 0;
    while (true) {
        // With no separator left, end is npos and substr takes the rest as the last part. A
        // leading, doubled or trailing separator produces an empty part, which is refused.
        const std::size_t end = path.find_first_of("/\\");
        const std::string_view part = path.substr(0, end);
        if (!IsPlainPathPart(part) || (partCount == 0 && part != "Assets")) {
            return false;
        }
        ++partCount;
        if (end == std::string_view::npos) {
            // "Assets" alone has one part and fails, since it names the folder; "Assets/a.png" has
            // two and passes.
            return partCount > 1;
        }
        path.remove_prefix(end + 1);
    }
}

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) {
        return false;
    }
    const auto first = static_cast<unsigned char>(name.front());
    if (!std::isalpha(first) && first != '_') {
        return false;
    }
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return IsNameCharacter(static_cast<unsigned char>(c)); });
}

std::optional<std::filesystem::path> DataFilePath(std::string_view folder, std::string_view name) {
    // The check must come before the join: joining an absolute path with operator/ would discard
    // the folder.
    if (!IsPlainName(name)) {
        return std::nullopt;
    }
    return std::filesystem::path(folder) / (std::string(name) + ".xml");
}

}  // namespace kelvane
