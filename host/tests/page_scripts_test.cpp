#include <gtest/gtest.h>

#include "velmora/host/page_scripts.hpp"

namespace velmora::host {
namespace {

TEST(PageScripts, InitScriptSetsBothGlobalsOnOneLine) {
    EXPECT_EQ(buildInitScript(),
              "window.__VELMORA_STEAM_BUILD__ = true; "
              "window.__VELMORA_DESKTOP_ASSET_BASE__ = 'velmora-asset://localhost';");
}

TEST(PageScripts, BridgeScriptDefinesTheInvokeFunctionOnTheHandler) {
    const std::string script = buildBridgeScript();
    EXPECT_NE(script.find("__VELMORA_INVOKE__"), std::string::npos);
    EXPECT_NE(script.find("messageHandlers"), std::string::npos);
    EXPECT_NE(script.find("'velmora'"), std::string::npos);
}

TEST(PageScripts, OnlyTheApplicationOriginMayBeShown) {
    const std::pair<std::string_view, bool> cases[] = {
        {"velmora://app/index.html", true},
        {"velmora://app/index.html?mode=roguelike&setup=1", true},
        {"velmora://app", true},
        {"velmora://app#x", true},
        {"about:blank", true},
        {"about:srcdoc", true},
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

}  // namespace
}  // namespace velmora::host
