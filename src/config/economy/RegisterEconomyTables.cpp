#include "config/ConfigTables.h"
#include "config/economy/AncientEnhancementConfig.h"
#include "config/economy/AncientEquipmentConfig.h"
#include "config/economy/AwakenEquipmentConfig.h"
#include "config/economy/CharacterSelectionConfig.h"
#include "config/economy/CosmeticGalleryConfig.h"
#include "config/economy/CraftConfig.h"
#include "config/economy/EquipmentConfig.h"
#include "config/economy/EquipmentVisualConfig.h"
#include "config/economy/InventoryExpandConfig.h"
#include "config/economy/JsonDungeonDropConfig.h"
#include "config/economy/JsonEquipmentDropConfig.h"
#include "config/economy/JsonRandomEquipmentConfig.h"
#include "config/economy/LevelUpRewardConfig.h"
#include "config/economy/MasteryConfig.h"
#include "config/economy/MemoryShardConfig.h"
#include "config/economy/PetConfig.h"
#include "config/economy/PetGenerationConfig.h"
#include "config/economy/PetVisualConfig.h"
#include "config/economy/RandomDisplayNameConfig.h"
#include "config/economy/RandomPetConfig.h"
#include "config/economy/RandomRuneConfig.h"
#include "config/economy/RuneConfig.h"
#include "config/economy/SoulLinkConfig.h"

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
