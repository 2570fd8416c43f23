#pragma once

#include <cstdint>

namespace config {
class HeroConfig;
}

namespace dungeon {

// A hero's experience as a fractional level on its experience curve: the
// level of the last row whose need is reached, plus the share of the way to
// the next row; at the last row the level plus 0.99. No curve gives level 1.
float GetExpProgress(int32_t totalExp, int32_t groupId, int32_t subId, const config::HeroConfig& heroConfig);
// The level of the curve's last row; 1 without a curve.
int32_t GetMaxLevel(int32_t groupId, int32_t subId, const config::HeroConfig& heroConfig);

}  // namespace dungeon
