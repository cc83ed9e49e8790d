#include "velmora/host/page_scripts.hpp"

namespace velmora::host {

std::string buildInitScript(const AppConfig& config) {
    return "window.__VELMORA_STEAM_BUILD__ = true; window.__VELMORA_DESKTOP_ASSET_BASE__ = '" + assetBase(config) +
           "';";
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
    return handler.postMessage(message).then(
      function (text) { return JSON.parse(text); },
      function (e) { throw (e && typeof e.message === 'string') ? e.message : String(e); });
  }
  Object.defineProperty(window, '__VELMORA_INVOKE__', { value: invoke, enumerable: false });
})();)JS";
}

bool isNavigationAllowed(std::string_view url, const AppConfig& config) {
    const std::string origin = appOrigin(config);
    if (url == origin) {
        return true;
    }
    if (url.size() > origin.size() && url.substr(0, origin.size()) == origin) {
        const char next = url[origin.size()];
        return next == '/' || next == '?' || next == '#';
    }
    return url == "about:blank" || url == "about:srcdoc";
}

}  // namespace velmora::host
