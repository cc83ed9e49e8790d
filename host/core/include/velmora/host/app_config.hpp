#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace velmora::host {

struct WindowConfig {
    std::string_view label;
    std::string_view title;
    int width;
    int height;
    int minWidth;
    int minHeight;
    bool resizable;
    bool centred;
};

// Everything the host needs to know about itself; fixed when the program is built.
struct AppConfig {
    std::string_view productName;
    std::string_view version;
    std::string_view publisher;
    // Reverse-domain name of the maker; names the per-user data folder.
    std::string_view identifier;
    WindowConfig mainWindow;
    // The embedded front end is served on appScheme://appHost/. The host part never changes,
    // because the web view keys local storage and IndexedDB by origin.
    std::string_view appScheme;
    std::string_view appHost;
    std::string_view entryPage;
    std::string_view assetScheme;
    std::string_view assetHost;
    std::string_view assetFolderName;
    std::string_view appIdFileName;
    std::uint32_t defaultSteamAppId;
};

inline constexpr AppConfig kAppConfig{
    .productName = "Velmora",
    .version = "1.0.0",
    .publisher = "Nimbrel",
    .identifier = "com.nimbrel.velmora",
    .mainWindow = {.label = "main",
                   .title = "Velmora",
                   .width = 1280,
                   .height = 800,
                   .minWidth = 960,
                   .minHeight = 600,
                   .resizable = true,
                   .centred = true},
    .appScheme = "velmora",
    .appHost = "app",
    .entryPage = "index.html",
    .assetScheme = "velmora-asset",
    .assetHost = "localhost",
    .assetFolderName = "Velmora-Assets",
    .appIdFileName = "steam_appid.txt",
    .defaultSteamAppId = 480,
};

// "velmora://app": the origin of every page the host shows.
[[nodiscard]] std::string appOrigin(const AppConfig& config = kAppConfig);
// "velmora://app/index.html"
[[nodiscard]] std::string entryUrl(const AppConfig& config = kAppConfig);
// "velmora-asset://localhost": what the page prefixes its media URLs with.
[[nodiscard]] std::string assetBase(const AppConfig& config = kAppConfig);

// Folders fixed when the program was built: in development builds where a steam_appid.txt and
// the loose media folder of the source tree live; in a system package the media folder's
// installed place (VELMORA_HOST_MEDIA_DIR). Absent otherwise.
[[nodiscard]] std::optional<std::filesystem::path> buildTimeAppIdFolder();
[[nodiscard]] std::optional<std::filesystem::path> buildTimeAssetFolder();
// True in development builds, which may also show the client from a local development server.
[[nodiscard]] bool isDevelopmentBuild();

}  // namespace velmora::host
