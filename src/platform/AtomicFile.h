#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvane::platform {

// Replaces target with bytes so that a reader (or a crash) sees either the old
// file or the complete new one, never a mix. The bytes go to a temporary file
// beside the target (".<name>.tmp" and six characters, hidden) that is then
// renamed over it. On failure nothing but the
// old target remains, and error (when given) receives the reason.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);

}  // namespace kelvane::platform
