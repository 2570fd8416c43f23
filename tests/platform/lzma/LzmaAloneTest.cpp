/*
 * Exercises the .lzma encoder and decoder on their own and against the xz command. Inputs come
 * from a repeatable generator; they are round-tripped in memory, damaged on purpose to provoke
 * errors, or passed through files in a temporary folder for xz to read or write. The two exchanges
 * with xz are skipped where the command cannot run.
 */
#include "platform/lzma/LzmaAlone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using platform::lzma::DecodeAlone;
using platform::lzma::EncodeAlone;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Text-like bytes that compress, with a random tail that does not.
std::vector<uint8_t> SampleBytes(std::size_t size) {
    std::vector<uint8_t> bytes(size);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // The literal has 23 characters, so index 23 picks its terminating zero and the pattern
    // repeats every 24 bytes. With size 1 the first half is empty and the single byte is random.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = i < size / 2 ? static_cast<uint8_t>("{\"level\":12,\"id\":\"1_1\"}"[i % 24]) : static_cast<uint8_t>(random());
    return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    // The stream is flushed and closed on return, so a command started afterwards sees the whole
    // file.
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators keep whitespace bytes, which formatted reading would skip.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool HaveXz() { return std::system("xz --version > /dev/null 2>&1") == 0; }

TEST(LzmaAloneTest, HeaderHoldsPropertiesDictionaryAndLength) {
    const auto stream = EncodeAlone(Bytes("abc"));
    ASSERT_GE(stream.size(), 13u);
    const std::vector<uint8_t> header(stream.begin(), stream.begin() + 13);
    // After the properties byte come four dictionary bytes, lowest first: 0x00200000, or 2 MiB.
    // The last eight hold the length the same way, here 3.
    EXPECT_EQ(header, (std::vector<uint8_t>{0x5D, 0x00, 0x00, 0x20, 0x00, 0x03, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(LzmaAloneTest, RoundTripsEverySize) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{20000}, std::size_t{1024 * 1024}}) {
        SCOPED_TRACE(size);
        const auto input = SampleBytes(size);
        const auto stream = EncodeAlone(input);
        const auto decoded = DecodeAlone(stream);
        ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
        EXPECT_EQ(decoded.Value(), input);
    }
}

TEST(LzmaAloneTest, RefusesBrokenStreams) {
    const auto good = EncodeAlone(SampleBytes(5000));
    auto forged = good;
    // The length starts at offset 5, so its fourth byte counts units of 16,777,216. Added to the
    // true 5000, that states 16,782,216, the number in the expected message.
    forged[5 + 3] = 0x01;  // states 16 MiB and more
    auto truncated = good;
    truncated.resize(good.size() / 2);
    auto corrupt = good;
    // Starting at 20 leaves the 13-byte header intact, so the failure has to come from the
    // compressed data.
    for (std::size_t i = 20; i < corrupt.size(); i += 7) corrupt[i] ^= 0x5A;
    auto hugeDictionary = good;
    hugeDictionary[4] = 0x40;  // 1 GiB, past the decoder's memory limit

    struct Case {
        const char* name;
        std::vector<uint8_t> stream;
        std::string message;  // empty: only that it fails
    };
    const std::vector<Case> cases = {
        {"four bytes", {0x5D, 0x00, 0x00, 0x20}, "input .lzma is too short"},
        {"twelve bytes", {0x5D, 0x00, 0x00, 0x20, 0x00, 0x03, 0, 0, 0, 0, 0, 0}, "Can't Read 1"},
        {"forged length", forged, "Decompressed size 16782216 exceeds the limit 16777216"},
        {"truncated", truncated, ""},
        {"corrupt", corrupt, ""},
        {"dictionary past the memory limit", hugeDictionary, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = DecodeAlone(c.stream);
        ASSERT_FALSE(decoded.Ok());
        if (!c.message.empty()) {
            EXPECT_EQ(decoded.ErrorMessage(), c.message);
        }
    }
}

TEST(LzmaAloneTest, LimitAppliesToTheGivenCap) {
    // One byte over the cap is enough to be refused.
    const auto stream = EncodeAlone(SampleBytes(1000));
    const auto decoded = DecodeAlone(stream, 999);
    ASSERT_FALSE(decoded.Ok());
    EXPECT_EQ(decoded.ErrorMessage(), "Decompressed size 1000 exceeds the limit 999");
}

TEST(LzmaAloneTest, StandardToolDecodesOurStreams) {
    if (!HaveXz()) GTEST_SKIP() << "xz is not installed; the exchange with the standard tool is not checked";
    test_support::TempFolder folder;
    const auto input = SampleBytes(300000);
    WriteFile(folder.Path() / "ours.lzma", EncodeAlone(input));
    // With -c the result goes to standard output, so the redirection picks the output file's name.
    const std::string command = "xz --format=lzma -d -c '" + (folder.Path() / "ours.lzma").string() + "' > '" +
                                (folder.Path() / "ours.out").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFile(folder.Path() / "ours.out"), input);
}

TEST(LzmaAloneTest, ReadsTheStandardToolsStreams) {
    if (!HaveXz()) GTEST_SKIP() << "xz is not installed; the exchange with the standard tool is not checked";
    test_support::TempFolder folder;
    const auto input = SampleBytes(300000);
    WriteFile(folder.Path() / "plain", input);
    const std::string command = "xz --format=lzma -z -c '" + (folder.Path() / "plain").string() + "' > '" +
                                (folder.Path() / "tool.lzma").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto stream = ReadFile(folder.Path() / "tool.lzma");
    ASSERT_GE(stream.size(), 13u);
    // Eight 0xFF bytes mean the length is unknown.
    EXPECT_EQ(std::vector<uint8_t>(stream.begin() + 5, stream.begin() + 13), std::vector<uint8_t>(8, 0xFF));

    const auto decoded = DecodeAlone(stream);
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    EXPECT_EQ(decoded.Value(), input);

    // The end-marker form has no length to check first: the cap holds while
    // it decodes.
    const auto capped = DecodeAlone(stream, 100000);
    // The message names 100001, one past the cap, and not the full 300000, which the header does
    // not state.
    ASSERT_FALSE(capped.Ok());
    EXPECT_EQ(capped.ErrorMessage(), "Decompressed size 100001 exceeds the limit 100000");
}

}  // namespace GAME_FILE_LOCAL
