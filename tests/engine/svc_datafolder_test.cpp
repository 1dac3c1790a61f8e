/*
 * Runs DataFolder against real temporary directories: whole-file writes and reads, refused names,
 * renames and the default folder. WriteAll first completes a temporary file beside the target and
 * then renames it into place, so a reader finds either the old content or the new. The
 * before-rename hook lets tests stop a write between those two steps, once by an exception and
 * once by ending a child process. Listing the directory afterwards shows whether a temporary file
 * was left behind.
 */
#include "engine/platform/DataFolder.h"
#include "engine/platform/Session.h"

#include "svc_temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

using engine::DataFolder;
using engine::UnsafeFileNameError;

namespace {

class SvcDataFolder : public testing::Test {
protected:
    void SetUp() override { folder_.emplace(dir_.path()); }
    const DataFolder& Folder() const { return *folder_; }
    std::optional<DataFolder> folder_;

    // Lists names that start with a dot too, so leftover temporary files are seen. Sorted because
    // directory iteration has no fixed order.
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_.path()))
            names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    svc_test::TempDir dir_;
};

TEST_F(SvcDataFolder, WritesAndReadsWholeFiles) {
    EXPECT_EQ(Folder().Root(), dir_.path());
    EXPECT_FALSE(Folder().IsVolatile());
    EXPECT_FALSE(Folder().Exists("Weapon.yqd"));
    // A missing file is nullopt, which differs from the empty string that an empty file gives
    // below.
    EXPECT_EQ(Folder().ReadAll("Weapon.yqd"), std::nullopt);

    // The explicit length of 13 keeps the NUL bytes; without it the string would be empty.
    const std::string bytes("\x00\x01\x00\x00\x00\xFF json \x0B", 13);
    Folder().WriteAll("Weapon.yqd", bytes);
    EXPECT_TRUE(Folder().Exists("Weapon.yqd"));
    EXPECT_EQ(Folder().ReadAll("Weapon.yqd"), bytes);
    EXPECT_EQ(Folder().PathOf("Weapon.yqd"), dir_ / "Weapon.yqd");

    // A shorter text over a longer file leaves exactly the new content.
    Folder().WriteAll("Weapon.yqd", "ab");
    EXPECT_EQ(Folder().ReadAll("Weapon.yqd"), "ab");
    Folder().WriteAll("Weapon.yqd", "");
    EXPECT_EQ(Folder().ReadAll("Weapon.yqd"), "");
    // Three writes leave one entry, so no temporary file stays behind.
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"Weapon.yqd"});

    EXPECT_TRUE(Folder().Remove("Weapon.yqd"));
    // The result says whether there was something to remove; a second call is no error.
    EXPECT_FALSE(Folder().Remove("Weapon.yqd"));
    EXPECT_FALSE(Folder().Exists("Weapon.yqd"));
}

TEST_F(SvcDataFolder, LargeFilesSurviveWholly) {
    // An odd size, 17 bytes past 3 MiB, so the last block is a partial one. The pattern repeats
    // every 251 bytes, a prime, so a lost or swapped power-of-two block would change the content.
    std::string big(3 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 31 % 251);
    Folder().WriteAll("big.yqd", big);
    EXPECT_EQ(Folder().ReadAll("big.yqd"), big);
}

TEST_F(SvcDataFolder, UnsafeNamesAreRefusedByEveryOperation) {
    // Covers separators of both styles, dot names and an embedded NUL, which needs the explicit
    // length 3. The last entry is refused for its .vxtmp prefix, not for the leading dot:
    // ".hidden" passes further down.
    const std::vector<std::string> unsafe = {
        "",
        "/etc/passwd",
        "a/b",
        "a\\b",
        "..",
        "../prefs.sqlite3",
        "x..y",
        ".",
        std::string("a\0b", 3),
        ".vxtmp.1.0.Weapon.yqd",
    };
    for (const std::string& name : unsafe) {
        SCOPED_TRACE("name \"" + name + "\"");
        EXPECT_FALSE(DataFolder::IsSafeName(name));
        EXPECT_THROW(DataFolder::CheckName(name), UnsafeFileNameError);
        EXPECT_THROW((void)Folder().PathOf(name), UnsafeFileNameError);
        EXPECT_THROW((void)Folder().Exists(name), UnsafeFileNameError);
        EXPECT_THROW((void)Folder().ReadAll(name), UnsafeFileNameError);
        EXPECT_THROW(Folder().WriteAll(name, "x"), UnsafeFileNameError);
        EXPECT_THROW((void)Folder().Remove(name), UnsafeFileNameError);
        // Both names are checked, the source here and the target on the next line.
        EXPECT_THROW((void)Folder().MoveAside(name, "ok"), UnsafeFileNameError);
        EXPECT_THROW((void)Folder().MoveAside("ok", name), UnsafeFileNameError);
    }
    // The names were refused before anything was created on disk.
    EXPECT_TRUE(FilesInFolder().empty());
    // The error is an invalid argument and names the offending text.
    try {
        DataFolder::CheckName("../x");
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("../x"), std::string::npos);
    }
    for (const char* fine : {"gameConfig.yqd", "Hero Name.yqd", ".hidden", "a.b.c"}) {
        EXPECT_TRUE(DataFolder::IsSafeName(fine)) << fine;
    }
}

