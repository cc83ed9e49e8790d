/*
 * Gives the POSIX back end for the per-user folder lookups, the executable and resource folders,
 * the temporary folder and the helper that runs a task on a thread with a chosen stack size.
 * Folder lookups read the process environment or the /proc/self/exe link and give nullopt when
 * nothing usable is found, while tempDir always returns a path. resourceDir is the executable's
 * folder.
 */
#include <pthread.h>

#include <system_error>

#include "velmora/host/platform/shell.hpp"
#include "velmora/host/save_folder.hpp"

namespace velmora::host::platform {
namespace {

namespace fs = std::filesystem;

// pthread entry point; the argument is the caller's std::function, kept alive because
// runOnThreadWithStack joins before it returns.
void* runTask(void* task) {
    (*static_cast<const std::function<void()>*>(task))();
    return nullptr;
}

}  // namespace

std::optional<fs::path> userDataDir(std::string_view identifier) {
    return xdgUserDataDir(processEnvironment(), identifier);
}

std::optional<fs::path> userCacheDir(std::string_view identifier) {
    const EnvLookup env = processEnvironment();
    // XDG_CACHE_HOME counts only when set and absolute; e.g. XDG_CACHE_HOME=cache with
    // HOME=/home/u falls through to /home/u/.cache/<identifier>.
    if (const auto cacheHome = env("XDG_CACHE_HOME"); cacheHome && fs::path(*cacheHome).is_absolute()) {
        return fs::path(*cacheHome) / identifier;
    }
    if (const auto home = env("HOME"); home && fs::path(*home).is_absolute()) {
        return fs::path(*home) / ".cache" / identifier;
    }
    return std::nullopt;
}

std::optional<fs::path> executableDir() {
    std::error_code code;
    const fs::path executable = fs::read_symlink("/proc/self/exe", code);
    if (code || executable.empty()) {
        return std::nullopt;
    }
    return executable.parent_path();
}

std::optional<fs::path> resourceDir() { return executableDir(); }

fs::path tempDir() {
    std::error_code code;
    fs::path folder = fs::temp_directory_path(code);
    // Falls back to /tmp when the standard lookup fails.
    return code ? fs::path("/tmp") : folder;
}

bool runOnThreadWithStack(std::size_t stackBytes, const std::function<void()>& task) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        return false;
    }
    pthread_t thread;
    // pthread_create runs only if the stack size was accepted; the const_cast only satisfies the
    // void* parameter, and runTask just calls the function.
    const bool created = pthread_attr_setstacksize(&attributes, stackBytes) == 0 &&
                         pthread_create(&thread, &attributes, runTask,
                                        const_cast<std::function<void()>*>(&task)) == 0;
    // The attributes are released on both paths, since creation has already consumed them.
    pthread_attr_destroy(&attributes);
    if (!created) {
        return false;
    }
    // Joining blocks until the task ends, which is what keeps the borrowed `task` reference valid
    // for the whole thread.
    pthread_join(thread, nullptr);
    return true;
}

}  // namespace velmora::host::platform
