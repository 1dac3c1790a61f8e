// Entries of the data folder that are not regular files, and writes that fail.

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/PrefsStore.h"

#include "svc_temp_dir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using engine::DataFolder;
using engine::NotRegularFileError;

namespace fs = std::filesystem;

namespace {

// Reads straight from the file system, not through DataFolder, so the checks do not rest on the
// code they test. A file that cannot be opened gives an empty string.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Sets up two separate directories: dir_ is the data folder, outside_ holds a file that links in
// the data folder point to. If its text is unchanged after a test, nothing was written through a
// link.
class SvcDataFolderHostile : public testing::Test {
protected:
    void SetUp() override {
        folder_.emplace(dir_.path());
        std::ofstream(outside_ / "secret.txt") << "outside the data folder";
    }
    const DataFolder& Folder() const { return *folder_; }
    // Optional because it is built in SetUp, and because emplace lets a test swap in a new
    // DataFolder.
    std::optional<DataFolder> folder_;

    // One kind of entry: make creates it at the given path, and what is the exact wording expected
    // from NotRegularFileError::Kind() and in the log.
    struct Hostile {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    // Each kind of entry that must never be opened as a data file.
    std::vector<Hostile> Kinds() const {
        // The link lambda captures this path by value, since it runs after this method has
        // returned.
        const fs::path secret = outside_ / "secret.txt";
        // The three links lead to a regular file, a device and nothing, yet share one name: the
        // link itself is judged, not its target. Opening a FIFO for reading waits for a writer and
        // /dev/zero never ends, so code that opened them would hang here instead of failing a
        // check.
        std::vector<Hostile> kinds = {
            {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
            {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
            {"a symbolic link", [secret](const fs::path& p) { fs::create_symlink(secret, p); }},
            {"a symbolic link", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
            {"a symbolic link", [](const fs::path& p) { fs::create_symlink("nowhere", p); }},
        };
        // A device node of its own (the zero device) where this process may make one.
        const fs::path probe = dir_ / "device-probe";
        // Making a device node usually needs privileges. The probe finds out by trying; where it
        // is refused, the list simply has no device entry.
        if (::mknod(probe.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0) {
            fs::remove(probe);
            kinds.push_back({"a device", [](const fs::path& p) {
                                 ASSERT_EQ(::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 5)), 0);
                             }});
        }
        return kinds;
    }

    svc_test::TempDir dir_;
    svc_test::TempDir outside_;
};

TEST_F(SvcDataFolderHostile, EntriesThatAreNotRegularFilesAreNeverOpened) {
    for (const Hostile& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        const fs::path path = dir_ / "gameConfig.yqd";
        // The path must be free before the next kind is made. remove_all also takes a folder, and
        // removes a link without following it.
        fs::remove_all(path);
        kind.make(path);
        EXPECT_FALSE(Folder().Exists("gameConfig.yqd"));
        try {
            (void)Folder().ReadAll("gameConfig.yqd");
            // Reached when ReadAll returns, with content or with nullopt; both are wrong for an
            // entry that exists but is not a regular file.
            ADD_FAILURE() << "read " << kind.what;
        } catch (const NotRegularFileError& e) {
            EXPECT_EQ(e.Kind(), kind.what);
            EXPECT_EQ(e.path1(), path);
        }
    }
    EXPECT_EQ(Slurp(outside_ / "secret.txt"), "outside the data folder");
}

TEST_F(SvcDataFolderHostile, SetAsideMovesTheEntryWithoutTouchingWhatItPointsTo) {
    int n = 0;
    for (const Hostile& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        kind.make(dir_ / "prefs.db");
        engine::LogCapture log;
        EXPECT_TRUE(Folder().SetAsideIfNotRegular("prefs.db"));
        // Entries set aside earlier stay in the folder, so the names count up: prefs.db.corrupt,
        // then prefs.db.corrupt.1, then prefs.db.corrupt.2.
        const std::string aside = n == 0 ? "prefs.db.corrupt" : "prefs.db.corrupt." + std::to_string(n);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("is ") + kind.what))
            << log.Texts().front();
        EXPECT_TRUE(log.Contains("\"" + aside + "\""));
        // symlink_status looks at the link itself. A plain exists would follow it and report the
        // dangling link as missing.
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir_ / aside)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "prefs.db")));
        ++n;
    }
    std::ofstream(dir_ / "plain") << "x";
    // False means nothing was moved, which holds for a regular file as well as for a missing one.
    EXPECT_FALSE(Folder().SetAsideIfNotRegular("plain"));
    EXPECT_FALSE(Folder().SetAsideIfNotRegular("missing"));
    EXPECT_EQ(Slurp(outside_ / "secret.txt"), "outside the data folder");
}

TEST_F(SvcDataFolderHostile, AppendNeverWritesThroughALink) {
    fs::create_symlink(outside_ / "secret.txt", dir_ / "events.jsonl");
    Folder().Append("events.jsonl", "one\n");
    Folder().Append("events.jsonl", "two\n");
    EXPECT_EQ(Slurp(outside_ / "secret.txt"), "outside the data folder");
    // The first Append moved the link aside and began a regular file; the second found that file
    // and extended it.
    EXPECT_TRUE(fs::is_symlink(dir_ / "events.jsonl.corrupt"));
    EXPECT_EQ(Folder().ReadAll("events.jsonl"), "one\ntwo\n");
}

