#pragma once

#include <string_view>

namespace core {
class ResourcesLoader;
}

namespace dungeon {

// The time-out ending's slow motion, as designers tune it: the fields of the
// component "DungeonLoseByTimeEffectEditor" on the root of the template at
// RESOURCE_PATH; a field it lacks keeps its initial value.
struct DungeonLoseByTimeEffectEditor {
    static constexpr std::string_view RESOURCE_PATH = "Config/Prefabs/DungeonLoseByTimeEffectEditor";

    // Time scale of the slow motion.
    float SCALE_TIME = 0.3f;
    // Seconds of scaled game time the slow motion lasts.
    float SCALE_TIME_DURATION = 0.4f;
    // Seconds to wait once normal speed is back.
    float DELAY_AFTER_RESUME_SCALE = 1.0f;

    // The shipped settings; the initial values, logged, when the template is
    // missing or has no such component. A field that is not a number throws.
    static DungeonLoseByTimeEffectEditor Load(core::ResourcesLoader& resources);
};

}  // namespace dungeon
