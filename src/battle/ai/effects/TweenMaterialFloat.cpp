/*
 * Animates a float property of the first material found under an object. Begin sets up and
 * restarts the tween, and each sample is blended in OnSample and written to the material through
 * value.
 */
#include "battle/ai/effects/TweenMaterialFloat.h"

#include <algorithm>

#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

std::shared_ptr<platform::engine::Material> FindBodyMaterial(platform::engine::SceneObject& object) {
    for (const auto& renderer : platform::engine::ComponentsInChildren<platform::engine::Renderer>(object)) {
        const auto& materials = renderer->SharedMaterials();
        // Only a renderer's first material slot counts; a renderer with that slot empty is passed
        // over and the search goes on.
        if (!materials.empty() && materials.front()) return materials.front();
    }
    return nullptr;
}

TweenMaterialFloat& TweenMaterialFloat::Begin(platform::engine::SceneObject& go, std::string property, float duration,
                                              float from, float to) {
    auto* tween = go.GetComponent<TweenMaterialFloat>();
    if (tween == nullptr) tween = &go.AddComponent<TweenMaterialFloat>();
    tween->from = from;
    tween->to = to;
    tween->property = std::move(property);
    tween->duration = duration;
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
    if (duration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->SetEnabled(false);
    }
    return *tween;
}

void TweenMaterialFloat::Awake() { skin = FindBodyMaterial(Owner()); }

platform::engine::Material* TweenMaterialFloat::Material() const { return skin.get(); }

void TweenMaterialFloat::value(float newValue) {
    _mValue = newValue;
    // Without a material the value is still kept in _mValue, so reading it back works.
    if (skin) skin->SetFloat(property, newValue);
}

void TweenMaterialFloat::OnSample(float eased, bool) { value(from + (to - from) * std::clamp(eased, 0.0f, 1.0f)); }

}  // namespace battle
