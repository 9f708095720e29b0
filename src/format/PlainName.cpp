#include "format/PlainName.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kelvane {
namespace {

constexpr std::size_t kMaxNameLength = 64;

bool IsNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
}

}  // namespace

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
    if (!IsPlainName(name)) {
        return std::nullopt;
    }
    return std::filesystem::path(folder) / (std::string(name) + ".xml");
}

}  // namespace kelvane
