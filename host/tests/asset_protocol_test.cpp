/*
 * Checks the asset protocol against a throwaway asset tree: request paths mapped to files, MIME
 * types chosen by extension, full responses from handleAssetRequest, direct refusals from
 * MappedFile::open, and the choice of asset folder. The fixture's SetUp plants traps beside normal
 * files: a folder named like an image, links that lead outside the folder and one that stays
 * inside, and a file whose name holds a literal percent escape. Most tests read a response through
 * status, header and bodyBytes, so they cover both the mapping and the answer built from it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "temp_folder.hpp"
#include "velmora/host/asset_protocol.hpp"
#include "velmora/host/mapped_file.hpp"

namespace velmora::host {
namespace {

using testing::TempFolder;
using testing::writeFile;
namespace fs = std::filesystem;

class HostAssetProtocolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file name "a%20b.png" holds the percent sign literally, so the table below can show
        // whether an escape is decoded once or twice.
        writeFile(assets / "cards/backgrounds_fantasy/bg_cosmic.png", "PNGDATA");
        writeFile(assets / "models/Thing.GLB", "glTF");
        writeFile(assets / "data/x.gltf", "{}");
        writeFile(assets / "a%20b.png", "literal percent");
        writeFile(assets / "with space.png", "spaced");
        fs::create_directories(assets / "folder.png");
        writeFile(root.path() / "secret.txt", "secret");
        // link.png is a link to a file outside, x a link to a folder outside, and inner a link
        // back to cards inside the asset folder.
        fs::create_symlink(root.path() / "secret.txt", assets / "link.png");
        writeFile(root.path() / "outside/secret.png", "secret");
        fs::create_symlink(root.path() / "outside", assets / "x");
        fs::create_symlink(assets / "cards", assets / "inner");
    }

    TempFolder root;
    // Declared after root so root exists first; the initializer calls root.path().
    fs::path assets = root.path() / "Velmora-Assets";
};

TEST_F(HostAssetProtocolTest, PathMapping) {
    struct Case {
        std::string_view requestPath;
        std::optional<std::string_view> file;  // relative to the asset folder
    };
    // Expected file of nullopt means the request is refused. Worked example: "/a%2520b.png"
    // decodes once to "a%20b.png", the literal file, while "/a%20b.png" decodes to "a b.png",
    // which does not exist. An encoded slash or backslash is refused instead of acting as a
    // separator, the query after "?" is dropped, repeated leading slashes collapse, and inner/ is
    // served because its link resolves inside the folder.
    const Case cases[] = {
        {"/cards/backgrounds_fantasy/bg_cosmic.png?v=5", "cards/backgrounds_fantasy/bg_cosmic.png"},
        {"///models/Thing.GLB", "models/Thing.GLB"},
        // Escapes are decoded once; nothing decoded may leave the folder.
        {"/with%20space.png", "with space.png"},
        {"/with space.png", "with space.png"},
        {"/a%2520b.png", "a%20b.png"},
        {"/a%20b.png", std::nullopt},  // that is "a b.png"
        {"/cards/backgrounds_fantasy/bg%5Fcosmic.png", "cards/backgrounds_fantasy/bg_cosmic.png"},
        {"/%2e%2e/secret.txt", std::nullopt},
        {"/.%2E/secret.txt", std::nullopt},
        {"/%252e%252e/secret.txt", std::nullopt},
        {"/cards%2fbackgrounds_fantasy%2Fbg_cosmic.png", std::nullopt},
        {"/x%2F..%2Fsecret.txt", std::nullopt},
        {"/a%5Cb.png", std::nullopt},
        {"/C%3A/Windows/win.ini", std::nullopt},
        {"/with%00space.png", std::nullopt},
        {"/bad%zz.png", std::nullopt},
        {"/trailing%2", std::nullopt},
        {"/", std::nullopt},
        {"", std::nullopt},
        {"/?v=1", std::nullopt},
        {"/../secret.txt", std::nullopt},
        {"/a..b.png", std::nullopt},
        {"/a\\b.png", std::nullopt},
        {"/C:/Windows/win.ini", std::nullopt},
        {"/folder.png", std::nullopt},   // a folder
        {"/link.png", std::nullopt},     // a symbolic link
        {"/x/secret.png", std::nullopt}, // through a linked folder outside
        {"/inner/backgrounds_fantasy/bg_cosmic.png", "inner/backgrounds_fantasy/bg_cosmic.png"},  // linked, inside
        {"/missing.png", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto mapped = mapAssetPath(assets, c.requestPath);
        if (c.file) {
            // Streaming requestPath names the failing row, since the loop gives no other label.
            EXPECT_EQ(mapped, assets / *c.file) << c.requestPath;
        } else {
            EXPECT_EQ(mapped, std::nullopt) << c.requestPath;
        }
    }
}

TEST(HostAssetMime, ByExtensionWithoutRegardToCase) {
    // Only the last extension counts and case is ignored, so "a.tar.PNG" is image/png; ".gltf" is
    // absent from the table and gets the octet-stream default, as do names with no extension or an
    // empty one.
    const std::pair<const char*, const char*> cases[] = {
        {"a.png", "image/png"},
        {"a.PNG", "image/png"},
        {"a.jpg", "image/jpeg"},
        {"a.JpEg", "image/jpeg"},
        {"a.webp", "image/webp"},
        {"a.svg", "image/svg+xml"},
        {"models/Thing.GLB", "model/gltf-binary"},
        {"a.m4a", "audio/mp4"},
        {"a.mp3", "audio/mpeg"},
        {"a.wav", "audio/wav"},
        {"a.json", "application/json"},
        {"a.wasm", "application/wasm"},
        {"data/x.gltf", "application/octet-stream"},
        {"noext", "application/octet-stream"},
        {".png", "application/octet-stream"},  // a leading dot starts no extension
        {"a.", "application/octet-stream"},
        {"a.tar.PNG", "image/png"},
        {"\xFF.png", "application/octet-stream"},  // not UTF-8
    };
    for (const auto& [file, type] : cases) {
        EXPECT_EQ(assetMimeType(file), type) << file;
    }
}

TEST_F(HostAssetProtocolTest, ServesFilesWithTheirHeaders) {
    const auto response = handleAssetRequest({"GET", "/cards/backgrounds_fantasy/bg_cosmic.png"}, {assets});
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.bodyBytes(), "PNGDATA");
    // The header lookup ignores case: "Content-Type" and "content-type" both find the header.
    EXPECT_EQ(response.header("Content-Type"), "image/png");
    EXPECT_EQ(response.header("access-control-allow-origin"), "*");
    EXPECT_EQ(response.header("cache-control"), "public, max-age=31536000, immutable");

    // Every method other than OPTIONS is a read; HEAD gets the body as well.
    EXPECT_EQ(handleAssetRequest({"HEAD", "/models/Thing.GLB"}, {assets}).bodyBytes(), "glTF");
    EXPECT_EQ(handleAssetRequest({"GET", "/with%20space.png"}, {assets}).bodyBytes(), "spaced");
    EXPECT_EQ(handleAssetRequest({"POST", "/models/Thing.GLB"}, {assets}).header("content-type"),
              "model/gltf-binary");
}

TEST_F(HostAssetProtocolTest, MappedBodiesStayWholeAfterTheFileChanges) {
    // An empty file still answers 200 with an empty body.
    writeFile(assets / "empty.png", "");
    const auto empty = handleAssetRequest({"GET", "/empty.png"}, {assets});
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.bodyBytes(), "");

    // A media file replaced while its answer is still being sent: the answer keeps the old bytes.
    const auto response = handleAssetRequest({"GET", "/models/Thing.GLB"}, {assets});
    // Rename and then remove take the path away from the old bytes, yet bodyBytes still gives the
    // four original bytes, so the body is held at answer time and not read again from the path.
    writeFile(assets / "models/Thing.next", "a newer model");
    fs::rename(assets / "models/Thing.next", assets / "models/Thing.GLB");
    fs::remove(assets / "models/Thing.GLB");
    EXPECT_EQ(response.bodyBytes(), "glTF");
}

TEST_F(HostAssetProtocolTest, FailuresAreAll404) {
    const std::vector<fs::path> noFolder{root.path() / "nowhere"};
    // nullptr means use the fixture's asset folder; the last case gives a list whose only folder
    // does not exist.
    const std::pair<std::string_view, const std::vector<fs::path>*> cases[] = {
        {"/", nullptr}, {"", nullptr}, {"/../secret.txt", nullptr}, {"/folder.png", nullptr},
        {"/missing.png", nullptr}, {"/cards/backgrounds_fantasy/bg_cosmic.png", &noFolder},
    };
    for (const auto& [path, folders] : cases) {
        const auto response = handleAssetRequest({"GET", std::string(path)}, folders ? *folders : std::vector{assets});
        EXPECT_EQ(response.status, 404) << path;
        // Every refusal has the same body and CORS header and no content type, so a client cannot
        // tell a missing file from a refused path.
        EXPECT_EQ(response.bodyBytes(), "Asset not found");
        EXPECT_EQ(response.header("access-control-allow-origin"), "*");
        EXPECT_EQ(response.header("content-type"), std::nullopt);
    }
}

// A pipe, socket or device link planted among the media is a 404 at once; opening the pipe used
// to wait for a writer and hold the window. A folder reached through a linked parent still serves.
TEST_F(HostAssetProtocolTest, OnlyRegularFilesAreServed) {
    // Each special file gets a .png name so the extension check passes and only the file-kind
    // check can refuse it.
    ASSERT_EQ(::mkfifo((assets / "pipe.png").c_str(), 0600), 0);
    const int sock = testing::plantSocket(assets / "sock.png");
    ASSERT_GE(sock, 0);
    fs::create_symlink("/dev/zero", assets / "zero.png");
    for (const char* path : {"/pipe.png", "/sock.png", "/zero.png"}) {
        EXPECT_EQ(handleAssetRequest({"GET", path}, {assets}).status, 404) << path;
    }
    // Direct open errors: link.png points to a regular file but is refused with the ELOOP text, so
    // a link as the last name is not followed when opening.
    const std::pair<fs::path, std::string_view> refusals[] = {
        {assets / "pipe.png", "not a regular file (fifo)"},
        {assets / "sock.png", "not a regular file (socket)"},
        {"/dev/null", "not a regular file (character device)"},
        {assets / "folder.png", "Is a directory (os error 21)"},
        {assets / "link.png", "Too many levels of symbolic links (os error 40)"},
    };
    for (const auto& [file, error] : refusals) {
        const auto mapped = MappedFile::open(file);
        ASSERT_FALSE(mapped.ok()) << file;
        EXPECT_EQ(mapped.error(), error) << file;
    }
    ::close(sock);

    // Links in the folder path above the asset folder are allowed: a root reached through a linked
    // parent still serves its files.
    fs::create_directory_symlink(root.path(), root.path().parent_path() / (root.path().filename().string() + "-link"));
    const fs::path viaLink = root.path().parent_path() / (root.path().filename().string() + "-link") / "Velmora-Assets";
    EXPECT_EQ(handleAssetRequest({"GET", "/with%20space.png"}, {viaLink}).bodyBytes(), "spaced");
    fs::remove(viaLink.parent_path());
}

TEST_F(HostAssetProtocolTest, OptionsIsAnsweredEvenWithoutAFolder) {
    // OPTIONS is answered 204 with the CORS headers even when the folder list is empty.
    const auto response = handleAssetRequest({"OPTIONS", "/anything"}, {});
    EXPECT_EQ(response.status, 204);
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(response.header("access-control-allow-origin"), "*");
    EXPECT_EQ(response.header("access-control-allow-methods"), "GET, HEAD, OPTIONS");
    EXPECT_EQ(response.header("access-control-allow-headers"), "*");
}

TEST_F(HostAssetProtocolTest, FolderLookupOrder) {
    const fs::path resource = root.path() / "resource";
    const fs::path exe = root.path() / "exe";
    const fs::path dev = root.path() / "dev-assets";
    fs::create_directories(resource / "Velmora-Assets");
    fs::create_directories(exe / "Velmora-Assets");
    fs::create_directories(dev);

    // Candidates run resource, executable, then development folder; findAssetFolder takes the
    // first that is a real folder.
    const auto candidates = assetFolderCandidates(resource, exe, dev);
    ASSERT_EQ(candidates, (std::vector<fs::path>{resource / "Velmora-Assets", exe / "Velmora-Assets", dev}));
    EXPECT_EQ(findAssetFolder(candidates), resource / "Velmora-Assets");

    // A symbolic link or a file of that name does not count; the next candidate is used.
    fs::remove(resource / "Velmora-Assets");
    fs::create_directory_symlink(assets, resource / "Velmora-Assets");
    fs::remove(exe / "Velmora-Assets");
    writeFile(exe / "Velmora-Assets", "not a folder");
    EXPECT_EQ(findAssetFolder(candidates), dev);
    EXPECT_EQ(findAssetFolder({root.path() / "nowhere"}), std::nullopt);
    // A missing resource or development folder simply drops out of the candidate list.
    EXPECT_EQ(assetFolderCandidates(std::nullopt, exe, std::nullopt), std::vector<fs::path>{exe / "Velmora-Assets"});
}

}  // namespace
}  // namespace velmora::host
