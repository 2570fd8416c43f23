/*
 * Adds the economy table types to the registry the caller passes in. Each line hands over the
 * descriptor from a config class's static Type() and, for most tables, a function that checks the
 * table's content. The function reads no table itself.
 */
#include "config/ConfigTables.h"
#include "config/economy/check/EconomyContentRules.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/economy/collection/CosmeticGalleryConfig.h"
#include "config/economy/crafting/CraftConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/equipment/InventoryExpandConfig.h"
#include "config/economy/drops/JsonDungeonDropConfig.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/progression/LevelUpRewardConfig.h"
#include "config/economy/progression/MasteryConfig.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "config/economy/pets/PetConfig.h"
#include "config/economy/pets/PetGenerationConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/economy/roster/RandomDisplayNameConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/economy/collection/SoulLinkConfig.h"

namespace config {

// A new economy table needs its header included above and a line here; without the line this
// function does not make the type known to the registry.
void RegisterEconomyTables(TableTypes& types) {
    // The check is passed as a function pointer and is not called on this line. The same function
    // serves this table, the four Char2 to Char5 tables and the cosmetic drop table, so a change
    // to it touches six registrations.
    types.Add(JsonEquipmentDropConfig::Type(), &CheckEquipmentGeneration);
    types.Add(EquipmentGenerationConfigChar2::Type(), &CheckEquipmentGeneration);
    types.Add(EquipmentGenerationConfigChar3::Type(), &CheckEquipmentGeneration);
    types.Add(EquipmentGenerationConfigChar4::Type(), &CheckEquipmentGeneration);
    types.Add(EquipmentGenerationConfigChar5::Type(), &CheckEquipmentGeneration);
    types.Add(JsonCosmeticEquipmentDropConfig::Type(), &CheckEquipmentGeneration);
    types.Add(JsonDungeonDropConfig::Type(), &CheckDungeonDrops);
    types.Add(JsonRandomEquipmentConfig::Type(), &CheckRandomEquipment);
    types.Add(EquipmentConfig::Type(), &CheckEquipmentEconomy);
    types.Add(AwakenEquipmentConfig::Type(), &CheckAwakening);
    // The form with one argument names no check for the table. The random rune, pet generation,
    // pet visual and random display name tables are added the same way.
    types.Add(InventoryExpandConfig::Type());
    types.Add(EquipmentVisualConfig::Type(), &CheckVisuals);
    types.Add(CosmeticGalleryConfig::Type(), &CheckGallery);
    types.Add(AncientEquipmentConfig::Type(), &CheckRelics);
    types.Add(AncientEnhancementConfig::Type(), &CheckRelicEnhancement);
    types.Add(CraftConfig::Type(), &CheckCrafting);
    types.Add(RuneConfig::Type(), &CheckRunes);
    types.Add(RandomRuneConfig::Type());
    // CheckPets is attached to this type alone; the next two pet tables are added without a check,
    // and RandomPetConfig has its own.
    types.Add(PetConfig::Type(), &CheckPets);
    types.Add(PetGenerationConfig::Type());
    types.Add(PetVisualConfig::Type());
    types.Add(RandomPetConfig::Type(), &CheckRandomPets);
    types.Add(MasteryConfig::Type(), &CheckMastery);
    types.Add(MemoryShardConfig::Type(), &CheckMemoryShards);
    types.Add(SoulLinkConfig::Type(), &CheckSoulLinks);
    types.Add(CharacterSelectionConfig::Type(), &CheckHeroSelection);
    types.Add(LevelUpRewardConfig::Type(), &CheckLevelUpRewards);
    types.Add(RandomDisplayNameConfig::Type());
}

}  // namespace config