TEST_F(SvcDataFolder, AWriteInterruptedBeforeItsRenameLeavesTheOldFileWhole) {
    Folder().WriteAll("gameConfig.yqd", "old content");
    std::filesystem::path seenTemp;
    // The hook runs when the temporary file is complete but the target is still the old one.
    // Throwing from it abandons the write at that point.
    Folder().SetBeforeRenameHook([&](const std::filesystem::path& temp) {
        seenTemp = temp;
        // The new bytes are complete in the temporary file in the same folder at this point.
        std::ifstream in(temp, std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content, "new content that never lands");
        EXPECT_EQ(temp.parent_path(), dir_.path());
        throw std::runtime_error("power cut");
    });
    // The hook's exception passes through WriteAll to the caller.
    EXPECT_THROW(Folder().WriteAll("gameConfig.yqd", "new content that never lands"), std::runtime_error);
    EXPECT_FALSE(seenTemp.empty());
    EXPECT_EQ(Folder().ReadAll("gameConfig.yqd"), "old content");
    // WriteAll removed its temporary file while the exception passed through. The killed process
    // in the next test gets no such chance.
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"gameConfig.yqd"});
}

TEST_F(SvcDataFolder, AProcessKilledMidWriteLeavesTheOldFileAndItsLeftoverIsCleanedLater) {
    Folder().WriteAll("Armor.yqd", "version 1");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit ends the child inside WriteAll without unwinding, so no cleanup code runs. Status
        // 0 therefore proves the hook was reached; 1 means WriteAll returned or threw.
        Folder().SetBeforeRenameHook([](const std::filesystem::path&) { ::_exit(0); });
        try {
            Folder().WriteAll("Armor.yqd", "version 2, half way");
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the child did not die inside the write";

    EXPECT_EQ(Folder().ReadAll("Armor.yqd"), "version 1");
    ASSERT_EQ(FilesInFolder().size(), 2u);  // the file and the dead writer's temporary file

    // Opening the folder again removes the temporary file of the writer that no longer runs, and
    // keeps the real one.
    folder_.emplace(dir_.path());
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"Armor.yqd"});
    EXPECT_EQ(Folder().ReadAll("Armor.yqd"), "version 1");
}

TEST_F(SvcDataFolder, MoveAsideRenamesButNeverReplaces) {
    Folder().WriteAll("a.yqd", "A");
    Folder().WriteAll("b.yqd", "B");
    // An existing target makes the move return false and leaves both files as they were. A missing
    // source, at the end, also gives false.
    EXPECT_FALSE(Folder().MoveAside("a.yqd", "b.yqd"));
    EXPECT_EQ(Folder().ReadAll("a.yqd"), "A");
    EXPECT_EQ(Folder().ReadAll("b.yqd"), "B");
    EXPECT_TRUE(Folder().MoveAside("a.yqd", "a.yqd.bak"));
    EXPECT_FALSE(Folder().Exists("a.yqd"));
    EXPECT_EQ(Folder().ReadAll("a.yqd.bak"), "A");
    EXPECT_FALSE(Folder().MoveAside("missing.yqd", "c.yqd"));
}

TEST(SvcDataFolderDefault, WithoutSetRootATemporaryFolderIsUsedAndRemovedAtExit) {
    // A fresh process has no folder set; the child checks the volatile folder and exits normally.
    int fds[2];
    // Carries the folder's path from the child to the parent, which cannot know it otherwise.
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        // 0 means that the checks held; when several fail, the last one sets the code.
        int code = 0;
        try {
            const DataFolder& folder = engine::Session::Current().dataFolder();
            const auto root = folder.Root();
            if (!folder.IsVolatile())
                code = 2;
            if (root.parent_path() != std::filesystem::temp_directory_path())
                code = 3;
            folder.WriteAll("Weapon.yqd", "x");
            if (folder.ReadAll("Weapon.yqd") != "x")
                code = 4;
            const std::string text = root.string();
            if (::write(fds[1], text.data(), text.size()) != static_cast<ssize_t>(text.size()))
                code = 5;
        } catch (...) {
            code = 6;
        }
        ::close(fds[1]);
        // std::exit and not _exit: the folder is removed during normal process exit, which _exit
        // would skip.
        std::exit(code);
    }
    ::close(fds[1]);
    std::string root;
    char buf[512];
    // Reads until end of file. That comes only once both processes have closed the write end,
    // which is why the parent closes its copy first.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        root.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_FALSE(root.empty());
    // The child has been waited for, so its exit work is finished by now.
    EXPECT_FALSE(std::filesystem::exists(root));
}

TEST_F(SvcDataFolder, SetRootCreatesTheFolderAndAFolderIsNotAFile) {
    const auto nested = dir_ / "deeper/and deeper";
    // Two levels are missing here, and the constructor creates both.
    folder_.emplace(nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    std::filesystem::create_directory(nested / "sub");
    EXPECT_FALSE(Folder().Exists("sub"));
    // A folder under the name is an error, not a missing file, so this throws instead of returning
    // nullopt.
    EXPECT_THROW((void)Folder().ReadAll("sub"), std::filesystem::filesystem_error);
    EXPECT_THROW(Folder().WriteAll("sub", "x"), std::filesystem::filesystem_error);
    EXPECT_TRUE(std::filesystem::is_directory(nested / "sub"));
    // The one entry is "sub" itself: the failed write left no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(nested), {}), 1);
}

}  // namespace
