#pragma once

#include <string_view>

namespace dungeon {

// The hero's death slow motion and the resurrection offer's text tweens, as
// designers tune them.
struct CharacterDeathEffectEditor {
    static constexpr std::string_view RESOURCE_PATH = "Config/Prefabs/CharacterDeathEffectEditor";

    // Time scale of the slow motion.
    float SCALE_TIME = 0.3f;
    // Seconds of scaled game time the slow motion lasts.
    float SCALE_TIME_DURATION = 0.4f;
    // Seconds after normal speed is back before resurrection is offered.
    float DELAY_AFTER_RESUME_SCALE = 1.0f;
    // Seconds of the resurrection popup's height and fade tweens.
    float TWEEN_TEXT_HEIGHT_DURATION = 2.0f;
    float TWEEN_TEXT_ALPHA_DURATION = 2.0f;
};

}  // namespace dungeon
