#include "platform/engine/FilePreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "platform/engine/PersistentFolder.h"
#include "platform/engine/Random.h"
#include "support/core/LogCapture.h"
#include "support/platform/KeptAside.h"
#include "support/platform/TempFolder.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

namespace fs = std::filesystem;

class FilePreferenceStoreTest : public testing::Test {
protected:
    void SetUp() override {
        auto opened = PersistentFolder::Open(temp_.Path());
        ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
        folder_ = std::move(opened).Value();
    }

    fs::path File(std::string_view name) const { return temp_.Path() / name; }
    // The unreadable files kept aside so far.
    std::vector<std::string> Corrupt() const { return test_support::KeptAside(temp_.Path(), "prefs.json", "corrupt"); }

    std::string ReadFile(std::string_view name) const {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void WriteFile(std::string_view name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

    test_support::TempFolder temp_;
    std::unique_ptr<PersistentFolder> folder_;
};

TEST_F(FilePreferenceStoreTest, EveryKindSurvivesAReopen) {
    {
        FilePreferenceStore store(*folder_);
        store.SetInt("muteMusic", 1);
        store.SetInt("lowest", std::numeric_limits<int>::min());
        store.SetFloat("volume", 0.1f);
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.SetFloat("huge", -std::numeric_limits<float>::max());
        store.SetFloat("whole", 2.0f);
        store.SetString("language", "Tiếng Việt \"quoted\"\n");
        store.SetString("empty", "");
        store.Flush();
    }
    FilePreferenceStore store(*folder_);
    EXPECT_EQ(store.GetInt("muteMusic", 0), 1);
    EXPECT_EQ(store.GetInt("lowest", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetFloat("volume", 0), 0.1f);
    EXPECT_EQ(store.GetFloat("tiny", 0), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetFloat("huge", 0), -std::numeric_limits<float>::max());
    EXPECT_EQ(store.GetFloat("whole", 0), 2.0f);
    EXPECT_EQ(store.GetFloat("muteMusic", 7.5f), 7.5f) << "an int key is not a float";
    EXPECT_EQ(store.GetString("language"), "Tiếng Việt \"quoted\"\n");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
}

TEST_F(FilePreferenceStoreTest, GetsAnswerTheDefaultForAbsentKeysAndOtherKinds) {
    FilePreferenceStore store(*folder_);
    store.SetString("name", "7");
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_EQ(store.GetInt("absent", 42), 42);
    EXPECT_EQ(store.GetInt("name", 42), 42);
    EXPECT_EQ(store.GetFloat("name", 1.5f), 1.5f);
    store.SetInt("name", 3);  // another kind replaces the value
    EXPECT_EQ(store.GetInt("name", 42), 3);
    EXPECT_EQ(store.GetString("name", "none"), "none");
}

TEST_F(FilePreferenceStoreTest, TheFileKeepsKeysInTheOrderTheyWereFirstSet) {
    {
        FilePreferenceStore store(*folder_);
        store.SetInt("zeta", 1);
        store.SetInt("alpha", 2);
        store.SetInt("mid", 3);
        store.SetInt("zeta", 4);  // in place
        store.DeleteKey("alpha");
        store.SetInt("alpha", 5);  // deleted and set again: last
        store.Flush();
    }
    const std::string text = ReadFile("prefs.json");
    const auto zeta = text.find("\"zeta\"");
    const auto mid = text.find("\"mid\"");
    const auto alpha = text.find("\"alpha\"");
    ASSERT_NE(alpha, std::string::npos) << text;
    EXPECT_LT(zeta, mid);
    EXPECT_LT(mid, alpha);

    FilePreferenceStore reopened(*folder_);
    EXPECT_EQ(reopened.GetInt("zeta"), 4);
    EXPECT_EQ(reopened.GetInt("alpha"), 5);
}

TEST_F(FilePreferenceStoreTest, ChangesReachTheFileAtFlushAndAtTheEnd) {
    FilePreferenceStore store(*folder_);
    store.SetInt("a", 1);
    EXPECT_FALSE(fs::exists(File("prefs.json"))) << "writes wait for the flush";
    store.Flush();
    EXPECT_NE(ReadFile("prefs.json").find("\"a\""), std::string::npos);

    store.DeleteKey("a");
    store.Flush();
    EXPECT_EQ(ReadFile("prefs.json").find("\"a\""), std::string::npos);

    {
        FilePreferenceStore last(*folder_);
        last.SetInt("b", 2);
    }
    EXPECT_NE(ReadFile("prefs.json").find("\"b\""), std::string::npos) << "the destructor flushes";
    for (const auto& entry : fs::directory_iterator(temp_.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(FilePreferenceStoreTest, AFailedFlushKeepsTheValuesAndRetries) {
    test_support::LogCapture log;
    FilePreferenceStore store(*folder_);
    store.SetInt("kept", 9);
    fs::create_directory(File("prefs.json"));  // the rename cannot replace a folder
    store.Flush();
    EXPECT_NE(log.Text().find("Preferences not saved"), std::string::npos) << log.Text();
    EXPECT_EQ(store.GetInt("kept"), 9);

    fs::remove(File("prefs.json"));
    store.Flush();
    EXPECT_EQ(FilePreferenceStore(*folder_).GetInt("kept"), 9);
}

TEST_F(FilePreferenceStoreTest, UnstorableValuesAreRefusedAndLogged) {
    test_support::LogCapture log;
    FilePreferenceStore store(*folder_);
    store.SetFloat("speed", 1.0f);
    store.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("speed", std::numeric_limits<float>::infinity());
    store.SetString("name", "\xff\xfe not text");
    EXPECT_EQ(store.GetFloat("speed"), 1.0f);
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(log.Lines().size(), 3u) << log.Text();
    store.Flush();

    // The file stays readable: nothing was moved aside on reopening.
    FilePreferenceStore reopened(*folder_);
    EXPECT_EQ(reopened.GetFloat("speed"), 1.0f);
    EXPECT_TRUE(Corrupt().empty());
}

struct BadFile {
    const char* name;
    std::string bytes;
};

std::string RandomBytes(int32_t seed, size_t count) {
    Random random(seed);
    std::string bytes;
    for (size_t i = 0; i < count; ++i) bytes += static_cast<char>(random.NextUInt() & 0xFF);
    return bytes;
}

class UnreadablePreferenceFile : public FilePreferenceStoreTest, public testing::WithParamInterface<BadFile> {};

TEST_P(UnreadablePreferenceFile, IsMovedAsideAndTheStoreStartsEmpty) {
    const BadFile& bad = GetParam();
    WriteFile("prefs.json", bad.bytes);
    test_support::LogCapture log;

    FilePreferenceStore store(*folder_);

    EXPECT_FALSE(store.HasKey("muteMusic"));
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_FALSE(fs::exists(File("prefs.json")));
    ASSERT_EQ(Corrupt().size(), 1u);
    EXPECT_EQ(ReadFile(Corrupt()[0]), bad.bytes) << "the bad file is kept as it was";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].first, LogSink::Level::Warning);
    EXPECT_NE(log.Lines()[0].second.find(Corrupt()[0]), std::string::npos);

    // The store works on: a new file is written.
    store.SetInt("muteMusic", 1);
    store.Flush();
    EXPECT_EQ(FilePreferenceStore(*folder_).GetInt("muteMusic"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadablePreferenceFile,
    testing::Values(BadFile{"RandomBytes", RandomBytes(7, 512)},
                    BadFile{"RandomBytesAfterABrace", "{" + RandomBytes(8, 64)},
                    BadFile{"Truncated", "{\n  \"muteMusic\": 1,\n  \"volume\": 0.5"},
                    BadFile{"TruncatedInAString", "{\"language\": \"Engl"},
                    BadFile{"Empty", ""},
                    BadFile{"ArrayRoot", "[1, 2, 3]"},
                    BadFile{"NumberRoot", "12"},
                    BadFile{"NestedObjectValue", "{\"muteMusic\": 1, \"volume\": {\"value\": 0.5}}"},
                    BadFile{"ArrayValue", "{\"muteMusic\": [1]}"},
                    BadFile{"NullValue", "{\"muteMusic\": null}"},
                    BadFile{"BooleanValue", "{\"muteMusic\": true}"},
                    BadFile{"IntTooLarge", "{\"muteMusic\": 2147483648}"},
                    BadFile{"IntTooSmall", "{\"muteMusic\": -2147483649}"},
                    BadFile{"FloatOutOfRange", "{\"volume\": 1e39}"},
                    BadFile{"InvalidUtf8", "{\"language\": \"\xff\"}"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Read as a file, a FIFO would keep the game waiting for a writer.
TEST_F(FilePreferenceStoreTest, AFifoInPlaceOfTheFileIsMovedAsideAtOnce) {
    ASSERT_EQ(::mkfifo(File("prefs.json").c_str(), 0600), 0);
    test_support::LogCapture log;
    FilePreferenceStore store(*folder_);
    EXPECT_EQ(Corrupt().size(), 1u);
    EXPECT_TRUE(log.HasWarning("it is not a regular file")) << log.Text();
}

TEST_F(FilePreferenceStoreTest, AFolderInPlaceOfTheFileIsMovedAsideToo) {
    fs::create_directory(File("prefs.json"));
    test_support::LogCapture log;
    FilePreferenceStore store(*folder_);
    EXPECT_EQ(Corrupt().size(), 1u);
    store.SetInt("a", 1);
    store.Flush();
    EXPECT_EQ(FilePreferenceStore(*folder_).GetInt("a"), 1);
}

}  // namespace
}  // namespace platform::engine
