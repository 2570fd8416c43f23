/*
 * Builds record streams byte by byte with small helpers and uses them to check StringRecordFile in
 * both directions. The helpers are first compared with a literal byte string, since the later
 * expectations rest on them. Read is then given well-formed, damaged and foreign streams, and must
 * yield either the string or a specific reason. Write is compared with the helpers' bytes before
 * its output is read back, so an error shared by Write and Read would still show.
 */
#include "platform/engine/StringRecordFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace platform::engine {
namespace GAME_FILE_LOCAL {

// A binary object stream as the published format lays it out: the
// serialization header (record 0: root id, header id, major and minor
// version), one string record (record 6: object id, 7-bit encoded byte
// length, UTF-8 bytes) and the message end (record 11).
std::string Int32(int32_t value) {
    std::string bytes;
    // The low byte goes first. Shifting an unsigned copy keeps negative values well defined: -1
    // becomes four 0xFF bytes.
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

// Emits seven bits at a time, lowest first, with the high bit set while more follow. 300 gives
// 0xAC 0x02: the low seven bits are 0x2C, plus 0x80, and the remaining 2 ends it. The do loop
// makes length 0 still write one zero byte.
std::string SevenBit(uint32_t length) {
    std::string bytes;
    do {
        uint8_t part = length & 0x7F;
        length >>= 7;
        if (length != 0) part |= 0x80;
        bytes += static_cast<char>(part);
    } while (length != 0);
    return bytes;
}

// Always 17 bytes: the record type and four 32-bit numbers. The count-and-character constructor is
// needed for the type, since a "\x00" literal would convert to an empty string.
std::string Header(int32_t rootId = 1, int32_t major = 1, int32_t minor = 0) {
    return std::string(1, '\x00') + Int32(rootId) + Int32(-1) + Int32(major) + Int32(minor);
}

// The default id equals the default root id of Header, so the two calls without arguments make a
// matching pair. The length counts bytes, not characters.
std::string StringRecord(const std::string& text, int32_t objectId = 1) {
    return std::string(1, '\x06') + Int32(objectId) + SevenBit(static_cast<uint32_t>(text.size())) + text;
}

const std::string kEnd(1, '\x0B');

TEST(StringRecordFile, TheFixtureMatchesThePublishedLayout) {
    const std::string stream = Header() + StringRecord("abc") + kEnd;
    // The explicit size of 27 (17 + 6 + 3 + 1) keeps the zero bytes, at which the literal would
    // otherwise be cut. The literal is split before "abc" because those letters are hex digits and
    // would be taken into the \x03 escape.
    EXPECT_EQ(stream, std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
                                  "\x06\x01\x00\x00\x00\x03"
                                  "abc\x0b",
                                  27));
}

struct LegacyCase {
    const char* name;
    std::string stream;
    std::string text;     // the string read, when the stream is accepted
    std::string failure;  // the reason, when it is refused
};

class LegacyStreams : public testing::TestWithParam<LegacyCase> {};

TEST_P(LegacyStreams, YieldTheRootStringOrARefusal) {
    const LegacyCase& c = GetParam();
    auto text = StringRecordFile::Read(c.stream);
    // An empty failure is what marks a case as accepted, so a refusal case has to name its reason;
    // the text field is not looked at for refusals.
    if (c.failure.empty()) {
        ASSERT_TRUE(text.Ok()) << text.ErrorMessage();
        EXPECT_EQ(text.Value(), c.text);
    } else {
        ASSERT_FALSE(text.Ok());
        EXPECT_EQ(text.ErrorMessage(), "Unsupported record stream: " + c.failure);
    }
}

// More than 127 bytes, so that the length needs a second byte.
const std::string kLong(300, 'z');
const std::string kJson = R"({"currentSelectCharacter":1,"displayName":"Jos\u00e9"})";

// The two malformed lengths fail differently: six 0x80 bytes keep announcing another group, while
// ff ff ff ff 7f ends at the fifth but carries bits above the 31st. LengthBeyondTheStream has a
// valid length of 100 with only three bytes behind it. The case names become part of the test
// names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    StringRecordFile, LegacyStreams,
    testing::Values(
        LegacyCase{"ShortString", Header() + StringRecord(kJson) + kEnd, kJson, ""},
        LegacyCase{"TwoByteLength", Header() + StringRecord(kLong) + kEnd, kLong, ""},
        LegacyCase{"Utf8Bytes", Header() + StringRecord("caf\xc3\xa9") + kEnd, "caf\xc3\xa9", ""},
        LegacyCase{"EmptyString", Header() + StringRecord("") + kEnd, "", ""},
        LegacyCase{"TailAfterTheEndIsIgnored", Header() + StringRecord("abc") + kEnd + "old tail", "abc", ""},
        LegacyCase{"OtherRootId", Header(5) + StringRecord("abc", 5) + kEnd, "abc", ""},
        LegacyCase{"Empty", "", "", "no serialization header"},
        LegacyCase{"NotAStream", "{\"a\":1}", "", "no serialization header"},
        LegacyCase{"HeaderCutShort", Header().substr(0, 9), "", "the serialization header is cut short"},
        LegacyCase{"OtherVersion", Header(1, 2, 0) + StringRecord("abc") + kEnd, "", "version 2.0 instead of 1.0"},
        LegacyCase{"RootIsAClass", Header() + std::string(1, '\x05') + Int32(1), "", "the root object is not a string"},
        LegacyCase{"StringIsNotTheRoot", Header(1) + StringRecord("abc", 2) + kEnd, "", "the string is not the root object"},
        LegacyCase{"LengthBeyondTheStream", Header() + std::string(1, '\x06') + Int32(1) + SevenBit(100) + "abc", "",
                   "the string is cut short"},
        LegacyCase{"LengthOfSixGroups", Header() + std::string(1, '\x06') + Int32(1) + std::string(6, '\x80'), "",
                   "the string length is malformed"},
        LegacyCase{"LengthBeyond31Bits", Header() + std::string(1, '\x06') + Int32(1) + std::string("\xff\xff\xff\xff\x7f", 5), "",
                   "the string length is malformed"},
        LegacyCase{"NoMessageEnd", Header() + StringRecord("abc"), "", "no message end after the string"}),
    [](const auto& info) { return std::string(info.param.name); });


