/*
 * Places generated files under an output root and converts paths to texture keys.
 */
#include "OutputFile.h"

#include <string>

#include "SourceText.h"
#include "platform/AtomicFile.h"

namespace kelvane::content {

void WriteOutput(const std::filesystem::path& root, const std::filesystem::path& relative,
                 std::string_view bytes) {
    const std::filesystem::path target = root / relative;
    // A failure here is not reported by itself: without the folder the write below fails too, and
    // its error reaches the caller as a SourceError.
    std::error_code ignored;
    std::filesystem::create_directories(target.parent_path(), ignored);
    std::string error;
    if (!platform::WriteFileAtomically(target, bytes, &error)) {
        throw SourceError("cannot write " + target.string() + ": " + error);
    }
}

std::string TextureKey(std::string_view relativePath) {
    std::string key(relativePath);
    for (char& c : key) {
        if (c == '/') c = '\\';
    }
    return key;
}

}  // namespace kelvane::content
