/*
 * Turns a clock into a blend between two wave forms and puts that one blend on the collider, the
 * ride height and the visual in the same Update, so the three change together. The clock comes
 * first, since Blend reads it.
 */
#include "skills/monsters/Monster4200/ResizableTrajectory.h"

#include <cmath>

#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/ProjectileFactory.h"

namespace skills::Monster4200 {

namespace {

// The scale that shows size at base; 1 for a base of 0.
float ScaleFor(float size, float base) { return base != 0.0f ? size / base : 1.0f; }

}  // namespace

const platform::json::FieldTable<WaveForm>& WaveForm::JsonFields() {
    static const auto table =
        platform::json::FieldTable<WaveForm>("WaveForm").Field("size", &WaveForm::size).Field("height", &WaveForm::height);
    return table;
}

float ResizableTrajectory::Blend() const {
    if (params.transformationTime <= 0.0f) return 0.0f;
    return params.curve.Evaluate(interval / params.transformationTime);
}

void ResizableTrajectory::Update(float dt, Projectile& projectile, Vector3 currentPosition) {
    interval += dt;
    // The overshoot is dropped: with a time of 2, a clock at 1.95 and a step of 0.1 give 2.05,
    // which becomes 0. A clock exactly at 2 stays, so the curve is also read at 1.
    if (interval > params.transformationTime) interval = 0.0f;
    const float b = Blend();
    const Vector2 size{std::lerp(params.waveFrom.size.x, params.waveTo.size.x, b),
                       std::lerp(params.waveFrom.size.y, params.waveTo.size.y, b)};
    Vector2 dimension = size;
    if (auto* box = dynamic_cast<ProjectileFactory::DefaultCollider*>(projectile.GetCollider().get());
        box != nullptr && box->Shape() == ColliderShape::Rect) {
        box->SetDimension({size.x, size.y + dt});
        dimension = box->Dimension();
    }
    // Replaces y alone; x and z stay as the flight gave them. The visual keeps the blended size
    // when there is no rectangle collider.
    projectile.SetPosition({currentPosition.x, std::lerp(params.waveFrom.height, params.waveTo.height, b) + params.casterHeight,
                            currentPosition.z});
    if (!params.affectFx) return;
    if (platform::engine::SceneObject* shown = visual.Get()) {
        shown->GetTransform().SetLocalScale({ScaleFor(dimension.x, params.projectileBaseSize.x),
                                             ScaleFor(dimension.y, params.projectileBaseSize.y), 1.0f});
    }
}

}  // namespace skills::Monster4200
