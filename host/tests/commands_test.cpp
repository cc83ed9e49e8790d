/*
 * Checks command dispatch and the bridge text format with a SteamState whose saves live in a
 * temporary folder, plus FakeActions, which records the window requests commands make.
 * invokeCommand validates the command name and argument types before a command runs, then works on
 * the state or the actions; invokeBridgeMessage first parses {"cmd","args"} JSON and then calls
 * it. serializeAnswer and bridgeReply turn results back into text for the page, and the tests
 * follow them down to the bytes for NULs, invalid UTF-8 and nesting limits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "temp_folder.hpp"
#include "velmora/host/commands.hpp"
#include "velmora/host/steam_state.hpp"

namespace velmora::host {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// Records what the commands asked of the window system.
class FakeActions final : public HostActions {
public:
    Result<bool> isFullscreen() override {
        if (failFullscreen) {
            return Error{"window gone"};
        }
        return fullscreen;
    }
    Result<void> setFullscreen(bool value) override {
        fullscreen = value;
        return {};
    }
    void requestQuit() override { ++quitRequests; }
    Result<void> openUrl(const std::string& url) override {
        if (failOpen) {
            return Error{"xdg-open start failed: Failed to execute child process"};
        }
        openedUrls.push_back(url);
        return {};
    }

    bool fullscreen = false;
    bool failFullscreen = false;
    bool failOpen = false;
    int quitRequests = 0;
    std::vector<std::string> openedUrls;
};

class HostCommandsTest : public ::testing::Test {
protected:
    // Arguments default to an empty object, the shape commands accept when they need no arguments.
    Result<Json> call(std::string_view command, Json args = Json::object()) {
        return invokeCommand(command, args, state, actions);
    }

    TempFolder root;
    // App id 480 seeds the state; root is declared first because the save folder sits inside it.
    SteamState state{root.path() / "saves", 480};
    FakeActions actions;
};

TEST_F(HostCommandsTest, RuntimeInfoHasItsMembersInOrder) {
    const auto info = call("steam_get_runtime_info");
    ASSERT_TRUE(info.ok());
    const Json expected = {
        {"platform", "linux"},
        {"isSteamBuild", true},
        {"steamConnected", false},
        {"steamAppId", 480},
        {"steamId", "divar_edavu_zurevu"},
        {"personaName", "Zozad Izeraz"},
        {"cloudSaveDir", (root.path() / "saves").string()},
        {"appVersion", "1.0.0"},
    };
    // Comparing serialized text rather than Json values makes the check depend on member order as
    // well as on the values.
    EXPECT_EQ(serializeAnswer(info.value()), serializeAnswer(expected));
}

TEST_F(HostCommandsTest, CloudFilesThroughTheCommands) {
    // Reading a file that was never written answers null rather than an error.
    EXPECT_EQ(call("steam_cloud_read", {{"fileName", "steam_cloud_run.json"}}).value(), Json(nullptr));
    EXPECT_EQ(call("steam_cloud_write", {{"fileName", "steam_cloud_run.json"}, {"content", "{\"a\":1}"}}).value(),
              Json(true));
    EXPECT_EQ(call("steam_cloud_read", {{"fileName", "steam_cloud_run.json"}}).value(), Json("{\"a\":1}"));
    // A name that would need trimming is no name: it would share the file with the plain one.
    EXPECT_EQ(call("steam_cloud_read", {{"fileName", " steam_cloud_run.json"}}).error(),
              "save filename contains invalid chars");
    EXPECT_EQ(call("steam_cloud_delete", {{"fileName", "steam_cloud_run.json"}}).value(), Json(true));
    // Deleting a file that is already gone still answers true.
    EXPECT_EQ(call("steam_cloud_delete", {{"fileName", "steam_cloud_run.json"}}).value(), Json(true));
    EXPECT_EQ(call("steam_cloud_write", {{"fileName", "a/b.json"}, {"content", ""}}).error(),
              "unsafe save filename rejected");
}

TEST_F(HostCommandsTest, ArgumentsAreCheckedBeforeTheCommandRuns) {
    struct Case {
        std::string_view command;
        Json args;
        std::string_view error;
    };
    // 4294967296 is one past the unsigned 32-bit range, 2400.5 is not an integer and "2400" is a
    // string, so all three are refused; command names match case exactly, and args must be an
    // object.
    const Case cases[] = {
        {"steam_cloud_write", {{"fileName", "x.json"}},
         "missing required argument content for command steam_cloud_write"},
        {"steam_cloud_write", {{"fileName", 5}, {"content", "x"}},
         "invalid argument fileName for command steam_cloud_write: expected a string"},
        {"steam_cloud_read", Json::object(), "missing required argument fileName for command steam_cloud_read"},
        {"steam_cloud_delete", {{"fileName", nullptr}},
         "invalid argument fileName for command steam_cloud_delete: expected a string"},
        {"steam_unlock_achievement", {{"achievementId", true}},
         "invalid argument achievementId for command steam_unlock_achievement: expected a string"},
        {"steam_open_store_page", {{"appId", -1}},
         "invalid argument appId for command steam_open_store_page: expected an unsigned 32-bit integer or null"},
        {"steam_open_store_page", {{"appId", 4294967296}},
         "invalid argument appId for command steam_open_store_page: expected an unsigned 32-bit integer or null"},
        {"steam_open_store_page", {{"appId", 2400.5}},
         "invalid argument appId for command steam_open_store_page: expected an unsigned 32-bit integer or null"},
        {"steam_open_store_page", {{"appId", "2400"}},
         "invalid argument appId for command steam_open_store_page: expected an unsigned 32-bit integer or null"},
        {"Steam_Get_Runtime_Info", Json::object(), "command Steam_Get_Runtime_Info not found"},
        {"steam_get_runtime_info", Json::array(), "invalid arguments for command steam_get_runtime_info: expected an object"},
    };
    for (const auto& c : cases) {
        const auto result = call(c.command, c.args);
        ASSERT_FALSE(result.ok()) << c.command << " " << c.args.dump();
        EXPECT_EQ(result.error(), c.error);
    }
    // No saves folder and no opened URL after every case show that refused calls have no side
    // effect.
    EXPECT_FALSE(fs::exists(root.path() / "saves"));
    EXPECT_TRUE(actions.openedUrls.empty());
}

TEST_F(HostCommandsTest, StorePageUsesTheStateIdUnlessGivenOne) {
    SteamState official(root.path() / "saves", 2400);
    struct Case {
        SteamState* state;
        Json args;
        std::string_view openedOrError;
        bool ok;
    };
    // With state id 480: no appId, null, 0, 480 and 7 are all refused, while 481 opens. With state
    // id 2400: no appId or 0 falls back to 2400, and 4294967295, the largest unsigned 32-bit
    // value, is accepted.
    const Case cases[] = {
        {&state, Json::object(), "only official Steam Store URLs are permitted", false},
        {&state, {{"appId", nullptr}}, "only official Steam Store URLs are permitted", false},
        {&state, {{"appId", 0}}, "only official Steam Store URLs are permitted", false},
        {&state, {{"appId", 480}}, "only official Steam Store URLs are permitted", false},
        {&state, {{"appId", 7}}, "only official Steam Store URLs are permitted", false},
        {&state, {{"appId", 481}}, "https://store.steampowered.com/app/481/", true},
        {&official, Json::object(), "https://store.steampowered.com/app/2400/", true},
        {&official, {{"appId", 0}}, "https://store.steampowered.com/app/2400/", true},
        {&official, {{"appId", 4294967295u}}, "https://store.steampowered.com/app/4294967295/", true},
    };
    for (const auto& c : cases) {
        actions.openedUrls.clear();
        const auto result = invokeCommand("steam_open_store_page", c.args, *c.state, actions);
        ASSERT_EQ(result.ok(), c.ok) << c.args.dump();
        if (c.ok) {
            EXPECT_EQ(result.value(), Json(true));
            EXPECT_EQ(actions.openedUrls, std::vector<std::string>{std::string(c.openedOrError)});
        } else {
            EXPECT_EQ(result.error(), c.openedOrError);
            EXPECT_TRUE(actions.openedUrls.empty());
        }
    }
    actions.failOpen = true;
    // The openUrl failure text reaches the caller unchanged.
    EXPECT_EQ(invokeCommand("steam_open_store_page", Json::object(), official, actions).error(),
              "xdg-open start failed: Failed to execute child process");
}

TEST_F(HostCommandsTest, AchievementsAreRecordedOnce) {
    EXPECT_EQ(call("steam_unlock_achievement", {{"achievementId", "first_act_clear"}}).value(), Json(true));
    // Surrounding spaces are trimmed, so this is the same id and is recorded only once; for save
    // file names, the same spacing is an error.
    EXPECT_EQ(call("steam_unlock_achievement", {{"achievementId", " first_act_clear "}}).value(), Json(true));
    EXPECT_EQ(call("steam_unlock_achievement", {{"achievementId", "first.act"}}).error(),
              "identifier contains disallowed characters");
    // An id of only spaces is empty once trimmed, so the length check fails before the character
    // check.
    EXPECT_EQ(call("steam_unlock_achievement", {{"achievementId", "  "}}).error(), "invalid identifier length");
    EXPECT_EQ(state.unlockedAchievements(), std::vector<std::string>{"first_act_clear"});
}

TEST_F(HostCommandsTest, FullscreenToggleTwiceRestoresTheWindow) {
    // The toggle reads the current state and sets the opposite one, answering null on success.
    EXPECT_EQ(call("desktop_toggle_fullscreen").value(), Json(nullptr));
    EXPECT_TRUE(actions.fullscreen);
    EXPECT_EQ(call("desktop_toggle_fullscreen").value(), Json(nullptr));
    EXPECT_FALSE(actions.fullscreen);
    actions.failFullscreen = true;
    // A failing isFullscreen read stops the toggle and passes its text on.
    EXPECT_EQ(call("desktop_toggle_fullscreen").error(), "window gone");
}

TEST_F(HostCommandsTest, QuitAnswersThenAsksTheShellToLeave) {
    EXPECT_EQ(call("desktop_quit_app").value(), Json(nullptr));
    EXPECT_EQ(actions.quitRequests, 1);
}

TEST_F(HostCommandsTest, BridgeMessages) {
    const auto info = invokeBridgeMessage(R"({"cmd":"steam_get_runtime_info"})", state, actions);
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(info.value()["steamAppId"], 480);

    // NUL characters and non-ASCII text arrive intact through the JSON escape.
    ASSERT_TRUE(invokeBridgeMessage(R"({"cmd":"steam_cloud_write","args":{"fileName":"n.json","content":"a\u0000\u00e9"}})",
                                    state, actions)
                    .ok());
    EXPECT_EQ(testing::readFile(root.path() / "saves" / "n.json"), std::string("a\0\xC3\xA9", 4));

    // Refused messages: empty text, a non-object, a non-string cmd, no cmd, truncated JSON and a
    // lone surrogate escape.
    for (std::string_view bad : {"", "[1]", "{\"cmd\":3}", "{\"args\":{}}", "{\"cmd\":\"x\"", "\"\\ud800\""}) {
        EXPECT_FALSE(invokeBridgeMessage(bad, state, actions).ok()) << bad;
    }
    // An invalid byte such as 0xFF is replaced with U+FFFD (EF BF BD) when the answer is
    // serialized.
    EXPECT_EQ(serializeAnswer(Json("bad \xFF")), "\"bad \xEF\xBF\xBD\"");
}

TEST_F(HostCommandsTest, DeeplyNestedArgumentsAreRefusedWithoutCopying) {
    // The outer object and args add two levels to the arrays, so kMaxBridgeDepth - 2 arrays reach
    // exactly kMaxBridgeDepth and pass, while kMaxBridgeDepth arrays go two over.
    const auto nested = [](int levels) {
        return R"({"cmd":"steam_cloud_read","args":{"fileName":"n.json","x":)" + std::string(levels, '[') +
               std::string(levels, ']') + "}}";
    };
    // Up to the limit the arguments are read as usual.
    EXPECT_TRUE(invokeBridgeMessage(nested(kMaxBridgeDepth - 2), state, actions).ok());
    // 200000 levels get the same refusal text as the first level past the limit.
    for (int levels : {kMaxBridgeDepth, 200000}) {
        const auto answer = invokeBridgeMessage(nested(levels), state, actions);
        ASSERT_FALSE(answer.ok()) << levels;
        EXPECT_EQ(answer.error(), "invalid bridge message: nesting deeper than 64 levels");
    }
}

TEST_F(HostCommandsTest, ReplyTextsKeepEmbeddedNuls) {
    const auto answer = invokeBridgeMessage(R"({"cmd":"a\u0000b"})", state, actions);
    ASSERT_FALSE(answer.ok());
    // The length 21 keeps the embedded NUL that std::string's C-string constructor would cut at.
    EXPECT_EQ(answer.error(), std::string("command a\0b not found", 21));
    const std::string reply = bridgeReply(Result<std::string>(Error{answer.error()}));
    EXPECT_EQ(reply, R"(e"command a\u0000b not found")");
    EXPECT_EQ(reply.find('\0'), std::string::npos);
    EXPECT_EQ(bridgeReply(Result<std::string>(std::string("[1]"))), "k[1]");
}

}  // namespace
}  // namespace velmora::host
