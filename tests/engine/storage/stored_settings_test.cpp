/*
 * Checks that settings survive restarts and that a failed save leaves the earlier file intact. The
 * fixture stores "old" first; tests then disturb a write and read the folder again through a fresh
 * object. Limits and user changes cannot be undone, so they are applied in child processes started
 * by EXPECT_EXIT, which also matches the log the child prints to standard error.
 */
#include "engine/storage/stored_settings.hpp"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/storage/files.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace orb {
namespace {

namespace fs = std::filesystem;
using testing::ExitedWithCode;
using testing::HasSubstr;

class StoredSettingsTest : public testing::Test {
protected:
    // The object is a temporary, so every test begins with a file on disk and no settings object
    // open.
    StoredSettingsTest() { StoredSettings(dir.path()).setText("account", "old"); }

    // The body of a child process: a write under some hardship, with the log on standard error.
    [[noreturn]] void writeLongValue() const {
        StoredSettings settings(dir.path());
        const LogCapture log;
        const std::string value(100'000, 'x');
        settings.setText("account", value);
        std::fputs(log.errors().c_str(), stderr);
        // The exit code tells whether the new value is still held in memory although saving
        // failed. _Exit runs no destructors, so the child leaves the shared folder to its parent.
        std::_Exit(settings.getText("account") == value ? 0 : 1);
    }

    // The kernel stops a write at the limit: with a signal, or with an error if that signal is ignored.
    static void limitFileSize(void (*onSignal)(int)) {
        // The long value is 100,000 bytes, so its write is cut off at 4096.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, onSignal);
    }

    // Reads through a new object, so it sees what was saved and not what another object holds in
    // memory.
    std::string accountOnDisk() const { return StoredSettings(dir.path()).getText("account"); }
    // Counts every entry, so that leftover drafts show up.
    auto fileCount() const { return std::distance(fs::directory_iterator(dir.path()), {}); }

    TempDir dir;
    // Initialised from dir, which therefore has to be declared before it.
    fs::path file = dir / StoredSettings::fileName;
};

TEST_F(StoredSettingsTest, KeepsValuesBetweenRunsForTheOwnerOnly) {
    StoredSettings first(dir.path());
    first.setInt("sound", 1);
    first.setInt("zero", 0);
    first.setInt("name", 5);
    // Storing text under the name drops the integer stored there, so getInt falls back to its
    // default below.
    first.setText("name", "夜行者\n");

    const StoredSettings second(dir.path());
    EXPECT_EQ(second.getInt("sound"), 1);
    EXPECT_EQ(second.getText("name"), "夜行者\n");
    EXPECT_EQ(second.getInt("name", -1), -1);
    EXPECT_TRUE(second.has("zero"));
    EXPECT_FALSE(second.has("soundEffect"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoredSettingsTest, SetsAnUnreadableFileAside) {
    for (const char* content : {"", R"({"texts":{"account":"ol)", R"({"integers":{"sound":"on"}})"}) {
        // The call returns an error, so false means that the file was written.
        ASSERT_FALSE(writeFileAtomically(file, content));
        const LogCapture log;
        EXPECT_EQ(accountOnDisk(), "");
        // The content is kept under another name, exactly as it was, before defaults take over.
        EXPECT_EQ(readWholeFile(file.string() + ".unreadable"), content);
        EXPECT_THAT(log.errors(), HasSubstr("Starting with defaults"));
    }
}

TEST_F(StoredSettingsTest, KilledInTheMiddleOfAWriteKeepsTheOldValues) {
    // The handler kills the child at the limit, so no code of its own can tidy up and the
    // half-written draft stays behind until the next successful write.
    EXPECT_EXIT((limitFileSize([](int) { std::raise(SIGKILL); }), writeLongValue()), testing::KilledBySignal(SIGKILL),
                "");
    EXPECT_EQ(accountOnDisk(), "old");

    StoredSettings(dir.path()).setText("account", "new");
    EXPECT_EQ(accountOnDisk(), "new");
    EXPECT_EQ(fileCount(), 1) << "the half-written draft is cleared away";
}

TEST_F(StoredSettingsTest, OutOfSpaceKeepsTheOldValuesAndSaysSo) {
    EXPECT_EXIT((limitFileSize(SIG_IGN), writeLongValue()), ExitedWithCode(0), "not saved: File too large");
    EXPECT_EQ(accountOnDisk(), "old");
    // Here the write fails with an error instead, and the draft is removed right away.
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(StoredSettingsTest, AReadOnlyFolderKeepsTheOldValuesAndSaysSo) {
    const auto stopBeingRoot = [] {
        constexpr uid_t nobody = 65534;
        // Root ignores permission bits, so the test would prove nothing without giving up that
        // identity.
        if (geteuid() == 0 && setuid(nobody) != 0) std::_Exit(2);
    };
    // Readable by everyone, because the child may have become another user and still has to load
    // the settings.
    fs::permissions(file, fs::perms(0444));
    fs::permissions(dir.path(), fs::perms(0555));
    EXPECT_EXIT((stopBeingRoot(), writeLongValue()), ExitedWithCode(0), "not saved: Permission denied");
    // Write permission is needed again before the folder's contents can be removed.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(accountOnDisk(), "old");
}

TEST_F(StoredSettingsTest, AValueThatFailedToSaveGoesOutWithTheNextWrite) {
    StoredSettings settings(dir.path());
    // A directory under the draft's name keeps the draft from being created.
    const fs::path obstacle = file.string() + ".new";
    fs::create_directory(obstacle);
    settings.setText("account", "new");
    EXPECT_EQ(accountOnDisk(), "old");

    fs::remove(obstacle);
    // The value equals the one already in memory. It must be written all the same, because the
    // earlier save failed.
    settings.setText("account", "new");
    EXPECT_EQ(accountOnDisk(), "new");
}

}  // namespace
}  // namespace orb
