#pragma once

#include <filesystem>
#include <string>

#include "velmora/host/result.hpp"

namespace velmora::host {

// The whole file as bytes; the error is the operating system's cause text. A folder is an error.
[[nodiscard]] Result<std::string> readFileBytes(const std::filesystem::path& path);

}  // namespace velmora::host
