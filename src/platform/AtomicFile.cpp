#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace kelvane::platform {
namespace {

constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;

std::string Reason(std::string_view step, const std::string& file) {
    const int code = errno;
    return std::string(step) + " '" + file + "': " + std::strerror(code);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// mkstemp creates the file readable by its owner only; a replaced file keeps
// the permissions it had, a new one gets the usual rw-r--r--.
bool ApplyMode(int fd, const std::filesystem::path& target) {
    struct stat existing {};
    const mode_t mode =
        ::stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : kNewFileMode;
    return ::fchmod(fd, mode) == 0;
}

// Makes the rename itself survive a power loss. Best effort: the data is
// already safe in the file, and some file systems refuse to sync folders.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Fills, flushes and closes the temporary file; returns the failure reason,
// or an empty string on success.
std::string FillTemporary(int fd, const std::string& temporary, const std::filesystem::path& target,
                          std::string_view bytes) {
    std::string reason;
    if (!ApplyMode(fd, target)) {
        reason = Reason("cannot set permissions of", temporary);
    } else if (!WriteAll(fd, bytes)) {
        reason = Reason("cannot write", temporary);
    } else if (::fsync(fd) != 0) {
        reason = Reason("cannot flush", temporary);
    }
    if (::close(fd) != 0 && reason.empty()) {
        reason = Reason("cannot close", temporary);
    }
    return reason;
}

bool Fail(std::string* error, std::string reason) {
    if (error != nullptr) {
        *error = std::move(reason);
    }
    return false;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error) {
    // Hidden, and with no data file's extension, so that no listing shows and
    // no loader reads the one a kill leaves behind.
    std::string temporary =
        (target.parent_path() / ("." + target.filename().string() + ".tmpXXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return Fail(error, Reason("cannot create a temporary file for", target.string()));
    }
    std::string reason = FillTemporary(fd, temporary, target, bytes);
    if (reason.empty() && std::rename(temporary.c_str(), target.c_str()) != 0) {
        reason = Reason("cannot rename over", target.string());
    }
    if (!reason.empty()) {
        ::unlink(temporary.c_str());
        return Fail(error, std::move(reason));
    }
    SyncFolder(target.parent_path());
    return true;
}

}  // namespace kelvane::platform
