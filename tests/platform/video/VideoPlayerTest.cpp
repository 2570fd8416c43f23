/*
 * Drives a video player with a hand-fed clock: a clip is opened from JSON text, played and moved
 * on by fixed ticks, so no test waits on real time. Each test gets a new fixture with its own
 * player and its own count of end reports. The parameterized part gives Open faulty texts and
 * checks the message and that Play then has no effect.
 */
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <string>


namespace platform::video {
namespace GAME_FILE_LOCAL {

// Seconds per update, so 50 ticks make one second of clip time.
constexpr float kTick = 0.02f;

class VideoPlayerTest : public ::testing::Test {
protected:
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) player_.Update(kTick);
    }

    VideoPlayer player_;
    // A count and not a flag, so that a second report of the same end would show.
    int ends_ = 0;
};

TEST_F(VideoPlayerTest, PlaysForItsDurationThenReportsTheEndOnce) {
    ASSERT_TRUE(player_.Open("Story1", R"({"duration": 1, "label": "STORY"})").Ok());
    player_.SetOnEnd([&] { ++ends_; });
    EXPECT_EQ(player_.Label(), "STORY");
    EXPECT_FLOAT_EQ(player_.Duration(), 1.0f);
    player_.Play();
    // 49 ticks are 0.98 s, just short of the 1 s clip; the one tick after them reaches the end.
    Ticks(49);
    EXPECT_TRUE(player_.IsPlaying());
    EXPECT_EQ(ends_, 0);
    Ticks(1);
    EXPECT_FALSE(player_.IsPlaying());
    EXPECT_EQ(ends_, 1);
    Ticks(100);
    EXPECT_EQ(ends_, 1);
}

TEST_F(VideoPlayerTest, LoopingClipStartsOverInsteadOfEnding) {
    ASSERT_TRUE(player_.Open("Loop", R"({"duration": 0.5})").Ok());
    player_.SetOnEnd([&] { ++ends_; });
    player_.SetLooping(true);
    player_.Play();
    // 60 ticks are 1.2 s, so the 0.5 s clip wraps twice and stands near 0.2 s.
    Ticks(60);
    EXPECT_TRUE(player_.IsPlaying());
    EXPECT_LT(player_.Time(), 0.5f);
    EXPECT_EQ(ends_, 0);
}

TEST_F(VideoPlayerTest, StopRewindsWithoutReportingTheEnd) {
    // An empty object is valid: the duration falls back to the default and the label to the name
    // given to Open.
    ASSERT_TRUE(player_.Open("Story1", "{}").Ok());
    player_.SetOnEnd([&] { ++ends_; });
    EXPECT_FLOAT_EQ(player_.Duration(), VideoPlayer::kDefaultDuration);
    EXPECT_EQ(player_.Label(), "Story1");
    player_.Play();
    Ticks(10);
    player_.Stop();
    EXPECT_FALSE(player_.IsPlaying());
    EXPECT_FLOAT_EQ(player_.Time(), 0.0f);
    Ticks(500);
    EXPECT_EQ(ends_, 0);
}

struct BadClip {
    const char* name;
    const char* text;
    const char* reason;
};

class VideoPlayerBadClip : public VideoPlayerTest, public ::testing::WithParamInterface<BadClip> {};

TEST_P(VideoPlayerBadClip, FailsNamingTheFileAndPlaysNothing) {
    const auto opened = player_.Open("video/bad", GetParam().text);
    ASSERT_FALSE(opened.Ok());
    EXPECT_NE(opened.ErrorMessage().find("Video 'video/bad'"), std::string::npos) << opened.ErrorMessage();
    EXPECT_NE(opened.ErrorMessage().find(GetParam().reason), std::string::npos) << opened.ErrorMessage();
    player_.Play();
    EXPECT_FALSE(player_.IsPlaying());
}

// The name becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Faults, VideoPlayerBadClip,
                         ::testing::Values(BadClip{"BrokenJson", R"({"duration": )", "is not valid JSON"},
                                           BadClip{"NotAnObject", "[3]", "is not a JSON object"},
                                           BadClip{"ZeroDuration", R"({"duration": 0})", "not a positive number"},
                                           BadClip{"TextDuration", R"({"duration": "3"})", "not a positive number"},
                                           BadClip{"LabelNotText", R"({"label": 7})", "label that is not a text"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace platform::video
