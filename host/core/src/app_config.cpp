/*
 * Builds the application's origin, entry URL and asset base from the configuration's schemes,
 * hosts and entry page, and reports the folders fixed at build time. A build is a development
 * build exactly when the app-id folder was defined.
 */
#include "velmora/host/app_config.hpp"

#include <string>

namespace velmora::host {

std::string appOrigin(const AppConfig& config) {
    return std::string(config.appScheme) + "://" + std::string(config.appHost);
}

std::string entryUrl(const AppConfig& config) {
    return appOrigin(config) + "/" + std::string(config.entryPage);
}

std::string assetBase(const AppConfig& config) {
    return std::string(config.assetScheme) + "://" + std::string(config.assetHost);
}

std::optional<std::filesystem::path> buildTimeAppIdFolder() {
#ifdef VELMORA_HOST_DEV_APPID_DIR
    return std::filesystem::path(VELMORA_HOST_DEV_APPID_DIR);
#else
    return std::nullopt;
#endif
}

std::optional<std::filesystem::path> buildTimeAssetFolder() {
#if defined(VELMORA_HOST_DEV_ASSET_DIR)
    return std::filesystem::path(VELMORA_HOST_DEV_ASSET_DIR);
#elif defined(VELMORA_HOST_INSTALLED_ASSET_DIR)
    // A system package keeps the media under /usr/share, not beside the executable in /usr/bin.
    return std::filesystem::path(VELMORA_HOST_INSTALLED_ASSET_DIR);
#else
    return std::nullopt;
#endif
}

// Only the app-id folder decides this: an installed or development asset folder alone does not
// make a development build.
bool isDevelopmentBuild() { return buildTimeAppIdFolder().has_value(); }

}  // namespace velmora::host
