/*
 * Checks that the look check reports each configured hero and rarity whose template the asset
 * store lacks. A small visuals table is mapped into a config manager, some of its templates are
 * put in the store, and the findings are compared as whole texts.
 */
#include "dungeon/looks/LookTemplateCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace GAME_FILE_LOCAL {

// A wing offered at two rarities to heroes 1 and 3, a cosmetic weapon whose
// hero 1 look is "null" (none on purpose) and a worn weapon of hero 2.
const char* const kVisuals = R"({
  "cosmeticWingAvailables": {"101": {"equipmentType": "COSMETIC_WING", "visualId": 101, "minRarity": "RARE",
    "maxRarity": "LEGENDARY", "visualFolderParent": {"character11": "Equipment/Char1/CosmeticWing",
    "character31": "Equipment/Char3/CosmeticWing"},
    "visualRarePath": "wing_101_rare", "visualLegendaryPath": "wing_101_legendary"}},
  "cosmeticWeaponAvailables": {"101": {"equipmentType": "COSMETIC_WEAPON", "visualId": 101, "minRarity": "RARE",
    "maxRarity": "RARE", "visualFolderParent": {"character11": "null"}, "visualRarePath": "null"}},
  "weaponAvailables": {"2": {"equipmentType": "WEAPON", "visualId": 2, "minRarity": "COMMON", "maxRarity": "COMMON",
    "visualFolderParent": {"character21": "Equipment/Char2/Weapon"}, "visualUnCommonPath": "weapon_2_common"}}
})";

// The wing needs four templates, two rarities for each of heroes 1 and 3. Three are stored, which
// leaves the legendary one of hero 3. Weapon 2 has none stored and is the second finding. The
// cosmetic weapon's "null" path must produce no finding at all.
TEST(LookTemplateCheckTest, NamesEachHeroAndRarityWhoseLookHasNoTemplate) {
    config::ConfigManager configs(config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); },
                                  "1.0");
    configs.MapConfig<config::EquipmentVisualConfig>(kVisuals);
    test_support::QueuedAssetStore store;
    // An empty template is enough, because the check asks whether a path has a template and not
    // what the template draws.
    for (const char* path : {"Equipment/Char1/CosmeticWing/wing_101_rare", "Equipment/Char1/CosmeticWing/wing_101_legendary",
                             "Equipment/Char3/CosmeticWing/wing_101_rare"})
        store.Add(platform::engine::SceneTemplate::Parse(path, "{}").Value());
    // The lists are compared in order, so the weapon's finding has to come before the wing's even
    // though the table above names the wing first.
    EXPECT_EQ(dungeon::MissingLookTemplates(*configs.GetConfig<config::EquipmentVisualConfig>(), store),
              (std::vector<std::string>{"Weapon 2 (COMMON) of hero 2_1: the template "
                                        "'Equipment/Char2/Weapon/weapon_2_common' is missing",
                                        "Cosmetic wing 101 (LEGENDARY) of hero 3_1: the template "
                                        "'Equipment/Char3/CosmeticWing/wing_101_legendary' is missing"}));
}

}  // namespace GAME_FILE_LOCAL
