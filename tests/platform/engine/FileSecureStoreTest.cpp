/*
 * Checks a key-value store kept in credentials.json inside a PersistentFolder that sits on a
 * temporary directory. Values go in through one FileSecureStore, and a second store built over the
 * same folder shows what reached the disk rather than what the first one remembers. Where a secret
 * is involved, the captured log and the error messages are searched for it, since a value must not
 * leak through either.
 */
#include "platform/engine/FileSecureStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/PersistentFolder.h"
#include "support/core/LogCapture.h"
#include "support/platform/KeptAside.h"
#include "support/platform/TempFolder.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

namespace fs = std::filesystem;

constexpr const char* kSecret = "EAAB-secret-token-3f9a";

class FileSecureStoreTest : public testing::Test {
protected:
    void SetUp() override {
        auto opened = PersistentFolder::Open(temp_.Path());
        ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
        folder_ = std::move(opened).Value();
    }

    unsigned ModeOf(std::string_view name) const {
        struct stat info {};
        // EXPECT is used because ASSERT needs a void function. The zeroed struct keeps a failed
        // stat from handing back random mode bits.
        EXPECT_EQ(::stat((temp_.Path() / name).c_str(), &info), 0);
        // The mask drops the file type bits, so a regular file with mode 0100600 compares as 0600.
        return info.st_mode & 0777;
    }

    // Declared before folder_, so it is destroyed after it and the directory outlives its user.
    test_support::TempFolder temp_;
    std::unique_ptr<PersistentFolder> folder_;
    test_support::LogCapture log_;
};

TEST_F(FileSecureStoreTest, ValuesSurviveAReopenAndRemoveForgetsThem) {
    {
        FileSecureStore store(*folder_);
        ASSERT_TRUE(store.Set("fbToken", kSecret).Ok());
        ASSERT_TRUE(store.Set("guestSecret", "g").Ok());
        ASSERT_TRUE(store.Set("guestSecret", "g2").Ok());
        EXPECT_EQ(store.Get("guestSecret"), "g2");
    }
    FileSecureStore store(*folder_);
    EXPECT_EQ(store.Get("fbToken"), kSecret);
    EXPECT_EQ(store.Get("guestSecret"), "g2");
    EXPECT_EQ(store.Get("absent"), std::nullopt);

    ASSERT_TRUE(store.Remove("fbToken").Ok());
    ASSERT_TRUE(store.Remove("absent").Ok());
    // A new store has to read the file, so this shows that the removal was saved and not merely
    // applied in memory.
    EXPECT_EQ(FileSecureStore(*folder_).Get("fbToken"), std::nullopt);
    EXPECT_EQ(log_.Text().find(kSecret), std::string::npos) << log_.Text();
}

TEST_F(FileSecureStoreTest, TheFileIsReadableByItsOwnerOnlyWhateverTheUmask) {
    // With no umask to strip bits, the 0600 below has to come from the store itself. The umask
    // belongs to the whole process, so it is put back before an assertion can leave the test.
    const mode_t previous = ::umask(0);
    FileSecureStore store(*folder_);
    // The second Set covers replacing an existing file, which must not widen the mode.
    const bool written = store.Set("fbToken", kSecret).Ok() && store.Set("fbToken", "other").Ok();
    ::umask(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf("credentials.json"), 0600u);
    for (const auto& entry : fs::directory_iterator(temp_.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(FileSecureStoreTest, AFailedWriteChangesNothingAndNamesNoValue) {
    FileSecureStore store(*folder_);
    ASSERT_TRUE(store.Set("fbToken", "old").Ok());
    fs::remove(temp_.Path() / "credentials.json");
    fs::create_directory(temp_.Path() / "credentials.json");  // the rename cannot replace a folder

    auto failed = store.Set("fbToken", kSecret);
    ASSERT_FALSE(failed.Ok());
    EXPECT_EQ(failed.ErrorMessage().find(kSecret), std::string::npos);
    // The file is gone by now, so "old" comes from memory: the failed Set must not have touched
    // it.
    EXPECT_EQ(store.Get("fbToken"), "old");

    // These bytes are not valid UTF-8, so they cannot be stored as JSON text.
    auto notText = store.Set("fbToken", "\xff\xfe");
    ASSERT_FALSE(notText.Ok());
    EXPECT_EQ(notText.ErrorMessage().find("\xff"), std::string::npos);
}

TEST_F(FileSecureStoreTest, AnUnreadableFileIsMovedAsideWithoutLoggingItsContent) {
    {
        std::ofstream out(temp_.Path() / "credentials.json");
        // The JSON stops after a key, so parsing fails although the secret before it is well
        // formed.
        out << "{\"fbToken\": \"" << kSecret << "\", \"broken\": ";
    }
    ::chmod((temp_.Path() / "credentials.json").c_str(), 0600);

    FileSecureStore store(*folder_);

    EXPECT_EQ(store.Get("fbToken"), std::nullopt);
    EXPECT_FALSE(fs::exists(temp_.Path() / "credentials.json"));
    const auto kept = test_support::KeptAside(temp_.Path(), "credentials.json", "corrupt");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ModeOf(kept[0]), 0600u);
    ASSERT_FALSE(log_.Lines().empty());
    EXPECT_NE(log_.Text().find(kept[0]), std::string::npos);
    EXPECT_EQ(log_.Text().find(kSecret), std::string::npos) << log_.Text();

    ASSERT_TRUE(store.Set("fbToken", "fresh").Ok());
    EXPECT_EQ(FileSecureStore(*folder_).Get("fbToken"), "fresh");
}

}  // namespace
}  // namespace platform::engine
