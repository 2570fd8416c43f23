/*
 * Checks the envelope around a save, which is a byte order mark followed by the record text as one
 * JSON string, and how a broken save is refused. EncodeSaveFile and DecodeSaveFile are tested as a
 * pair, and SaveFileWriter must give the same bytes as the encoder. The last fixture sends cut
 * files through the controller's load to check that errors and logs quote no player data.
 */
#include "userdata/SaveFileFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/Mapper.h"
#include "support/core/LogCapture.h"
#include "platform/engine/PersistentFolder.h"
#include "support/platform/TempFolder.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"

namespace userdata {
namespace GAME_FILE_LOCAL {

const std::string kBom = "\xEF\xBB\xBF";

TEST(SaveFileFormat, IsAByteOrderMarkAndTheRecordTextAsOneJsonString) {
    // A quote already escaped in the record gains a second layer: its backslash and the quote
    // itself are both escaped, so \" turns into \\\" in the file.
    EXPECT_EQ(EncodeSaveFile(R"({"a":"x\"y","b":[1]})"), kBom + R"("{\"a\":\"x\\\"y\",\"b\":[1]}")");
}

struct DecodeCase {
    const char* name;
    std::string file;
    std::string text;  // empty: the file is refused
};

class DecodeSaveFileCases : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeSaveFileCases, ReadsTheRecordTextOrSaysWhyNot) {
    const DecodeCase& c = GetParam();
    auto text = DecodeSaveFile(c.file);
    // Empty text stands for refusal, so a file that decodes to an empty record cannot be expressed
    // as a case.
    if (c.text.empty()) {
        EXPECT_FALSE(text.Ok());
        EXPECT_FALSE(text.ErrorMessage().empty());
    } else {
        ASSERT_TRUE(text.Ok()) << text.ErrorMessage();
        EXPECT_EQ(text.Value(), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SaveFileFormat, DecodeSaveFileCases,
    testing::Values(DecodeCase{"WithByteOrderMark", kBom + R"("{\"a\":1}")", R"({"a":1})"},
                    DecodeCase{"WithoutByteOrderMark", R"("{\"a\":1}")", R"({"a":1})"},
                    DecodeCase{"AnyStandardEscape", R"("\u007b\/\t\u00e9}")", "{/\t\xc3\xa9}"},
                    DecodeCase{"ObjectInsteadOfString", kBom + R"({"a":1})", ""},
                    DecodeCase{"TruncatedString", kBom + R"("{\"a\":)", ""},
                    DecodeCase{"Empty", "", ""},
                    DecodeCase{"OnlyTheByteOrderMark", kBom, ""},
                    DecodeCase{"RandomBytes", std::string("\x93\x00\xfe\x11\x7f", 5), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The writer keeps its memory from one save to the next and writes over it:
// a smaller account saved after a larger one leaves none of its bytes.
TEST(SaveFileFormat, AWriterSavesEachAccountAsIfItWereTheFirst) {
    UserData large;
    for (int i = 0; i < 200; ++i) large.AddCharacter(std::make_unique<MainCharacterData>(0));
    UserData small;
    SaveFileWriter writer;
    // The small account comes second to expose bytes left over from the large one, and the large
    // one returns to check that the writer can grow again.
    for (const UserData* account : {&large, &small, &large}) {
        EXPECT_EQ(writer.Write(*account), EncodeSaveFile(platform::json::Write(*account)));
    }
}

TEST(SaveFileFormat, EncodedFilesDecodeToTheirText) {
    // The run of x characters is no JSON, yet it must come back unchanged: the envelope carries
    // any text and leaves its meaning to the mapper.
    for (const std::string& text : {std::string("{}"), std::string("{\"k\":\"\\n\\\"\xc3\xa9\"}"), std::string(5000, 'x')}) {
        auto back = DecodeSaveFile(EncodeSaveFile(text));
        ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
        EXPECT_EQ(back.Value(), text);
    }
}

// A save cut short, in its envelope or in the record text inside, is refused
// by position and kind: neither the message nor the log holds its player
// data.
class CutShortSave : public testing::Test {
protected:
    CutShortSave() : folder(platform::engine::PersistentFolder::Open(temp.Path()).Value()), controller(*folder, {}) {}

    static inline const std::string kRecord =
        R"({"userId":"user-7f3a9c","lastDeviceId":"device-QX81","transactionIdsOfReceipts":["receipt-GPA.3377"]})";
    // Fragments of the three values in kRecord. They are shorter than the values, so a message
    // that quotes just part of one is caught too.
    static inline const std::vector<std::string> kPlayerData = {"7f3a9c", "QX81", "GPA.33"};

    static void ExpectNoPlayerData(const std::string& text) {
        for (const std::string& data : kPlayerData) EXPECT_EQ(text.find(data), std::string::npos) << text;
    }

    test_support::TempFolder temp;
    std::unique_ptr<platform::engine::PersistentFolder> folder;
    SaveAndLoadDataController controller;
};

TEST_F(CutShortSave, IsRefusedWithoutQuotingIt) {
    const std::string whole = EncodeSaveFile(kRecord);
    // The first cut drops the closing quote of the envelope and the second ends inside the
    // receipt. The third has a whole envelope around a record that lacks its last three
    // characters, so the error comes from the inner text.
    for (const std::string& file : {whole.substr(0, whole.size() - 1), whole.substr(0, whole.size() - 12),
                                    EncodeSaveFile(kRecord.substr(0, kRecord.size() - 3))}) {
        test_support::LogCapture log;
        ASSERT_TRUE(folder->CreateDirectories("data").Ok());
        // Replaces the file of the previous round, which a failed load leaves in place. There is
        // no backup to fall back on.
        ASSERT_TRUE(folder->WriteTextAtomic(SaveAndLoadDataController::fileName2, file).Ok());
        auto loaded = controller.LoadUserData();
        ASSERT_FALSE(loaded.Ok());
        EXPECT_NE(loaded.ErrorMessage().find("Invalid JSON text: parse error at line 1, column "), std::string::npos)
            << loaded.ErrorMessage();
        ExpectNoPlayerData(loaded.ErrorMessage());
        ExpectNoPlayerData(log.Text());
    }
}

}  // namespace
}  // namespace userdata
