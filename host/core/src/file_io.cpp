/*
 * Reads whole files through POSIX descriptors, refusing anything but a regular file and naming
 * what was found instead. Both public readers share readOnlyRegular; the one that adds O_NOFOLLOW
 * also refuses a symbolic link as the last component. Descriptor closes the handle on every return
 * path, and failures carry the operating system's cause text.
 */
#include "velmora/host/file_io.hpp"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "velmora/host/text.hpp"

namespace velmora::host {
namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) noexcept : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int get() const noexcept { return fd_; }

private:
    int fd_;
};

std::error_code lastOsError() noexcept { return {errno, std::system_category()}; }

const char* fileKind(mode_t mode) noexcept {
    if (S_ISFIFO(mode)) {
        return "fifo";
    }
    if (S_ISSOCK(mode)) {
        return "socket";
    }
    if (S_ISCHR(mode)) {
        return "character device";
    }
    if (S_ISBLK(mode)) {
        return "block device";
    }
    if (S_ISLNK(mode)) {
        return "symbolic link";
    }
    return "special file";
}

}  // namespace

// A folder is described by the is_a_directory cause text with its error number; any other kind
// reads like "not a regular file (fifo)".
std::string notRegularFileText(unsigned int mode) {
    if (S_ISDIR(mode)) {
        return osErrorCause(std::make_error_code(std::errc::is_a_directory));
    }
    return std::string("not a regular file (") + fileKind(mode) + ")";
}

namespace {

// O_NONBLOCK: opening a pipe without a writer would otherwise wait forever; the descriptor's
// type is checked before any read, so only a regular file is ever read from.
Result<std::string> readOnlyRegular(const std::filesystem::path& path, int extraFlags) {
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | extraFlags));
    if (fd.get() < 0) {
        const std::error_code cause = lastOsError();
        // A socket cannot be opened at all (ENXIO); name what is there instead of the bare cause.
        struct stat there {};
        // With O_NOFOLLOW, lstat names the link itself rather than its target's kind. When a
        // regular file or folder is there, the original open error is reported.
        const int found = (extraFlags & O_NOFOLLOW) != 0 ? ::lstat(path.c_str(), &there) : ::stat(path.c_str(), &there);
        if (found == 0 && !S_ISREG(there.st_mode) && !S_ISDIR(there.st_mode)) {
            return Error{notRegularFileText(there.st_mode)};
        }
        return Error{osErrorCause(cause)};
    }
    struct stat info {};
    // The kind is tested on the open descriptor, not the path, so the file checked is the one that
    // will be read.
    if (::fstat(fd.get(), &info) != 0) {
        return Error{osErrorCause(lastOsError())};
    }
    if (!S_ISREG(info.st_mode)) {
        return Error{notRegularFileText(info.st_mode)};
    }
    std::string bytes;
    // st_size only sizes the reservation: reading continues until read returns 0, so a file that
    // changes size meanwhile still yields what was read.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        // An interrupted read is retried, not reported as an error.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return Error{osErrorCause(lastOsError())};
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

}  // namespace

Result<std::string> readFileBytes(const std::filesystem::path& path) { return readOnlyRegular(path, 0); }

Result<std::string> readRegularFileBytes(const std::filesystem::path& path) {
    return readOnlyRegular(path, O_NOFOLLOW);
}

}  // namespace velmora::host
