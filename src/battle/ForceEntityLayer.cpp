/*
 * Puts an object back on its named layer when a frame finds it elsewhere, and registers that
 * component so that templates can create it and set the name.
 */
#include "battle/ForceEntityLayer.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

void ForceEntityLayer::Update(float) {
    // Looked up at each update, so a changed layerName takes effect at the next one.
    const int layer = platform::engine::Layers::NameToLayer(layerName);
    if (layer >= 0 && Owner().Layer() != layer) Owner().SetLayer(layer);
}

void RegisterBattleComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("ForceEntityLayer", [](SceneObject& object, const ComponentFields& fields) {
        object.AddComponent<ForceEntityLayer>().layerName = fields.String("layerName", "");
    });
}

}  // namespace battle
