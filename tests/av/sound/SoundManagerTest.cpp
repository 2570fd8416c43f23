/*
 * Checks what is heard when the game asks for effects, interface sounds, music and ambience. Calls
 * go from SoundManager through SoundClips to a recording device, which keeps both the history of
 * started voices and the voices playing now. Tests use the history to show that something did or
 * did not start, and the playing voices for volumes and stops. Time passes only through Ticks, so
 * fades advance in fixed steps and can be checked to the tick. HeldLoops is tested on top of the
 * same manager.
 */
#include "av/sound/SoundManager.h"

#include "av/sound/HeldLoops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core/AllocationCounter.h"
#include "support/core/LogCapture.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "support/audio/TestSound.h"
#include "support/platform/TempFolder.h"

namespace av {
namespace GAME_FILE_LOCAL {

using platform::audio::RecordingAudioDevice;

// Seconds per update: 25 ticks are half a second and 50 are one second, which is where the tick
// counts in the fade tests come from.
constexpr float kTick = 0.02f;

// Distinct volumes per group, so a sound played in the wrong group shows.
constexpr const char* kSettings = R"({
    "volumes": {"NORMAL_ATTACK": 0.1, "SKILL": 0.2, "IMPACT": 0.3, "BGM": 0.6, "BUTTON": 0.5, "FX": 0.8, "AMBIENCE": 0.4},
    "uiSfx": {"SHOW_POPUP": "Sound/UI/show_popup", "DODGE": "Sound/UI/dodge", "ARENA_WIN_LOOP": "Sound/UI/win_loop",
              "DUNGEON_WIN": "Sound/UI/missing"},
    "music": {"MAP_1": "Sound/Music/map_1", "MENU_MEMORYSHARD": "Sound/Music/menu", "ARENA": "Sound/Music/arena"},
    "ambience": {"MAP_1": "Sound/Ambience/wind_1", "MAP_2": "Sound/Ambience/wind_2"}})";

// An audio folder with the clips the settings name (the effects 0.3 s, the
// others 5 s), and more.
struct AudioFolder {
    // The length goes by the whole relative path, so only Fx/hit lasts 0.3 s. Other/hit has the
    // same clip name but lasts 5 s, which the test of stopping by clip relies on. No file is
    // written for UI/missing, although the settings name it, so that a missing sound can be
    // tested.
    AudioFolder() {
        for (const char* file : {"UI/show_popup", "UI/dodge", "UI/win_loop", "Fx/hit", "Fx/long", "Other/hit", "Music/map_1",
                                 "Music/menu", "Music/arena", "Ambience/wind_1", "Ambience/wind_2"}) {
            const auto path = folder.Path() / (std::string(file) + ".tone.json");
            std::filesystem::create_directories(path.parent_path());
            // Five seconds outlast every fade in these tests, so a voice that is gone was stopped
            // and did not simply run out.
            test_support::WriteTestSound(path, std::string(file) == "Fx/hit" ? 0.3f : 5.0f);
        }
    }
    const std::filesystem::path& Path() const { return folder.Path(); }

    test_support::TempFolder folder;
};

// The order of the members matters: the files exist before clips_ is built, clips_ and the device
// before sound_, and the log is captured before the settings are parsed. Destruction runs the
// other way, so nothing outlives what it refers to.
class SoundManagerTest : public ::testing::Test {
protected:
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) sound_.Update(kTick);
    }
    // Returns a copy of the state at the time of the call. Tests have to call it again after each
    // change.
    std::vector<RecordingAudioDevice::Voice> Playing() const { return device_.Playing(); }
    // The one voice playing that clip; fails the test when there is not one.
    RecordingAudioDevice::Voice PlayingClip(const std::string& name) const {
        std::vector<RecordingAudioDevice::Voice> found;
        for (const auto& voice : device_.Playing()) {
            if (voice.clip == name) found.push_back(voice);
        }
        // An ASSERT cannot be used here because the function returns a value. The failure is
        // recorded, and a blank voice goes back so that the caller does not read from an empty
        // list.
        EXPECT_EQ(found.size(), 1u) << name;
        return found.empty() ? RecordingAudioDevice::Voice{} : found.front();
    }
    // Unlike PlayingClip, this accepts several voices of one clip and does not fail the test by
    // itself.
    bool IsPlaying(const std::string& name) const {
        for (const auto& voice : device_.Playing()) {
            if (voice.clip == name) return true;
        }
        return false;
    }

    AudioFolder folder_;
    test_support::LogCapture log_;
    RecordingAudioDevice device_;
    SoundClips clips_{device_, folder_.Path()};
    SoundManager sound_{clips_, SoundConfig::Parse(kSettings, "settings.json")};
};

