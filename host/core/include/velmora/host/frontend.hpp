#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "velmora/host/http.hpp"
#include "velmora/host/result.hpp"

namespace velmora::host {

// One file of the client build, stored brotli-compressed inside the executable.
struct EmbeddedFile {
    std::string_view path;  // URL path, e.g. "/index.html"
    const unsigned char* data;
    std::size_t compressedSize;
    std::size_t size;  // size once decompressed
};

using EmbeddedFrontend = std::span<const EmbeddedFile>;

// The entry, looked up by its URL path (exact match).
[[nodiscard]] const EmbeddedFile* findEmbeddedFile(EmbeddedFrontend frontend, std::string_view path);

[[nodiscard]] Result<std::string> decompressEmbeddedFile(const EmbeddedFile& file);

// Content type of a file of the client build by its extension.
[[nodiscard]] std::string frontendContentType(std::string_view path);

// Checks that the table can serve the application: it must hold the entry page.
[[nodiscard]] Result<void> checkFrontend(EmbeddedFrontend frontend, std::string_view entryPage);

// Answers one request on the application scheme: "/" is the entry page, the path is
// percent-decoded, anything not in the table is 404.
[[nodiscard]] HttpResponse handleFrontendRequest(EmbeddedFrontend frontend, const HttpRequest& request,
                                                 std::string_view entryPage);

// Percent-decodes a URL path; nothing when an escape is malformed.
[[nodiscard]] std::optional<std::string> percentDecode(std::string_view path);

}  // namespace velmora::host
