#include "velmora/host/asset_protocol.hpp"

#include <system_error>

#include "velmora/host/app_config.hpp"
#include "velmora/host/frontend.hpp"
#include "velmora/host/mapped_file.hpp"
#include "velmora/host/text.hpp"

namespace velmora::host {
namespace {

namespace fs = std::filesystem;

struct MimeEntry {
    std::string_view extension;
    std::string_view type;
};

constexpr MimeEntry kAssetMimeTypes[] = {
    {"png", "image/png"},   {"jpg", "image/jpeg"},         {"jpeg", "image/jpeg"},
    {"webp", "image/webp"}, {"svg", "image/svg+xml"},      {"glb", "model/gltf-binary"},
    {"m4a", "audio/mp4"},   {"mp3", "audio/mpeg"},         {"wav", "audio/wav"},
    {"json", "application/json"}, {"wasm", "application/wasm"},
};

HttpResponse notFound() {
    return HttpResponse{.status = 404,
                        .headers = {{"access-control-allow-origin", "*"}},
                        .body = "Asset not found", .mappedBody = nullptr};
}

// Both paths are canonical, so a component-wise prefix test is exact.
bool isInside(const fs::path& file, const fs::path& folder) {
    auto f = file.begin();
    for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
        if (d->empty()) {
            continue;  // a trailing separator
        }
        if (f == file.end() || *f != *d) {
            return false;
        }
    }
    return f != file.end();
}

}  // namespace

std::vector<fs::path> assetFolderCandidates(const std::optional<fs::path>& resourceDir,
                                            const std::optional<fs::path>& executableDir,
                                            const std::optional<fs::path>& buildTimeAssetDir) {
    std::vector<fs::path> candidates;
    if (resourceDir) {
        candidates.push_back(*resourceDir / kAppConfig.assetFolderName);
    }
    if (executableDir) {
        candidates.push_back(*executableDir / kAppConfig.assetFolderName);
    }
    if (buildTimeAssetDir) {
        candidates.push_back(*buildTimeAssetDir);
    }
    return candidates;
}

std::optional<fs::path> findAssetFolder(const std::vector<fs::path>& candidates) {
    for (const auto& candidate : candidates) {
        std::error_code code;
        if (fs::symlink_status(candidate, code).type() == fs::file_type::directory && !code) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> mapAssetPath(const fs::path& folder, std::string_view requestPath) {
    std::string_view raw = requestPath.substr(0, requestPath.find('?'));
    while (!raw.empty() && raw.front() == '/') {
        raw.remove_prefix(1);
    }
    // An escaped separator cannot be part of a file name, so it names no file; refusing it
    // before decoding keeps "%2f" from building a path the checks below never saw as such.
    const std::string lowered = asciiLower(raw);
    if (lowered.find("%2f") != std::string::npos || lowered.find("%5c") != std::string::npos) {
        return std::nullopt;
    }
    // Decoded once: "%20" is a space, "%2e%2e" is ".." and refused below; "%252e" stays "%2e".
    const auto decoded = percentDecode(raw);
    if (!decoded) {
        return std::nullopt;
    }
    const std::string_view rest = *decoded;
    if (rest.empty() || rest.find("..") != std::string_view::npos ||
        rest.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) {
        return std::nullopt;
    }
    fs::path file = folder / fs::path(rest);
    std::error_code code;
    if (fs::symlink_status(file, code).type() != fs::file_type::regular || code) {
        return std::nullopt;
    }
    // A symbolic link to a folder on the way ("x -> /etc") would lead outside: the whole
    // resolved path must lie inside the resolved folder.
    const fs::path realFolder = fs::canonical(folder, code);
    if (code) {
        return std::nullopt;
    }
    const fs::path realFile = fs::canonical(file, code);
    if (code || !isInside(realFile, realFolder)) {
        return std::nullopt;
    }
    return file;
}

std::string assetMimeType(const fs::path& file) {
    const std::string extension = lowerExtension(file.filename().string());
    for (const auto& entry : kAssetMimeTypes) {
        if (entry.extension == extension) {
            return std::string(entry.type);
        }
    }
    return "application/octet-stream";
}

HttpResponse handleAssetRequest(const HttpRequest& request, const std::vector<fs::path>& folderCandidates) {
    // The web view sends no preflight to a scheme handler, but answer OPTIONS for any caller
    // that does.
    if (request.method == "OPTIONS") {
        return HttpResponse{.status = 204,
                            .headers = {{"access-control-allow-origin", "*"},
                                        {"access-control-allow-methods", "GET, HEAD, OPTIONS"},
                                        {"access-control-allow-headers", "*"}},
                            .body = {}, .mappedBody = nullptr};
    }
    const auto folder = findAssetFolder(folderCandidates);
    if (!folder) {
        return notFound();
    }
    const auto file = mapAssetPath(*folder, request.path.empty() ? std::string_view("/") : request.path);
    if (!file) {
        return notFound();
    }
    // Mapped, not read: the body is the page cache's own pages, shared and never copied.
    auto mapped = MappedFile::open(*file);
    if (!mapped) {
        return notFound();
    }
    return HttpResponse{.status = 200,
                        .headers = {{"content-type", assetMimeType(*file)},
                                    {"access-control-allow-origin", "*"},
                                    {"cache-control", "public, max-age=31536000, immutable"}},
                        .body = {},
                        .mappedBody = std::move(mapped).value()};
}

}  // namespace velmora::host
