/*
 * Checks the page scripts and the navigation filter. The init script and the render script are
 * compared as exact strings, and the bridge script only by the names it must contain.
 * isNavigationAllowed is checked against a table of URLs, with and without a development origin.
 * urlOrigin turns a URL into scheme and authority, or nothing when a URL has no host.
 */
#include <gtest/gtest.h>

#include "velmora/host/page_scripts.hpp"

namespace velmora::host {
namespace {

// An exact match, so spacing, quoting and the order of the two assignments all matter.
TEST(HostPageScripts, InitScriptSetsBothGlobalsOnOneLine) {
    EXPECT_EQ(buildInitScript(),
              "window.__VELMORA_STEAM_BUILD__ = true; "
              "window.__VELMORA_DESKTOP_ASSET_BASE__ = 'velmora-asset://localhost';");
}

// Only substrings are checked, so the script body can change as long as these names stay in it.
TEST(HostPageScripts, BridgeScriptDefinesTheInvokeFunctionOnTheHandler) {
    const std::string script = buildBridgeScript();
    EXPECT_NE(script.find("__VELMORA_INVOKE__"), std::string::npos);
    EXPECT_NE(script.find("messageHandlers"), std::string::npos);
    EXPECT_NE(script.find("'velmora'"), std::string::npos);
}

TEST(HostPageScripts, OnlyTheApplicationOriginMayBeShown) {
    // The host must be exactly "app": longer hosts sharing that prefix are refused. about:blank
    // and about:srcdoc pass. A blob URL passes only when its inner URL is the app origin followed
    // by a non-empty path, so a bare origin or an origin with only a slash is refused. The asset
    // scheme, web, file, data and javascript URLs, and the empty string are all refused.
    const std::pair<std::string_view, bool> cases[] = {
        {"velmora://app/index.html", true},
        {"velmora://app/index.html?mode=roguelike&setup=1", true},
        {"velmora://app", true},
        {"velmora://app#x", true},
        {"about:blank", true},
        {"about:srcdoc", true},
        {"blob:velmora://app/6f1c0a2e-1111-4c2b-9d7e-000000000000", true},
        {"blob:https://example.com/6f1c0a2e", false},
        {"blob:velmora://app", false},
        {"blob:velmora://app/", false},
        {"velmora://app.evil.example/", false},
        {"velmora://application/", false},
        {"velmora://other/index.html", false},
        {"velmora-asset://localhost/a.png", false},
        {"https://store.steampowered.com/app/2400/", false},
        {"http://127.0.0.1:5173/", false},
        {"file:///etc/passwd", false},
        {"data:text/html,hi", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(isNavigationAllowed(url), allowed) << url;
    }
}

TEST(HostPageScripts, ADevelopmentServerOriginIsAllowedOnlyWhenGiven) {
    const std::string_view dev = "http://127.0.0.1:5173";
    // With a development origin given, its URLs are allowed and the app origin still is. A port
    // that merely starts with the same digits is refused, so origins are compared whole, not by
    // prefix.
    EXPECT_TRUE(isNavigationAllowed("http://127.0.0.1:5173/?mode=roguelike&setup=1", dev));
    EXPECT_TRUE(isNavigationAllowed("velmora://app/index.html", dev));
    EXPECT_FALSE(isNavigationAllowed("http://127.0.0.1:51730/", dev));
    // Without the second argument, the same development URL is refused.
    EXPECT_FALSE(isNavigationAllowed("http://127.0.0.1:5173/"));
    EXPECT_EQ(urlOrigin("http://127.0.0.1:5173/?mode=roguelike"), "http://127.0.0.1:5173");
    EXPECT_EQ(urlOrigin("https://example.com"), "https://example.com");
    EXPECT_EQ(urlOrigin("http:///x"), std::nullopt);
    EXPECT_EQ(urlOrigin("about:blank"), std::nullopt);
}

}  // namespace
}  // namespace velmora::host

namespace velmora::host {
namespace {

TEST(HostPageScripts, SoftwareGlIsPassedToThePageOnlyWhenTrue) {
    // Only true produces a script. False gives an empty string, not an assignment of false.
    EXPECT_EQ(buildRenderScript(true), "window.__VELMORA_SOFTWARE_GL__ = true;");
    EXPECT_EQ(buildRenderScript(false), "");
}

}  // namespace
}  // namespace velmora::host
