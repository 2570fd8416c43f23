#include "av/sound/SoundClips.h"

#include <gtest/gtest.h>

#include "av/LogCapture.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "support/audio/TestWav.h"
#include "support/platform/TempFolder.h"

namespace av {
namespace {

class SoundClipsTest : public ::testing::Test {
protected:
    SoundClipsTest() {
        std::filesystem::create_directories(folder_.Path() / "UI");
        test_support::WriteTestWav(folder_.Path() / "UI" / "click.wav", 0.1f);
    }

    test_support::TempFolder folder_;
    av_test::LogCapture log_;
    platform::audio::RecordingAudioDevice device_;
    SoundClips clips_{device_, folder_.Path()};
};

TEST_F(SoundClipsTest, LoadsTheWaveFileOfASoundPathOnce) {
    const AudioClip* clip = clips_.Get("Sound/UI/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "click");
    EXPECT_EQ(clip->path, "Sound/UI/click");
    EXPECT_EQ(clips_.Get("Sound/UI/click"), clip);
    EXPECT_EQ(clips_.Get(""), nullptr);
    EXPECT_TRUE(log_.Problems().empty());
}

TEST_F(SoundClipsTest, MissingFileIsLoggedOnceAndGivesNoClip) {
    EXPECT_EQ(clips_.Get("Sound/UI/missing"), nullptr);
    EXPECT_EQ(clips_.Get("Sound/UI/missing"), nullptr);
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_TRUE(log_.HasError("missing.wav"));
}

class SoundClipsRejectedPath : public SoundClipsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SoundClipsRejectedPath, IsLoggedAndLoadsNothing) {
    EXPECT_EQ(clips_.Get(GetParam()), nullptr);
    EXPECT_TRUE(log_.HasError(std::string("Rejected sound path '") + GetParam() + "'"));
}

INSTANTIATE_TEST_SUITE_P(Paths, SoundClipsRejectedPath,
                         ::testing::Values("UI/click", "/Sound/UI/click", "Sound/", "Sound//etc/passwd", "Sound/../secret",
                                           "Sound/UI/../../secret", "Sound/UI/./click", "Sound/UI\\click", "Sound/UI/"));

}  // namespace
}  // namespace av
