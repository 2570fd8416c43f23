#pragma once

#include <utility>

#include "av/effects/KeyframeCurve.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "skills/engine/projectiles/Projectile.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4200 {

// The shape of a wave: its collider's width and height, and how high above
// its caster it rides.
struct WaveForm {
    Vector2 size;
    float height = 0.0f;

    static const platform::json::FieldTable<WaveForm>& JsonFields();
};

// A wave that grows from one form to the other and starts over every
// transformationTime seconds, the blend between them following the curve.
// With a transformationTime of 0 it keeps its start form. The rectangle
// collider takes the blended size (a circle has no size to take), the
// projectile rides at the blended height above the caster's height at its
// creation, and with affectFx the visual is scaled so that baseSize shows at
// scale 1.
class ResizableTrajectory final : public Projectile::Trajectory {
public:
    struct Params {
        WaveForm waveFrom;
        WaveForm waveTo;
        Vector2 projectileBaseSize{1.0f, 1.0f};
        av::KeyframeCurve curve;
        float transformationTime = 0.0f;
        float casterHeight = 0.0f;
        bool affectFx = true;
    };

    // visual (may be empty) is the projectile's object on screen.
    ResizableTrajectory(Params params, platform::engine::ObjectHandle visual)
        : params(std::move(params)), visual(visual) {}

    Direction AdjustCharacterFacingDirectionParam(Direction currentDirection, Direction) override {
        return currentDirection;
    }
    Vector3 AdjustCharacterPositionParam(Vector3 currentCharacterPosition, Vector3) override {
        return currentCharacterPosition;
    }
    void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

    // The blend between the forms at the current point of the cycle: 0 is
    // waveFrom, 1 waveTo.
    float Blend() const;
    // Seconds into the current cycle.
    float Interval() const { return interval; }
    const Params& GetParams() const { return params; }

private:
    Params params;
    platform::engine::ObjectHandle visual;
    float interval = 0.0f;
};

}  // namespace skills::Monster4200
