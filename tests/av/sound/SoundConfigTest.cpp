/*
 * Checks the reading of the sound settings and then the sound data that ships with the game. The
 * first tests give SoundConfig::Parse short JSON texts and look at the volumes, the paths and the
 * log: a fault is logged, never thrown to the caller, and the settings around it stay usable. The
 * later tests load the real settings, ask SoundClips for the sound of every enum member, and
 * render every sound descriptor in the audio folder. Those fail when an enum, the settings and the
 * files no longer agree.
 */
#include "av/sound/SoundConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <filesystem>
#include <vector>


#include "support/core/LogCapture.h"
#include "av/sound/SoundClips.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/audio/synth/SoundRecipe.h"
#include "platform/audio/synth/Synthesiser.h"

namespace av {
namespace GAME_FILE_LOCAL {

// The JSON keys are the names of the enum members, except in "statusLoops", where they are effect
// paths. All seven groups are given a volume because a group left out is warned about.
TEST(SoundConfigParse, ReadsVolumesAndPathsByName) {
    test_support::LogCapture log;
    const auto config = SoundConfig::Parse(R"({
        "volumes": {"NORMAL_ATTACK": 0.1, "SKILL": 0.2, "IMPACT": 0.3, "BGM": 0.4, "BUTTON": 0.5, "FX": 0.6, "AMBIENCE": 0.7},
        "uiSfx": {"SHOW_POPUP": "Sound/UI/show_popup"},
        "music": {"RAID": "Sound/Music/raid"},
        "ambience": {"MAP_2": "Sound/Ambience/map_2"},
        "statusLoops": {"Effect/Fx/BurnLoop": "Sound/Battle/status_burn"}})",
                                           "test.json");
    EXPECT_TRUE(log.Problems().empty());
    EXPECT_FLOAT_EQ(config.Volume(SoundGroup::SKILL), 0.2f);
    EXPECT_FLOAT_EQ(config.Volume(SoundGroup::AMBIENCE), 0.7f);
    EXPECT_EQ(config.GetUISfxPath(UISfx::SHOW_POPUP), "Sound/UI/show_popup");
    // A sound without an entry gives an empty path and no log message at this stage; the same
    // holds for a status effect without a loop.
    EXPECT_EQ(config.GetUISfxPath(UISfx::HIDE_POPUP), "");
    EXPECT_EQ(config.GetMusicPath(MusicScene::RAID), "Sound/Music/raid");
    EXPECT_EQ(config.GetAmbiencePath(Ambience::MAP_2), "Sound/Ambience/map_2");
    EXPECT_EQ(config.GetStatusLoopPath("Effect/Fx/BurnLoop"), "Sound/Battle/status_burn");
    EXPECT_EQ(config.GetStatusLoopPath("Effect/Fx/StunLoop"), "");
}

struct BadSettings {
    const char* name;
    // Placed inside the still open "volumes" object, so it has to begin with a comma. It also has
    // to mention SKILL and FX, which the fixed part of the text leaves out.
    const char* text;
    const char* logged;
};

class SoundConfigBadSettings : public ::testing::TestWithParam<BadSettings> {};

// Each fault is logged with the file name; the good entries around it stay.
TEST_P(SoundConfigBadSettings, AreLoggedAndTheRestIsKept) {
    test_support::LogCapture log;
    // The first piece ends without closing "volumes", the case's entries follow, and the last
    // piece closes it. BGM comes before the fault and DODGE after it, so the two checks at the end
    // show that reading went on past the fault.
    const std::string text = std::string(R"({"volumes": {"NORMAL_ATTACK": 1, "IMPACT": 1, "BGM": 0.6, "BUTTON": 1, "AMBIENCE": 1)") +
                             GetParam().text + R"(}, "uiSfx": {"DODGE": "Sound/UI/dodge"}, "music": {}, "ambience": {}})";
    const auto config = SoundConfig::Parse(text, "bad.json");
    EXPECT_TRUE(log.HasError(GetParam().logged)) << ::testing::PrintToString(log.Problems());
    EXPECT_TRUE(log.HasError("bad.json"));
    EXPECT_FLOAT_EQ(config.Volume(SoundGroup::BGM), 0.6f);
    EXPECT_EQ(config.GetUISfxPath(UISfx::DODGE), "Sound/UI/dodge");
}

