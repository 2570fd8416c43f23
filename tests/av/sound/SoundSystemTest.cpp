/*
 * Plays the game's own sound data through a headless device and checks which voices run, which
 * service is set and that no problem is logged. The log capture and the device are made before the
 * sound system and outlive it, so they can still be asked about what its destruction left behind.
 */
#include "av/sound/SoundSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core/LogCapture.h"
#include "av/sound/SoundConfig.h"
#include "core/Service.h"
#include "platform/audio/OpenAudioDevice.h"

namespace av {
namespace GAME_FILE_LOCAL {

// The shipped sounds through the headless output (a device that records).
TEST(SoundSystemHeadless, PlaysTheShippedMusicWithoutAProblem) {
    test_support::LogCapture log;
    const auto device = platform::audio::OpenAudioDevice(true);
    {
        const std::filesystem::path data = std::filesystem::path(GAME_SOURCE_DIR) / "data";
        SoundSystem sound(*device, data, SoundConfig::Load(data / "tools" / SoundConfig::kFileName));
        ASSERT_EQ(core::Service::Get<SoundManager>().get(), &sound.Manager());
        sound.Manager().playMusic(MusicScene::WORLDMAP, 0.5f);
        sound.Manager().PlayAmbience(Ambience::MAP_1);
        sound.Manager().PlaySfx(UISfx::SHOW_POPUP);
        // 30 steps of 0.02 s add up to 0.6 s of updates.
        for (int tick = 0; tick < 30; ++tick) sound.Update(0.02f);
        std::vector<std::string> looping;
        for (const auto voice : device->PlayingVoices()) looping.emplace_back(device->ClipName(device->ClipOf(voice)));
        // The interface sound is short and may be over already.
        std::erase(looping, "show_popup");
        // The comparison is ordered: the device has to list the music voice before the ambience
        // voice.
        EXPECT_EQ(looping, (std::vector<std::string>{"worldmap", "ambience_map_1"}));
        EXPECT_EQ(sound.Manager().CurrentMusic(), MusicScene::WORLDMAP);
    }
    // The sound system was destroyed with the block above, which must clear the service and stop
    // its voices.
    EXPECT_FALSE(core::Service::IsSet<SoundManager>());
    EXPECT_TRUE(device->PlayingVoices().empty());
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

}  // namespace
}  // namespace av
