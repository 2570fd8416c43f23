#pragma once

namespace dungeon {

// How early a timed step of a win screen may run: sums of 20 ms frames
// drift by a few ulps over a second.
constexpr float kWinTimeSlack = 1e-4f;

}  // namespace dungeon
