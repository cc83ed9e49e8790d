/*
 * Dispatches the commands the page posts over the bridge to the save files, the achievement list,
 * the store page and the window actions. invokeBridgeMessage parses the raw text under a depth
 * limit and picks out "cmd" and "args". invokeCommand then finds the name in a fixed table and
 * runs it with a Call that bundles the arguments, the shared SteamState and the HostActions. Each
 * command checks its arguments before acting, and any failure becomes an Error whose text reaches
 * the page. bridgeReply prefixes success with "k" and failure with "e".
 */
#include "velmora/host/commands.hpp"

#include <limits>
#include <optional>

#include "velmora/host/runtime_info.hpp"
#include "velmora/host/save_files.hpp"

namespace velmora::host {
namespace {

constexpr std::string_view kStoreRefused = "only official Steam Store URLs are permitted";

// Holds only references for one dispatch; they stay valid because invokeCommand runs the command
// before it returns.
struct Call {
    std::string_view command;
    const Json& args;
    SteamState& state;
    HostActions& actions;
};

// Argument checks happen before any command runs, like a bridge that decodes typed arguments.
Result<std::string> stringArg(const Call& call, const char* name) {
    const auto it = call.args.find(name);
    if (it == call.args.end()) {
        return Error{"missing required argument " + std::string(name) + " for command " +
                     std::string(call.command)};
    }
    if (!it->is_string()) {
        return Error{"invalid argument " + std::string(name) + " for command " + std::string(call.command) +
                     ": expected a string"};
    }
    return it->get<std::string>();
}

// Absent and null both mean no value. A negative number, a float, a string or anything above
// 4294967295 is an error: 4294967296 fails, while 7 yields 7.
Result<std::optional<std::uint32_t>> optionalU32Arg(const Call& call, const char* name) {
    const auto it = call.args.find(name);
    if (it == call.args.end() || it->is_null()) {
        return std::optional<std::uint32_t>{};
    }
    const bool nonNegative = it->is_number_unsigned() || (it->is_number_integer() && it->get<std::int64_t>() >= 0);
    if (nonNegative && it->get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
        return std::optional<std::uint32_t>{static_cast<std::uint32_t>(it->get<std::uint64_t>())};
    }
    return Error{"invalid argument " + std::string(name) + " for command " + std::string(call.command) +
                 ": expected an unsigned 32-bit integer or null"};
}

Result<Json> getRuntimeInfo(const Call& call) { return Json(makeRuntimeInfo(call.state)); }

Result<Json> cloudWrite(const Call& call) {
    auto fileName = stringArg(call, "fileName");
    if (!fileName) {
        return Error{fileName.error()};
    }
    auto content = stringArg(call, "content");
    if (!content) {
        return Error{content.error()};
    }
    if (auto written = writeSaveFile(call.state.saveDir(), fileName.value(), content.value()); !written) {
        return Error{written.error()};
    }
    return Json(true);
}

Result<Json> cloudRead(const Call& call) {
    auto fileName = stringArg(call, "fileName");
    if (!fileName) {
        return Error{fileName.error()};
    }
    auto text = readSaveFile(call.state.saveDir(), fileName.value());
    if (!text) {
        return Error{text.error()};
    }
    // A missing file gives JSON null, so the page can tell it from an empty file, which gives "".
    return text.value() ? Json(*text.value()) : Json(nullptr);
}

Result<Json> cloudDelete(const Call& call) {
    auto fileName = stringArg(call, "fileName");
    if (!fileName) {
        return Error{fileName.error()};
    }
    if (auto deleted = deleteSaveFile(call.state.saveDir(), fileName.value()); !deleted) {
        return Error{deleted.error()};
    }
    return Json(true);
}

Result<Json> openStorePage(const Call& call) {
    auto requested = optionalU32Arg(call, "appId");
    if (!requested) {
        return Error{requested.error()};
    }
    // An absent, null or zero appId falls back to the state's id: appId 0 with a state id of 1234
    // opens the page for 1234.
    const std::uint32_t appId =
        (requested.value() && *requested.value() != 0) ? *requested.value() : call.state.steamAppId();
    // 480 is the default id, which has no store page of its own.
    if (appId <= 480) {
        return Error{std::string(kStoreRefused)};
    }
    const std::string url = storePageUrl(appId);
    // rfind at position 0 is a prefix test: the built URL must start with the store origin
    // followed by "/".
    if (url.rfind(std::string(kSteamStoreOrigin) + "/", 0) != 0) {
        return Error{std::string(kStoreRefused)};
    }
    if (auto opened = call.actions.openUrl(url); !opened) {
        return Error{opened.error()};
    }
    return Json(true);
}

Result<Json> unlockAchievement(const Call& call) {
    auto raw = stringArg(call, "achievementId");
    if (!raw) {
        return Error{raw.error()};
    }
    auto id = checkAchievementId(raw.value());
    if (!id) {
        return Error{id.error()};
    }
    call.state.recordAchievement(id.value());
    return Json(true);
}

Result<Json> toggleFullscreen(const Call& call) {
    auto current = call.actions.isFullscreen();
    if (!current) {
        return Error{current.error()};
    }
    if (auto set = call.actions.setFullscreen(!current.value()); !set) {
        return Error{set.error()};
    }
    return Json(nullptr);
}

Result<Json> quitApp(const Call& call) {
    call.actions.requestQuit();
    return Json(nullptr);
}

struct CommandEntry {
    std::string_view name;
    Result<Json> (*run)(const Call&);
};

// invokeCommand searches this table in order; a name that is not listed is answered with "command
// ... not found".
constexpr CommandEntry kCommands[] = {
    {"steam_get_runtime_info", getRuntimeInfo},
    {"steam_cloud_write", cloudWrite},
    {"steam_cloud_read", cloudRead},
    {"steam_cloud_delete", cloudDelete},
    {"steam_open_store_page", openStorePage},
    {"steam_unlock_achievement", unlockAchievement},
    {"desktop_toggle_fullscreen", toggleFullscreen},
    {"desktop_quit_app", quitApp},
};

}  // namespace

std::string storePageUrl(std::uint32_t appId) {
    return std::string(kSteamStoreOrigin) + "/app/" + std::to_string(appId) + "/";
}

Result<Json> invokeCommand(std::string_view command, const Json& args, SteamState& state, HostActions& actions) {
    // A null args counts as an empty object, so a message without "args" works for commands that
    // take none. An array or scalar is refused before the name is looked up.
    static const Json kNoArgs = Json::object();
    const Json& argObject = args.is_null() ? kNoArgs : args;
    if (!argObject.is_object()) {
        return Error{"invalid arguments for command " + std::string(command) + ": expected an object"};
    }
    for (const auto& entry : kCommands) {
        if (entry.name == command) {
            return entry.run(Call{command, argObject, state, actions});
        }
    }
    return Error{"command " + std::string(command) + " not found"};
}

Result<Json> invokeBridgeMessage(std::string_view message, SteamState& state, HostActions& actions) {
    // Deeper values are dropped while parsing (so they never take memory) and the message is
    // refused: no recursive walk over the arguments can then exhaust the stack.
    bool tooDeep = false;
    // Exceptions are off (the last argument is false), so malformed text yields a discarded value
    // instead of throwing.
    const Json parsed = Json::parse(
        message,
        [&tooDeep](int depth, Json::parse_event_t, Json&) {
            // Returning false drops the value at this depth. tooDeep records the drop, because the
            // parsed result alone would not show it.
            if (depth <= kMaxBridgeDepth) {
                return true;
            }
            tooDeep = true;
            return false;
        },
        false);
    if (tooDeep) {
        return Error{"invalid bridge message: nesting deeper than " + std::to_string(kMaxBridgeDepth) + " levels"};
    }
    if (parsed.is_discarded() || !parsed.is_object()) {
        return Error{"invalid bridge message: expected a JSON object"};
    }
    const auto cmd = parsed.find("cmd");
    if (cmd == parsed.end() || !cmd->is_string()) {
        return Error{"invalid bridge message: missing command name"};
    }
    // A default Json is null, which invokeCommand treats as no arguments.
    static const Json kNoArgs;
    const auto args = parsed.find("args");
    return invokeCommand(cmd->get<std::string>(), args == parsed.end() ? kNoArgs : *args, state, actions);
}

std::string serializeAnswer(const Json& answer) {
    // Compact output (indent -1) that leaves non-ASCII unescaped. Invalid UTF-8 inside a string is
    // replaced by U+FFFD instead of throwing.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A successful answer is taken as already-serialized JSON and appended as it is. The error text is
// JSON-encoded, so the message bad becomes e"bad".
std::string bridgeReply(const Result<std::string>& answer) {
    if (answer) {
        return "k" + answer.value();
    }
    return "e" + serializeAnswer(Json(answer.error()));
}

}  // namespace velmora::host
