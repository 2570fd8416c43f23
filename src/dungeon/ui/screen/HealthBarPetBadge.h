#pragma once

#include <memory>

#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class PetVisualConfig;
}
namespace core {
class Entity;
}
namespace platform::engine {
class AssetStore;
class SceneObject;
}  // namespace platform::engine

namespace dungeon {

class BattlePetView;

// The pet badge of a fighter's health bar: made from the battle's pet view
// template under its holder, hidden until the fighter's pet comes out.
class HealthBarPetBadge {
public:
    // A template that cannot be made is logged and leaves no badge.
    void Make(platform::engine::AssetStore& assets, platform::engine::SceneObject& holder,
              std::shared_ptr<const config::PetVisualConfig> petLooks);
    // Null when there is no badge.
    BattlePetView* Get() const;
    // The fighter's pets are out: the badge shows them on its group's side.
    void OnSpawn(core::Entity& fighter) const;

private:
    platform::engine::ObjectHandle view;
};

}  // namespace dungeon
