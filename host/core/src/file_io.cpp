#include "velmora/host/file_io.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "velmora/host/text.hpp"

namespace velmora::host {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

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

}  // namespace velmora::host
