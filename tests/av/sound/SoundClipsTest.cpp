/*
 * Checks how a sound path such as "Sound/UI/click" is turned into a loaded clip, and how failures
 * are logged. Each test asks SoundClips for paths over a small temporary audio folder, with a
 * recording device in place of real output. Get returns the same clip for a repeated path and a
 * null pointer on failure, and it remembers both. Prepare does the loading ahead of time and
 * leaves the reporting of failures to Get.
 */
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
    // The UI folder must exist before the sound is written into it. "Sound/" in a sound path
    // stands for the root of this folder, so the file answers to "Sound/UI/click".
    AudioFolder() {
        std::filesystem::create_directories(folder.Path() / "UI");
        test_support::WriteTestSound(folder.Path() / "UI" / "click.tone.json", 0.1f);
    }
    const std::filesystem::path& Path() const { return folder.Path(); }

    test_support::TempFolder folder;
};

// Members are built in the order they are declared: the folder is filled and the device exists
// before clips_ is given both. They are destroyed in reverse, so clips_ goes before the device it
// refers to.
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
    // The same address shows that the second Get hands out the clip already loaded and does not
    // make another.
    EXPECT_EQ(clips_.Get("Sound/UI/click"), clip);
    // An empty path means no sound: a null pointer and no error.
    EXPECT_EQ(clips_.Get(""), nullptr);
    EXPECT_TRUE(log_.Problems().empty());
}

TEST_F(SoundClipsTest, PathsMatchFilesWithoutRegardToCase) {
    const AudioClip* clip = clips_.Get("sound/ui/CLICK");
    ASSERT_NE(clip, nullptr);
    // The clip's name comes from the file, not from the spelling that was asked for, so "CLICK"
    // still gives "click".
    EXPECT_EQ(clip->name, "click");
}

TEST_F(SoundClipsTest, MissingFileIsLoggedOnceAndGivesNoClip) {
    EXPECT_EQ(clips_.Get("Sound/UI/missing"), nullptr);
    // The second call fails as well but adds no error, because the failure is remembered. A sound
    // that is asked for often would otherwise fill the log.
    EXPECT_EQ(clips_.Get("Sound/UI/missing"), nullptr);
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_TRUE(log_.HasError("Sound 'Sound/UI/missing' has no file"));
}

TEST_F(SoundClipsTest, FileThatIsNoSoundIsLoggedOnceAndGivesNoClip) {
    std::ofstream(folder_.Path() / "UI" / "broken.tone.json") << "not a sound";
    // The fixture's clips_ was built before broken.tone.json existed, so this test uses a second
    // SoundClips that finds the file in place from the start.
    SoundClips clips(device_, folder_.Path());
    EXPECT_EQ(clips.Get("Sound/UI/broken"), nullptr);
    EXPECT_EQ(clips.Get("Sound/UI/broken"), nullptr);
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_TRUE(log_.HasError("broken.tone.json"));
}

class SoundClipsRejectedPath : public SoundClipsTest, public ::testing::WithParamInterface<const char*> {};

// The message must quote the path as it was given, so that the faulty setting can be found from
// the log.
TEST_P(SoundClipsRejectedPath, IsLoggedAndLoadsNothing) {
    EXPECT_EQ(clips_.Get(GetParam()), nullptr);
    EXPECT_TRUE(log_.HasError(std::string("path '") + GetParam() + "'")) << ::testing::PrintToString(log_.Errors());
}

// The cases cover a missing or misplaced "Sound/" start, nothing after it, an empty, "." or ".."
// step, a backslash and a slash at the end. No name generator is given, so the tests are numbered;
// these strings hold characters that a test name may not contain.
INSTANTIATE_TEST_SUITE_P(Paths, SoundClipsRejectedPath,
                         ::testing::Values("UI/click", "/Sound/UI/click", "Sound/", "Sound//etc/passwd", "Sound/../secret",
                                           "Sound/UI/../../secret", "Sound/UI/./click", "Sound/UI\\click", "Sound/UI/"));

TEST_F(SoundClipsTest, APreparedSoundIsReadOnceAndItsFirstGetReadsNothing) {
    clips_.Prepare("Sound/UI/click");
    // The device hands out handles from 1 in the order clips are loaded, so handle 1 is the first
    // clip and a name under handle 2 would betray a second load.
    const std::string name(device_.ClipName(platform::audio::ClipHandle{1}));
    EXPECT_EQ(name, "click") << "loaded when prepared";
    // With the file gone, a Get that went back to the disk would fail, so a clip returned now must
    // come from Prepare.
    std::filesystem::remove(folder_.Path() / "UI" / "click.tone.json");
    const AudioClip* clip = clips_.Get("Sound/UI/click");
    ASSERT_NE(clip, nullptr) << "the first Get finds what was prepared, with its file gone";
    EXPECT_EQ(clip->handle, platform::audio::ClipHandle{1});
    clips_.Prepare("Sound/UI/click");
    EXPECT_EQ(clips_.Get("Sound/UI/click"), clip);
    EXPECT_TRUE(device_.ClipName(platform::audio::ClipHandle{2}).empty()) << "nothing is loaded twice";
    EXPECT_TRUE(log_.Problems().empty());
}

// A path that Get logs is left to Get: preparing it logs and remembers
// nothing, so its first Get logs it as before, once.
class SoundClipsPreparedFailure : public SoundClipsTest,
                                  public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(SoundClipsPreparedFailure, IsLoggedByTheFirstGetOnly) {
    const auto& [path, logged] = GetParam();
    clips_.Prepare(path);
    EXPECT_TRUE(log_.Problems().empty()) << ::testing::PrintToString(log_.Problems());
    EXPECT_EQ(clips_.Get(path), nullptr);
    EXPECT_EQ(clips_.Get(path), nullptr);
    ASSERT_EQ(log_.Errors().size(), 1u) << ::testing::PrintToString(log_.Errors());
    EXPECT_TRUE(log_.HasError(logged)) << ::testing::PrintToString(log_.Errors());
}

// Three kinds of failure: a well-formed path without a file, a path outside "Sound/", and a path
// with a ".." step. The text beside each is the part of the error that the first Get must log.
INSTANTIATE_TEST_SUITE_P(Paths, SoundClipsPreparedFailure,
                         ::testing::Values(std::pair{"Sound/UI/missing", "Sound 'Sound/UI/missing' has no file"},
                                           std::pair{"Music/UI/click", "Sound path 'Music/UI/click' is not under Sound/"},
                                           std::pair{"Sound/../secret", "path 'Sound/../secret'"}));

}  // namespace
}  // namespace av
