#pragma once

#include <cstdint>
#include <optional>

namespace battle {

// Who asks for a camera effect; a running control gives way only to a
// request of its own level or above.
enum class CameraAccessLevel : int32_t { AI = 0, Manual = 1, Skill = 2, God = 3 };

// None for a number that names no level.
inline std::optional<CameraAccessLevel> CameraAccessLevelOf(int32_t value) {
    if (value < 0 || value > static_cast<int32_t>(CameraAccessLevel::God)) return std::nullopt;
    return static_cast<CameraAccessLevel>(value);
}

}  // namespace battle
