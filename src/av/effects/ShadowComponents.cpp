/*
 * Registers two scene components under the names templates use. For each name the registry is
 * given a function that first adds the component to the scene object and then fills it from the
 * template's fields. Both functions share one reader for the prefab and material fields, which
 * works on a DashShadow, so a DodgeShadow has to be usable as one.
 */
#include "av/effects/ShadowComponents.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "av/effects/DashShadow.h"
#include "av/effects/DodgeShadow.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace av {
namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// Zero passes. A value below zero throws, and the key is there to name the field in the error.
template <typename T>
T NotNegative(std::string_view key, T value) {
    if (value < T{}) throw platform::Error(fmt::format("field '{0}' must not be negative, not {1}", key, value));
    return value;
}

void ReadDashSettings(DashShadow& shadow, const ComponentFields& fields) {
    // A field that is absent gives an empty name.
    shadow.prefabName = fields.String("prefab", {});
    const std::string material = fields.String("material", {});
    // An empty material name leaves the component's own material as it was.
    if (!material.empty()) shadow.material = std::make_shared<platform::engine::Material>(material);
}

}  // namespace

void RegisterShadowComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DashShadow", [](SceneObject& object, const ComponentFields& fields) {
        ReadDashSettings(object.AddComponent<DashShadow>(), fields);
    });
    registry.Register("DodgeShadow", [](SceneObject& object, const ComponentFields& fields) {
        auto& shadow = object.AddComponent<DodgeShadow>();
        ReadDashSettings(shadow, fields);
        // The component's own value is the default, so a field left out keeps it; that default
        // goes through the same check.
        shadow.MaxInstances = NotNegative("MaxInstances", fields.Int("MaxInstances", shadow.MaxInstances));
        shadow.Rate = NotNegative("Rate", fields.Float("Rate", shadow.Rate));
        shadow.InstanceLiveTime = NotNegative("InstanceLiveTime", fields.Float("InstanceLiveTime", shadow.InstanceLiveTime));
        shadow.ReservedTime = NotNegative("ReservedTime", fields.Float("ReservedTime", shadow.ReservedTime));
        shadow.AlphaName = fields.String("AlphaName", shadow.AlphaName);
        // The curve is parsed when the field is present; otherwise the component keeps the one it
        // was built with.
        if (fields.Has("AlphaOverLifeTime")) shadow.AlphaOverLifeTime = KeyframeCurve::Parse(fields.String("AlphaOverLifeTime", {}));
    });
}

}  // namespace av
