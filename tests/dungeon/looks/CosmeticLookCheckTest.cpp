/*
 * Gives MissingCosmeticLooks a small look table and a store that lacks one wing template, then
 * compares the returned messages as a whole. The table is mapped straight from JSON text, and the
 * store is filled by hand with the paths that count as present. What the store leaves out decides
 * which message is expected.
 */
#include "dungeon/looks/CosmeticLookCheck.h"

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

// A wing offered at two rarities to heroes 1 and 3, and a cosmetic weapon
// whose hero 1 look is "null" (none on purpose).
const char* const kVisuals = R"({
  "cosmeticWingAvailables": {"101": {"equipmentType": "COSMETIC_WING", "visualId": 101, "minRarity": "RARE",
    "maxRarity": "LEGENDARY", "visualFolderParent": {"character11": "Equipment/Char1/CosmeticWing",
    "character31": "Equipment/Char3/CosmeticWing"},
    "visualRarePath": "wing_101_rare", "visualLegendaryPath": "wing_101_legendary"}},
  "cosmeticWeaponAvailables": {"101": {"equipmentType": "COSMETIC_WEAPON", "visualId": 101, "minRarity": "RARE",
    "maxRarity": "RARE", "visualFolderParent": {"character11": "null"}, "visualRarePath": "null"}}
})";

TEST(CosmeticLookCheckTest, NamesEachHeroAndRarityWhoseLookHasNoTemplate) {
    // The source function yields nothing for any name, so the look table comes from the MapConfig
    // call alone.
    config::ConfigManager configs(config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); },
                                  "1.0");
    configs.MapConfig<config::EquipmentVisualConfig>(kVisuals);
    test_support::QueuedAssetStore store;
    // Two heroes at two rarities make four paths, each the hero's folder, a slash and the rarity's
    // file name. Hero 3's legendary one is left out.
    for (const char* path : {"Equipment/Char1/CosmeticWing/wing_101_rare", "Equipment/Char1/CosmeticWing/wing_101_legendary",
                             "Equipment/Char3/CosmeticWing/wing_101_rare"})
        store.Add(platform::engine::SceneTemplate::Parse(path, "{}").Value());
    // Comparing the full vector also proves that the three stored wings and the "null" weapon add
    // no message.
    EXPECT_EQ(dungeon::MissingCosmeticLooks(*configs.GetConfig<config::EquipmentVisualConfig>(), store),
              (std::vector<std::string>{"Cosmetic wing 101 (LEGENDARY) of hero 3_1: the template "
                                        "'Equipment/Char3/CosmeticWing/wing_101_legendary' is missing"}));
}

}  // namespace GAME_FILE_LOCAL
