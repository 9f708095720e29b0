#include "platform/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kelvane::platform {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& why,
                       bool missing = false) {
    throw FileReadError("Unable to read file '" + path.string() + "': " + why, missing);
}

[[noreturn]] void FailWithErrno(const std::filesystem::path& path, int error) {
    Fail(path, std::strerror(error), error == ENOENT);
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    return "it is not a regular file";
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& path, std::uintmax_t limit) {
    // Opening a named pipe for reading waits for a writer unless it does not
    // block; what it is is asked of the descriptor opened, not of the name,
    // so that nothing can be swapped in between.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) {
        FailWithErrno(path, errno);
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        FailWithErrno(path, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        Fail(path, KindOf(status.st_mode));
    }
    const auto declared = static_cast<std::uintmax_t>(status.st_size);
    if (declared > limit) {
        Fail(path, "it is " + std::to_string(declared) + " bytes, more than the " +
                       std::to_string(limit) + " a data file may hold");
    }
    FileBytes bytes;
    bytes.data = std::unique_ptr<char[]>(new char[static_cast<std::size_t>(declared)]);
    // A file cut short while it is read ends where the reading does.
    while (bytes.size < declared) {
        const ssize_t got = ::read(file.Get(), bytes.data.get() + bytes.size,
                                   static_cast<std::size_t>(declared) - bytes.size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            FailWithErrno(path, errno);
        }
        if (got == 0) {
            break;
        }
        bytes.size += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string ReadFileText(const std::filesystem::path& path, std::uintmax_t limit) {
    const FileBytes bytes = ReadFileBytes(path, limit);
    return std::string(bytes.View());
}

}  // namespace kelvane::platform
