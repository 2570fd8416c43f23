#pragma once

#include <cstdint>
#include <memory>

namespace platform::engine {
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine

namespace dungeon {

struct CharacterVisualInfo;

// The shared replacement of a hero model's chest armour, helmet and weapon
// parts by the looks of the worn and the cosmetic piece: a look that cannot
// be found is logged ("Not found equipment visual: " and the path) and the
// model's own part stays.
class HeroEquipmentDresser {
public:
    virtual ~HeroEquipmentDresser() = default;

    // The model is hero groupId_subId's. The chest armour's template, or
    // null when no look was found.
    virtual std::shared_ptr<const platform::engine::SceneTemplate> ReplaceChestArmor(
        platform::engine::SceneObject& model, int32_t groupId, int32_t subId, const CharacterVisualInfo& chestArmor,
        const CharacterVisualInfo& cosmeticChestArmor) = 0;
    virtual void ReplaceHelmet(platform::engine::SceneObject& model, int32_t groupId, int32_t subId,
                               const CharacterVisualInfo& helmet, const CharacterVisualInfo& cosmeticHelmet) = 0;
    virtual void ReplaceWeapon(platform::engine::SceneObject& model, int32_t groupId, int32_t subId,
                               const CharacterVisualInfo& weapon, const CharacterVisualInfo& cosmeticWeapon) = 0;
};

}  // namespace dungeon