TEST_F(SvcDataFolderHostile, AFailedWriteIsLoggedKeptAndWrittenByTheNextWrite) {
    // A folder under the file's own name makes the write fail.
    fs::create_directory(dir_ / "Weapon.yqd");
    {
        engine::LogCapture log;
        EXPECT_FALSE(Folder().TryWriteAll("Weapon.yqd", "first"));
        EXPECT_FALSE(Folder().TryWriteAll("Weapon.yqd", "second"));
        ASSERT_EQ(log.Count("Cannot write the data file \"Weapon.yqd\""), 2u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Is a directory")) << log.Texts().front();
    }
    // Two failed writes leave one name: the later bytes replace the earlier ones, as the read of
    // "second" shows further down.
    EXPECT_EQ(Folder().Unwritten(), std::vector<std::string>{"Weapon.yqd"});

    // Another file writes; the kept one still fails, quietly.
    engine::LogCapture log;
    EXPECT_TRUE(Folder().TryWriteAll("Armor.yqd", "armor"));
    // The retry that comes with the Armor.yqd write fails again, but it adds no log line.
    EXPECT_EQ(log.Count("Weapon.yqd"), 0u);
    EXPECT_EQ(Folder().Unwritten(), std::vector<std::string>{"Weapon.yqd"});

    // Once the way is free, the next write of any file writes the last kept bytes.
    fs::remove(dir_ / "Weapon.yqd");
    EXPECT_TRUE(Folder().TryWriteAll("Armor.yqd", "armor 2"));
    EXPECT_EQ(Folder().ReadAll("Weapon.yqd"), "second");
    EXPECT_TRUE(Folder().Unwritten().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "\"Weapon.yqd\" is written now"));

    // A new folder forgets what the old one could not take.
    fs::create_directory(dir_ / "Skills.yqd");
    EXPECT_FALSE(Folder().TryWriteAll("Skills.yqd", "x"));
    svc_test::TempDir other;
    // The list of unwritten files belongs to the DataFolder object, so a new one starts with none.
    folder_.emplace(other.path());
    EXPECT_TRUE(Folder().Unwritten().empty());
}

TEST_F(SvcDataFolderHostile, PreferencesThatAreNotARegularFileAreMovedAsideAndStartEmpty) {
    for (const Hostile& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        // A new folder for each kind, so that no database or set-aside entry from the previous
        // round is found.
        svc_test::TempDir folder;
        const fs::path file = folder / std::string(engine::PrefsStore::kFileName);
        kind.make(file);
        engine::LogCapture log;
        {
            // The inner block closes the store before the file is examined and opened a second
            // time.
            engine::PrefsStore store(folder.path());
            EXPECT_FALSE(store.HasKey("CurrentLevelID"));
            store.SetInt("CurrentLevelID", 3);
        }
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("is ") + kind.what));
        // status follows links, so a link to a regular file would pass here; the next check rules
        // that out.
        EXPECT_EQ(fs::status(file).type(), fs::file_type::regular);
        EXPECT_FALSE(fs::is_symlink(file));
        engine::PrefsStore again(folder.path());
        EXPECT_EQ(again.GetInt("CurrentLevelID"), 3);
    }
    EXPECT_EQ(Slurp(outside_ / "secret.txt"), "outside the data folder");
}

}  // namespace

namespace {

// Runs `body` in a child process whose files may not grow past `limit` bytes (a full disk, as the writer
// sees it); the child's exit status, 0 when every check in it held.
int InChildWithFileSizeLimit(const std::function<int()>& body) {
    // The file size limit and the signal disposition are set by the body itself. Both belong to
    // the process, so they end with the child and the test runner keeps its own.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Stays 99 when the body throws. The child leaves through _exit, so exit handlers and
        // stream buffers copied from the parent do not run or flush a second time.
        int status = 99;
        try {
            status = body();
        } catch (...) {
        }
        ::_exit(status);
    }
    int status = 0;
    // -1 also covers a child that was ended by a signal.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST(SvcPrefsStoreFull, AWriteTheDiskRefusesKeepsTheValueAndTheNextWriteStoresIt) {
    svc_test::TempDir dir;
    const DataFolder folder(dir.path());
    const int status = InChildWithFileSizeLimit([&] {
        engine::PrefsStore store(folder);
        // This first write makes the write-ahead log exist, so that its size can be taken next.
        store.SetInt("CurrentLevelID", 1);
        struct stat wal {};
        if (::stat((dir / "prefs.sqlite3-wal").c_str(), &wal) != 0)
            return 1;
        ::signal(SIGXFSZ, SIG_IGN);
        // The old limit is kept so that it can be restored. Only the soft limit is lowered,
        // because an unprivileged process cannot raise a hard limit again.
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // With the limit at the log's present size, appending to it fails. SIGXFSZ is ignored
        // above, since by default it would end the process instead of letting the write return an
        // error.
        const rlimit full{static_cast<rlim_t>(wal.st_size), limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);

        engine::LogCapture log;
        store.SetInt("CurrentLevelID", 7);  // does not throw
        if (store.GetInt("CurrentLevelID") != 7)
            return 2;
        if (!store.HasUnwritten())
            return 3;
        if (!log.Contains(engine::LogLevel::Error, "Cannot write the preferences file"))
            return 4;
        // The store was built on this folder, and its failed write shows up in the folder's own
        // list.
        if (folder.Unwritten() != std::vector<std::string>{"prefs.sqlite3"})
            return 5;

        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Writing another key also stores the 7 that was held back.
        store.SetFloat("MusicVolume", 0.5f);
        if (store.HasUnwritten() || !folder.Unwritten().empty())
            return 6;
        return 0;
    });
    // The status tells which check failed: 2 for the lost value, 3 for HasUnwritten, up to 6 for
    // the write after the limit is lifted.
    ASSERT_EQ(status, 0);
    // The parent has never seen the values in memory, so these reads prove that they reached the
    // disk.
    engine::PrefsStore reopened(dir.path());
    EXPECT_EQ(reopened.GetInt("CurrentLevelID"), 7);
    EXPECT_EQ(reopened.GetFloat("MusicVolume"), 0.5f);
}

}  // namespace