// Volumes run from 0 to 1, so 1.5 and -0.1 are refused from either side. The unknown group comes
// on top of a full set of volumes, so its error is the only fault in that case.
INSTANTIATE_TEST_SUITE_P(Faults, SoundConfigBadSettings,
                         ::testing::Values(BadSettings{"UnknownGroup", R"(, "SKILL": 1, "FX": 1, "VOICE": 0.5)", "Unknown SoundGroup 'VOICE'"},
                                           BadSettings{"VolumeAsText", R"(, "SKILL": 1, "FX": "loud")", "Volume of 'FX'"},
                                           BadSettings{"VolumeTooHigh", R"(, "SKILL": 1.5, "FX": 1)", "Volume 1.5 of 'SKILL'"},
                                           BadSettings{"VolumeNegative", R"(, "SKILL": -0.1, "FX": 1)", "is outside 0 to 1"}),
                         [](const auto& info) { return info.param.name; });

TEST(SoundConfigParse, BrokenJsonIsLoggedAndGivesDefaults) {
    test_support::LogCapture log;
    // The text breaks off after the comma. BGM's 0.6 was already written by then, yet the volume
    // is the default 1.0: text that is not valid JSON is dropped as a whole and not kept up to the
    // fault.
    const auto config = SoundConfig::Parse(R"({"volumes": {"BGM": 0.6,)", "broken.json");
    EXPECT_TRUE(log.HasError("Sound settings 'broken.json' are not valid JSON"));
    EXPECT_FLOAT_EQ(config.Volume(SoundGroup::BGM), 1.0f);
}

TEST(SoundConfigParse, UnknownInterfaceSoundAndPathOfWrongKindAreLogged) {
    test_support::LogCapture log;
    // A name that is not in the enum and a path that is a number are two different faults. DODGE
    // ends up as if it had no entry, and HIDE_POPUP, which comes last, is still read.
    const auto config = SoundConfig::Parse(R"({"uiSfx": {"BOOM": "Sound/UI/boom", "DODGE": 3, "HIDE_POPUP": "Sound/UI/hide_popup"}})",
                                           "paths.json");
    EXPECT_TRUE(log.HasError("Unknown UISfx 'BOOM'"));
    EXPECT_TRUE(log.HasError("Sound path of 'DODGE'"));
    EXPECT_EQ(config.GetUISfxPath(UISfx::DODGE), "");
    EXPECT_EQ(config.GetUISfxPath(UISfx::HIDE_POPUP), "Sound/UI/hide_popup");
}

TEST(SoundConfigParse, StatusLoopsOfTheWrongKindAreLogged) {
    test_support::LogCapture log;
    // Effect paths are free text, so only the value can be of the wrong kind here; the faulty
    // entry reads as empty and the next one is kept.
    const auto config = SoundConfig::Parse(
        R"({"statusLoops": {"Effect/Fx/Freeze": 3, "Effect/Fx/Shock": "Sound/Battle/status_shock"}})", "loops.json");
    EXPECT_TRUE(log.HasError("Sound path of status effect 'Effect/Fx/Freeze'"));
    EXPECT_EQ(config.GetStatusLoopPath("Effect/Fx/Freeze"), "");
    EXPECT_EQ(config.GetStatusLoopPath("Effect/Fx/Shock"), "Sound/Battle/status_shock");
    // A second capture keeps the messages of the next Parse apart from those above. This time the
    // whole section is of the wrong kind, a list where an object is needed.
    test_support::LogCapture second;
    SoundConfig::Parse(R"({"statusLoops": ["Effect/Fx/Freeze"]})", "list.json");
    EXPECT_TRUE(second.HasError("\"statusLoops\" of sound settings 'list.json' is not an object"));
}

TEST(SoundConfigParse, GroupWithoutVolumeIsWarnedAndPlaysAtFullVolume) {
    test_support::LogCapture log;
    const auto config = SoundConfig::Parse(R"({"volumes": {"BGM": 0.6}, "uiSfx": {}, "music": {}, "ambience": {}})", "few.json");
    EXPECT_TRUE(log.HasWarning("give no volume to 'SKILL'"));
    // Full volume is the fallback, so a forgotten group is heard and not silent.
    EXPECT_FLOAT_EQ(config.Volume(SoundGroup::SKILL), 1.0f);
}

TEST(SoundConfigLoad, MissingFileIsLogged) {
    test_support::LogCapture log;
    // The result is dropped on purpose: the call has to return normally and log the file name,
    // even though there is nothing to read.
    SoundConfig::Load("/nonexistent/SoundConfig.json");
    EXPECT_TRUE(log.HasError("Cannot read the sound settings '/nonexistent/SoundConfig.json'"));
}

