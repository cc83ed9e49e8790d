/*
 * Helpers for reading a response's body and headers, and for deriving a file's lowercase
 * extension.
 */
#include "velmora/host/http.hpp"

#include "velmora/host/mapped_file.hpp"
#include "velmora/host/text.hpp"

namespace velmora::host {

std::string_view HttpResponse::bodyBytes() const {
    return mappedBody ? mappedBody->bytes() : std::string_view(body);
}

// Names compare ASCII case-insensitively, and the value of the first matching header is returned.
std::optional<std::string> HttpResponse::header(std::string_view name) const {
    const std::string wanted = asciiLower(name);
    for (const auto& entry : headers) {
        if (asciiLower(entry.name) == wanted) {
            return entry.value;
        }
    }
    return std::nullopt;
}

std::string lowerExtension(std::string_view fileName) {
    if (!isValidUtf8(fileName)) {
        return {};
    }
    const std::size_t dot = fileName.rfind('.');
    // No dot, or only a leading one as in ".bashrc", gives no extension; "a.b.JSON" gives "json".
    if (dot == std::string_view::npos || dot == 0) {
        return {};
    }
    return asciiLower(fileName.substr(dot + 1));
}

}  // namespace velmora::host
