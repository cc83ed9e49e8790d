#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "velmora/host/app_config.hpp"

namespace velmora::host {

// Name of the script message handler the page posts commands to.
inline constexpr std::string_view kBridgeHandlerName = "velmora";

// One line run before the page's own scripts on every load: the two globals the client
// reads to know it runs inside the host and where its media lives.
[[nodiscard]] std::string buildInitScript(const AppConfig& config = kAppConfig);

// Tells the page that its WebGL is drawn by a software rasteriser (WebKit masks the renderer's
// name from the page, so the host, which can ask GL itself, passes it on): the 3D board then
// draws without shadows and multisampling. Empty when the GL is a GPU's.
[[nodiscard]] std::string buildRenderScript(bool softwareGl);

// Defines window.__VELMORA_INVOKE__(cmd, args) -> Promise. It resolves with the command's
// JSON value and rejects with the error text (a plain string).
[[nodiscard]] std::string buildBridgeScript();

// The origin ("scheme://host[:port]") of an absolute hierarchical URL, or nothing.
[[nodiscard]] std::optional<std::string> urlOrigin(std::string_view url);

// True for URLs the web view may show: pages of the application's own origin (and of the
// development server's origin, when one is given), blob URLs they made, and the empty
// documents of new frames. Everything else is refused, because every frame can reach the
// command bridge.
[[nodiscard]] bool isNavigationAllowed(std::string_view url, std::string_view devServerOrigin = {},
                                       const AppConfig& config = kAppConfig);

}  // namespace velmora::host
