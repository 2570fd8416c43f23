#include "battle/ForceEntityLayer.h"

#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

void ForceEntityLayer::Update(float) {
    const int layer = platform::engine::Layers::NameToLayer(layerName);
    if (layer >= 0 && Owner().Layer() != layer) Owner().SetLayer(layer);
}

}  // namespace battle
