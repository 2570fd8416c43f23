/*
 * Checks three things around real sound output: the SDL mixer opened in its silent mode, the
 * picture drawn from a row of samples, and the choice of device for a headless start. The mixer
 * tests share a fixture that opens the device and captures the log, so both wrong results and
 * unexpected messages show up. The picture test reads the saved file's first bytes back instead of
 * decoding it.
 */
#include "platform/audio/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/OpenAudioDevice.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/audio/sdl/SoundPicture.h"
#include "support/audio/TestSound.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace platform::audio {
namespace GAME_FILE_LOCAL {

// The mixer through SDL's dummy driver, which mixes in real time and plays
// nothing, as headless runs do.
class SdlAudioDeviceSilent : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use device_
    // without checking it for null.
    void SetUp() override {
        auto opened = SdlAudioDevice::Open(SdlAudioDevice::Output::Silent);
        ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
        device_ = std::move(opened).Value();
    }

    test_support::TempFolder folder_;
    test_support::LogCapture log_;
    std::unique_ptr<SdlAudioDevice> device_;
};

TEST_F(SdlAudioDeviceSilent, PlaysAtEverySpeedAndStops) {
    const auto file = folder_.Path() / "tone.tone.json";
    // Two seconds keep the voice alive while it is queried: mixing runs in real time, and even at
    // speed 2 the clip lasts 1 s.
    test_support::WriteTestSound(file, 2.0f);
    const ClipHandle clip = device_->Load(file);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(device_->ClipLength(clip), 2.0f, 0.01f);
    for (const float speed : {1.0f, 0.5f, 1.37f, 2.0f}) {
        const VoiceId voice = device_->Play(clip, 0.5f, speed, false);
        EXPECT_TRUE(device_->IsPlaying(voice)) << speed;
        device_->Stop(voice);
        EXPECT_FALSE(device_->IsPlaying(voice)) << speed;
    }
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SdlAudioDeviceSilent, FileThatIsNoSoundIsLoggedAndPlaysNothing) {
    const auto file = folder_.Path() / "notes.tone.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it.
    std::ofstream(file) << "not a sound";
    const ClipHandle clip = device_->Load(file);
    EXPECT_FALSE(clip);
    EXPECT_FALSE(device_->Play(clip, 1.0f, 1.0f, false));
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_NE(log_.Lines()[0].second.find("notes.tone.json"), std::string::npos);
}

TEST(SoundPicture, ShowsTheWaveAboveItsSpectrogram) {
    test_support::TempFolder folder;
    std::vector<std::int16_t> samples(11025);
    // Steps of 0.25 radians make about 25 samples per wave, and a height of 8000 stays well inside
    // 16 bits.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.25));
    const auto file = folder.Path() / "tone.png";
    const auto saved = SaveSoundPicture(samples, file);
    ASSERT_TRUE(saved.Ok()) << saved.ErrorMessage();
    // A PNG's header: its signature, then the width and height, big-endian.
    std::ifstream in(file, std::ios::binary);
    // The 8-byte signature, the first chunk's 4-byte length and 4-byte type come before the width
    // at 16 and the height at 20, which ends at byte 24.
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    ASSERT_TRUE(in);
    EXPECT_EQ(std::string(head.begin() + 1, head.begin() + 4), "PNG");
    const auto bigEndian = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    EXPECT_EQ(bigEndian(16), 800);
    EXPECT_EQ(bigEndian(20), 160 + 256);
    // The "missing" folder was not created, so saving must report an error.
    EXPECT_FALSE(SaveSoundPicture(samples, folder.Path() / "missing" / "tone.png").Ok());
}

// A headless start opens no sound device, not even SDL's silent one, and
// pays nothing for closing it.
TEST(OpenAudioDevice, HeadlessOpensNoDeviceAndRecords) {
    test_support::LogCapture log;
    const auto device = OpenAudioDevice(true);
    ASSERT_NE(device, nullptr);
    // The factory returns a general device, so only the cast tells which kind was made.
    EXPECT_NE(dynamic_cast<RecordingAudioDevice*>(device.get()), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace platform::audio
