// The inventory lists an equipment grid asks for: the armour tab of a hero
// holding 500 pieces (a third of them armour), a few of them worn, and the
// count of unworn pieces the hub and the node entry read; beside them, a
// plain copy of the 500 records for scale. Time per call and heap
// allocations per call.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "config/economy/equipment/EquipmentTools.h"
#include "core_AllocationCounter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CollectDataRules.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;

constexpr int kPieces = 500;

// The armour tab: chest armour, helmets and pants the hero does not wear.
class ArmorTabRule final : public userdata::IGetCollectDataRule {
public:
    explicit ArmorTabRule(const userdata::CharacterEquippedEquipmentData& worn) : worn(worn) {}
    bool IsSuitableConditions(const userdata::ICollectData& item) override {
        const userdata::EquipmentCollectData* piece = item.AsEquipment();
        if (piece == nullptr) return false;
        const EquipmentType type = piece->configId.EquipmentType;
        const bool armor = type == EquipmentType::CHEST_ARMOR || type == EquipmentType::HELMET ||
                           type == EquipmentType::PANT;
        return armor && !worn.IsEquippedEquipment(piece->collectID);
    }

private:
    const userdata::CharacterEquippedEquipmentData& worn;
};

// A hero with 500 pieces of the six basic types in turn, with two bonus
// stats each, the first six worn.
std::unique_ptr<userdata::MainCharacterData> HeroWith500Pieces() {
    auto hero = std::make_unique<userdata::MainCharacterData>();
    hero->SetInventoryData(std::make_unique<userdata::InventoryData>());
    hero->SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
    for (int i = 0; i < kPieces; ++i) {
        userdata::EquipmentConfigId identity;
        identity.EquipmentType = static_cast<EquipmentType>(i % 6);
        identity.MainStat.value = static_cast<float>(i % 37);
        identity.Stats = {{1.0f, config::StatType::BONUS_CRIT_CHANCE, 0}, {2.0f, config::StatType::BONUS_HP, 0}};
        identity.runeSlotCount = i % 3;
        const auto& piece = hero->GetInventoryData()->AddNewEquipment(identity);
        if (i < 6) hero->GetCharacterEquippedEquipmentData()->EquipEquipment(identity.EquipmentType, piece.collectID,
                                                                             config::SlotType::DEFAULT);
    }
    return hero;
}

void BM_EquipmentListArmorTabByCollectId(benchmark::State& state) {
    const auto hero = HeroWith500Pieces();
    ArmorTabRule rule(*hero->GetCharacterEquippedEquipmentData());
    userdata::DefaultCollectDataComparer order;
    benchmark::DoNotOptimize(hero->GetInventoryData()->EquipmentList(&rule, &order));
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(hero->GetInventoryData()->EquipmentList(&rule, &order));
}
BENCHMARK(BM_EquipmentListArmorTabByCollectId);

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
