#pragma once

#include <string_view>

namespace dungeon {

// The timings of the cinematic that opens an arena duel, as designers tune
// them; seconds. MOVE_CAMERA_BACK_TO_MAIN_CHARACTER_DURATION is set only in
// the resource.
struct ArenaStartEffectEditor {
    static constexpr std::string_view RESOURCE_PATH = "Config/Prefabs/ArenaStartEffectEditor";

    float MOVE_CAMERA_TO_BOSS_DURATION = 0.7f;
    float HOLD_CAMERA_DURATION = 5.0f;
    float MOVE_CAMERA_BACK_TO_MAIN_CHARACTER_DURATION = 0.0f;
    float DELAY_SHOW_BLACKMASK_WHEN_CAMERA_REACHED_TARGET = 2.5f;
    float DELAY_SHOW_BOSS_NAME_WHEN_CAEMRA_REACHED_TARGET = 1.5f;
    float SHOW_BLACK_MASK_DURATION = 1.0f;
    float HIDE_BLACK_MASK_DURATION = 0.3f;
};

}  // namespace dungeon
