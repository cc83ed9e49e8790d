/*
 * Holds the save folder, the app id and the achievements unlocked so far; the achievements list is
 * guarded by a mutex.
 */
#include "velmora/host/steam_state.hpp"

#include <algorithm>
#include <system_error>

namespace velmora::host {

SteamState::SteamState(std::filesystem::path saveDir, std::uint32_t steamAppId)
    : saveDir_(std::move(saveDir)), steamAppId_(steamAppId) {}

void SteamState::recordAchievement(const std::string& id) {
    const std::lock_guard lock(achievementsMutex_);
    // Duplicates are dropped, so the list keeps each id once, in first-unlock order.
    if (std::find(unlockedAchievements_.begin(), unlockedAchievements_.end(), id) ==
        unlockedAchievements_.end()) {
        unlockedAchievements_.push_back(id);
    }
}

std::vector<std::string> SteamState::unlockedAchievements() const {
    const std::lock_guard lock(achievementsMutex_);
    return unlockedAchievements_;
}

SteamState createSteamState(std::filesystem::path saveDir, std::uint32_t steamAppId) {
    std::error_code ignored;
    // A failure to create the folder is ignored; the state is built either way.
    std::filesystem::create_directories(saveDir, ignored);
    return SteamState(std::move(saveDir), steamAppId);
}

}  // namespace velmora::host
