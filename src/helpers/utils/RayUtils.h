#pragma once

#include <vector>

#include "platform/engine/Vector2.h"

// Fans of 2D directions for skills that cast several rays.
namespace helpers::Utils {

// For k = 1 .. rayCount / 2 (whole division): `direction` turned counter-
// clockwise by k * angleStep degrees, then by -k * angleStep; last the
// direction itself. 2 * (rayCount / 2) + 1 rays; just the direction for a
// rayCount below 2.
std::vector<platform::engine::Vector2> GenerateSymetricRaysFollowDirection(platform::engine::Vector2 direction,
                                                                          float angleStep, int rayCount);

// With a = max(2, middleCount) and phi the angle between the rays in
// degrees, unsigned: a - 2 rays, the first `ray2` turned counter-clockwise by
// phi / (a - 1), each next the previous turned again by as much. The turn is
// always counter-clockwise from ray2, whichever side ray1 lies on.
std::vector<platform::engine::Vector2> MiddleRaysBetweenTwoRays(platform::engine::Vector2 ray1,
                                                               platform::engine::Vector2 ray2, int middleCount);

}  // namespace helpers::Utils
