/*
 * Clamps a view's centre one axis at a time, so that its edges stay within the sides switched on.
 */
#include "platform/camera/Camera2DNumericBoundaries.h"

namespace platform::camera {

namespace {

float ClampAxis(float centre, float half, bool useLow, float low, bool useHigh, float high) {
    // Handled first, because the two clamps below would pull against each other. Otherwise,
    // between 0 and 10 with half 3, a centre of 9 becomes 7.
    if (useLow && useHigh && high - low < 2.0f * half) return (low + high) * 0.5f;
    if (useHigh && centre + half > high) centre = high - half;
    if (useLow && centre - half < low) centre = low + half;
    return centre;
}

}  // namespace

engine::Vector2 Camera2DNumericBoundaries::Clamp(engine::Vector2 centre, float halfWidth, float halfHeight) const {
    if (!useNumericBoundaries) return centre;
    return {ClampAxis(centre.x, halfWidth, useLeftBoundary, leftBoundary, useRightBoundary, rightBoundary),
            ClampAxis(centre.y, halfHeight, useBottomBoundary, bottomBoundary, useTopBoundary, topBoundary)};
}

}  // namespace platform::camera
