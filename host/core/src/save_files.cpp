#include "velmora/host/save_files.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include "velmora/host/file_io.hpp"
#include "velmora/host/text.hpp"

namespace velmora::host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnsafeName = "unsafe save filename rejected";
constexpr std::string_view kInvalidNameChars = "save filename contains invalid chars";

bool isAsciiAlnum(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::error_code lastOsError() noexcept { return {errno, std::system_category()}; }

Error failure(std::string_view prefix, const std::error_code& code) {
    return Error{std::string(prefix) + osErrorCause(code)};
}

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Writes, flushes and syncs so that the rename never publishes a file whose bytes are
// still only in the page cache.
std::error_code writeWholeFile(const fs::path& path, std::string_view content) {
    std::FILE* raw = std::fopen(path.c_str(), "wb");
    if (raw == nullptr) {
        return lastOsError();
    }
    FileHandle file(raw);
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), raw) != content.size()) {
        return lastOsError();
    }
    if (std::fflush(raw) != 0) {
        return lastOsError();
    }
#if !defined(_WIN32)
    if (::fsync(::fileno(raw)) != 0) {
        return lastOsError();
    }
#endif
    if (std::fclose(file.release()) != 0) {
        return lastOsError();
    }
    return {};
}

}  // namespace

Result<std::string> checkSaveFileName(std::string_view fileName) {
    const std::string_view name = trimWhitespace(fileName);
    if (name.empty() || name.size() > 80) {
        return Error{std::string(kUnsafeName)};
    }
    if (name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos) {
        return Error{std::string(kUnsafeName)};
    }
    for (const char c : name) {
        if (!isAsciiAlnum(c) && c != '.' && c != '_' && c != '-') {
            return Error{std::string(kInvalidNameChars)};
        }
    }
    return std::string(name);
}

Result<std::string> checkAchievementId(std::string_view achievementId) {
    const std::string_view id = trimWhitespace(achievementId);
    if (id.empty() || id.size() > 64) {
        return Error{"invalid identifier length"};
    }
    for (const char c : id) {
        if (!isAsciiAlnum(c) && c != '_' && c != '-') {
            return Error{"identifier contains disallowed characters"};
        }
    }
    return std::string(id);
}

fs::path tempSiblingPath(const fs::path& target) {
    const std::string name = target.filename().string();
    const std::size_t dot = name.rfind('.');
    const std::string stem = (dot == std::string::npos || dot == 0) ? name : name.substr(0, dot);
    return target.parent_path() / (stem + ".json.tmp");
}

Result<void> writeSaveFile(const fs::path& saveDir, std::string_view fileName, std::string_view content) {
    auto name = checkSaveFileName(fileName);
    if (!name) {
        return Error{name.error()};
    }
    std::error_code code;
    fs::create_directories(saveDir, code);
    if (code) {
        return failure("create save_dir failed: ", code);
    }
    const fs::path target = saveDir / name.value();
    const fs::path temp = tempSiblingPath(target);
    if (const auto written = writeWholeFile(temp, content)) {
        return failure("write tmp failed: ", written);
    }
    fs::rename(temp, target, code);
    if (code) {
        return failure("atomic rename failed: ", code);
    }
    return {};
}

Result<std::optional<std::string>> readSaveFile(const fs::path& saveDir, std::string_view fileName) {
    auto name = checkSaveFileName(fileName);
    if (!name) {
        return Error{name.error()};
    }
    const fs::path path = saveDir / name.value();
    std::error_code code;
    const auto status = fs::status(path, code);
    if (code || !fs::exists(status)) {
        return std::optional<std::string>{};
    }
    auto bytes = readFileBytes(path);
    if (!bytes) {
        return Error{"read save failed: " + bytes.error()};
    }
    if (!isValidUtf8(bytes.value())) {
        return Error{"read save failed: stream did not contain valid UTF-8"};
    }
    return std::optional<std::string>{std::move(bytes).value()};
}

Result<void> deleteSaveFile(const fs::path& saveDir, std::string_view fileName) {
    auto name = checkSaveFileName(fileName);
    if (!name) {
        return Error{name.error()};
    }
    const fs::path path = saveDir / name.value();
    std::error_code code;
    const auto status = fs::symlink_status(path, code);
    if (code || !fs::exists(status)) {
        return {};
    }
    // Only files are removed; a folder of that name is an error, never emptied or deleted.
    if (fs::is_directory(status)) {
        return failure("delete save failed: ", std::make_error_code(std::errc::is_a_directory));
    }
    fs::remove(path, code);
    if (code) {
        return failure("delete save failed: ", code);
    }
    return {};
}

}  // namespace velmora::host
