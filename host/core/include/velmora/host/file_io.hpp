#pragma once

#include <filesystem>
#include <string>

#include "velmora/host/result.hpp"

namespace velmora::host {

// The whole file as bytes when it is a regular file, a symbolic link to one included. The file
// is opened without blocking, then checked, so a pipe, socket or device at the path is refused
// at once ("Is a directory (os error 21)" for a folder, "not a regular file (<kind>)" otherwise)
// instead of stalling the caller; other errors are the operating system's cause text.
[[nodiscard]] Result<std::string> readFileBytes(const std::filesystem::path& path);

// As readFileBytes, but a symbolic link at the path is not followed and is refused.
[[nodiscard]] Result<std::string> readRegularFileBytes(const std::filesystem::path& path);

// The refusal text for a file of this type (a stat mode that is not a regular file).
[[nodiscard]] std::string notRegularFileText(unsigned int mode);

}  // namespace velmora::host
