/*
 * Checks save-file name rules and the read, write and delete calls on a save folder. Each call
 * checks the name first and only then touches the disk. A write goes through a temporary sibling
 * and a rename. Reads accept only regular, non-linked files that hold valid UTF-8. The fixture
 * points at a save folder two levels below a fresh temporary root and never creates it, so tests
 * can see whether a call creates the folder.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "temp_folder.hpp"
#include "velmora/host/file_io.hpp"
#include "velmora/host/save_files.hpp"

namespace velmora::host {
namespace {

using testing::readFile;
using testing::TempFolder;
using testing::writeFile;
namespace fs = std::filesystem;

// These two messages tell apart the two kinds of name refusal: path or structure problems, and
// characters outside the allowed set.
constexpr std::string_view kUnsafe = "unsafe save filename rejected";
constexpr std::string_view kInvalidChars = "save filename contains invalid chars";

TEST(HostSaveFileName, ChecksInOrder) {
    struct Case {
        std::string name;
        std::string_view outcome;  // the trimmed name, or the error
        bool accepted;
    };
    const Case cases[] = {
        {"steam_cloud_meta.json", "steam_cloud_meta.json", true},
        {std::string(80, 'a'), std::string_view(), true},
        {"a-b_C.9", "a-b_C.9", true},
        {std::string(81, 'a'), kUnsafe, false},
        {"", kUnsafe, false},
        {"   ", kUnsafe, false},
        {"a/b.json", kUnsafe, false},
        {"a\\b.json", kUnsafe, false},
        {"a..b", kUnsafe, false},
        {"..", kUnsafe, false},
        {" . ", kUnsafe, false},  // the save folder itself
        {"run.json.tmp", kUnsafe, false},
        {"x.TMP", kUnsafe, false},
        {"a b/c", kUnsafe, false},  // the separator check comes before the character check
        {"save file.json", kInvalidChars, false},
        {"\xC3\xA9.json", kInvalidChars, false},
        {"run.json\n.x", kInvalidChars, false},
        {std::string("a\0b", 3), kInvalidChars, false},
        // Names that need trimming would all write one file; none of them is a name.
        {" x.json ", kInvalidChars, false},
        {"x.json\n", kInvalidChars, false},
        {"\tx.json", kInvalidChars, false},
    };
    for (const auto& c : cases) {
        const auto result = checkSaveFileName(c.name);
        ASSERT_EQ(result.ok(), c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_EQ(result.value(), c.outcome.empty() ? c.name : std::string(c.outcome));
        } else {
            EXPECT_EQ(result.error(), c.outcome) << c.name;
        }
    }
}

TEST(HostSaveFileName, AchievementIds) {
    // Achievement ids are trimmed, unlike save names. The limit is 64 characters; empty, blank or
    // longer ids fail the length check first, and a dot, a space or non-ASCII bytes fail the
    // character check.
    EXPECT_EQ(checkAchievementId(" first_act_clear ").value(), "first_act_clear");
    EXPECT_TRUE(checkAchievementId(std::string(64, 'x')).ok());
    for (const std::string& id : {std::string(), std::string("   "), std::string(65, 'x')}) {
        EXPECT_EQ(checkAchievementId(id).error(), "invalid identifier length") << id;
    }
    for (const std::string_view id : {"first.act", "a b", "\xC3\xA9"}) {
        EXPECT_EQ(checkAchievementId(id).error(), "identifier contains disallowed characters") << id;
    }
}

TEST(HostSaveFileName, TemporarySiblingReplacesTheExtension) {
    // Only the last extension is replaced with ".json.tmp"; ".hidden" counts as a name with no
    // extension. So "slot.dat" and "slot.json" would share one temporary sibling.
    const std::pair<const char*, const char*> cases[] = {
        {"steam_cloud_run.json", "steam_cloud_run.json.tmp"},
        {"slot.dat", "slot.json.tmp"},
        {"notes", "notes.json.tmp"},
        {".hidden", ".hidden.json.tmp"},
        {"a.b.c", "a.b.json.tmp"},
    };
    for (const auto& [name, temp] : cases) {
        EXPECT_EQ(tempSiblingPath(fs::path("/s") / name), fs::path("/s") / temp) << name;
    }
}

class HostSaveFilesTest : public ::testing::Test {
protected:
    TempFolder root;
    // Not created here; tests that need it create it themselves.
    fs::path saveDir = root.path() / "data" / "saves";
};

TEST_F(HostSaveFilesTest, WriteReadDeleteRoundTrip) {
    ASSERT_TRUE(writeSaveFile(saveDir, "steam_cloud_run.json", "first").ok());
    // The second write overwrites the first. Length 10 is given because the content holds a NUL
    // byte, which would otherwise end the literal early, and also non-ASCII bytes.
    ASSERT_TRUE(writeSaveFile(saveDir, "steam_cloud_run.json", std::string("sec\0nd \xE2\x9C\x93", 10)).ok());
    EXPECT_EQ(readFile(saveDir / "steam_cloud_run.json"), std::string("sec\0nd \xE2\x9C\x93", 10));
    EXPECT_FALSE(fs::exists(saveDir / "steam_cloud_run.json.tmp"));
    // After a good write, the folder holds only the save; no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(saveDir), fs::directory_iterator()), 1);

    const auto read = readSaveFile(saveDir, "steam_cloud_run.json");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), std::string("sec\0nd \xE2\x9C\x93", 10));

    ASSERT_TRUE(writeSaveFile(saveDir, "empty.json", "").ok());
    // An empty save reads back as an empty string, while a missing save reads as nullopt.
    EXPECT_EQ(readSaveFile(saveDir, "empty.json").value(), std::string());

    EXPECT_TRUE(deleteSaveFile(saveDir, "steam_cloud_run.json").ok());
    EXPECT_FALSE(fs::exists(saveDir / "steam_cloud_run.json"));
    EXPECT_EQ(readSaveFile(saveDir, "steam_cloud_run.json").value(), std::nullopt);
    // Deleting a save that is already gone still succeeds.
    EXPECT_TRUE(deleteSaveFile(saveDir, "steam_cloud_run.json").ok());
}

TEST_F(HostSaveFilesTest, ReadAndDeleteNeverCreateTheFolder) {
    // Reading or deleting a missing save inside a missing folder succeeds and leaves the folder
    // uncreated.
    EXPECT_EQ(readSaveFile(saveDir, "never.json").value(), std::nullopt);
    EXPECT_TRUE(deleteSaveFile(saveDir, "never.json").ok());
    EXPECT_FALSE(fs::exists(saveDir));
}

TEST_F(HostSaveFilesTest, NameErrorsComeFirst) {
    // Name checks run before any disk access, so refused names never create the folder.
    EXPECT_EQ(writeSaveFile(saveDir, "../x.json", "x").error(), kUnsafe);
    EXPECT_EQ(readSaveFile(saveDir, "a b").error(), kInvalidChars);
    EXPECT_EQ(deleteSaveFile(saveDir, "a/b").error(), kUnsafe);
    EXPECT_FALSE(fs::exists(saveDir));
}

TEST_F(HostSaveFilesTest, FailedTemporaryWriteLeavesTheOldFile) {
    ASSERT_TRUE(writeSaveFile(saveDir, "steam_cloud_meta.json", "old").ok());
    // A folder at the temporary path makes the temporary write fail before the rename, so the old
    // save must stay as it was.
    fs::create_directories(saveDir / "steam_cloud_meta.json.tmp");  // cannot be opened for writing
    const auto result = writeSaveFile(saveDir, "steam_cloud_meta.json", "new");
    // The error text is a fixed prefix, then the OS message, then the error number in parentheses.
    EXPECT_EQ(result.error(), "write tmp failed: Is a directory (os error 21)");
    EXPECT_EQ(readFile(saveDir / "steam_cloud_meta.json"), "old");
}

TEST_F(HostSaveFilesTest, PlantedLinksAreNeverFollowed) {
    const fs::path outside = root.path() / "outside.txt";
    writeFile(outside, "untouched");
    fs::create_directories(saveDir);
    // A link planted at the temporary path must not be written through. The write replaces the
    // link, leaves the target untouched, and the published save is a plain file.
    fs::create_symlink(outside, saveDir / "run.json.tmp");
    ASSERT_TRUE(writeSaveFile(saveDir, "run.json", "saved").ok());
    EXPECT_EQ(readFile(outside), "untouched");
    EXPECT_EQ(readFile(saveDir / "run.json"), "saved");
    EXPECT_FALSE(fs::is_symlink(saveDir / "run.json"));

    fs::create_symlink(outside, saveDir / "linked.json");
    // Reading a save that is itself a symbolic link is refused, even though its target is a
    // readable file.
    EXPECT_EQ(readSaveFile(saveDir, "linked.json").error(), "read save failed: the save is a symbolic link");
}

TEST_F(HostSaveFilesTest, LeftoverTemporaryFilesAreNeverSaves) {
    // Leftover temporary files cannot be reached by name. Trimming does not help: " a.tmp " is
    // refused the same way.
    writeFile(saveDir / "run.json.tmp", "half written");
    for (const char* name : {"run.json.tmp", "x.TMP", " a.tmp "}) {
        EXPECT_EQ(readSaveFile(saveDir, name).error(), kUnsafe) << name;
        EXPECT_EQ(writeSaveFile(saveDir, name, "x").error(), kUnsafe) << name;
        EXPECT_EQ(deleteSaveFile(saveDir, name).error(), kUnsafe) << name;
    }
    // The next write replaces the leftover and publishes only the new text.
    ASSERT_TRUE(writeSaveFile(saveDir, "run.json", "whole").ok());
    EXPECT_EQ(readSaveFile(saveDir, "run.json").value(), "whole");
    EXPECT_FALSE(fs::exists(saveDir / "run.json.tmp"));
}

TEST_F(HostSaveFilesTest, FailedRenameRemovesTheTemporarySibling) {
    // A non-empty folder at the target makes the rename fail. The error starts with the rename
    // prefix, the temporary sibling ("slot.json.tmp", per the extension rule) is removed, and the
    // folder's contents survive. rfind with position 0 checks a prefix.
    fs::create_directories(saveDir / "slot.dat" / "inside");  // a non-empty folder is never replaced
    const auto result = writeSaveFile(saveDir, "slot.dat", "content");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().rfind("atomic rename failed: ", 0), 0u) << result.error();
    EXPECT_FALSE(fs::exists(saveDir / "slot.json.tmp"));
    EXPECT_TRUE(fs::is_directory(saveDir / "slot.dat" / "inside"));
}

TEST_F(HostSaveFilesTest, UncreatableFolderIsReported) {
    // A plain file where a parent folder should be makes folder creation fail. The error carries
    // the OS error text.
    writeFile(root.path() / "data", "a file where the folder should be");
    const auto result = writeSaveFile(saveDir, "x.json", "x");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().rfind("create save_dir failed: ", 0), 0u) << result.error();
    EXPECT_NE(result.error().find("(os error "), std::string::npos);
}

// Each kind of non-file planted at a save name is refused at once; a pipe without a writer
// would otherwise hold the reading thread forever (the test itself would hang).
TEST_F(HostSaveFilesTest, OnlyRegularFilesAreRead) {
    fs::create_directories(saveDir);
    const fs::path fifo = saveDir / "steam_cloud_meta.json";
    // A FIFO with no writer. Opening it for reading would block, so the reader has to look at the
    // file type before opening.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path socketPath = saveDir / "sock.json";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address and the copy of at most size-1 bytes keep sun_path NUL-terminated. The
    // assert checks that the full path fits.
    ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_directories(saveDir / "dir.json");
    writeFile(saveDir / "bin.json", "ok\xFF");

    // A FIFO and a socket are refused by their file type. A folder gets through to the open, which
    // then fails with the OS error. Bytes that are not UTF-8 fail after reading.
    const std::pair<const char*, const char*> cases[] = {
        {"steam_cloud_meta.json", "read save failed: not a regular file (fifo)"},
        {"sock.json", "read save failed: not a regular file (socket)"},
        {"dir.json", "read save failed: Is a directory (os error 21)"},
        {"bin.json", "read save failed: stream did not contain valid UTF-8"},
    };
    for (const auto& [name, error] : cases) {
        EXPECT_EQ(readSaveFile(saveDir, name).error(), error) << name;
    }
    ::close(sock);
    // A device reached through the same reader is refused too.
    EXPECT_EQ(readRegularFileBytes("/dev/null").error(), "not a regular file (character device)");
    // The refused pipe is still there and a write beside it works.
    EXPECT_TRUE(fs::is_fifo(fifo));
    // Refusing the FIFO leaves the folder usable for other saves.
    ASSERT_TRUE(writeSaveFile(saveDir, "steam_cloud_run.json", "run").ok());
    EXPECT_EQ(readSaveFile(saveDir, "steam_cloud_run.json").value(), "run");
}

TEST_F(HostSaveFilesTest, DeletingAFolderFailsAndKeepsIt) {
    fs::create_directories(saveDir / "dir.json");
    // Delete removes only files; a folder at the save name gives the OS error and is kept.
    EXPECT_EQ(deleteSaveFile(saveDir, "dir.json").error(), "delete save failed: Is a directory (os error 21)");
    EXPECT_TRUE(fs::is_directory(saveDir / "dir.json"));
}

}  // namespace
}  // namespace velmora::host