TEST_F(SoundManagerTest, EmptyPathAndNoInterfaceSoundPlayNothing) {
    bool called = false;
    // The callback hands out the clip that was started. With nothing to start it must not run at
    // all, not even with a null clip.
    sound_.PlayGamSfx(SoundGroup::FX, "", 1.0f, false, [&](const std::string&, const AudioClip*) { called = true; });
    sound_.PlaySfx(UISfx::NONE);
    sound_.PlaySfx(UISfx::NONE, true, false);
    EXPECT_TRUE(device_.Started().empty());
    EXPECT_FALSE(called);
    EXPECT_TRUE(log_.Problems().empty());
}

struct GroupVolume {
    const char* name;
    SoundGroup group;
    float volume;
};

class SoundManagerGroupVolume : public SoundManagerTest, public ::testing::WithParamInterface<GroupVolume> {};

TEST_P(SoundManagerGroupVolume, EffectPlaysOnceAtItsGroupVolumeAndSpeed) {
    std::string handedPath;
    const AudioClip* handedClip = nullptr;
    // The callback has run by the time the call returns, so the two locals it fills can be checked
    // straight away.
    sound_.PlayGamSfx(GetParam().group, "Sound/Fx/hit", 1.5f, false, [&](const std::string& path, const AudioClip* clip) {
        handedPath = path;
        handedClip = clip;
    });
    ASSERT_EQ(device_.Started().size(), 1u);
    EXPECT_EQ(device_.Started()[0].clip, "hit");
    EXPECT_FLOAT_EQ(device_.Started()[0].volume, GetParam().volume);
    EXPECT_FLOAT_EQ(device_.Started()[0].speed, 1.5f);
    EXPECT_FALSE(device_.Started()[0].loop);
    EXPECT_EQ(handedPath, "Sound/Fx/hit");
    ASSERT_NE(handedClip, nullptr);
    EXPECT_EQ(handedClip->name, "hit");
}

