/*
 * Checks that stored preferences read back exactly and survive closing, killing the process and a
 * damaged database. PrefsStore is tested directly as an object tied to one folder, and PlayerPrefs
 * as the static front that holds a current store between Open and Close. Persistence is shown by
 * ending one store and opening a second on the same temporary folder. Each folder belongs to a
 * TempDir declared before the stores that use it, so those stores are destroyed first.
 */
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Session.h"

#include "svc_temp_dir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

using engine::PlayerPrefs;
using engine::PrefsStore;

namespace {

std::filesystem::path DbFile(const svc_test::TempDir& dir) {
    return dir / PrefsStore::kFileName;
}

TEST(SvcPrefsStore, AbsentKeysReadTheDefaultAndSetsReadBack) {
    svc_test::TempDir dir;
    PrefsStore store(dir.path());
    EXPECT_FALSE(store.IsVolatile());
    EXPECT_EQ(store.FilePath(), DbFile(dir));
    EXPECT_EQ(store.GetInt("CurrentLevelID"), 0);
    EXPECT_EQ(store.GetInt("Ottaro.Level", 1), 1);
    // The fallback is returned as passed in, and asking for it does not create the key, as the
    // HasKey check below shows.
    EXPECT_EQ(store.GetFloat("Ottaro.DebugWidgetPositionX", -3.5f), -3.5f);
    EXPECT_FALSE(store.HasKey("CurrentLevelID"));

    store.SetInt("CurrentLevelID", 4);
    // Written as a subtraction because 2147483648 does not fit an int, so -2147483648 would not be
    // an int literal expression. The value is the lowest int and checks that the full range is
    // stored.
    store.SetInt("SoftCurrency", -2147483647 - 1);
    store.SetFloat("Ottaro.DebugWidgetPositionX", 120.25f);
    EXPECT_TRUE(store.HasKey("CurrentLevelID"));
    EXPECT_EQ(store.GetInt("CurrentLevelID", 9), 4);
    EXPECT_EQ(store.GetInt("SoftCurrency"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetFloat("Ottaro.DebugWidgetPositionX"), 120.25f);

    store.DeleteKey("CurrentLevelID");
    // Deleting a key that was never set is a harmless no-op, so callers need not test with HasKey
    // first.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("CurrentLevelID"));
    EXPECT_EQ(store.GetInt("CurrentLevelID", 9), 9);
    EXPECT_TRUE(store.HasKey("SoftCurrency"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("SoftCurrency"));
    EXPECT_FALSE(store.HasKey("Ottaro.DebugWidgetPositionX"));
}

TEST(SvcPrefsStore, EachKeyHoldsOneKind) {
    auto store = PrefsStore::InMemory();
    store->SetFloat("k", 2.5f);
    EXPECT_EQ(store->GetInt("k", 7), 7);  // a real is not read as an integer
    EXPECT_EQ(store->GetFloat("k"), 2.5f);
    // Setting the other kind replaces the value under the key instead of adding a second one, so
    // the float read that worked before now yields its default of -1.
    store->SetInt("k", 3);
    EXPECT_EQ(store->GetInt("k"), 3);
    EXPECT_EQ(store->GetFloat("k", -1.0f), -1.0f);
    // HasKey does not look at the kind: it is true even when a getter of the other kind would
    // return its default.
    EXPECT_TRUE(store->HasKey("k"));
}

TEST(SvcPrefsStore, ValuesSurviveAReopenBitForBit) {
    svc_test::TempDir dir;
    const float denormal = std::numeric_limits<float>::denorm_min();
    {
        PrefsStore store(dir.path());
        store.SetInt("CurrentLevel", 12);
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        // A NaN with its own payload bits. NaN never compares equal to itself, so the read side
        // compares the raw bits instead.
        store.SetFloat("nan", std::bit_cast<float>(0x7FC01234u));
        // -0.0f == 0.0f is true, so a lost sign would go unnoticed in a float comparison; the bit
        // pattern 0x80000000 reveals it.
        store.SetFloat("negzero", -0.0f);
        store.SetFloat("tiny", denormal);
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        // Quotes and non-ASCII letters in a key would break a statement built by pasting the key
        // into its text.
        store.SetInt("Key with 'quotes', \"doubles\" and ünïcode", 5);
    }
    PrefsStore reopened(dir.path());
    EXPECT_EQ(reopened.GetInt("CurrentLevel"), 12);
    EXPECT_FALSE(reopened.HasKey("Gone"));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.GetFloat("nan")), 0x7FC01234u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.GetFloat("negzero")), 0x80000000u);
    EXPECT_EQ(reopened.GetFloat("tiny"), denormal);
    EXPECT_EQ(reopened.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(reopened.GetInt("Key with 'quotes', \"doubles\" and ünïcode"), 5);
}

TEST(SvcPrefsStore, NothingSetIsLostWhenTheProcessIsKilled) {
    svc_test::TempDir dir;
    {
        // The inner block closes this store before the fork, because an SQLite connection must not
        // be carried into a child process. The old value 10 also lets the later check tell an
        // overwrite from a first write.
        PrefsStore before(dir.path());
        before.SetInt("HardCurrency", 10);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An exception must not escape in the child, or it would unwind into a second copy of the
        // test runner. The _exit that follows skips exit handlers and buffered output inherited
        // from the parent.
        try {
            PrefsStore store(dir.path());
            store.SetInt("HardCurrency", 510);
            store.SetInt("OttaroGDPR", 1);
            store.SetFloat("Ottaro.DebugWidgetPositionY", -44.75f);
            ::kill(::getpid(), SIGKILL);  // no close, no flush, no destructors
        } catch (...) {
        }
        ::_exit(3);  // only reached when the child failed before the kill
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Separates death by signal from the exit with code 3 that marks a failed child; without this
    // a child that never wrote its values could look like a valid run.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    // The sets are still in the write-ahead log, which the next open reads.
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite3-wal"));
    PrefsStore after(dir.path());
    EXPECT_EQ(after.GetInt("HardCurrency"), 510);
    EXPECT_EQ(after.GetInt("OttaroGDPR"), 1);
    EXPECT_EQ(after.GetFloat("Ottaro.DebugWidgetPositionY"), -44.75f);
}

TEST(SvcPrefsStore, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    svc_test::TempDir dir;
    // An SQLite database starts with a fixed header text, so a file full of Z cannot be opened as
    // one.
    const std::string garbage(4096, 'Z');
    {
        std::ofstream out(DbFile(dir), std::ios::binary);
        out << garbage;
    }
    // Created before the store, since the damage is found and logged while the constructor runs.
    engine::LogCapture log;
    PrefsStore store(dir.path());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "damaged"));
    EXPECT_FALSE(store.HasKey("anything"));
    store.SetInt("CurrentLevelID", 2);
    EXPECT_EQ(store.GetInt("CurrentLevelID"), 2);

