#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::host {

inline constexpr std::string_view kSteamId = "divar_edavu_zurevu";
inline constexpr std::string_view kPersonaName = "Zozad Izeraz";

// The host's shared state: created once at start-up, read by every command, lost at exit.
// Only the achievement list changes after creation, and it has its own lock.
class SteamState {
public:
    SteamState(std::filesystem::path saveDir, std::uint32_t steamAppId);

    [[nodiscard]] const std::filesystem::path& saveDir() const noexcept { return saveDir_; }
    [[nodiscard]] std::uint32_t steamAppId() const noexcept { return steamAppId_; }
    [[nodiscard]] static constexpr std::string_view steamId() noexcept { return kSteamId; }
    [[nodiscard]] static constexpr std::string_view personaName() noexcept { return kPersonaName; }
    [[nodiscard]] static constexpr bool steamConnected() noexcept { return false; }

    // Records the id once; later calls with the same id change nothing.
    void recordAchievement(const std::string& id);
    [[nodiscard]] std::vector<std::string> unlockedAchievements() const;

private:
    std::filesystem::path saveDir_;
    std::uint32_t steamAppId_;
    mutable std::mutex achievementsMutex_;
    std::vector<std::string> unlockedAchievements_;
};

// Creates the save folder (failures ignored: the write command tries again) and the state.
[[nodiscard]] SteamState createSteamState(std::filesystem::path saveDir, std::uint32_t steamAppId);

}  // namespace velmora::host
