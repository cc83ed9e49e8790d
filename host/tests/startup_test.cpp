/*
 * Checks start-up choices. These cover reading the app id from the first folder that holds a valid
 * id file, building the list of lookup folders, picking the save folder from the environment with
 * a temporary-folder fallback, and creating the shared state object. That object must be safe to
 * call from many threads, and its origin helpers return fixed URLs. Lookups that could block are
 * expected to skip non-regular files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "temp_folder.hpp"
#include "velmora/host/app_config.hpp"
#include "velmora/host/save_folder.hpp"
#include "velmora/host/steam_app_id.hpp"
#include "velmora/host/steam_state.hpp"

namespace velmora::host {
namespace {

using testing::TempFolder;
using testing::writeFile;
namespace fs = std::filesystem;

TEST(HostSteamAppId, ParsesOnlyPositiveUnsigned32BitDecimals) {
    struct Case {
        std::string_view text;
        std::optional<std::uint32_t> id;
    };
    // Whitespace around the number, one leading plus sign and leading zeros are accepted. The
    // value must fit in 32 bits unsigned and be above zero. Inner spaces, a repeated sign, a
    // byte-order mark and bytes that are not UTF-8 are refused.
    const Case cases[] = {
        {" 2400\r\n", 2400},
        {"+2400", 2400},
        {"0002400", 2400},
        {"4294967295", 4294967295u},
        {"0", std::nullopt},
        {"-5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"  \n", std::nullopt},
        {"+", std::nullopt},
        {"++1", std::nullopt},
        {"4294967296", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"24 00", std::nullopt},
        {"\xEF\xBB\xBF" "2400", std::nullopt},  // byte-order mark
        {"24\xFF", std::nullopt},               // not UTF-8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseSteamAppId(c.text), c.id) << '"' << c.text << '"';
    }
}

TEST(HostSteamAppId, FirstFolderWithAUsableFileWins) {
    TempFolder root;
    const fs::path resource = root.path() / "resource";
    const fs::path exe = root.path() / "exe";
    const fs::path dev = root.path() / "dev";
    // A file with an invalid id counts like no file, so the lookup goes on to the next folder
    // instead of stopping.
    writeFile(resource / "steam_appid.txt", "0");  // skipped, next folder tried
    writeFile(exe / "steam_appid.txt", "2400");
    writeFile(dev / "steam_appid.txt", "3100");
    EXPECT_EQ(lookupSteamAppId({resource, exe, dev}, "steam_appid.txt"), 2400u);

    // Once the first folder holds a valid id, it wins over the later folders.
    writeFile(resource / "steam_appid.txt", "1234\n");
    EXPECT_EQ(lookupSteamAppId({resource, exe, dev}, "steam_appid.txt"), 1234u);

    // A folder named like the file cannot be read and is skipped.
    fs::create_directories(root.path() / "odd" / "steam_appid.txt");
    EXPECT_EQ(lookupSteamAppId({root.path() / "odd", dev}, "steam_appid.txt"), 3100u);
    EXPECT_EQ(lookupSteamAppId({root.path() / "missing"}, "steam_appid.txt"), std::nullopt);
}

// Whatever is planted at the name, the lookup answers at once: a pipe without a writer or an
// endless device used to hold start-up (and so the window) forever.
TEST(HostSteamAppId, OnlyRegularFilesAreRead) {
    TempFolder root;
    const fs::path fallback = root.path() / "fallback";
    writeFile(fallback / "steam_appid.txt", "3100");
    writeFile(root.path() / "real.txt", "2400");
    const fs::path fifo = root.path() / "fifo";
    const fs::path socket = root.path() / "socket";
    const fs::path endless = root.path() / "endless";
    const fs::path linked = root.path() / "linked";
    for (const auto& folder : {fifo, socket, endless, linked}) {
        fs::create_directories(folder);
    }
    ASSERT_EQ(::mkfifo((fifo / "steam_appid.txt").c_str(), 0600), 0);
    const int sock = testing::plantSocket(socket / "steam_appid.txt");
    ASSERT_GE(sock, 0);
    // A link to an endless device is refused by file type, not read until it ends. A link to a
    // regular file is followed, so a link is judged by its target.
    fs::create_symlink("/dev/zero", endless / "steam_appid.txt");
    fs::create_symlink(root.path() / "real.txt", linked / "steam_appid.txt");  // a link to a file is fine

    const std::pair<fs::path, std::uint32_t> cases[] = {
        {fifo, 3100u}, {socket, 3100u}, {endless, 3100u}, {linked, 2400u},
    };
    for (const auto& [first, id] : cases) {
        EXPECT_EQ(lookupSteamAppId({first, fallback}, "steam_appid.txt"), id) << first;
    }
    ::close(sock);
}

TEST(HostSteamAppId, LookupFoldersKeepOrderAndSkipUnknownOnes) {
    // Missing folders are left out and the rest keep their given order, with no empty entries in
    // their place.
    EXPECT_EQ(lookupFolders(fs::path("/r"), std::nullopt, fs::path("/d")),
              (std::vector<fs::path>{"/r", "/d"}));
    EXPECT_EQ(lookupFolders(std::nullopt, fs::path("/e"), std::nullopt), (std::vector<fs::path>{"/e"}));
}

TEST(HostSaveFolder, XdgDataHomeThenHomeThenNothing) {
    struct Case {
        // std::less<> lets find take the string_view name directly, without building a std::string
        // key.
        std::map<std::string, std::string, std::less<>> env;
        std::optional<fs::path> expected;
    };
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/u"}}, fs::path("/x/data/com.nimbrel.velmora")},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, fs::path("/home/u/.local/share/com.nimbrel.velmora")},
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/u"}},
         fs::path("/home/u/.local/share/com.nimbrel.velmora")},
        {{{"HOME", "relative"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        const EnvLookup env = [&c](std::string_view name) -> std::optional<std::string> {
            const auto it = c.env.find(name);
            return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        EXPECT_EQ(xdgUserDataDir(env, kAppConfig.identifier), c.expected);
    }
}

TEST(HostSaveFolder, FallsBackToTheTemporaryFolder) {
    // With a data folder, saves go in its "saves" subfolder. Without one, they go in a fixed
    // folder under the temporary directory.
    EXPECT_EQ(chooseSaveDir(fs::path("/d/com.nimbrel.velmora"), "/tmp"), fs::path("/d/com.nimbrel.velmora/saves"));
    EXPECT_EQ(chooseSaveDir(std::nullopt, "/tmp"), fs::path("/tmp/velmora_steam/saves"));
}

TEST(HostSteamStateTest, CreationMakesTheSaveFolderAndIgnoresFailure) {
    TempFolder root;
    // Creation makes every missing parent of the save folder.
    const SteamState state = createSteamState(root.path() / "a" / "b" / "saves", 2400);
    EXPECT_TRUE(fs::is_directory(root.path() / "a" / "b" / "saves"));
    EXPECT_EQ(state.steamAppId(), 2400u);
    // These identity values are static and fixed. The state reports no connection and starts with
    // no achievements.
    EXPECT_EQ(SteamState::steamId(), "divar_edavu_zurevu");
    EXPECT_EQ(SteamState::personaName(), "Zozad Izeraz");
    EXPECT_FALSE(SteamState::steamConnected());
    EXPECT_TRUE(state.unlockedAchievements().empty());

    writeFile(root.path() / "file", "x");
    // When the folder cannot be created because a file is in the way, creation still succeeds and
    // keeps the path it was given.
    const SteamState blocked = createSteamState(root.path() / "file" / "saves", 480);
    EXPECT_EQ(blocked.saveDir(), root.path() / "file" / "saves");
}

TEST(HostSteamStateTest, ConcurrentUnlocksRecordEachIdOnce) {
    SteamState state("/unused", 480);
    std::vector<std::thread> threads;
    // 8 threads times 500 calls is 4000 unlocks, and i % 4 spreads them over only four ids. So
    // every id is recorded many times, and each must appear once.
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&state] {
            for (int i = 0; i < 500; ++i) {
                state.recordAchievement("id_" + std::to_string(i % 4));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    auto ids = state.unlockedAchievements();
    // Sorted before comparing, so the check does not depend on the order the unlocks were
    // recorded.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"id_0", "id_1", "id_2", "id_3"}));
}

TEST(HostAppConfigTest, Origins) {
    // The entry URL is the app origin with "/index.html", which matches the navigation cases that
    // are allowed.
    EXPECT_EQ(appOrigin(), "velmora://app");
    EXPECT_EQ(entryUrl(), "velmora://app/index.html");
    EXPECT_EQ(assetBase(), "velmora-asset://localhost");
}

}  // namespace
}  // namespace velmora::host
