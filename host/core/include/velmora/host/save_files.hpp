#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "velmora/host/result.hpp"

namespace velmora::host {

// Save-file names must name one plain file inside the save folder, as given: a name that would
// need trimming is refused. Returns the name.
[[nodiscard]] Result<std::string> checkSaveFileName(std::string_view fileName);

// Achievement ids: 1..64 bytes of ASCII letters, digits, "_" and "-", after trimming.
[[nodiscard]] Result<std::string> checkAchievementId(std::string_view achievementId);

// The sibling written before the atomic rename: the extension replaced by "json.tmp"
// ("run.json" -> "run.json.tmp", "slot.dat" -> "slot.json.tmp", "notes" -> "notes.json.tmp").
[[nodiscard]] std::filesystem::path tempSiblingPath(const std::filesystem::path& target);

// Writes through the temporary sibling and renames it over the target, so a failure leaves
// the previous file whole.
[[nodiscard]] Result<void> writeSaveFile(const std::filesystem::path& saveDir, std::string_view fileName,
                                         std::string_view content);

// The file's text, or nothing when there is no such file. Never creates the save folder. Only a
// regular file is read: a pipe, socket, device or folder at the name is an error, never a wait.
[[nodiscard]] Result<std::optional<std::string>> readSaveFile(const std::filesystem::path& saveDir,
                                                              std::string_view fileName);

// Succeeds when the file is gone afterwards, including when it never existed.
[[nodiscard]] Result<void> deleteSaveFile(const std::filesystem::path& saveDir, std::string_view fileName);

}  // namespace velmora::host
