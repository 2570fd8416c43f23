#pragma once

#include <string_view>

namespace dungeon {

// The time-out ending's slow motion, as designers tune it.
struct DungeonLoseByTimeEffectEditor {
    static constexpr std::string_view RESOURCE_PATH = "Config/Prefabs/DungeonLoseByTimeEffectEditor";

    // Time scale of the slow motion.
    float SCALE_TIME = 0.3f;
    // Seconds of scaled game time the slow motion lasts.
    float SCALE_TIME_DURATION = 0.4f;
    // Seconds to wait once normal speed is back.
    float DELAY_AFTER_RESUME_SCALE = 1.0f;
};

}  // namespace dungeon
