/*
 * Plays short generated sounds on a RecordingAudioDevice and checks the clip cache, the life of a
 * voice and the sharing out of channels. Files go into a temporary folder, Load turns them into
 * clip handles, and Play turns those into voice ids that the tests query. Time moves only when a
 * test calls Update, so the ends of voices are exact and need no waiting. The captured log shows
 * whether a failure was reported.
 */
#include "platform/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "platform/audio/headless/RecordingAudioDevice.h"
#include "support/audio/TestSound.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace platform::audio {
namespace GAME_FILE_LOCAL {

// The channel pool and clip cache shared by every device, seen through the
// recording one.
class AudioDevicePool : public ::testing::Test {
protected:
    // Writes the sound before loading it, so the handle stands for a real file unless Load fails.
    // The file keeps the given name in front of ".tone.json", which is what ClipName is later
    // compared with.
    ClipHandle Clip(const std::string& name, float seconds = 1.0f) {
        const auto file = folder_.Path() / (name + ".tone.json");
        test_support::WriteTestSound(file, seconds);
        return device_.Load(file);
    }

    // Members are destroyed in reverse order, so the device goes first, while the log capture and
    // the folder with its files still exist.
    test_support::TempFolder folder_;
    test_support::LogCapture log_;
    RecordingAudioDevice device_;
};

TEST_F(AudioDevicePool, LoadsEachFileOnceAndNamesClipsByFile) {
    const ClipHandle first = Clip("hit_01", 0.25f);
    EXPECT_TRUE(first);
    EXPECT_EQ(device_.Load(folder_.Path() / "hit_01.tone.json"), first);
    EXPECT_EQ(device_.ClipName(first), "hit_01");
    EXPECT_FLOAT_EQ(device_.ClipLength(first), 0.25f);
}

TEST_F(AudioDevicePool, MissingFileGivesNoClipAndIsLoggedOnce) {
    const auto missing = folder_.Path() / "missing.tone.json";
    EXPECT_FALSE(device_.Load(missing));
    EXPECT_FALSE(device_.Load(missing));
    // The second Load fails as quietly as it can: still no clip, but no second line in the log.
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0].first, LogSink::Level::Error);
    EXPECT_NE(log_.Lines()[0].second.find("missing.tone.json"), std::string::npos);
    EXPECT_FALSE(device_.Play({}, 1.0f, 1.0f, false));
}

TEST_F(AudioDevicePool, VoiceThatDoesNotLoopEndsAfterItsLengthOverItsSpeed) {
    const ClipHandle clip = Clip("tone", 1.0f);
    const VoiceId normal = device_.Play(clip, 1.0f, 1.0f, false);
    const VoiceId fast = device_.Play(clip, 1.0f, 2.0f, false);
    const VoiceId looping = device_.Play(clip, 1.0f, 1.0f, true);
    // At double speed the 1 s clip lasts 0.5 s, so 0.6 s ends it but not the normal one. The next
    // update brings the total to 1.2 s, past the normal voice's end too.
    device_.Update(0.6f);
    EXPECT_TRUE(device_.IsPlaying(normal));
    EXPECT_FALSE(device_.IsPlaying(fast));
    device_.Update(0.6f);
    EXPECT_FALSE(device_.IsPlaying(normal));
    EXPECT_TRUE(device_.IsPlaying(looping));
}

TEST_F(AudioDevicePool, FullPoolGivesTheOldestNonLoopingChannelAway) {
    const ClipHandle clip = Clip("tone");
    const VoiceId music = device_.Play(clip, 1.0f, 1.0f, true);
    std::vector<VoiceId> effects;
    // Counting from 1 leaves room for the music, so the pool is exactly full when the extra voice
    // asks for a channel.
    for (int i = 1; i < AudioDevice::kChannels; ++i) effects.push_back(device_.Play(clip, 1.0f, 1.0f, false));
    const VoiceId extra = device_.Play(clip, 1.0f, 1.0f, false);
    EXPECT_TRUE(extra);
    EXPECT_TRUE(device_.IsPlaying(music));
    // The music is older than this effect but loops, so it is passed over and the first effect has
    // to go.
    EXPECT_FALSE(device_.IsPlaying(effects.front()));
    EXPECT_TRUE(device_.IsPlaying(effects[1]));
    EXPECT_EQ(device_.PlayingVoices().size(), static_cast<std::size_t>(AudioDevice::kChannels));
}

TEST_F(AudioDevicePool, PoolOfLoopsRefusesANewVoiceAndSaysSo) {
    const ClipHandle clip = Clip("ambience");
    for (int i = 0; i < AudioDevice::kChannels; ++i) device_.Play(clip, 1.0f, 1.0f, true);
    EXPECT_FALSE(device_.Play(clip, 1.0f, 1.0f, false));
    ASSERT_FALSE(log_.Lines().empty());
    EXPECT_NE(log_.Lines().back().second.find("'ambience' is not played"), std::string::npos);
}

TEST_F(AudioDevicePool, StoppedVoiceStaysStoppedWhenItsChannelIsReused) {
    const ClipHandle clip = Clip("tone");
    const VoiceId first = device_.Play(clip, 1.0f, 1.0f, false);
    device_.Stop(first);
    const VoiceId second = device_.Play(clip, 1.0f, 1.0f, false);
    // An id belongs to one playing, not to a channel. If ids were reused, the holder of the first
    // could stop or query the second voice by mistake.
    EXPECT_NE(first, second);
    EXPECT_FALSE(device_.IsPlaying(first));
    EXPECT_FALSE(device_.ClipOf(first));
    EXPECT_EQ(device_.ClipOf(second), clip);
}

// The volume and speed handed to Play, and the values the device should then report for the voice.
struct Clamp {
    const char* name;
    float volume;
    float speed;
    float playedVolume;
    float playedSpeed;
};

// Adds the parameter through WithParamInterface because the pool fixture already derives from
// Test; TestWithParam would bring in a second Test base.
class AudioDeviceClamp : public AudioDevicePool, public ::testing::WithParamInterface<Clamp> {};

TEST_P(AudioDeviceClamp, KeepsVolumeAndSpeedInRange) {
    const VoiceId voice = device_.Play(Clip("tone"), GetParam().volume, GetParam().speed, false);
    const auto played = device_.Describe(voice);
    EXPECT_FLOAT_EQ(played.volume, GetParam().playedVolume);
    EXPECT_FLOAT_EQ(played.speed, GetParam().playedSpeed);
}

// Values that are not finite do not follow the nearest limit: a NaN volume becomes silence and an
// infinite speed becomes 1, whereas a finite speed of 100 is cut to kMaxSpeed. Speed 0 is raised
// to kMinSpeed, so a voice still moves forward.
INSTANTIATE_TEST_SUITE_P(Values, AudioDeviceClamp,
                         ::testing::Values(Clamp{"InRange", 0.5f, 1.5f, 0.5f, 1.5f}, Clamp{"Loud", 3.0f, 1.0f, 1.0f, 1.0f},
                                           Clamp{"Negative", -1.0f, -2.0f, 0.0f, AudioDevice::kMinSpeed},
                                           Clamp{"Zero", 0.0f, 0.0f, 0.0f, AudioDevice::kMinSpeed},
                                           Clamp{"Huge", 1.0f, 100.0f, 1.0f, AudioDevice::kMaxSpeed},
                                           Clamp{"NotANumber", std::numeric_limits<float>::quiet_NaN(),
                                                 std::numeric_limits<float>::infinity(), 0.0f, 1.0f}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace platform::audio
