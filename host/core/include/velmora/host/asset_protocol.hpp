#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velmora/host/http.hpp"

namespace velmora::host {

// The loose media folders to try, in order: the resource folder, the executable's folder
// (each joined with "Velmora-Assets"), then the build-time development folder as it is.
[[nodiscard]] std::vector<std::filesystem::path> assetFolderCandidates(
    const std::optional<std::filesystem::path>& resourceDir,
    const std::optional<std::filesystem::path>& executableDir,
    const std::optional<std::filesystem::path>& buildTimeAssetDir);

// The first candidate that is a real folder (a symbolic link does not count).
[[nodiscard]] std::optional<std::filesystem::path> findAssetFolder(
    const std::vector<std::filesystem::path>& candidates);

// Maps a request path to a regular file inside the folder. The path is percent-decoded once
// ("with%20space.png" names "with space.png"); anything that could leave the folder is
// refused, before or after decoding (".." or "%2e%2e", an escaped "/" or "\", "\", ":", NUL,
// a malformed escape, a symbolic link to a folder elsewhere), and so is anything that is not
// a plain file.
[[nodiscard]] std::optional<std::filesystem::path> mapAssetPath(const std::filesystem::path& folder,
                                                                 std::string_view requestPath);

// Content type of a media file by its extension, without regard to letter case.
[[nodiscard]] std::string assetMimeType(const std::filesystem::path& file);

// Answers one request on the asset scheme. The folder is looked up again on every request,
// so media added while the game runs is found; the file is mapped, not read (the response
// shares its pages). Stateless, so it may run on any thread.
[[nodiscard]] HttpResponse handleAssetRequest(const HttpRequest& request,
                                              const std::vector<std::filesystem::path>& folderCandidates);

}  // namespace velmora::host