// The volumes repeat those in kSettings and have to be changed together with them. Music, ambience
// and interface sounds have other entry points and are covered by their own tests.
INSTANTIATE_TEST_SUITE_P(Groups, SoundManagerGroupVolume,
                         ::testing::Values(GroupVolume{"NormalAttack", SoundGroup::NORMAL_ATTACK, 0.1f},
                                           GroupVolume{"Skill", SoundGroup::SKILL, 0.2f},
                                           GroupVolume{"Impact", SoundGroup::IMPACT, 0.3f},
                                           GroupVolume{"Fx", SoundGroup::FX, 0.8f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SoundManagerTest, InterfaceSoundPlaysAtTheButtonVolumeAndLoopsWhenAsked) {
    sound_.PlaySfx(UISfx::SHOW_POPUP);
    // The second argument asks for a loop. Interface sounds take the volume of the BUTTON group,
    // 0.5 here, whether they loop or not.
    sound_.PlaySfx(UISfx::ARENA_WIN_LOOP, true, false);
    ASSERT_EQ(device_.Started().size(), 2u);
    EXPECT_FLOAT_EQ(device_.Started()[0].volume, 0.5f);
    EXPECT_FALSE(device_.Started()[0].loop);
    EXPECT_TRUE(device_.Started()[1].loop);
    // Stopping one interface sound leaves the others alone, although they share a volume group.
    sound_.StopSfx(UISfx::ARENA_WIN_LOOP);
    EXPECT_FALSE(IsPlaying("win_loop"));
    EXPECT_TRUE(IsPlaying("show_popup"));
}

TEST_F(SoundManagerTest, InterruptCheckSkipsASoundAlreadyPlayingUntilItEnds) {
    // The last argument turns the check on. The second call finds the clip playing and starts
    // nothing; the third has the check off and starts a second voice over the first.
    sound_.PlayGamSfx(SoundGroup::FX, "Sound/Fx/hit", 1.0f, true);
    sound_.PlayGamSfx(SoundGroup::FX, "Sound/Fx/hit", 1.0f, true);
    EXPECT_EQ(device_.Started().size(), 1u);
    sound_.PlayGamSfx(SoundGroup::FX, "Sound/Fx/hit", 1.0f, false);
    EXPECT_EQ(device_.Started().size(), 2u);
    // 16 ticks are 0.32 s. 15 would be exactly 0.3 s, where rounding could decide whether the clip
    // still plays.
    Ticks(16);  // the 0.3 s clip has ended
    sound_.PlayGamSfx(SoundGroup::FX, "Sound/Fx/hit", 1.0f, true);
    EXPECT_EQ(device_.Started().size(), 3u);
}

// Sounds may start for a long time without an Update (a battle stepped
// without the sound clock): the voices that gave up their channels are
// dropped as sounds start, so the checks see the voices that play and
// starting takes no memory.
TEST_F(SoundManagerTest, SoundsStartedWithoutUpdatesCheckThePlayingVoicesAndTakeNoMemory) {
    constexpr int kChannels = platform::audio::AudioDevice::kChannels;
    // Counts all starts of a clip, including voices that have ended since, so a skipped start
    // shows as an unchanged number.
    const auto starts = [&](const std::string& clip) {
        size_t count = 0;
        for (const auto& voice : device_.Started()) count += voice.clip == clip ? 1 : 0;
        return count;
    };
    sound_.PlayGamSfx(SoundGroup::FX, "Sound/Fx/long", 1.0f, false);
    // One long sound and kChannels - 1 hits fill every channel without pushing anything out, so
    // the long one must still be found playing.
    for (int i = 0; i < kChannels - 1; ++i) sound_.PlayGamSfx(SoundGroup::FX, "Sound/Fx/hit", 1.0f, false);
    sound_.PlayGamSfx(SoundGroup::FX, "Sound/Fx/long", 1.0f, true);
    EXPECT_EQ(starts("long"), 1u) << "the first one still plays";

    // Counting begins after all channels have been filled once, so memory taken on first use does
    // not count against the starts that follow.
    const size_t before = testsupport::AllocationCount();
    // Eight rounds of starts over full channels: each has to take over a channel in use, and one
    // of them takes the long sound's.
    for (int i = 0; i < 8 * kChannels; ++i) sound_.PlayGamSfx(SoundGroup::FX, "Sound/Fx/hit", 1.0f, false);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_FALSE(IsPlaying("long")) << "its channel went to a later sound";
    // With the long sound pushed out, the check must let it start again. A stale record of the
    // first voice would block it, and the count would stay at 1.
    sound_.PlayGamSfx(SoundGroup::FX, "Sound/Fx/long", 1.0f, true);
    EXPECT_EQ(starts("long"), 2u);
    sound_.PlayGamSfx(SoundGroup::FX, "Sound/Fx/long", 1.0f, true);
    EXPECT_EQ(starts("long"), 2u) << "the second one plays";
    EXPECT_EQ(Playing().size(), static_cast<size_t>(kChannels));
}

TEST_F(SoundManagerTest, StopByClipStopsEveryEffectOfThatClipName) {
    const AudioClip* hit = nullptr;
    sound_.PlayGamSfx(SoundGroup::FX, "Sound/Fx/hit", 1.0f, false, [&](const std::string&, const AudioClip* clip) { hit = clip; });
    sound_.PlayGamSfx(SoundGroup::IMPACT, "Sound/Fx/hit", 1.0f, false);
    sound_.PlayGamSfx(SoundGroup::FX, "Sound/Other/hit", 1.0f, false);
    sound_.PlayGamSfx(SoundGroup::FX, "Sound/Fx/long", 1.0f, false);
    // The clip came from Sound/Fx/hit, but voices are matched by clip name, so Sound/Other/hit
    // stops too, and so does the voice in the IMPACT group. Of the four voices only "long" is
    // left. The null pointer after it stops nothing.
    sound_.StopSfx(hit);
    sound_.StopSfx(nullptr);
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0].clip, "long");
}

