/*
 * Builds masks from layer numbers and names. An unknown name becomes -1, which Of turns into an
 * empty mask, so GetMask can join the results unchecked.
 */
#include "platform/physics/LayerMask.h"

#include "platform/engine/scene/Layers.h"

namespace platform::physics {

LayerMask LayerMask::Of(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return {1u << layer};
}

int LayerMask::NameToLayer(std::string_view name) { return engine::Layers::NameToLayer(name); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) mask = mask | Of(NameToLayer(name));
    return mask;
}

}  // namespace platform::physics
