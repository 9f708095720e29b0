#pragma once

#include <filesystem>

#include "Report.h"

namespace kelvane::content {

// Compares freshly generated files with the committed ones byte for byte. A
// committed file beside generated ones that no source produced any more is
// reported too, so deleted sources do not leave stale data behind.
void CompareGenerated(const std::filesystem::path& generated, const std::filesystem::path& root,
                      Report& report);

}  // namespace kelvane::content
