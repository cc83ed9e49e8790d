/*
 * Picks the folder for save files from environment variables, which are read through an injectable
 * EnvLookup.
 */
#include "velmora/host/save_folder.hpp"

#include <cstdlib>

namespace velmora::host {
namespace {

std::optional<std::filesystem::path> absoluteFolder(const EnvLookup& env, std::string_view name) {
    const auto value = env(name);
    // Unset, empty and relative values are all treated as absent.
    if (!value || value->empty()) {
        return std::nullopt;
    }
    std::filesystem::path folder(*value);
    if (!folder.is_absolute()) {
        return std::nullopt;
    }
    return folder;
}

}  // namespace

EnvLookup processEnvironment() {
    // Each call reads the live process environment; nothing is captured when the lookup is made.
    return [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

std::optional<std::filesystem::path> xdgUserDataDir(const EnvLookup& env, std::string_view identifier) {
    // A relative XDG_DATA_HOME is ignored rather than treated as an error: with HOME=/home/u and
    // identifier "game", the result is /home/u/.local/share/game.
    if (auto dataHome = absoluteFolder(env, "XDG_DATA_HOME")) {
        return *dataHome / identifier;
    }
    if (auto home = absoluteFolder(env, "HOME")) {
        return *home / ".local" / "share" / identifier;
    }
    return std::nullopt;
}

std::filesystem::path chooseSaveDir(const std::optional<std::filesystem::path>& userDataDir,
                                    const std::filesystem::path& tempDir) {
    if (userDataDir) {
        return *userDataDir / "saves";
    }
    return tempDir / "velmora_steam" / "saves";
}

}  // namespace velmora::host
