/*
 * Serves a front end built into the executable as Brotli-compressed files. A request path loses
 * its query, is percent-decoded, has an empty path or "/" mapped to the entry page, and is then
 * looked up by exact match. The found file is decompressed on every request and typed by its
 * extension. checkFrontend confirms at start-up that the entry page exists, so a root request
 * cannot fall through to 404.
 */
#include "velmora/host/frontend.hpp"

#include <cstdint>

#include <brotli/decode.h>

namespace velmora::host {
namespace {

struct TypeEntry {
    std::string_view extension;
    std::string_view type;
};

// Extensions are matched against the lowercased extension, so every key here must be lowercase;
// e.g. "/App.JS" finds "js". Any extension not listed is served as application/octet-stream.
constexpr TypeEntry kFrontendTypes[] = {
    {"html", "text/html; charset=utf-8"},
    {"js", "text/javascript; charset=utf-8"},
    {"mjs", "text/javascript; charset=utf-8"},
    {"css", "text/css; charset=utf-8"},
    {"json", "application/json"},
    {"webmanifest", "application/manifest+json"},
    {"map", "application/json"},
    {"wasm", "application/wasm"},
    {"svg", "image/svg+xml"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"webp", "image/webp"},
    {"gif", "image/gif"},
    {"ico", "image/x-icon"},
    {"woff", "font/woff"},
    {"woff2", "font/woff2"},
    {"ttf", "font/ttf"},
    {"otf", "font/otf"},
    {"txt", "text/plain; charset=utf-8"},
    {"xml", "application/xml"},
    {"mp3", "audio/mpeg"},
    {"m4a", "audio/mp4"},
    {"wav", "audio/wav"},
    {"ogg", "audio/ogg"},
    {"glb", "model/gltf-binary"},
    {"gz", "application/gzip"},
};

// Returns the value of one hex digit in either case, or -1 for any other character; percentDecode
// treats -1 as a malformed escape.
int hexValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The URL path of a page: "/" + name (built by append; GCC 12 misreports "/" + std::string).
std::string pagePath(std::string_view page) {
    std::string path;
    path.reserve(page.size() + 1);
    path.push_back('/');
    path.append(page);
    return path;
}

HttpResponse notFound() {
    return HttpResponse{.status = 404,
                        .headers = {{"content-type", "text/plain; charset=utf-8"}},
                        .body = "Not found", .mappedBody = nullptr};
}

}  // namespace

const EmbeddedFile* findEmbeddedFile(EmbeddedFrontend frontend, std::string_view path) {
    // A linear scan with a byte-exact, case-sensitive comparison; the first entry with the path
    // wins.
    for (const auto& file : frontend) {
        if (file.path == path) {
            return &file;
        }
    }
    return nullptr;
}

Result<std::string> decompressEmbeddedFile(const EmbeddedFile& file) {
    // The output buffer is sized to the recorded plain size, and the decoded size must match it
    // exactly, so a stream that fails to decode or decodes short is reported as damaged and never
    // served.
    std::string out(file.size, '\0');
    std::size_t decodedSize = file.size;
    const auto status = BrotliDecoderDecompress(file.compressedSize, file.data, &decodedSize,
                                                reinterpret_cast<std::uint8_t*>(out.data()));
    if (status != BROTLI_DECODER_RESULT_SUCCESS || decodedSize != file.size) {
        return Error{"embedded file " + std::string(file.path) + " is damaged"};
    }
    return out;
}

std::string frontendContentType(std::string_view path) {
    // Only the last path segment counts, so a dot in a folder name is ignored: "/v1.2/app" has no
    // extension and gets the fallback type.
    const std::size_t slash = path.rfind('/');
    const std::string extension = lowerExtension(slash == std::string_view::npos ? path : path.substr(slash + 1));
    for (const auto& entry : kFrontendTypes) {
        if (entry.extension == extension) {
            return std::string(entry.type);
        }
    }
    return "application/octet-stream";
}

Result<void> checkFrontend(EmbeddedFrontend frontend, std::string_view entryPage) {
    if (findEmbeddedFile(frontend, pagePath(entryPage)) == nullptr) {
        return Error{"the embedded front end has no " + pagePath(entryPage)};
    }
    return {};
}

std::optional<std::string> percentDecode(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '%') {
            out.push_back(path[i]);
            continue;
        }
        // An escape needs two characters after the "%": for "ab%4" at i = 2, i + 2 = 4 is not
        // below the size 4, so the whole path is rejected.
        if (i + 2 >= path.size()) {
            return std::nullopt;
        }
        const int high = hexValue(path[i + 1]);
        const int low = hexValue(path[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // For "%2F", this gives 2 * 16 + 15 = 47, which is "/"; the loop's own increment then
        // steps past the second digit.
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return out;
}

HttpResponse handleFrontendRequest(EmbeddedFrontend frontend, const HttpRequest& request,
                                   std::string_view entryPage) {
    // Only the query is cut off; without a "?", find returns npos and substr keeps the whole path.
    std::string_view rawPath = std::string_view(request.path).substr(0, request.path.find('?'));
    auto path = percentDecode(rawPath);
    if (!path) {
        return notFound();
    }
    if (path->empty() || *path == "/") {
        *path = pagePath(entryPage);
    }
    const EmbeddedFile* file = findEmbeddedFile(frontend, *path);
    if (file == nullptr) {
        return notFound();
    }
    auto bytes = decompressEmbeddedFile(*file);
    if (!bytes) {
        return HttpResponse{.status = 500,
                            .headers = {{"content-type", "text/plain; charset=utf-8"}},
                            .body = bytes.error(), .mappedBody = nullptr};
    }
    // The page may change with every build of the executable; never let a cached copy win.
    return HttpResponse{.status = 200,
                        .headers = {{"content-type", frontendContentType(*path)}, {"cache-control", "no-cache"}},
                        .body = std::move(bytes).value(), .mappedBody = nullptr};
}

}  // namespace velmora::host
