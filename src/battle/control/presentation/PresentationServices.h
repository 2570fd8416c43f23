#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "helpers/FrameAndSecondsConverter.h"

namespace av {
class SoundManager;
}

namespace core {
class BlackBoard;
}

namespace skills {
class BattleRandom;
class SlowMotionTimeScale;
}  // namespace skills

namespace battle {

class BattleEffects;

// What the fighters' effects and sound players play through. One per
// battle, owned by the battle's set-up, which puts a weak hold of it on the
// battle blackboard under BLACKBOARD_KEY; players and their delayed plays
// keep that weak hold, so nothing plays once the battle's parts are gone.
// Slow motions go through the skills' one time-scale keeper, so they nest
// with the skills' own.
struct PresentationServices {
    static constexpr std::string_view BLACKBOARD_KEY = "fighterPresentation";

    // The battle blackboard: its camera entity, entity world and ground.
    const core::BlackBoard& board;
    BattleEffects& effects;
    av::SoundManager& sounds;
    skills::SlowMotionTimeScale& slowMotion;
    // The battle's seeded draws.
    skills::BattleRandom& random;

    // Delays in presentation data are animation frames at 30 per second.
    static float FramesToSeconds(int32_t frames) {
        return helpers::FrameAndSecondsConverter(30.0f).FramesToSeconds(frames);
    }

    // The battle's services; expired when the board has none.
    static std::weak_ptr<const PresentationServices> Of(const core::BlackBoard& board);
    static void Put(core::BlackBoard& board, const std::shared_ptr<const PresentationServices>& services);
};

}  // namespace battle
