/*
 * Test helpers that create a unique temporary folder deleted on destruction, write and read whole
 * files as raw bytes, and bind a Unix stream socket at a path so a socket file exists on disk.
 * TempFolder owns its folder, and copying is deleted so only one destructor removes it.
 */
#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <sys/socket.h>
#include <sys/un.h>

namespace velmora::host::testing {

// A fresh folder under the system temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a mutable buffer
        // that ends in those six characters.
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-host-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // A destructor must not throw, so the error_code overload is used and any failure is
        // ignored.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    // Missing parent folders are created first so a test can write a nested path in one call, and
    // trunc replaces any earlier content.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Reads every byte up to end of file; a file that cannot be opened yields an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A listening-free Unix socket bound at the path; the caller closes the returned descriptor.
inline int plantSocket(const std::filesystem::path& path) {
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path plus its terminating null, so a path of sizeof sun_path
    // characters or more is refused with -1.
    if (sock < 0 || path.string().size() >= sizeof address.sun_path) {
        return -1;
    }
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // The descriptor is returned only if bind succeeds; the socket is bound but never listens.
    return ::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? sock : -1;
}

}  // namespace velmora::host::testing
