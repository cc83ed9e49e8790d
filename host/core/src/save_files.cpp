#include "velmora/host/save_files.hpp"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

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

// Creates `path` exclusively, never through a symbolic link, and writes, flushes and syncs
// it, so the rename never publishes a file whose bytes are still only in the page cache. A
// leftover of an interrupted write (or anything planted at the name) is unlinked, never
// followed, and creation is tried once more.
std::error_code writeWholeFile(const fs::path& path, std::string_view content) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(path.c_str(), kFlags, 0600);
    if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0) {
        fd = ::open(path.c_str(), kFlags, 0600);
    }
    if (fd < 0) {
        return lastOsError();
    }
    const auto fail = [fd] {
        const std::error_code code = lastOsError();
        ::close(fd);
        return code;
    };
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return fail();
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        return fail();
    }
    if (::close(fd) != 0) {
        return lastOsError();
    }
    return {};
}

// Makes a rename in the folder durable.
std::error_code syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return lastOsError();
    }
    std::error_code code;
    if (::fsync(fd) != 0) {
        code = lastOsError();
    }
    ::close(fd);
    return code;
}

bool endsWithTmp(std::string_view name) {
    return name.size() >= 4 && asciiLower(name.substr(name.size() - 4)) == ".tmp";
}

}  // namespace

Result<std::string> checkSaveFileName(std::string_view fileName) {
    const std::string_view name = trimWhitespace(fileName);
    if (name.empty() || name.size() > 80) {
        return Error{std::string(kUnsafeName)};
    }
    // "." is the folder itself; a ".tmp" name is a write in progress (or its leftover),
    // never a save of its own.
    if (name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos ||
        name == "." || endsWithTmp(name)) {
        return Error{std::string(kUnsafeName)};
    }
    // " x.json ", "x.json\n" and "x.json" would all name one file; only the plain form is a name.
    if (name.size() != fileName.size()) {
        return Error{std::string(kInvalidNameChars)};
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
        // The previous file stays whole; the unpublished copy must not linger beside it.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return failure("atomic rename failed: ", code);
    }
    if (const auto synced = syncFolder(saveDir)) {
        return failure("sync save_dir failed: ", synced);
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
    const auto status = fs::symlink_status(path, code);
    if (code || !fs::exists(status)) {
        return std::optional<std::string>{};
    }
    // A link planted in the save folder could point anywhere; it is never followed.
    if (fs::is_symlink(status)) {
        return Error{"read save failed: the save is a symbolic link"};
    }
    auto bytes = readRegularFileBytes(path);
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
