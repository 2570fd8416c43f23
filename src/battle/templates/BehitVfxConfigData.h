#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace battle {

// The kind of hit effect a monster shows when struck.
enum class VFXBehitEntity : int32_t {
    Blood = 0,
    Stone = 1,
};

constexpr auto EnumNames(VFXBehitEntity) {
    using E = VFXBehitEntity;
    return helpers::MakeEnumNames<E>("VFXBehitEntity", {{E::Blood, "Blood"}, {E::Stone, "Stone"}});
}

// Designer data on a monster's template object: which hit effect the damage
// calculation plays on it and where, relative to the monster.
class BehitVfxConfigData final : public platform::engine::Component {
public:
    VFXBehitEntity vfxBehit = VFXBehitEntity::Blood;
    platform::engine::Vector3 offsetPosition{};

    VFXBehitEntity VfxBehitEntity() const { return vfxBehit; }
    platform::engine::Vector3 OffsetPosition() const { return offsetPosition; }
};

// Lets templates name "BehitVfxConfigData" (fields "vfxBehit", a kind's
// name, and "offsetPosition", {"x", "y", "z"}).
void RegisterBehitVfxComponents(platform::engine::ComponentRegistry& registry);

}  // namespace battle
