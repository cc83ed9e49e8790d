#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::host {

class MappedFile;

// One request on a custom scheme as the web view delivers it. The path is the URL path
// without the query, still percent-encoded.
struct HttpRequest {
    std::string method;
    std::string path;
};

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpResponse {
    int status = 200;
    std::vector<HttpHeader> headers;
    std::string body;
    // A file served without a copy: when set it is the body and `body` stays empty.
    std::shared_ptr<const MappedFile> mappedBody;

    // The body's bytes, whichever form holds them.
    [[nodiscard]] std::string_view bodyBytes() const;

    // The value of a header, compared by name without regard to ASCII case.
    [[nodiscard]] std::optional<std::string> header(std::string_view name) const;
};

// The extension of a file name: the text after the last ".", unless that "." is its first
// character. Lower-cased; empty when there is none or the name is not valid UTF-8.
[[nodiscard]] std::string lowerExtension(std::string_view fileName);

}  // namespace velmora::host
