/*
 * Reads the Steam app id from the first of several candidate folders that holds a file with a
 * valid id.
 */
#include "velmora/host/steam_app_id.hpp"

#include <limits>
#include <string>

#include "velmora/host/file_io.hpp"
#include "velmora/host/text.hpp"

namespace velmora::host {

std::optional<std::uint32_t> parseSteamAppId(std::string_view fileBytes) {
    if (!isValidUtf8(fileBytes)) {
        return std::nullopt;
    }
    // Leading and trailing Unicode white space and one "+" are allowed, so " +480\n" parses as
    // 480, while "-5" and "4 80" are refused.
    std::string_view digits = trimWhitespace(fileBytes);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // The check runs after every digit, so the value stays below 2^32 before the next multiply
        // and cannot wrap 64 bits; "4294967296" is refused.
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
    }
    // Zero is not an id: "000" is refused, while "007" gives 7.
    if (value == 0) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<std::uint32_t> lookupSteamAppId(const std::vector<std::filesystem::path>& folders,
                                              std::string_view fileName) {
    for (const auto& folder : folders) {
        // An unreadable file and a file without a valid id are both skipped, letting a later
        // folder supply the id.
        const auto bytes = readFileBytes(folder / fileName);
        if (!bytes) {
            continue;
        }
        if (const auto id = parseSteamAppId(bytes.value())) {
            return id;
        }
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> lookupFolders(const std::optional<std::filesystem::path>& resourceDir,
                                                 const std::optional<std::filesystem::path>& executableDir,
                                                 const std::optional<std::filesystem::path>& buildTimeDir) {
    std::vector<std::filesystem::path> folders;
    for (const auto* folder : {&resourceDir, &executableDir, &buildTimeDir}) {
        if (folder->has_value()) {
            folders.push_back(**folder);
        }
    }
    return folders;
}

}  // namespace velmora::host
