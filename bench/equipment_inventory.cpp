// The inventory lists an equipment grid asks for: the armour tab of a hero
// holding 500 pieces (half of them armour), a few of them worn, by collect
// id and in the grid's strength order, and the
// count of unworn pieces the hub and the node entry read; beside them, a
// plain copy of the 500 records for scale. Time per call and heap
// allocations per call.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentInventoryRules.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "core_AllocationCounter.h"
#include "platform/json/Json.h"
#include "userdata/MainCharacterData.h"
#include "userdata/CollectDataRules.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;

constexpr int kPieces = 500;

// Rare grade-one armour: every level of its enhance table, one awaken info.
std::shared_ptr<const config::EquipmentConfig> ArmorEnhanceTable() {
    const std::string text = R"({"statEnhanceConstants": {"CHEST_ARMOR_10": {"maxLevel": 10},
        "HELMET_10": {"maxLevel": 10}, "PANT_10": {"maxLevel": 10}}})";
    auto table = std::static_pointer_cast<config::EquipmentConfig>(
        config::EquipmentConfig::Type().create(platform::json::Parse(text)));
    table->OnMapValue(text);
    return table;
}

std::shared_ptr<const config::AwakenEquipmentConfig> AwakenTable() {
    const std::string text = R"({"equipmentInfos": {"10": {"tier": 1, "expRequire": 100, "materialExp": 30}},
        "constant": {"a": {"awakenMaxLevel": 10, "bonusMainStat": 0.1, "bonusSubStat": 0}}})";
    auto table = std::static_pointer_cast<config::AwakenEquipmentConfig>(
        config::AwakenEquipmentConfig::Type().create(platform::json::Parse(text)));
    table->OnMapValue(text);
    return table;
}

// A hero with 500 pieces of the six basic types in turn, with two bonus
// stats each, the first six worn.
std::unique_ptr<userdata::MainCharacterData> HeroWith500Pieces() {
    auto hero = std::make_unique<userdata::MainCharacterData>();
    hero->SetInventoryData(std::make_unique<userdata::InventoryData>());
    hero->SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
    for (int i = 0; i < kPieces; ++i) {
        userdata::EquipmentConfigId identity;
        identity.EquipmentType = static_cast<EquipmentType>(i % 6);
        identity.Tier = config::EquipmentTier::ONE;
        identity.Rarity = config::Rarity::RARE;
        identity.MainStat.value = static_cast<float>(i % 37);
        identity.Stats = {{1.0f, config::StatType::BONUS_CRIT_CHANCE, 0}, {2.0f, config::StatType::BONUS_HP, 0}};
        identity.runeSlotCount = i % 3;
        const auto& piece = hero->GetInventoryData()->AddNewEquipment(identity);
        if (i < 6) hero->GetCharacterEquippedEquipmentData()->EquipEquipment(identity.EquipmentType, piece.collectID,
                                                                             config::SlotType::DEFAULT);
    }
    return hero;
}

// The armour tab in one order; the grid's own is the strength order.
void ListArmorTab(benchmark::State& state, const userdata::CollectDataComparer& order) {
    const auto hero = HeroWith500Pieces();
    const config::GetEquipmentWithTypeRule rule(config::InventoryType::ARMOR, *hero);
    benchmark::DoNotOptimize(hero->GetInventoryData()->EquipmentList(&rule, &order));
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(hero->GetInventoryData()->EquipmentList(&rule, &order));
}

void BM_EquipmentListArmorTabByCollectId(benchmark::State& state) {
    ListArmorTab(state, userdata::DefaultCollectDataComparer());
}
BENCHMARK(BM_EquipmentListArmorTabByCollectId);

void BM_EquipmentListArmorTabByPower(benchmark::State& state) {
    ListArmorTab(state, config::EquipmentPowerComparer(ArmorEnhanceTable(), AwakenTable()));
}
BENCHMARK(BM_EquipmentListArmorTabByPower);

void BM_GetNumOfEquipmentInInventory(benchmark::State& state) {
    const auto hero = HeroWith500Pieces();
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(config::EquipmentTools::GetNumOfEquipmentInInventory(*hero));
}
BENCHMARK(BM_GetNumOfEquipmentInInventory);

void BM_Copy500EquipmentRecords(benchmark::State& state) {
    const auto hero = HeroWith500Pieces();
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        std::vector<userdata::EquipmentCollectData> copies;
        copies.reserve(kPieces);
        for (const auto& [key, piece] : hero->GetInventoryData()->equipmentCollectDatas) copies.push_back(piece);
        benchmark::DoNotOptimize(copies);
    }
}
BENCHMARK(BM_Copy500EquipmentRecords);

}  // namespace GAME_FILE_LOCAL
