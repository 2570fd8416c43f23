#include "config/ConfigTables.h"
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

void RegisterEconomyTables(TableTypes& types) {
    types.Add(JsonEquipmentDropConfig::Type());
    types.Add(EquipmentGenerationConfigChar2::Type());
    types.Add(EquipmentGenerationConfigChar3::Type());
    types.Add(EquipmentGenerationConfigChar4::Type());
    types.Add(EquipmentGenerationConfigChar5::Type());
    types.Add(JsonCosmeticEquipmentDropConfig::Type());
    types.Add(JsonDungeonDropConfig::Type());
    types.Add(JsonRandomEquipmentConfig::Type());
    types.Add(EquipmentConfig::Type());
    types.Add(AwakenEquipmentConfig::Type());
    types.Add(InventoryExpandConfig::Type());
    types.Add(EquipmentVisualConfig::Type());
    types.Add(CosmeticGalleryConfig::Type());
    types.Add(AncientEquipmentConfig::Type());
    types.Add(AncientEnhancementConfig::Type());
    types.Add(CraftConfig::Type());
    types.Add(RuneConfig::Type());
    types.Add(RandomRuneConfig::Type());
    types.Add(PetConfig::Type());
    types.Add(PetGenerationConfig::Type());
    types.Add(PetVisualConfig::Type());
    types.Add(RandomPetConfig::Type());
    types.Add(MasteryConfig::Type());
    types.Add(MemoryShardConfig::Type());
    types.Add(SoulLinkConfig::Type());
    types.Add(CharacterSelectionConfig::Type());
    types.Add(LevelUpRewardConfig::Type());
    types.Add(RandomDisplayNameConfig::Type());
}

}  // namespace config
