#include "av/sound/SoundClips.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/core/LogCapture.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "support/audio/TestSound.h"
#include "support/platform/TempFolder.h"

namespace av {
namespace GAME_FILE_LOCAL {

// An audio folder holding UI/click.wav.
struct AudioFolder {
    AudioFolder() {
        std::filesystem::create_directories(folder.Path() / "UI");
        test_support::WriteTestSound(folder.Path() / "UI" / "click.tone.json", 0.1f);
    }
    const std::filesystem::path& Path() const { return folder.Path(); }

    test_support::TempFolder folder;
};

class SoundClipsTest : public ::testing::Test {
protected:
    AudioFolder folder_;
    test_support::LogCapture log_;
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

TEST_F(SoundClipsTest, PathsMatchFilesWithoutRegardToCase) {
    const AudioClip* clip = clips_.Get("sound/ui/CLICK");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "click");
}

TEST_F(SoundClipsTest, MissingFileIsLoggedOnceAndGivesNoClip) {
    EXPECT_EQ(clips_.Get("Sound/UI/missing"), nullptr);
    EXPECT_EQ(clips_.Get("Sound/UI/missing"), nullptr);
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_TRUE(log_.HasError("Sound 'Sound/UI/missing' has no file"));
}

TEST_F(SoundClipsTest, FileThatIsNoSoundIsLoggedOnceAndGivesNoClip) {
    std::ofstream(folder_.Path() / "UI" / "broken.tone.json") << "not a sound";
    SoundClips clips(device_, folder_.Path());
    EXPECT_EQ(clips.Get("Sound/UI/broken"), nullptr);
    EXPECT_EQ(clips.Get("Sound/UI/broken"), nullptr);
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_TRUE(log_.HasError("broken.tone.json"));
}

class SoundClipsRejectedPath : public SoundClipsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SoundClipsRejectedPath, IsLoggedAndLoadsNothing) {
    EXPECT_EQ(clips_.Get(GetParam()), nullptr);
    EXPECT_TRUE(log_.HasError(std::string("path '") + GetParam() + "'")) << ::testing::PrintToString(log_.Errors());
}

INSTANTIATE_TEST_SUITE_P(Paths, SoundClipsRejectedPath,
                         ::testing::Values("UI/click", "/Sound/UI/click", "Sound/", "Sound//etc/passwd", "Sound/../secret",
                                           "Sound/UI/../../secret", "Sound/UI/./click", "Sound/UI\\click", "Sound/UI/"));

}  // namespace
}  // namespace av
