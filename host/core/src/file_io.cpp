#include "velmora/host/file_io.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "velmora/host/text.hpp"

namespace velmora::host {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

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

Result<std::string> readFileBytes(const std::filesystem::path& path) {
    std::error_code code;
    if (std::filesystem::is_directory(path, code)) {
        return Error{osErrorCause(std::make_error_code(std::errc::is_a_directory))};
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return Error{osErrorCause({errno, std::system_category()})};
    }
    std::string bytes;
    const auto size = std::filesystem::file_size(path, code);
    if (!code) {
        bytes.reserve(static_cast<std::size_t>(size));
    }
    char buffer[64 * 1024];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, got);
    }
    if (std::ferror(file.get()) != 0) {
        return Error{osErrorCause({errno, std::system_category()})};
    }
    return bytes;
}

Result<std::string> readRegularFileBytes(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a pipe without a writer would otherwise wait forever.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const std::error_code cause = lastOsError();
        // A socket cannot be opened at all (ENXIO); name what is there instead of the bare cause.
        struct stat there {};
        if (::lstat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode) && !S_ISDIR(there.st_mode)) {
            return Error{std::string("not a regular file (") + fileKind(there.st_mode) + ")"};
        }
        return Error{osErrorCause(cause)};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return Error{osErrorCause(lastOsError())};
    }
    if (S_ISDIR(info.st_mode)) {
        return Error{osErrorCause(std::make_error_code(std::errc::is_a_directory))};
    }
    if (!S_ISREG(info.st_mode)) {
        return Error{std::string("not a regular file (") + fileKind(info.st_mode) + ")"};
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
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

}  // namespace velmora::host
