/*
 * Writes small wave files, good and faulty, and checks what ReadWavInfo makes of them. Good files
 * come from a shared test writer in several layouts. Faulty ones are put together byte by byte
 * here, so that each breaks one expectation and can be matched with the reason in the error
 * message.
 */
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/audio/TestWav.h"
#include "support/platform/TempFolder.h"

namespace platform::audio {
namespace GAME_FILE_LOCAL {

// The shape of a good file. Its name becomes part of the test's name, so it may hold only letters
// and digits.
struct Layout {
    const char* name;
    int sampleRate;
    int bits;
    int channels;
};

class WavInfoOfGoodFile : public ::testing::TestWithParam<Layout> {};

TEST_P(WavInfoOfGoodFile, GivesItsLength) {
    test_support::TempFolder folder;
    const auto file = folder.Path() / "tone.wav";
    test_support::WriteTestWav(file, 0.5f, GetParam().sampleRate, GetParam().bits, GetParam().channels);
    const auto info = ReadWavInfo(file);
    ASSERT_TRUE(info.Ok()) << info.ErrorMessage();
    EXPECT_EQ(info.Value().channels, GetParam().channels);
    EXPECT_EQ(info.Value().bitsPerSample, GetParam().bits);
    // Every layout is written 0.5 s long, so the length must come out the same whatever the rate,
    // sample size and channels.
    EXPECT_FLOAT_EQ(info.Value().Length(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Layouts, WavInfoOfGoodFile,
                         ::testing::Values(Layout{"Mono8", 8000, 8, 1}, Layout{"Stereo16", 22050, 16, 2}),
                         [](const auto& info) { return info.param.name; });

// The bytes are a std::string because they contain zeros, at which a plain C string would end.
struct BadFile {
    const char* name;
    std::string bytes;
    std::string reason;
};

// Little-endian bytes of a header with a 16-byte format block.
std::string Header(std::uint16_t format, std::uint16_t channels, std::uint16_t bits) {
    std::string out;
    // Puts the lowest byte first whatever the machine's own order: put(36, 4) writes 0x24 and
    // three zeros.
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    out += "RIFF";
    // Counts what follows this field when an empty data block is added: 4 for "WAVE", 24 for the
    // format block with its heading, and 8 for the data heading.
    put(36, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(format, 2);
    put(channels, 2);
    put(8000, 4);
    put(8000, 4);
    put(1, 2);
    put(bits, 2);
    return out;
}

// The length is given because the constructor would otherwise stop at the first zero and keep just
// "data". The zeros are a block size of 0.
const std::string kEmptyData("data\0\0\0\0", 8);

class WavInfoOfBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(WavInfoOfBadFile, FailsNamingFileAndFault) {
    test_support::TempFolder folder;
    const auto file = folder.Path() / "bad.wav";
    // Binary mode keeps the bytes as they are on every platform, and the temporary stream closes
    // the file before it is read.
    std::ofstream(file, std::ios::binary) << GetParam().bytes;
    const auto info = ReadWavInfo(file);
    ASSERT_FALSE(info.Ok());
    EXPECT_NE(info.ErrorMessage().find("bad.wav"), std::string::npos) << info.ErrorMessage();
    EXPECT_NE(info.ErrorMessage().find(GetParam().reason), std::string::npos) << info.ErrorMessage();
}

// The header cases differ from plain 8-bit mono in one field each, so the reason named is the one
// under test. "NoData" ends right after the format block, and "DataBeforeFormat" puts an empty
// data block where the format should be.
INSTANTIATE_TEST_SUITE_P(
    Faults, WavInfoOfBadFile,
    ::testing::Values(BadFile{"Empty", "", "is not a wave file"},
                      BadFile{"OtherFormat", std::string("OggS\0\0\0\0\0\0\0\0\0\0\0\0", 16), "is not a wave file"},
                      BadFile{"Compressed", Header(3, 1, 32) + kEmptyData, "is not uncompressed PCM"},
                      BadFile{"ThreeChannels", Header(1, 3, 8) + kEmptyData, "has 3 channels"},
                      BadFile{"TwentyFourBits", Header(1, 1, 24) + kEmptyData, "has 24-bit samples"},
                      BadFile{"NoData", Header(1, 1, 8), "has no sound data"},
                      BadFile{"DataBeforeFormat", std::string("RIFF\x24\0\0\0WAVE", 12) + kEmptyData, "before its format"}),
    [](const auto& info) { return info.param.name; });

TEST(WavInfo, MissingFileCannotBeOpened) {
    const auto info = ReadWavInfo("/nonexistent/sound.wav");
    ASSERT_FALSE(info.Ok());
    EXPECT_NE(info.ErrorMessage().find("cannot be opened"), std::string::npos);
}

}  // namespace
}  // namespace platform::audio