    // The damaged bytes are kept for inspection, not deleted.
    int asideFiles = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = e.path().filename();
        // rfind with start 0 can match just at the beginning, so this is a prefix test. The rest
        // of the name is left open.
        if (name.rfind("prefs.sqlite3.corrupt-", 0) == 0) {
            ++asideFiles;
            std::ifstream in(e.path(), std::ios::binary);
            std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(content, garbage);
        }
    }
    EXPECT_EQ(asideFiles, 1);
}

TEST(SvcPrefsStore, SaveFoldsTheLogIntoTheDatabase) {
    svc_test::TempDir dir;
    PrefsStore store(dir.path());
    for (int i = 0; i < 50; ++i)
        store.SetInt("k" + std::to_string(i), i);
    store.Save();
    // The write-ahead log is a separate file, so content in the main file is what shows that the
    // database itself was written. Reading k49 afterwards shows that the store stays usable after
    // a Save.
    EXPECT_GT(std::filesystem::file_size(DbFile(dir)), 0u);
    EXPECT_EQ(store.GetInt("k49"), 49);
}

TEST(SvcPrefsStore, AFolderThatCannotBeUsedFailsClearly) {
    svc_test::TempDir dir;
    { std::ofstream(dir / "file") << "x"; }
    // The path names a regular file, so no database can be placed beneath it. The constructor
    // throws rather than falling back to a volatile store.
    EXPECT_THROW(PrefsStore(dir / "file"), engine::PrefsStoreError);
}

class SvcPlayerPrefs : public testing::Test {
protected:
    engine::Session session;  // its store ends with it
};

TEST_F(SvcPlayerPrefs, WithoutAFolderAVolatileStoreIsUsed) {
    // Starts from a state with no open store. The next access then supplies a volatile one on
    // demand, without an Open call.
    PlayerPrefs::Close();
    EXPECT_TRUE(PlayerPrefs::IsVolatile());
    EXPECT_EQ(PlayerPrefs::GetInt("IsTutorialComplete"), 0);
    PlayerPrefs::SetInt("LoopsCount", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LoopsCount"), 1);
    // Save has no file to write to here and must still be accepted, so game code can call it
    // without checking IsVolatile.
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("LoopsCount"));  // a fresh volatile store
}

TEST_F(SvcPlayerPrefs, OpenMakesAFolderStoreCurrentAndItPersists) {
    svc_test::TempDir dir;
    PlayerPrefs::Open(dir.path());
    EXPECT_FALSE(PlayerPrefs::IsVolatile());
    PlayerPrefs::SetInt("CameraSetupID", 2);
    PlayerPrefs::SetFloat("Ottaro.DebugWidgetPositionX", 8.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("CameraSetupID"));
    PlayerPrefs::Close();
    // After Close the folder's store is no longer current, so this read goes to a fresh volatile
    // store and yields 0. The saved 2 returns with the next Open.
    EXPECT_EQ(PlayerPrefs::GetInt("CameraSetupID"), 0);

    PlayerPrefs::Open(dir.path());
    EXPECT_EQ(PlayerPrefs::GetInt("CameraSetupID"), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("Ottaro.DebugWidgetPositionX"), 8.5f);
    PlayerPrefs::DeleteKey("CameraSetupID");
    EXPECT_FALSE(PlayerPrefs::HasKey("CameraSetupID"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Ottaro.DebugWidgetPositionX"));
    PlayerPrefs::Close();
    // Opened once more to show that DeleteAll reached the disk and did not just empty the store in
    // memory.
    PlayerPrefs::Open(dir.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("Ottaro.DebugWidgetPositionX"));
}

}  // namespace
