#pragma once

#include <cstdint>
#include <memory>

namespace platform::engine {
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// Puts a hero's worn and cosmetic equipment looks on its model: the shared
// replacement of the chest armour, helmet and weapon parts (a look that
// cannot be found is logged "Not found equipment visual: " and the path,
// and the model's own part stays) and the wing. The equipment feature
// implements it.
class HeroEquipmentDresser {
public:
    virtual ~HeroEquipmentDresser() = default;

    // The chest armour's template, or null when no look was found.
    virtual std::shared_ptr<const platform::engine::SceneTemplate> ReplaceChestArmor(
        const userdata::MainCharacterData& mainCharacterData, platform::engine::SceneObject& model) = 0;
    virtual void ReplaceHelmet(const userdata::MainCharacterData& mainCharacterData,
                               platform::engine::SceneObject& model) = 0;
    virtual void ReplaceWeapon(const userdata::MainCharacterData& mainCharacterData,
                               platform::engine::SceneObject& model) = 0;
    // Attaches the worn wing, marked as in battle; nothing without one.
    virtual void AddWing(const userdata::MainCharacterData& mainCharacterData, platform::engine::SceneObject& model,
                         int32_t groupId, int32_t subId) = 0;
};

}  // namespace dungeon
