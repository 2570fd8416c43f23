#pragma once

#include <string>
#include <string_view>

namespace dungeon {

// The boss entrance's timings, as designers tune them; seconds.
struct BossWarningEffectEditor {
    static constexpr std::string_view RESOURCE_PATH = "Config/Prefabs/BossWarningEffectEditor";

    float MOVE_CAMERA_TO_BOSS_DURATION = 0.3f;
    float HOLD_CAMERA_DURATION = 3.0f;
    // The hold for the boss named "Hellmag".
    float HELlMAG_HOLD_CAMERA_DURATION = 5.0f;
    std::string BOSS_ANIMATION_NAME = "Skill1";
    float MOVE_CAMERA_BACK_TO_MAIN_CHARACTER_DURATION = 0.5f;
    float DELAY_SHOW_BLACKMASK_WHEN_CAMERA_REACHED_TARGET = 1.5f;
    // Handed to the boss-name popup.
    float DELAY_SHOW_BOSS_NAME_WHEN_CAEMRA_REACHED_TARGET = 1.0f;
    float SHOW_BLACK_MASK_DURATION = 0.3f;
    float HIDE_BLACK_MASK_DURATION = 0.3f;
};

}  // namespace dungeon
