#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora::host {

// The id a steam_appid.txt holds: UTF-8 text, white space around it ignored, an unsigned
// 32-bit decimal number with an optional "+", not 0. Anything else yields nothing.
[[nodiscard]] std::optional<std::uint32_t> parseSteamAppId(std::string_view fileBytes);

// Reads `fileName` in each folder in turn; the first file that yields an id wins.
[[nodiscard]] std::optional<std::uint32_t> lookupSteamAppId(
    const std::vector<std::filesystem::path>& folders, std::string_view fileName);

// Where the host looks for its side files, in order: the resource folder, the executable's
// folder, then the build-time development folder. Missing entries are left out.
[[nodiscard]] std::vector<std::filesystem::path> lookupFolders(
    const std::optional<std::filesystem::path>& resourceDir,
    const std::optional<std::filesystem::path>& executableDir,
    const std::optional<std::filesystem::path>& buildTimeDir);

}  // namespace velmora::host
