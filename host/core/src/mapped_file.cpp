#include "velmora/host/mapped_file.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "velmora/host/file_io.hpp"
#include "velmora/host/text.hpp"

namespace velmora::host {
namespace {

std::string lastCause() { return osErrorCause({errno, std::system_category()}); }

}  // namespace

MappedFile::~MappedFile() {
    if (size_ > 0) {
        ::munmap(data_, size_);
    }
}

Result<std::shared_ptr<const MappedFile>> MappedFile::open(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused just below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        const std::string cause = lastCause();
        // A socket cannot be opened at all; name what is there instead of the bare cause.
        struct stat there {};
        if (::lstat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode) && !S_ISLNK(there.st_mode)) {
            return Error{notRegularFileText(there.st_mode)};
        }
        return Error{cause};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const std::string cause = lastCause();
        ::close(fd);
        return Error{cause};
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return Error{notRegularFileText(info.st_mode)};
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    void* data = nullptr;
    if (size > 0) {
        data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) {
            const std::string cause = lastCause();
            ::close(fd);
            return Error{cause};
        }
    }
    ::close(fd);  // the mapping stays valid without the descriptor
    return std::shared_ptr<const MappedFile>(new MappedFile(data, size));
}

}  // namespace velmora::host
