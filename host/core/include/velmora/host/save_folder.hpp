#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::host {

// Reads one environment variable; passed in so folder rules can be tested without touching
// the process environment.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The real process environment.
[[nodiscard]] EnvLookup processEnvironment();

// Linux per-user data folder for the application: $XDG_DATA_HOME, else $HOME/.local/share,
// joined with the identifier. Relative or empty values are ignored, as the XDG rules say.
[[nodiscard]] std::optional<std::filesystem::path> xdgUserDataDir(const EnvLookup& env,
                                                                  std::string_view identifier);

// The save folder: the per-user data folder joined with "saves"; when that folder cannot be
// resolved, the temporary folder joined with "velmora_steam" and "saves".
[[nodiscard]] std::filesystem::path chooseSaveDir(const std::optional<std::filesystem::path>& userDataDir,
                                                  const std::filesystem::path& tempDir);

}  // namespace velmora::host
