/*
 * Checks the embedded front end by building a table of Brotli-compressed files in a fixture and
 * sending URL paths through handleFrontendRequest. The tests check status, content type and
 * decompressed body, that checkFrontend requires the entry page, and that frontendContentType
 * picks a type from a path's extension alone. The fixture's compressed buffers are members, and
 * the file table points into them, so each test only reads borrowed bytes.
 */
#include <gtest/gtest.h>

#include <brotli/encode.h>

#include <cstdint>
#include <vector>

#include "velmora/host/frontend.hpp"

namespace velmora::host {
namespace {

// Compresses the text in memory for test input. The buffer is sized from the encoder's worst-case
// bound; the size variable goes in as capacity and comes back as the bytes written, so the resize
// trims the vector to the real stream.
std::vector<unsigned char> brotli(std::string_view text) {
    std::vector<unsigned char> out(BrotliEncoderMaxCompressedSize(text.size()) + 16);
    std::size_t size = out.size();
    EXPECT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                                      reinterpret_cast<const std::uint8_t*>(text.data()), &size, out.data()));
    out.resize(size);
    return out;
}

// Members initialise in declaration order, so page and script exist before they are compressed,
// and pageData and scriptData exist before files takes their data pointers and sizes.
class HostFrontendTest : public ::testing::Test {
protected:
    const std::string page = "<!doctype html><title>Velmora</title>";
    // A 5014-byte script that compresses to far fewer bytes, so its compressed size and its
    // declared original size differ clearly.
    const std::string script = std::string(5000, 'x') + "console.log(1)";
    const std::vector<unsigned char> pageData = brotli(page);
    const std::vector<unsigned char> scriptData = brotli(script);
    // Each entry gives a path, the compressed bytes, the compressed length and the original
    // length. The CSS entry reuses the page bytes under a path with a space. The last entry drops
    // two bytes from the page stream, so it is a truncated stream that should fail to decompress.
    const std::vector<EmbeddedFile> files = {
        {"/index.html", pageData.data(), pageData.size(), page.size()},
        {"/assets/index-Ab12.js", scriptData.data(), scriptData.size(), script.size()},
        {"/assets/a b.css", pageData.data(), pageData.size(), page.size()},
        {"/broken.js", pageData.data(), pageData.size() - 2, page.size()},
    };
};

TEST_F(HostFrontendTest, ServesDecompressedFilesByUrlPath) {
    struct Case {
        std::string_view path;
        int status;
        std::string_view type;
    };
    // An empty path and "/" both map to the entry page, and a query string is ignored. "%20" is
    // decoded to match the file with a space. A bad or cut-off percent escape gives 404, not 500,
    // while the truncated Brotli entry gives 500. Every error answer is plain text.
    const Case cases[] = {
        {"/", 200, "text/html; charset=utf-8"},
        {"", 200, "text/html; charset=utf-8"},
        {"/index.html?mode=roguelike", 200, "text/html; charset=utf-8"},
        {"/assets/index-Ab12.js", 200, "text/javascript; charset=utf-8"},
        {"/assets/a%20b.css", 200, "text/css; charset=utf-8"},
        {"/assets/missing.js", 404, "text/plain; charset=utf-8"},
        {"/assets/%zz.js", 404, "text/plain; charset=utf-8"},
        {"/index.html%", 404, "text/plain; charset=utf-8"},
        {"/broken.js", 500, "text/plain; charset=utf-8"},
    };
    for (const auto& c : cases) {
        const auto response = handleFrontendRequest(files, {"GET", std::string(c.path)}, "index.html");
        EXPECT_EQ(response.status, c.status) << c.path;
        EXPECT_EQ(response.header("content-type"), std::string(c.type)) << c.path;
    }
    // The bodies must equal the original uncompressed text, including the long script.
    EXPECT_EQ(handleFrontendRequest(files, {"GET", "/"}, "index.html").body, page);
    EXPECT_EQ(handleFrontendRequest(files, {"GET", "/assets/index-Ab12.js"}, "index.html").body, script);
}

TEST_F(HostFrontendTest, TheTableMustHoldTheEntryPage) {
    EXPECT_TRUE(checkFrontend(files, "index.html").ok());
    // subspan(1) drops the first entry, /index.html, so the same table without its entry page must
    // be refused with this message.
    EXPECT_EQ(checkFrontend(EmbeddedFrontend(files).subspan(1), "index.html").error(),
              "the embedded front end has no /index.html");
}

TEST(HostFrontendTypes, ByExtension) {
    // The lookup uses only the last extension, so ".html.gz" is gzip. "SVG" in capitals still
    // matches, so the match ignores case. A name with no extension, or only a leading dot, falls
    // back to octet-stream.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/engine.wasm", "application/wasm"},
        {"/index.html.gz", "application/gzip"},
        {"/x.SVG", "image/svg+xml"},
        {"/manifest.webmanifest", "application/manifest+json"},
        {"/LICENSE", "application/octet-stream"},
        {"/.hidden", "application/octet-stream"},
    };
    for (const auto& [path, type] : cases) {
        EXPECT_EQ(frontendContentType(path), type) << path;
    }
}

}  // namespace
}  // namespace velmora::host
