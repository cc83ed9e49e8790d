// velmora-desktop: one window showing the embedded web client, the loose media folder on the
// "velmora-asset" scheme, and the host commands behind the page's bridge.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "embedded_frontend.hpp"
#include "velmora/host/app_config.hpp"
#include "velmora/host/asset_protocol.hpp"
#include "velmora/host/commands.hpp"
#include "velmora/host/file_io.hpp"
#include "velmora/host/frontend.hpp"
#include "velmora/host/page_scripts.hpp"
#include "velmora/host/platform/shell.hpp"
#include "velmora/host/save_folder.hpp"
#include "velmora/host/steam_app_id.hpp"
#include "velmora/host/steam_state.hpp"

namespace {

namespace fs = std::filesystem;
namespace host = velmora::host;
namespace platform = velmora::host::platform;

// Stack size for the thread that runs buildAppContext; the fatal message in main names the same 8
// MiB, so change both together.
constexpr std::size_t kContextStackBytes = 8u * 1024u * 1024u;
// Exit code for startup failures after option parsing: fatal uses it, and so does main when the
// context cannot be built. Bad options exit with 2 instead.
constexpr int kFatalExitCode = 101;

struct Options {
    // Diagnostics: an extra script run in the page at document start, after the host's own.
    std::optional<std::string> runScript;
    // Development builds only: show the client from this local development server instead.
    std::optional<std::string> devServerUrl;
};

// The config is held by reference; main passes kAppConfig, a constexpr object with static storage,
// so the reference stays valid for the whole run.
struct AppContext {
    const host::AppConfig& config;
    host::EmbeddedFrontend frontend;
};

const char* const kUsage =
    "usage: velmora-desktop [--run-script FILE] [--dev-server URL]\n"
    "  --run-script FILE  run FILE in the page at document start (diagnostics and tests)\n"
    "  --dev-server URL   development builds: show the client from a development server,\n"
    "                     e.g. http://127.0.0.1:5173/?mode=roguelike&setup=1\n"
    "  --version          print the version and exit\n";

// Leaves through std::exit, so local objects such as the shell and the Steam state are not
// destroyed.
[[noreturn]] void fatal(std::string_view message) {
    std::cerr << message << "\n";
    std::exit(kFatalExitCode);
}

// Each option takes the next argument as its value. An option given as the last argument has no
// value, so it falls to the unknown-option branch: "--dev-server" alone reports "unknown option
// --dev-server". A repeated option keeps its last value. "--version" is handled only in main, so
// here it is unknown.
host::Result<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--run-script" && i + 1 < argc) {
            auto script = host::readFileBytes(argv[++i]);
            if (!script) {
                return host::Error{std::string("cannot read run script ") + argv[i] + ": " + script.error()};
            }
            options.runScript = std::move(script).value();
        } else if (arg == "--dev-server" && i + 1 < argc) {
            const std::string url = argv[++i];
            // The build check comes before the URL check, so a release build refuses every
            // --dev-server, even one with a well-formed URL.
            if (!host::isDevelopmentBuild()) {
                return host::Error{"--dev-server is not available in a release build"};
            }
            if (!host::urlOrigin(url) || (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)) {
                return host::Error{"--dev-server needs an http(s) URL"};
            }
            options.devServerUrl = url;
        } else {
            return host::Error{std::string("unknown option ") + std::string(arg) + "\n" + kUsage};
        }
    }
    return options;
}

host::Result<AppContext> buildAppContext() {
    const host::EmbeddedFrontend frontend = host::embeddedFrontend();
    // A frontend table without the entry page stops startup here, before any window or folder is
    // created.
    if (auto checked = host::checkFrontend(frontend, host::kAppConfig.entryPage); !checked) {
        return host::Error{checked.error()};
    }
    return AppContext{host::kAppConfig, frontend};
}

