/*
 * Collects the values the page receives about the Steam session and serialises them as a JSON
 * object.
 */
#include "velmora/host/runtime_info.hpp"

#include "velmora/host/text.hpp"

namespace velmora::host {

RuntimeInfo makeRuntimeInfo(const SteamState& state, const AppConfig& config) {
    // isSteamBuild is always true here. The connection, Steam id and persona come from static
    // SteamState queries; the app id and save folder come from this state.
    return RuntimeInfo{
        .platform = std::string(kRuntimePlatform),
        .isSteamBuild = true,
        .steamConnected = SteamState::steamConnected(),
        .steamAppId = state.steamAppId(),
        .steamId = std::string(SteamState::steamId()),
        .personaName = std::string(SteamState::personaName()),
        // Folder names need not be UTF-8 on Linux; the page only gets well-formed text.
        .cloudSaveDir = lossyUtf8(state.saveDir().string()),
        .appVersion = std::string(config.version),
    };
}

void to_json(nlohmann::ordered_json& out, const RuntimeInfo& info) {
    // ordered_json keeps insertion order, so the page sees the keys in exactly this order.
    out = nlohmann::ordered_json::object();
    out["platform"] = info.platform;
    out["isSteamBuild"] = info.isSteamBuild;
    out["steamConnected"] = info.steamConnected;
    out["steamAppId"] = info.steamAppId;
    out["steamId"] = info.steamId;
    out["personaName"] = info.personaName;
    out["cloudSaveDir"] = info.cloudSaveDir;
    out["appVersion"] = info.appVersion;
}

}  // namespace velmora::host
