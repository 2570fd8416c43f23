/*
 * Runs file operations against a PersistentFolder rooted in "data" under a temporary directory,
 * and checks the results with direct file system calls. Operations take paths relative to the root
 * and report failure as a result value instead of throwing. Writes go through a temporary file
 * beside the target and a rename, so several tests list the folder to see that no temporary
 * remains. The parameterized suite at the end sends the same unacceptable paths through the
 * path-taking operations.
 */
#include "platform/engine/PersistentFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/platform/TempFolder.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

namespace fs = std::filesystem;

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // The order of directory_iterator is unspecified, so the names are sorted to allow comparison
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

class PersistentFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // The root is one level below the temporary directory, which leaves room for files that
        // lie outside the folder but are still cleaned up by the test.
        auto opened = PersistentFolder::Open(temp_.Path() / "data");
        ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
        folder_ = std::move(opened).Value();
    }

    test_support::TempFolder temp_;
    std::unique_ptr<PersistentFolder> folder_;
};

TEST_F(PersistentFolderTest, OpenCreatesTheMissingFolderPrivateToTheUser) {
    auto nested = PersistentFolder::Open(temp_.Path() / "a" / "b" / "c");
    ASSERT_TRUE(nested.Ok()) << nested.ErrorMessage();
    struct stat info {};
    ASSERT_EQ(::stat((temp_.Path() / "a" / "b" / "c").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(PersistentFolderTest, OpenRefusesARelativeRootAndAFileInTheWay) {
    EXPECT_FALSE(PersistentFolder::Open("relative/data").Ok());
    // A regular file cannot have children, so creating "data" beneath it must fail.
    std::ofstream(temp_.Path() / "file") << "x";
    EXPECT_FALSE(PersistentFolder::Open(temp_.Path() / "file" / "data").Ok());
}

TEST_F(PersistentFolderTest, WrittenTextReadsBackAndReplacesTheOldText) {
    ASSERT_TRUE(folder_->WriteTextAtomic("save.data", "first").Ok());
    // The length is explicit because a plain C string would end at the NUL: 6 + 1 + 8 = 15 bytes.
    // The text is also longer than "first", so a full replacement is visible.
    ASSERT_TRUE(folder_->WriteTextAtomic("save.data", std::string("second\0with nul", 15)).Ok());
    auto text = folder_->ReadText("save.data");
    ASSERT_TRUE(text.Ok()) << text.ErrorMessage();
    EXPECT_EQ(text.Value(), std::string("second\0with nul", 15));
}

TEST_F(PersistentFolderTest, AtomicWritesLeaveNoTemporaryFiles) {
    ASSERT_TRUE(folder_->CreateDirectories("Config2/Files").Ok());
    for (int i = 0; i < 5; ++i) {
        // The sizes run from 0 to 4000 bytes, so the first write creates an empty file and the
        // others replace it.
        ASSERT_TRUE(folder_->WriteTextAtomic("Config2/Files/table.txt", std::string(1000 * i, 'x')).Ok());
    }
    // A write that fails at the rename (a folder is in the way) cleans up too.
    ASSERT_TRUE(folder_->CreateDirectories("Config2/Files/blocked").Ok());
    EXPECT_FALSE(folder_->WriteTextAtomic("Config2/Files/blocked", "text").Ok());

    EXPECT_EQ(FileNames(folder_->Root() / "Config2/Files"), (std::vector<std::string>{"blocked", "table.txt"}));
}

TEST_F(PersistentFolderTest, AWriteRemovesTheTemporariesOfWritersThatDied) {
    // A process id that no process has (above the kernel's limit), one of a
    // live process (this one), and another file's temporary.
    const fs::path root = folder_->Root();
    // A temporary is named after its target, the writer's process id and a further number. Those
    // parts let a later write tell whose file it is and whether the writer still runs.
    std::ofstream(root / ".save.data.tmp-2147483000-0") << "cut short";
    const std::string live = ".save.data.tmp-" + std::to_string(::getpid()) + "-999";
    std::ofstream(root / live) << "being written";
    std::ofstream(root / ".other.data.tmp-2147483000-0") << "not ours";

    ASSERT_TRUE(folder_->WriteTextAtomic("save.data", "saved").Ok());
    // Just the dead writer's temporary for save.data is gone. The live one may still be renamed
    // into place, and the other belongs to a different target.
    EXPECT_EQ(FileNames(root), (std::vector<std::string>{".other.data.tmp-2147483000-0", live, "save.data"}));
}

TEST_F(PersistentFolderTest, WriteModeFollowsTheAccessAsked) {
    // A umask of 0 removes nothing, so the modes below are exactly those the folder asks for. It
    // is restored before the first assertion, as a failed one would leave the test early.
    const mode_t previous = ::umask(0);
    const bool written = folder_->WriteTextAtomic("normal", "a").Ok() &&
                         folder_->WriteTextAtomic("secret", "b", FileAccess::OwnerOnly).Ok();
    ::umask(previous);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(::stat((folder_->Root() / "normal").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    ASSERT_EQ(::stat((folder_->Root() / "secret").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PersistentFolderTest, FailuresAreValuesNamingThePath) {
    auto missing = folder_->ReadText("absent.txt");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.ErrorMessage().find("absent.txt"), std::string::npos);

    auto noParent = folder_->WriteTextAtomic("no/such/folder.txt", "x");
    ASSERT_FALSE(noParent.Ok());
    EXPECT_NE(noParent.ErrorMessage().find("no/such/folder.txt"), std::string::npos);
    // Asking a failed result for its value throws, so callers have to test Ok first.
    EXPECT_THROW(noParent.Value(), platform::Error);
}

TEST_F(PersistentFolderTest, ExistsCreateRemoveAndMove) {
    EXPECT_FALSE(folder_->Exists("Bundles"));
    ASSERT_TRUE(folder_->CreateDirectories("Bundles/cache").Ok());
    ASSERT_TRUE(folder_->WriteTextAtomic("Bundles/cache/list", "x").Ok());
    EXPECT_TRUE(folder_->Exists("Bundles/cache/list"));

    ASSERT_TRUE(folder_->Move("Bundles/cache/list", "Bundles/list").Ok());
    EXPECT_FALSE(folder_->Exists("Bundles/cache/list"));
    EXPECT_TRUE(folder_->Exists("Bundles/list"));

    // Bundles still holds the file "list" and the subfolder "cache", so Remove has to take the
    // whole tree.
    ASSERT_TRUE(folder_->Remove("Bundles").Ok());
    EXPECT_FALSE(folder_->Exists("Bundles"));
    EXPECT_TRUE(folder_->Remove("Bundles").Ok()) << "removing what is not there is not an error";
    EXPECT_TRUE(fs::exists(folder_->Root()));
}

TEST_F(PersistentFolderTest, MovingAsideNeverReplacesWhatWasKeptBefore) {
    std::vector<std::string> kept;
    for (const char* text : {"one", "two", "three"}) {
        // The same name is written again each round, so three files compete for one kept name
        // unless MoveAside makes them distinct.
        ASSERT_TRUE(folder_->WriteTextAtomic("prefs.json", text).Ok());
        auto moved = folder_->MoveAside("prefs.json", "corrupt");
        ASSERT_TRUE(moved.Ok()) << moved.ErrorMessage();
        kept.push_back(moved.Value());
    }
    EXPECT_FALSE(folder_->Exists("prefs.json"));
    std::string texts;
    for (const auto& path : kept) {
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test.
        EXPECT_EQ(path.rfind("prefs.json.corrupt-", 0), 0u) << path;
        texts += folder_->ReadText(path).Value() + " ";
    }
    // All three texts are still there in order, so no later move replaced an earlier one.
    EXPECT_EQ(texts, "one two three ");
    EXPECT_FALSE(folder_->MoveAside("prefs.json", "corrupt").Ok()) << "nothing to move";
}

TEST_F(PersistentFolderTest, ReadingRefusesAtOnceWhatIsNoFileOrTooLarge) {
    ASSERT_TRUE(folder_->CreateDirectories("folder").Ok());
    // Opening a FIFO for reading normally blocks until a writer appears. None does here, so a read
    // that did not check the file type first would hang the test.
    ASSERT_EQ(::mkfifo((folder_->Root() / "fifo").c_str(), 0600), 0);
    // Sparse: the size is there without the bytes, and none is read.
    std::ofstream(folder_->Root() / "huge").put('x');
    // One byte past the limit, the smallest size that must be refused. The limit is 64 * 1024 *
    // 1024 = 67108864 bytes.
    fs::resize_file(folder_->Root() / "huge", PersistentFolder::kMaxReadBytes + 1);
    ASSERT_TRUE(folder_->WriteTextAtomic("limit", std::string(16, 'x')).Ok());
    // Grown to exactly the limit, this file must be read in full, which fixes the comparison as
    // "larger than" and not "at least".
    fs::resize_file(folder_->Root() / "limit", PersistentFolder::kMaxReadBytes);
    const std::pair<const char*, const char*> refused[] = {
        {"folder", "it is a folder, not a file"},
        {"fifo", "it is not a regular file"},
        {"huge", "it is larger than 67108864 bytes"},
    };
    for (const auto& [path, reason] : refused) {
        auto read = folder_->ReadText(path);
        ASSERT_FALSE(read.Ok()) << path;
        EXPECT_EQ(read.ErrorMessage(), fmt::format("Cannot read '{0}' in the data folder: {1}", path, reason));
    }
    EXPECT_EQ(folder_->ReadText("limit").Value().size(), PersistentFolder::kMaxReadBytes) << "the limit itself is read";
}

TEST_F(PersistentFolderTest, FreeBytesReportsTheFileSystemSpace) {
    EXPECT_GT(folder_->FreeBytes(), 0u);
}

// Paths that would reach outside the folder, or the folder itself.
class PersistentFolderPathRules : public PersistentFolderTest, public testing::WithParamInterface<std::string> {};

TEST_P(PersistentFolderPathRules, EveryOperationRefusesThePath) {
    const std::string& path = GetParam();
    // Something outside the folder that a bad path could reach.
    std::ofstream(temp_.Path() / "outside.txt") << "keep";

    EXPECT_FALSE(folder_->ReadText(path).Ok());
    EXPECT_FALSE(folder_->WriteTextAtomic(path, "x").Ok());
    // Exists has no way to report an error, so a refused path reads as false. "../outside.txt"
    // does name a real file, so here false can come from the path rule alone.
    EXPECT_FALSE(folder_->Exists(path));
    EXPECT_FALSE(folder_->CreateDirectories(path).Ok());
    EXPECT_FALSE(folder_->Remove(path).Ok());
    EXPECT_FALSE(folder_->Move(path, "moved").Ok());
    EXPECT_FALSE(folder_->Move("moved", path).Ok());

    EXPECT_TRUE(fs::exists(temp_.Path() / "outside.txt"));
    EXPECT_TRUE(fs::exists(folder_->Root()));
    // An empty root shows that no target, parent folder or temporary was created before the path
    // was refused.
    EXPECT_EQ(FileNames(folder_->Root()), std::vector<std::string>{});
}

// "a/./b" would stay inside the folder and is refused all the same, so paths are not normalized
// into acceptance. The last value needs its length of 3 to keep the NUL; a system call would stop
// there and act on "a".
INSTANTIATE_TEST_SUITE_P(Refused, PersistentFolderPathRules,
                         testing::Values("", "/etc/passwd", "../outside.txt", "a/../../outside.txt", "a/..", ".",
                                         "./", "a/./b", std::string("a\0b", 3)));

}  // namespace
}  // namespace platform::engine
