#pragma once

#include <memory>

#include "dungeon/looks/CosmeticLookLoaders.h"
#include "dungeon/ports/HeroEquipmentDresserPort.h"

namespace core {
class ResourcesLoader;
}

namespace dungeon {

// Dresses a hero model in the looks of its worn and cosmetic pieces. A look
// is a template under the visual table's path whose shapes carry art parts;
// those parts take the place of the model's parts of the same motion (a
// chest armour's "body", a helmet's "head", a weapon's "weapon"), and parts
// of a motion the model lacks are added. Of the slot's default look, the
// worn one and the cosmetic one, the last that loads is shown; the model's
// own parts are its default look. A worn or cosmetic look of which nothing
// loads is logged ("Not found equipment visual: " and its path) and the
// model keeps its parts; so is a cosmetic weapon that does not load ("Not
// found weapon cosmetic: " and its visual id).
class AssetHeroEquipmentDresser final : public HeroEquipmentDresser {
public:
    AssetHeroEquipmentDresser(EquipmentVisualTable visuals, std::shared_ptr<core::ResourcesLoader> loader)
        : visuals(std::move(visuals)), loader(std::move(loader)) {}

    std::shared_ptr<const platform::engine::SceneTemplate> ReplaceChestArmor(
        platform::engine::SceneObject& model, int32_t groupId, int32_t subId, const CharacterVisualInfo& chestArmor,
        const CharacterVisualInfo& cosmeticChestArmor) override;
    void ReplaceHelmet(platform::engine::SceneObject& model, int32_t groupId, int32_t subId,
                       const CharacterVisualInfo& helmet, const CharacterVisualInfo& cosmeticHelmet) override;
    void ReplaceWeapon(platform::engine::SceneObject& model, int32_t groupId, int32_t subId,
                       const CharacterVisualInfo& weapon, const CharacterVisualInfo& cosmeticWeapon) override;

private:
    struct Slot;
    // The look put on, and whether it is the cosmetic one.
    struct Shown {
        std::shared_ptr<const platform::engine::SceneTemplate> look;
        bool cosmetic = false;
    };
    Shown Replace(platform::engine::SceneObject& model, int32_t groupId, int32_t subId, const Slot& slot,
                  const CharacterVisualInfo& worn, const CharacterVisualInfo& cosmetic);

    EquipmentVisualTable visuals;
    std::shared_ptr<core::ResourcesLoader> loader;
};

}  // namespace dungeon
