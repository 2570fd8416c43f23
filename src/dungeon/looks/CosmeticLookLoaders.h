#pragma once

#include <functional>
#include <memory>

#include "dungeon/ports/HeroVisuals.h"

namespace config {
class ConfigManager;
class EquipmentVisualConfig;
}  // namespace config
namespace core {
class ResourcesLoader;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// The equipment visual table as it stands when a look is asked for (null
// without tables).
using EquipmentVisualTable = std::function<std::shared_ptr<const config::EquipmentVisualConfig>()>;

// Loads the wing's template of the visual table for the hero and rarity and
// attaches an instance to the model's joint ("Chest_M" for hero groups 2 to
// 4, "spine_01" for the others) at its own scale, on the joint's layer,
// turned by (30, 5, 0) for hero group 3 outside battle; in battle its
// show-off effects are destroyed. A model whose joint is gone before the
// asset arrives gets nothing. `done` is called once on every path: without
// a joint (logged), without a look, after a failed load and once the wing
// is on.
class AssetAddWingToCharacterModelAction final : public AddWingToCharacterModelAction {
public:
    AssetAddWingToCharacterModelAction(EquipmentVisualTable visuals, std::shared_ptr<core::ResourcesLoader> loader)
        : visuals(std::move(visuals)), loader(std::move(loader)) {}

    void Act(platform::engine::SceneObject& model, int32_t groupId, int32_t subId, int32_t visualId, int32_t rarity,
             std::function<void()> done, bool inBattle) override;

private:
    EquipmentVisualTable visuals;
    std::shared_ptr<core::ResourcesLoader> loader;
};

// Loads the template of the hero's worn cosmetic weapon. onLoadCompleted is
// called exactly once: at once with (false, null, "") when none is worn;
// later with the template (null when the asset is not a template) or with
// "Cannot load cosmetic weapon prefab for path '{0}', error '{1}'"; at once
// with the error and its trace when the look cannot be found.
class AssetCosmeticWeaponPrefabLoadingOperation final : public CosmeticWeaponPrefabLoadingOperation {
public:
    AssetCosmeticWeaponPrefabLoadingOperation(EquipmentVisualTable visuals,
                                              std::shared_ptr<core::ResourcesLoader> loader)
        : visuals(std::move(visuals)), loader(std::move(loader)) {}

    void Act(OnLoadCompleted onLoadCompleted, int32_t groupId, int32_t subId,
             const CharacterVisualInfo& cosmeticWeapon) override;

private:
    EquipmentVisualTable visuals;
    std::shared_ptr<core::ResourcesLoader> loader;
};

// Binds both loaders and the hero equipment dresser over the binder's
// resources loader (which must be bound) and the visual table of the
// current tables.
void BindCosmeticLookLoaders(platform::inject::InjectionBinder& binder,
                             std::function<std::shared_ptr<config::ConfigManager>()> configs);

}  // namespace dungeon