// A loop held by several owners plays once, and fades out only when the last
// lets go or the holder goes.
TEST_F(SoundManagerTest, AHeldLoopPlaysOnceUntilItsLastHolderLetsGo) {
    // Adding 0.5 before the cast rounds to the nearest tick. A float division can come out just
    // under a whole number, and plain truncation would then lose a tick.
    constexpr int kFadeTicks = static_cast<int>(HeldLoops::kFadeOutSeconds / kTick + 0.5f);
    {
        HeldLoops loops(sound_);
        // Two holds make one voice with a count of two. The empty path is ignored, and so is
        // releasing a sound that nobody holds.
        loops.Hold("Sound/Fx/long");
        loops.Hold("Sound/Fx/long");
        loops.Hold("");
        loops.Release("Sound/UI/dodge");
        ASSERT_EQ(Playing().size(), 1u);
        EXPECT_TRUE(Playing()[0].loop);
        // One holder is left, so the loop must still play after the time a fade would have taken.
        loops.Release("Sound/Fx/long");
        Ticks(kFadeTicks);
        EXPECT_TRUE(IsPlaying("long"));
        loops.Release("Sound/Fx/long");
        EXPECT_EQ(loops.Holds("Sound/Fx/long"), 0);
        Ticks(kFadeTicks);
        EXPECT_FALSE(IsPlaying("long"));
        // Both sounds are still held when the block ends, so it is the end of loops itself that
        // lets go of them. sound_ outlives it and carries the fades on in the ticks after the
        // block.
        loops.Hold("Sound/Fx/long");
        loops.Hold("Sound/UI/dodge");
        EXPECT_EQ(Playing().size(), 2u);
    }
    Ticks(kFadeTicks);
    EXPECT_TRUE(Playing().empty());
}

struct FadeOut {
    const char* name;
    float time;
    int ticksToSilence;
};

class SoundManagerFadeOut : public SoundManagerTest, public ::testing::WithParamInterface<FadeOut> {};

// The fade ends, and the sound stops, in the tick its time is reached.
TEST_P(SoundManagerFadeOut, EndsAtTheStatedTime) {
    // Two voices of the same sound must fade together, while the third, a different sound, keeps
    // its full 0.8 to the end.
    sound_.PlayGameSfx(SoundGroup::FX, "Sound/Fx/long", true, 1.0f, false);
    sound_.PlayGameSfx(SoundGroup::FX, "Sound/Fx/long", true, 1.0f, false);
    sound_.PlayGameSfx(SoundGroup::FX, "Sound/UI/dodge", true, 1.0f, false);
    sound_.fadeOutSfx("Sound/Fx/long", GetParam().time);
    // Half of 25 ticks is 12 in whole numbers, which leaves 0.8 * 13 / 25 = 0.416 and not 0.4. The
    // tolerance of 0.02 allows for that.
    Ticks(GetParam().ticksToSilence / 2);
    EXPECT_NEAR(Playing()[0].volume, 0.4f, 0.02f);
    // Brings the total to one tick before the end: for 25 ticks, 12 + 12 = 24. All three voices
    // must still play there, and the single tick after it must end both fading ones.
    Ticks(GetParam().ticksToSilence - GetParam().ticksToSilence / 2 - 1);
    ASSERT_EQ(Playing().size(), 3u);
    EXPECT_GT(Playing()[0].volume, 0.0f);
    Ticks(1);
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0].clip, "dodge");
    EXPECT_FLOAT_EQ(Playing()[0].volume, 0.8f);
}