// Choose the save folder, read the application id, open the window with the page scripts.
host::Result<void> setUpWindow(platform::Shell& shell, host::SteamState& state, const AppContext& context,
                               const Options& options) {
    // The handler captures state and shell by reference. Both live in runApplication until
    // window.run returns. The shell itself is the HostActions the commands drive.
    shell.setBridgeHandler(std::string(host::kBridgeHandlerName),
                           [&state, &shell](std::string_view message) -> host::Result<std::string> {
                               auto answer = host::invokeBridgeMessage(message, state, shell);
                               if (!answer) {
                                   return host::Error{answer.error()};
                               }
                               return host::serializeAnswer(answer.value());
                           });
    // Without a dev server the navigation filter gets an empty origin.
    const std::string devOrigin = options.devServerUrl ? host::urlOrigin(*options.devServerUrl).value_or("") : "";
    shell.setNavigationFilter([devOrigin](std::string_view url) { return host::isNavigationAllowed(url, devOrigin); });
    // Scripts run at document start in the order they are added: init, bridge, the render script
    // only when it is non-empty, then the diagnostics script.
    shell.addUserScript(host::buildInitScript(context.config), platform::ScriptTime::DocumentStart);
    shell.addUserScript(host::buildBridgeScript(), platform::ScriptTime::DocumentStart);
    if (const std::string render = host::buildRenderScript(shell.softwareGl()); !render.empty()) {
        shell.addUserScript(render, platform::ScriptTime::DocumentStart);
    }
    if (options.runScript) {
        shell.addUserScript(*options.runScript, platform::ScriptTime::DocumentStart);
    }
    return shell.openWindow(context.config.mainWindow, options.devServerUrl.value_or(host::entryUrl(context.config)));
}

int runApplication(const AppContext& context, const Options& options) {
    const auto& config = context.config;
    const auto dataDir = platform::userDataDir(config.identifier);
    // With no per-user data folder, web data goes to <temp>/velmora_steam/webview. With no cache
    // folder, the cache goes under the data folder as webview/cache.
    const fs::path webDataDir = (dataDir ? *dataDir : platform::tempDir() / "velmora_steam") / "webview";
    const auto cacheDir = platform::userCacheDir(config.identifier);
    const fs::path webCacheDir = cacheDir ? *cacheDir / "webview" : webDataDir / "cache";

    // Page console output goes to stdout only when a run script is given.
    auto shell = platform::createShell(
        {.webDataDir = webDataDir, .webCacheDir = webCacheDir, .consoleToStdout = options.runScript.has_value()});
    if (!shell) {
        fatal("error while running Velmora Steam Desktop application: " + shell.error());
    }
    platform::Shell& window = *shell.value();

    const auto assetFolders =
        host::assetFolderCandidates(platform::resourceDir(), platform::executableDir(), host::buildTimeAssetFolder());
    (void)window.registerScheme(std::string(config.assetScheme), [assetFolders](const host::HttpRequest& request) {
        return host::handleAssetRequest(request, assetFolders);
    });
    (void)window.registerScheme(std::string(config.appScheme), [&context](const host::HttpRequest& request) {
        return host::handleFrontendRequest(context.frontend, request, context.config.entryPage);
    });

    const fs::path saveDir = host::chooseSaveDir(dataDir, platform::tempDir());
    const auto appIdFolders =
        host::lookupFolders(platform::resourceDir(), platform::executableDir(), host::buildTimeAppIdFolder());
    // The application id read from steam_appid.txt in the lookup folders, or
    // config.defaultSteamAppId (480) when none is found.
    const std::uint32_t appId =
        host::lookupSteamAppId(appIdFolders, config.appIdFileName).value_or(config.defaultSteamAppId);
    host::SteamState state = host::createSteamState(saveDir, appId);

    // Called only after both schemes are registered and the Steam state exists, so the bridge
    // handler has a state to use.
    if (auto opened = setUpWindow(window, state, context, options); !opened) {
        fatal("error while running Velmora Steam Desktop application: " + opened.error());
    }
    return window.run();
}

}  // namespace

int main(int argc, char** argv) {
    // Handled only when it is the sole argument; "--version --dev-server x" goes through
    // parseOptions and fails there.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << host::kAppConfig.productName << " " << host::kAppConfig.version << "\n";
        return 0;
    }
    auto options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << options.error() << "\n";
        return 2;
    }

    // The context is built on its own thread with a large stack, joined at once.
    std::optional<host::Result<AppContext>> context;
    // context is filled on the other thread; main reads it only after the call returns true.
    if (!platform::runOnThreadWithStack(kContextStackBytes, [&context] { context.emplace(buildAppContext()); })) {
        fatal("unable to create thread with 8MiB stack");
    }
    if (!context->ok()) {
        std::cerr << "velmora-desktop: cannot build the application context: " << context->error() << "\n";
        return kFatalExitCode;
    }
    return runApplication(context->value(), options.value());
}
