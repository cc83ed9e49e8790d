#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "velmora/host/app_config.hpp"
#include "velmora/host/commands.hpp"
#include "velmora/host/http.hpp"
#include "velmora/host/result.hpp"

// The few things the host needs from a desktop platform. The host's logic only talks to
// this interface; each platform (WebKitGTK here) provides one back end.
namespace velmora::host::platform {

// Answers one request on a custom scheme; called on a worker thread, so it must be thread-safe
// (the host's handlers are stateless), and the answer is sent from the event loop.
using SchemeHandler = std::function<HttpResponse(const HttpRequest& request)>;

// Answers one bridge message (JSON text) with JSON text or an error text.
using BridgeHandler = std::function<Result<std::string>(std::string_view message)>;

// Decides whether the web view may show a URL (any frame, any kind of navigation).
using NavigationFilter = std::function<bool(std::string_view url)>;

struct ShellOptions {
    // Where the web view keeps local storage, IndexedDB and its caches between launches.
    std::filesystem::path webDataDir;
    std::filesystem::path webCacheDir;
    // Print the page's console messages on standard output (diagnostics only).
    bool consoleToStdout = false;
};

enum class ScriptTime { DocumentStart, DocumentEnd };

// One window holding one web view, and the event loop that runs it.
class Shell : public HostActions {
public:
    // Schemes, scripts, the bridge and the navigation filter must be set before openWindow.
    virtual Result<void> registerScheme(const std::string& scheme, SchemeHandler handler) = 0;
    // Scripts run in the top frame only, in the order they were added, on every page load.
    virtual void addUserScript(const std::string& source, ScriptTime time) = 0;
    virtual void setBridgeHandler(const std::string& name, BridgeHandler handler) = 0;
    virtual void setNavigationFilter(NavigationFilter filter) = 0;
    virtual Result<void> openWindow(const WindowConfig& window, const std::string& url) = 0;
    // Runs the event loop until the window closes or quit is requested; returns the exit code.
    virtual int run() = 0;
    // True when GL (and so the page's WebGL) is drawn by a software rasteriser.
    [[nodiscard]] virtual bool softwareGl() const = 0;
};

// Creates the platform's shell; fails with a readable text, e.g. when there is no display.
[[nodiscard]] Result<std::unique_ptr<Shell>> createShell(const ShellOptions& options);

// Per-user and per-installation folders.
[[nodiscard]] std::optional<std::filesystem::path> userDataDir(std::string_view identifier);
[[nodiscard]] std::optional<std::filesystem::path> userCacheDir(std::string_view identifier);
[[nodiscard]] std::optional<std::filesystem::path> executableDir();
// The folder the application's side files ship in (the executable's folder on desktop builds).
[[nodiscard]] std::optional<std::filesystem::path> resourceDir();
[[nodiscard]] std::filesystem::path tempDir();

// Runs `task` on a new thread with the given stack size and waits for it. False when the
// thread cannot be created.
[[nodiscard]] bool runOnThreadWithStack(std::size_t stackBytes, const std::function<void()>& task);

}  // namespace velmora::host::platform
