#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "velmora/host/app_config.hpp"
#include "velmora/host/steam_state.hpp"

namespace velmora::host {

// The platform this build runs on, chosen when it is compiled.
#if defined(_WIN32)
inline constexpr std::string_view kRuntimePlatform = "windows";
#elif defined(__APPLE__)
inline constexpr std::string_view kRuntimePlatform = "macos";
#else
inline constexpr std::string_view kRuntimePlatform = "linux";
#endif

struct RuntimeInfo {
    std::string platform;
    bool isSteamBuild;
    bool steamConnected;
    std::uint32_t steamAppId;
    std::string steamId;
    std::string personaName;
    std::string cloudSaveDir;
    std::string appVersion;
};

[[nodiscard]] RuntimeInfo makeRuntimeInfo(const SteamState& state, const AppConfig& config = kAppConfig);

// Members in the documented order.
void to_json(nlohmann::ordered_json& out, const RuntimeInfo& info);

}  // namespace velmora::host
