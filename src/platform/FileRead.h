#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvane::platform {

// Larger than any data file of the game many times over; a bigger file is
// taken for a mistake rather than read into memory.
inline constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} << 20;

// A file that could not be read, with a message that names it and says why.
class FileReadError : public std::runtime_error {
public:
    FileReadError(const std::string& message, bool missing)
        : std::runtime_error(message), missing_(missing) {}

    // Nothing stands under that name: the one failure a reader of an
    // optional file may take for "there is none".
    bool Missing() const { return missing_; }

private:
    bool missing_;
};

// A file's bytes. They are read over uninitialised memory, which is what the
// in-place XML parser and the decoders want, and they stay where they are
// when the value moves, so a decoder may keep pointing into them.
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;

    std::string_view View() const { return {data.get(), size}; }
};

// Every data file of the program is read here. Only a regular file is read
// (through a link too): a folder, a named pipe or a device under a data
// file's name is an error, found without blocking on it. Throws
// FileReadError, naming the file, for anything that keeps it from being read
// whole, and for a file larger than limit.
FileBytes ReadFileBytes(const std::filesystem::path& path, std::uintmax_t limit = kMaxFileBytes);
std::string ReadFileText(const std::filesystem::path& path, std::uintmax_t limit = kMaxFileBytes);

}  // namespace kelvane::platform
