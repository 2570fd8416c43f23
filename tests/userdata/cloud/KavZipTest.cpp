/*
 * Checks the Base64 functions and the two compressors used for stored text, through known
 * encodings, round trips and damaged input. KavZip::Zip is used through static calls and has a
 * Base64 form, in which Decompress reverses CompressToString, while DefaultZip works on an
 * instance and on raw gzip bytes. The failure tests build a valid stream first, cut it and encode
 * it again, so that the damage reaches the decompressor and not the Base64 reader.
 */
#include "userdata/cloud/KavZip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "userdata/cloud/Base64.h"

namespace GAME_FILE_LOCAL {

using userdata::cloud::DecodeBase64;
using userdata::cloud::EncodeBase64;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Base64Test, MatchesTheStandardVectors) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    // The lengths run through all the padding cases: one spare byte ends in "==", two in "=",
    // three in none. The last entry reaches the two symbols that letters do not: its 24 bits split
    // into 62, 63, 62, 63, which is "+/+/".
    const std::vector<Case> cases = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
                                     {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
                                     {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(EncodeBase64(Bytes(c.plain)), c.encoded);
        EXPECT_EQ(DecodeBase64(c.encoded), Bytes(c.plain));
    }
}

TEST(Base64Test, RefusesMalformedText) {
    // Each text breaks a different rule: a length that is not a multiple of four, a line break, a
    // foreign character, padding before data, and the URL alphabet's "-" and "_". "Zm9vYg=\n" is
    // eight characters long, so its length alone would not give it away.
    for (const std::string text : {"Zm9", "Zm9v\n", "Zm$v", "Z=9v", "Zg=v", "Zm9vYg=\n", "-_9v"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(DecodeBase64(text), std::exception);
    }
}

TEST(KavZipTest, LzmaStreamStartsWithTheFixedHeader) {
    const auto stream = KavZip::Zip::Compress("abc");
    ASSERT_GE(stream.size(), 13u);
    // The first five bytes are fixed settings and the next eight hold the plain length, lowest
    // byte first: "abc" gives 3 and then seven zeros. The empty text below has all eight at zero.
    EXPECT_EQ(std::vector<uint8_t>(stream.begin(), stream.begin() + 13),
              (std::vector<uint8_t>{0x5D, 0x00, 0x00, 0x20, 0x00, 0x03, 0, 0, 0, 0, 0, 0, 0}));
    const auto empty = KavZip::Zip::Compress("");
    EXPECT_EQ(std::vector<uint8_t>(empty.begin() + 5, empty.begin() + 13), std::vector<uint8_t>(8, 0));
    EXPECT_EQ(KavZip::Zip::GetZipLibrary(), KavZip::ZipLibrary::Lzma);
}

TEST(KavZipTest, TextSurvivesBothCodecs) {
    std::string long_text;
    for (int i = 0; i < 5000; ++i) long_text += "{\"nodeId\":" + std::to_string(i) + ",\"status\":1},";
    // The NUL text needs its explicit length of 10 (3 + 1 + 6), since building it from the literal
    // alone would stop after "nul". The long text adds 5000 records, well beyond the short
    // samples.
    const std::vector<std::string> texts = {"", "abc", "Héros ÄÖÜ ß — 勇者の剣 🐉", std::string("nul\0inside", 10), long_text};
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        const std::string base64 = KavZip::Zip::CompressToString(text);
        EXPECT_EQ(base64.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos);
        EXPECT_EQ(KavZip::Zip::Decompress(base64), text);

        const KavZip::DefaultZip gzip;
        const auto stream = gzip.Compress(text);
        ASSERT_GE(stream.size(), 2u);
        // These two bytes open every gzip stream.
        EXPECT_EQ(stream[0], 0x1F);
        EXPECT_EQ(stream[1], 0x8B);
        EXPECT_EQ(gzip.Decompress(stream), text);
    }
}

TEST(KavZipTest, ShortStreamsFailWithTheirMessages) {
    struct Case {
        std::size_t length;
        const char* message;
    };
    // Both lengths fall short of the 13-byte header at different points. Four bytes do not even
    // cover the five settings bytes; twelve cover them but leave seven of the eight length bytes,
    // which gives the other message.
    for (const Case c : {Case{4, "input .lzma is too short"}, Case{12, "Can't Read 1"}}) {
        SCOPED_TRACE(c.length);
        const auto stream = KavZip::Zip::Compress("abc");
        const std::string base64 = EncodeBase64({stream.data(), c.length});
        try {
            (void)KavZip::Zip::Decompress(base64);
            // Without this line a decode that returned normally would pass the test unnoticed.
            ADD_FAILURE() << "decoded a stream of " << c.length << " bytes";
        } catch (const platform::Error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(KavZipTest, CorruptInputRaises) {
    auto stream = KavZip::Zip::Compress(std::string(3000, 'x') + "tail");
    // Only the tail is cut, so the header still reads well and the failure has to come from the
    // compressed body.
    stream.resize(stream.size() - 3);
    EXPECT_THROW((void)KavZip::Zip::Decompress(EncodeBase64(stream)), platform::Error);
    EXPECT_THROW((void)KavZip::Zip::Decompress(std::string_view("not base64!")), std::exception);
    EXPECT_THROW((void)KavZip::DefaultZip().Decompress(Bytes("not a gzip stream")), platform::Error);
}

}  // namespace GAME_FILE_LOCAL
