#pragma once

#include <filesystem>
#include <string>

#include "velmora/host/result.hpp"

namespace velmora::host {

// The whole file as bytes; the error is the operating system's cause text. A folder is an error.
[[nodiscard]] Result<std::string> readFileBytes(const std::filesystem::path& path);

// The whole file as bytes when it is a regular file. The file is opened without blocking and
// without following a link, then checked, so a pipe or device planted at the path is refused
// at once ("Is a directory (os error 21)" for a folder, "not a regular file (<kind>)" otherwise)
// instead of stalling the caller.
[[nodiscard]] Result<std::string> readRegularFileBytes(const std::filesystem::path& path);

}  // namespace velmora::host
