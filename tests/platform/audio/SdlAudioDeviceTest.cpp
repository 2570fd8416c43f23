#include "platform/audio/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/OpenAudioDevice.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "support/audio/TestWav.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace platform::audio {
namespace GAME_FILE_LOCAL {

// The mixer through SDL's dummy driver, which mixes in real time and plays
// nothing, as headless runs do.
class SdlAudioDeviceSilent : public ::testing::Test {
protected:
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
    const auto file = folder_.Path() / "tone.wav";
    test_support::WriteTestWav(file, 2.0f, 22050, 16, 2);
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
    const auto file = folder_.Path() / "notes.wav";
    std::ofstream(file) << "not a sound";
    const ClipHandle clip = device_->Load(file);
    EXPECT_FALSE(clip);
    EXPECT_FALSE(device_->Play(clip, 1.0f, 1.0f, false));
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_NE(log_.Lines()[0].second.find("notes.wav"), std::string::npos);
}

// A headless start opens no sound device, not even SDL's silent one, and
// pays nothing for closing it.
TEST(OpenAudioDevice, HeadlessOpensNoDeviceAndRecords) {
    test_support::LogCapture log;
    const auto device = OpenAudioDevice(true);
    ASSERT_NE(device, nullptr);
    EXPECT_NE(dynamic_cast<RecordingAudioDevice*>(device.get()), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace platform::audio