// The tick count is the time divided by 0.02 s. A time of 0 does not cut the sound off at once but
// takes the default fade of 25 ticks, half a second.
INSTANTIATE_TEST_SUITE_P(Times, SoundManagerFadeOut,
                         ::testing::Values(FadeOut{"HalfSecond", 0.5f, 25}, FadeOut{"ZeroMeansTheDefault", 0.0f, 25},
                                           FadeOut{"OneSecond", 1.0f, 50}, FadeOut{"TwoTenths", 0.2f, 10}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SoundManagerTest, MuteMusicSilencesMusicAndAmbienceAndRestoresTheirVolumes) {
    sound_.playMusic(MusicScene::MAP_1);
    sound_.PlayAmbience(Ambience::MAP_1);
    sound_.PlayGamSfx(SoundGroup::FX, "Sound/Fx/long", 1.0f, false);
    // Muting sets the volume to 0 and leaves the voices running, which is why PlayingClip still
    // finds them. Effects are not touched.
    sound_.MuteMusic(true);
    EXPECT_FLOAT_EQ(PlayingClip("map_1").volume, 0.0f);
    EXPECT_FLOAT_EQ(PlayingClip("long").volume, 0.8f);
    sound_.PlayAmbience(Ambience::MAP_2);  // started while muted: silent too
    EXPECT_FLOAT_EQ(PlayingClip("wind_2").volume, 0.0f);
    // The ambience started during the mute never played at its own volume, yet it comes back at
    // 0.4: the volume it should have is kept apart from the mute.
    sound_.MuteMusic(false);
    EXPECT_FLOAT_EQ(PlayingClip("map_1").volume, 0.6f);
    EXPECT_FLOAT_EQ(PlayingClip("wind_2").volume, 0.4f);
}

TEST_F(SoundManagerTest, MuteSoundSilencesEffectsAndRestoresThem) {
    sound_.playMusic(MusicScene::MAP_1);
    sound_.PlaySfx(UISfx::ARENA_WIN_LOOP, true, false);
    // The counterpart of MuteMusic: interface sounds and effects go silent, and the music stays at
    // 0.6.
    sound_.MuteSound(true);
    EXPECT_TRUE(sound_.IsSoundMuted());
    EXPECT_FLOAT_EQ(PlayingClip("win_loop").volume, 0.0f);
    EXPECT_FLOAT_EQ(PlayingClip("map_1").volume, 0.6f);
    sound_.MuteSound(false);
    EXPECT_FLOAT_EQ(PlayingClip("win_loop").volume, 0.5f);
}

TEST_F(SoundManagerTest, UnmuteDuringAFadeInGivesTheFadedShare) {
    sound_.MuteMusic(true);
    sound_.playMusic(MusicScene::MAP_1, 1.0f);
    // Half of the one-second fade passes while muted. It must go on unheard, so that unmuting
    // gives 0.6 * 0.5 = 0.3, neither the start of the fade nor the full volume.
    Ticks(25);
    EXPECT_FLOAT_EQ(PlayingClip("map_1").volume, 0.0f);
    sound_.MuteMusic(false);
    EXPECT_NEAR(PlayingClip("map_1").volume, 0.3f, 1e-4f);
}

TEST_F(SoundManagerTest, MusicCrossFadesOverTheStatedTime) {
    sound_.playMusic(MusicScene::MAP_1);
    EXPECT_FLOAT_EQ(PlayingClip("map_1").volume, 0.6f);
    sound_.playMusic(MusicScene::ARENA, 1.0f);
    // The new scene counts as current from the start of the fade, while the old track can still be
    // heard.
    EXPECT_EQ(sound_.CurrentMusic(), MusicScene::ARENA);
    EXPECT_FLOAT_EQ(PlayingClip("arena").volume, 0.0f);
    // After 25 of 50 ticks each track is at half of 0.6. The old one must last through tick 49 and
    // stop in tick 50, when the new one reaches full volume.
    Ticks(25);
    EXPECT_NEAR(PlayingClip("map_1").volume, 0.3f, 1e-4f);
    EXPECT_NEAR(PlayingClip("arena").volume, 0.3f, 1e-4f);
    Ticks(24);
    EXPECT_TRUE(IsPlaying("map_1"));
    Ticks(1);
    EXPECT_FALSE(IsPlaying("map_1"));
    EXPECT_FLOAT_EQ(PlayingClip("arena").volume, 0.6f);
}

TEST_F(SoundManagerTest, MusicWithoutFadeSwitchesAtOnceAndTheSameSceneIsNotRestarted) {
    sound_.playMusic(MusicScene::MAP_1);
    // The scene is already playing, so this starts no second voice and the track is not set back
    // to its beginning.
    sound_.playMusic(MusicScene::MAP_1);
    EXPECT_EQ(device_.Started().size(), 1u);
    sound_.playMusic(MusicScene::ARENA, 0.0f);
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0].clip, "arena");
    EXPECT_TRUE(Playing()[0].loop);
    sound_.stopMusic();
    EXPECT_TRUE(Playing().empty());
    // No music is an empty optional, whereas no ambience is the enum member NONE.
    EXPECT_EQ(sound_.CurrentMusic(), std::nullopt);
}

// The memory-shard screens: remember, play their own music, then replay.
TEST_F(SoundManagerTest, ReplayBringsBackTheRememberedMusicAndAmbienceWithAFade) {
    sound_.playMusic(MusicScene::MAP_1);
    sound_.PlayAmbience(Ambience::MAP_2);
    // Remembers the music and the ambience playing at this moment. It has to be called before the
    // screen starts its own music, or that music would be remembered instead.
    sound_.CacheBgmAndAmbience();
    sound_.playMusic(MusicScene::MENU_MEMORYSHARD);
    sound_.ReplayBgmAndAmbience();
    EXPECT_EQ(sound_.CurrentMusic(), MusicScene::MAP_1);
    // The remembered track starts silent and fades in over 25 ticks while the menu track fades
    // out.
    EXPECT_EQ(PlayingClip("map_1").volume, 0.0f);
    Ticks(25);
    EXPECT_FALSE(IsPlaying("menu"));
    EXPECT_FLOAT_EQ(PlayingClip("map_1").volume, 0.6f);
    // The ambience was never stopped. PlayingClip fails on a second voice, so this also shows that
    // the replay did not start it again.
    EXPECT_FLOAT_EQ(PlayingClip("wind_2").volume, 0.4f);
}

