/*
 * Builds a large, fully repeatable account in memory for benchmarks that need realistic amounts of
 * user data. FullAccount adds the heroes one by one and gives each an inventory from FullInventory
 * and a finished world map. No value is random, so every hero holds the same contents and every
 * call builds an equal account, which the caller then owns.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "userdata/UserData.h"

namespace bench {

namespace full_account {

using namespace userdata;

// Over the five heroes this makes 2,000 pieces of equipment, 300 pets and 500 shards.
constexpr int kHeroes = 5;
constexpr int kEquipmentPerHero = 400;
constexpr int kPetsPerHero = 60;
constexpr int kShardsPerHero = 100;

inline std::unique_ptr<InventoryData> FullInventory() {
    auto inventory = std::make_unique<InventoryData>();
    for (int i = 1; i <= kEquipmentPerHero; ++i) {
        EquipmentCollectData piece;
        piece.collectID = i;
        piece.configId.collectId = i;
        piece.configId.skillId = "1_1_1003";
        piece.configId.Rarity = config::Rarity::LEGENDARY;
        piece.configId.MainStat = EquipmentStat{1234.5f, config::StatType::BONUS_ATK, 0};
        for (int s = 0; s < 4; ++s) piece.configId.Stats.push_back(EquipmentStat{0.3f * s, static_cast<config::StatType>(s), 0});
        piece.configId.activeSkills.push_back(ActiveSkill{"1_1_1004", 2});
        piece.configId.passiveSkills.push_back(PassiveSkill{"1_1_3001", 1});
        piece.runeSlots.resize(2);
        // Levels cycle through 0 to 14, so piece 14 has level 14 and piece 15 starts again at 0.
        piece.enhanceLevelObscuredInt = i % 15;
        // The key is the collectID as text; the two must stay equal.
        inventory->equipmentCollectDatas.Set(std::to_string(i), std::move(piece));
    }
    for (int i = 1; i <= kPetsPerHero; ++i) {
        PetCollectData pet;
        pet.collectID = i;
        for (int s = 0; s < 3; ++s) {
            pet.PetConfigId.mainStat.push_back(PetStat{100.0f + s, static_cast<config::StatType>(s)});
            // Bonus stats use types 7 to 9, apart from the main stats' 0 to 2.
            pet.PetConfigId.bonusStats.push_back(PetStat{0.125f * s, static_cast<config::StatType>(s + 7)});
        }
        pet.PetConfigId.shareStats.push_back(PetShareStat{0.05f, ShareStatType::SHARE_ATK});
        inventory->petCollectDatas.Set(std::to_string(i), std::move(pet));
    }
    for (int i = 1; i <= kShardsPerHero; ++i) {
        // Splits i into tens and units, so each shard has its own pair: 37 gives {3, 7} and 100
        // gives {10, 0}.
        const MemoryShardCollectData shard{i / 10, i % 10};
        inventory->memoryShardCollectDatas.Set(std::to_string(shard.collectID()), shard);
    }
    // One rune for each pairing of type and rarity, 4 x 5 = 20, with counts from 20 to 90.
    for (int type : {10, 20, 30, 40}) {
        for (int rarity : {10, 20, 30, 40, 50}) {
            Rune rune;
            rune.type = static_cast<RuneType>(type);
            rune.rarity = static_cast<RuneRarity>(rarity);
            rune.mCount = type + rarity;
            rune.RuneLogData.logAdd.Set("DungeonEnd", 40);
            inventory->runes.push_back(std::move(rune));
        }
    }
    return inventory;
}

}  // namespace full_account

// An account of five heroes with full inventories and world maps, as a
// player late in the game holds it.
inline std::unique_ptr<userdata::UserData> FullAccount() {
    auto account = std::make_unique<userdata::UserData>();
    for (int h = 0; h < full_account::kHeroes; ++h) {
        // The account takes ownership, and the returned reference is used to fill the hero in
        // place.
        userdata::MainCharacterData& hero = account->AddCharacter(std::make_unique<userdata::MainCharacterData>());
        hero.SetInventoryData(full_account::FullInventory());
        auto map = std::make_unique<userdata::WorldMapData>();
        for (int node = 1; node <= 120; ++node) map->nodeDict.Set(std::to_string(node), userdata::NodeProgress{userdata::NodeStatus::THREE_STAR, node, "", 0});
        hero.SetWorldMapData(std::move(map));
    }
    return account;
}

}  // namespace bench
