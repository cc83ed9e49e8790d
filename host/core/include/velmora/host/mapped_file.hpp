#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "velmora/host/result.hpp"

namespace velmora::host {

// A regular file mapped read-only into memory. The pages come from the page cache and are
// shared with every other mapping of the file, so serving a picture costs no copy and no
// private memory; the mapping lives as long as the last owner. A file replaced by renaming
// another onto it keeps serving its old bytes; one truncated in place while mapped would fault
// on access, which is why media is only ever replaced whole.
class MappedFile {
public:
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    [[nodiscard]] std::string_view bytes() const noexcept {
        return {static_cast<const char*>(data_), size_};
    }

    // Maps a regular file (symbolic links are not followed; folders, FIFOs and devices are
    // refused). The error is the operating system's cause text.
    [[nodiscard]] static Result<std::shared_ptr<const MappedFile>> open(const std::filesystem::path& path);

private:
    MappedFile(void* data, std::size_t size) noexcept : data_(data), size_(size) {}
    void* data_;
    std::size_t size_;
};

}  // namespace velmora::host