TEST(StringRecordFile, WritesThePublishedLayoutAndReadsItBack) {
    // The sizes cover lengths of one, two and three bytes: 0 and 3 fit in one, 300 takes two and
    // 20000 takes three.
    for (const std::string& text : {std::string(), std::string("abc"), kJson, kLong, std::string(20000, 'q')}) {
        const std::string stream = StringRecordFile::Write(text);
        EXPECT_EQ(stream, Header() + StringRecord(text) + kEnd) << text.size();
        auto back = StringRecordFile::Read(stream);
        ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
        EXPECT_EQ(back.Value(), text);
    }
}

TEST(StringRecordFile, AShorterTextWrittenOverALongerOneReadsAsTheShorter) {
    std::string file = StringRecordFile::Write(R"([{"bundleName":"ui","version":"1"},{"bundleName":"icon","version":"2"}])");
    const std::string shorter = StringRecordFile::Write(R"([{"bundleName":"ui","version":"1"}])");
    file.replace(0, shorter.size(), shorter);  // overwritten from the start, not shortened
    // Makes sure a tail of the longer text really remains; without one the test would only repeat
    // the plain round trip. Reading stops at the message end that came with the shorter text.
    ASSERT_GT(file.size(), shorter.size());
    auto back = StringRecordFile::Read(file);
    ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
    EXPECT_EQ(back.Value(), R"([{"bundleName":"ui","version":"1"}])");
}

}  // namespace
}  // namespace platform::engine
