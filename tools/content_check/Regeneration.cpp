/*
 * Checks generated files against the committed tree in two passes. The first compares each
 * generated file with its counterpart and records its relative path and folder; the second uses
 * those records to find committed files that nothing generated.
 */
#include "Regeneration.h"

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/FileSystem.h"

namespace kelvane::content {

namespace {

// Binary mode keeps line endings untranslated, which the byte comparison needs. A file that cannot
// be opened reads as empty.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

void CompareGenerated(const std::filesystem::path& generated, const std::filesystem::path& root,
                      Report& report) {
    std::set<std::filesystem::path> made;
    std::set<std::filesystem::path> folders;
    for (const auto& path : platform::ListDirectory(generated, true)) {
        if (!std::filesystem::is_regular_file(path)) continue;
        const auto relative = std::filesystem::relative(path, generated);
        made.insert(relative);
        folders.insert(relative.parent_path());
        if (!std::filesystem::exists(root / relative)) {
            report.Error(relative, "is generated but not committed");
        } else if (ReadAll(path) != ReadAll(root / relative)) {
            report.Error(relative,
                         "differs from what its source generates: regenerate and commit both");
        }
    }
    for (const auto& folder : folders) {
        for (const auto& path : platform::ListDirectory(root / folder)) {
            const auto relative = std::filesystem::relative(path, root);
            if (std::filesystem::is_regular_file(path) && !made.contains(relative)) {
                report.Error(relative, "sits among generated files but no source generates it");
            }
        }
    }
}

}  // namespace kelvane::content
