#pragma once

#include <filesystem>

namespace kelvane::platform {

// Whether files may be made and replaced in the folder. A folder whose
// permissions let no one write counts as read-only even to the superuser,
// who could write it anyway: it was made read-only on purpose.
bool IsWritableFolder(const std::filesystem::path& folder);

}  // namespace kelvane::platform