// After everything stopped (as a scene change does), replay starts both anew.
TEST_F(SoundManagerTest, ReplayAfterStopsRestartsMusicAndAmbience) {
    sound_.playMusic(MusicScene::MAP_1);
    sound_.PlayAmbience(Ambience::MAP_1);
    sound_.CacheBgmAndAmbience();
    // Stopping does not clear what was remembered, so both can still be brought back from silence.
    sound_.stopMusic();
    sound_.StopAmbience();
    EXPECT_TRUE(Playing().empty());
    sound_.ReplayBgmAndAmbience();
    Ticks(25);
    EXPECT_EQ(sound_.CurrentAmbience(), Ambience::MAP_1);
    EXPECT_FLOAT_EQ(PlayingClip("map_1").volume, 0.6f);
    ASSERT_EQ(Playing().size(), 2u);
}

TEST_F(SoundManagerTest, ReplayOfNothingOrAClearedCacheChangesNothing) {
    // Nothing plays yet, so nothing is remembered. The replay must then leave the arena music
    // running and not stop it.
    sound_.CacheBgmAndAmbience();
    sound_.playMusic(MusicScene::ARENA);
    sound_.ReplayBgmAndAmbience();
    EXPECT_EQ(sound_.CurrentMusic(), MusicScene::ARENA);
    sound_.playMusic(MusicScene::MAP_1);
    sound_.CacheBgmAndAmbience();
    sound_.ClearCacheBgmAndAmbience();
    sound_.playMusic(MusicScene::ARENA);
    sound_.ReplayBgmAndAmbience();
    EXPECT_EQ(sound_.CurrentMusic(), MusicScene::ARENA);
    // The three starts are ARENA, MAP_1 and ARENA again. A fourth would mean that one of the
    // replays had started something.
    EXPECT_EQ(device_.Started().size(), 3u);
}

TEST_F(SoundManagerTest, AmbienceNoneStopsTheAmbience) {
    sound_.PlayAmbience(Ambience::MAP_1);
    // As with music, asking for the ambience that already plays starts nothing. NONE then stops it
    // and is reported as the current value.
    sound_.PlayAmbience(Ambience::MAP_1);
    EXPECT_EQ(device_.Started().size(), 1u);
    sound_.PlayAmbience(Ambience::NONE);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(sound_.CurrentAmbience(), Ambience::NONE);
}

TEST_F(SoundManagerTest, MissingSoundFileIsLoggedOnceAndTheGameGoesOn) {
    // DUNGEON_WIN has a path in the settings but no file behind it. Two attempts give one error,
    // and the sound asked for next plays as usual.
    sound_.PlaySfx(UISfx::DUNGEON_WIN);
    sound_.PlaySfx(UISfx::DUNGEON_WIN);
    sound_.PlaySfx(UISfx::DODGE);
    EXPECT_EQ(log_.Errors().size(), 1u);
    EXPECT_TRUE(log_.HasError("Sound 'Sound/UI/missing' has no file"));
    ASSERT_EQ(device_.Started().size(), 1u);
    EXPECT_EQ(device_.Started()[0].clip, "dodge");
}

TEST_F(SoundManagerTest, UnconfiguredSoundsAreWarnedAbout) {
    // These have no entry in the settings at all, which is a warning and not an error. Four calls
    // give three warnings, because the repeated HIDE_POPUP is reported once.
    sound_.PlaySfx(UISfx::HIDE_POPUP);
    sound_.PlaySfx(UISfx::HIDE_POPUP);
    sound_.playMusic(MusicScene::RAID);
    sound_.PlayAmbience(Ambience::MAP_5);
    EXPECT_EQ(log_.Warnings().size(), 3u);
    EXPECT_TRUE(log_.HasWarning("Interface sound 'HIDE_POPUP' has no sound path"));
    EXPECT_TRUE(log_.HasWarning("Music scene 'RAID' has no track"));
    EXPECT_TRUE(log_.HasWarning("Ambience 'MAP_5' has no sound"));
    EXPECT_TRUE(device_.Started().empty());
}

}  // namespace
}  // namespace av
