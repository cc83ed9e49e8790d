/*
 * Builds the scripts injected into the page and decides which URLs the web view may navigate to.
 * The bridge script defines window.__VELMORA_INVOKE__ only when the named message handler exists,
 * and turns each reply into a resolved or rejected promise.
 */
#include "velmora/host/page_scripts.hpp"

namespace velmora::host {

std::string buildInitScript(const AppConfig& config) {
    return "window.__VELMORA_STEAM_BUILD__ = true; window.__VELMORA_DESKTOP_ASSET_BASE__ = '" + assetBase(config) +
           "';";
}

// Returns an empty script for hardware GL, so the page sees the flag only under software
// rendering.
std::string buildRenderScript(bool softwareGl) {
    return softwareGl ? "window.__VELMORA_SOFTWARE_GL__ = true;" : "";
}

std::string buildBridgeScript() {
    // The native side answers with JSON text, parsed here, so object member order survives.
    const std::string handler(kBridgeHandlerName);
    return R"JS((function () {
  'use strict';
  var handlers = window.webkit && window.webkit.messageHandlers;
  var handler = handlers && handlers[')JS" +
           handler + R"JS('];
  if (!handler) { return; }
  function invoke(cmd, args) {
    var message;
    try {
      message = JSON.stringify({ cmd: String(cmd), args: args === undefined ? {} : args });
    } catch (e) {
      return Promise.reject('invalid arguments for command ' + String(cmd));
    }
    // The reply is "k" and the answer's JSON, or "e" and the error as a JSON string.
    return handler.postMessage(message).then(
      function (text) {
        var body = JSON.parse(text.slice(1));
        if (text.charAt(0) !== 'k') { throw body; }
        return body;
      },
      function (e) { throw (e && typeof e.message === 'string') ? e.message : String(e); });
  }
  Object.defineProperty(window, '__VELMORA_INVOKE__', { value: invoke, enumerable: false });
})();)JS";
}

namespace {

// The URL is the origin itself or a path, query or fragment under it.
bool isUnderOrigin(std::string_view url, std::string_view origin) {
    if (origin.empty() || url.substr(0, origin.size()) != origin) {
        return false;
    }
    if (url.size() == origin.size()) {
        return true;
    }
    const char next = url[origin.size()];
    return next == '/' || next == '?' || next == '#';
}

}  // namespace

std::optional<std::string> urlOrigin(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) {
        return std::nullopt;
    }
    const std::size_t hostEnd = url.find_first_of("/?#", schemeEnd + 3);
    const std::string_view origin = url.substr(0, hostEnd);
    if (origin.size() == schemeEnd + 3) {
        return std::nullopt;
    }
    return std::string(origin);
}

bool isNavigationAllowed(std::string_view url, std::string_view devServerOrigin, const AppConfig& config) {
    const std::string origin = appOrigin(config);
    // Blob URLs carry the origin of the page that made them.
    const bool blob = url.substr(0, 5) == "blob:";
    if (blob) {
        url.remove_prefix(5);
    }
    for (const std::string_view allowed : {std::string_view(origin), devServerOrigin}) {
        if (isUnderOrigin(url, allowed) && (!blob || (url.size() > allowed.size() + 1 && url[allowed.size()] == '/'))) {
            return true;
        }
    }
    // about:blank and about:srcdoc pass only when there is no blob prefix.
    return !blob && (url == "about:blank" || url == "about:srcdoc");
}

}  // namespace velmora::host
