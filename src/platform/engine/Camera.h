#pragma once

#include <cstdint>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Transform.h"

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
    Camera();

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic);
    // Half the height seen, in world units, when orthographic.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight);
    // The vertical field of view in degrees, in perspective.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // The size of the picture in pixels; their ratio is the aspect.
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    void SetPixelSize(int width, int height);

    // A number that changes whenever a conversion between world and
    // viewport may give another answer: after a change of the values above
    // or of the camera's world placement. Numbers are never shared between
    // cameras, so a kept answer is never taken for another camera's (even
    // one made where a freed one was).
    uint64_t ViewVersion() const {
        const uint64_t eyeVersion = Eye().WorldVersion();
        if (eyeVersion != viewEyeVersion_) RenewView(eyeVersion);
        return viewVersion_;
    }

    // Cameras draw in order of depth, the lowest first (under the others).
    float depth = 0.0f;
    // The layers the camera draws, bit n for layer n; every layer by default.
    uint32_t cullingMask = 0xFFFFFFFFu;

    // The part of the screen the picture is drawn on, in shares of the
    // screen from its bottom left (x, y, width, height); the whole screen by
    // default. The interface draws its cameras into it.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

    // The picture's width over its height (1 for a picture with no height).
    float Aspect() const { return aspect_; }
    // Half the height seen at that distance in front of the camera.
    float HalfHeightAt(float distance) const { return orthographic_ ? orthographicSize_ : distance * tangentOfHalf_; }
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
    // A setter's new value: a number of its own when it differs, bit for
    // bit, from the kept one (a camera set every frame to what it has keeps
    // its number).
    void ProjectionChanged();
    // The eye moved: a new view number, for that world version of it.
    void RenewView(uint64_t eyeVersion) const;
    // The camera's own transform. It is looked up once: an object keeps its
    // transform in place for its whole life and a component never changes
    // object. Once the object is freed it is looked up again, which throws.
    const Transform& Eye() const {
        if (eye_ == nullptr || !HasOwner()) eye_ = &GetTransform();
        return *eye_;
    }

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    int pixelWidth_ = 1280;
    int pixelHeight_ = 720;
    // Worked out from the values above by their setters, with the same
    // operations the conversions used to do on every call.
    float aspect_ = 0.0f;
    float tangentOfHalf_ = 0.0f;
    // The view's number and the world version of the camera's transform it
    // was given for.
    mutable uint64_t viewVersion_ = 0;
    mutable uint64_t viewEyeVersion_ = 0;
    mutable const Transform* eye_ = nullptr;

    Vector3 viewOffset_{};
    float viewRotationZ_ = 0.0f;
};

}  // namespace platform::engine
