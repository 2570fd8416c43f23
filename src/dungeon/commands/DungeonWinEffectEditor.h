#pragma once

#include <string_view>

namespace dungeon {

// The win cinematic's timings and camera, as designers tune them.
struct DungeonWinEffectEditor {
    static constexpr std::string_view RESOURCE_PATH = "Config/Prefabs/DungeonWinEffectEditor";

    // Time scale of the slow motion.
    float SCALE_TIME = 0.3f;
    // Seconds of scaled game time the slow motion lasts.
    float SCALE_TIME_DURATION = 0.4f;
    // Seconds to wait once normal speed is back.
    float DELAY_AFTER_RESUME_SCALE = 1.0f;
    float ZOOM_DURATION = 1.0f;
    // Handed to the camera's zoom.
    float ZOOM_AMOUNT = -2.3f;
    float CAMERA_HORIZONTAL_FOLLOW_SMOOTNESS = 0.05f;
    float CAMERA_OVERALL_OFFSET_X = 2.5f;
    // Not read by the win cinematic.
    float DELAY_SHOW_UI_RESULT = 1.5f;
};

}  // namespace dungeon