// The settings and the effect templates are found from the parent of this folder, so data/audio,
// data/tools and data/templates have to stay side by side.
const std::filesystem::path kShippedAudio = std::filesystem::path(GAME_SOURCE_DIR) / "data" / "audio";

// The shipped settings load cleanly and every sound they can name has a
// path whose file loads.
TEST(ShippedSoundSettings, GiveEverySoundAFileThatLoads) {
    test_support::LogCapture log;
    const auto config = SoundConfig::Load(kShippedAudio.parent_path() / "tools" / SoundConfig::kFileName);
    platform::audio::RecordingAudioDevice device;
    SoundClips clips(device, kShippedAudio);
    // Going through the enum, not the settings, catches a new member that nobody gave a path. Such
    // a member has an empty path, for which Get returns a null pointer without logging, so the
    // name in the failure message is the only hint. NONE is skipped because it stands for no
    // sound.
    for (const auto& member : helpers::EnumMembers<UISfx>()) {
        if (member.value == UISfx::NONE) continue;
        EXPECT_NE(clips.Get(config.GetUISfxPath(member.value)), nullptr) << member.name;
    }
    // No member is skipped here: every music scene needs a track.
    for (const auto& member : helpers::EnumMembers<MusicScene>()) {
        EXPECT_NE(clips.Get(config.GetMusicPath(member.value)), nullptr) << member.name;
    }
    for (const auto& member : helpers::EnumMembers<Ambience>()) {
        if (member.value == Ambience::NONE) continue;
        EXPECT_NE(clips.Get(config.GetAmbiencePath(member.value)), nullptr) << member.name;
    }
    // A status loop belongs to an effect template that exists; its sound is
    // one of the "status_" loops (see below).
    EXPECT_FALSE(config.StatusLoops().empty());
    // These keys are plain text that no enum checks, so each one is held against a template file.
    // The "status_" prefix matters to the test below as well, which picks out the sounds that must
    // loop by the same prefix.
    for (const auto& [effectPath, soundPath] : config.StatusLoops()) {
        EXPECT_TRUE(std::filesystem::exists(kShippedAudio.parent_path() / "templates" / (effectPath + ".json"))) << effectPath;
        EXPECT_TRUE(soundPath.starts_with("Sound/Battle/status_")) << soundPath;
        EXPECT_NE(clips.Get(soundPath), nullptr) << soundPath;
    }
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

// Every shipped descriptor renders, the same samples twice, under full scale;
// music and ambience loop, and no two places share a tune.
TEST(ShippedSounds, RenderTheSameTwiceUnderFullScale) {
    // Holds the full samples of each looping sound. A set drops duplicates, so two places with the
    // same tune leave it smaller than loopCount.
    std::set<std::vector<std::int16_t>> loops;
    int loopCount = 0;
    for (const auto& [path, file] : SoundClips::IndexFolder(kShippedAudio)) {
        // Adds the sound's path to every failure in this round, since the checks below do not name
        // it themselves.
        SCOPED_TRACE(path);
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto recipe = platform::audio::ParseSoundRecipe(text, path);
        ASSERT_TRUE(recipe.Ok()) << recipe.ErrorMessage();
        const auto samples = platform::audio::RenderSound(recipe.Value());
        // Two renders of one recipe must match sample for sample, so rendering may not depend on
        // the clock, on shared random state or on what was rendered before.
        EXPECT_EQ(samples, platform::audio::RenderSound(recipe.Value()));
        int peak = 0;
        // The absolute value is taken as an int because that of -32768 does not fit in 16 bits.
        for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
        // Catches a sound that renders but can hardly be heard: 1000 is about 3 percent of the
        // largest 16-bit sample. The check after it keeps the peak at or below the synthesiser's
        // own limit.
        EXPECT_GT(peak, 1000);
        EXPECT_LE(peak, static_cast<int>(std::lround(platform::audio::kSynthPeak * 32767.0)));
        // The index gives paths in lower case and without "Sound/", so "Sound/Battle/status_burn"
        // appears as "battle/status_burn". A new folder of looping sounds has to be added here or
        // its loops go unchecked.
        const bool loopsByFolder =
            path.starts_with("music/") || path.starts_with("ambience/") || path.starts_with("battle/status_");
        if (loopsByFolder) {
            EXPECT_TRUE(recipe.Value().loop);
            loops.insert(samples);
            ++loopCount;
        }
    }
    // Without a lower bound the comparison after it would also pass when no path matched the
    // prefixes, as 0 equals 0.
    EXPECT_GE(loopCount, 20);
    EXPECT_EQ(loops.size(), static_cast<std::size_t>(loopCount));
}

}  // namespace
}  // namespace av
