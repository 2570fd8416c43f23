#pragma once

#include <cstdint>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"

namespace platform::engine {

// A camera on a scene object, looking along +z from its object's position
// (the battle camera sits at a negative z and sees the z = 0 plane). It
// projects either in perspective, by a vertical field of view, or
// orthographically, by half the height it sees.
//
// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top
// right, their z being the distance in front of the camera; screen points
// are the same in pixels. The drawn view may be moved by an offset (shakes
// do that): the conversions ignore it, so nothing a battle reads from the
// camera changes while it shakes.
class Camera : public Component {
public:
    bool orthographic = false;
    // Half the height seen, in world units, when orthographic.
    float orthographicSize = 5.0f;
    // The vertical field of view in degrees, in perspective.
    float fieldOfView = 60.0f;
    // The size of the picture in pixels; their ratio is the aspect.
    int pixelWidth = 1280;
    int pixelHeight = 720;
    // Cameras draw in order of depth, the lowest first (under the others).
    float depth = 0.0f;
    // The layers the camera draws, bit n for layer n; every layer by default.
    uint32_t cullingMask = 0xFFFFFFFFu;

    // The part of the screen the picture is drawn on, in shares of the
    // screen from its bottom left (x, y, width, height); the whole screen by
    // default. The interface draws its cameras into it.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

    float Aspect() const;
    // Half the height seen at that distance in front of the camera.
    float HalfHeightAt(float distance) const;
    // The field of view in which the camera sees that half height at that
    // distance.
    static float FieldOfViewFor(float halfHeight, float distance);

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // Where the view is drawn from: the object's position plus the view
    // offset, and its turn about z in degrees.
    Vector3 ViewOffset() const { return viewOffset_; }
    void SetViewOffset(Vector3 offset) { viewOffset_ = offset; }
    float ViewRotationZ() const { return viewRotationZ_; }
    void SetViewRotationZ(float degrees) { viewRotationZ_ = degrees; }
    Vector3 DrawnPosition() const;

private:
    Vector3 viewOffset_{};
    float viewRotationZ_ = 0.0f;
};

}  // namespace platform::engine
