#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "velmora/host/result.hpp"
#include "velmora/host/steam_state.hpp"

namespace velmora::host {

using Json = nlohmann::ordered_json;

// What the commands need from the window system; each platform back end provides it.
class HostActions {
public:
    virtual ~HostActions() = default;
    [[nodiscard]] virtual Result<bool> isFullscreen() = 0;
    [[nodiscard]] virtual Result<void> setFullscreen(bool fullscreen) = 0;
    // Ends the event loop soon (after the current answer reached the page); exit code 0.
    virtual void requestQuit() = 0;
    // Opens the URL in the user's browser without waiting. The error text is complete,
    // e.g. "xdg-open start failed: " + cause.
    [[nodiscard]] virtual Result<void> openUrl(const std::string& url) = 0;
};

inline constexpr std::string_view kSteamStoreOrigin = "https://store.steampowered.com";

// kSteamStoreOrigin + "/app/" + id + "/".
[[nodiscard]] std::string storePageUrl(std::uint32_t appId);

// Runs one of the eight host commands. `args` is the page's argument object (null counts as
// empty). A successful answer is one JSON value; a failure is one error text.
[[nodiscard]] Result<Json> invokeCommand(std::string_view command, const Json& args, SteamState& state,
                                         HostActions& actions);

// Bridge messages nesting deeper than this are refused; the commands' arguments are flat.
inline constexpr int kMaxBridgeDepth = 64;

// Decodes a bridge message, the JSON text {"cmd": name, "args": {...}}, and runs it.
[[nodiscard]] Result<Json> invokeBridgeMessage(std::string_view message, SteamState& state,
                                               HostActions& actions);

// JSON text of an answer; never throws (invalid UTF-8 is replaced).
[[nodiscard]] std::string serializeAnswer(const Json& answer);

// The text the web view's reply carries: "k" and the answer's JSON text, or "e" and the
// error as a JSON string. A reply's error message is a C string cut at the first NUL, so
// errors travel as escaped JSON inside a value instead.
[[nodiscard]] std::string bridgeReply(const Result<std::string>& answer);

}  // namespace velmora::host
