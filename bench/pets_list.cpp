// The pet list refreshed over 300 pets: the ALL tab's filter, the pet
// strength order (which works out both pets' final main stats at every
// comparison) and the grid fill, beside the same order taken from keys
// worked out once per pet. Time and heap allocations per refresh.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/TableFixtures.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/pets/PetConfig.h"
#include "config/fighters/PetUtilities.h"
#include "core_AllocationCounter.h"
#include "dungeon/ui/inventory/ShowInventoryCmd.h"
#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "features/companions/pets/PetInventoryRules.h"
#include "support/dungeon/InventoryGridWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

constexpr int kPets = 300;

const char* const kPetTable = R"({
  "statEnhanceConstants": {"7": {"maxLevel": 20}, "10": {"maxLevel": 20}, "13": {"maxLevel": 20}},
  "awakenInfos": {"7": {"expRequire": 100}, "10": {"expRequire": 100}, "13": {"expRequire": 100}},
  "awakenConstant": {"a": {"bonusMainStat": 0.5, "bonusSubStat": 0.25}}
})";
const char* const kAwakenTable = R"({"constant": {"a": {"awakenMaxLevel": 5}}})";

// The pets are stored in the grid's inventory, while the equipped pet is recorded on the hero.
// Both benchmarks read the two together, so they must describe the same set of ids.
struct PetListWorld {
    PetListWorld() {
        for (int i = 1; i <= kPets; ++i) {
            userdata::PetCollectData pet;
            pet.collectID = i;
            pet.PetConfigId.Rarity = static_cast<config::Rarity>(2 + i % 3);
            // The multipliers scatter the strengths so that the order of insertion is not the
            // sorted order. Pet 5 gets an attack of 40 + 185 = 225 and pet 6 gets 40 + 222 % 200 =
            // 62. Attack stays within 40 to 239 and health within 400 to 1299.
            pet.PetConfigId.mainStat = {{static_cast<float>(40 + (i * 37) % 200), config::StatType::BONUS_ATK},
                                        {static_cast<float>(400 + (i * 53) % 900), config::StatType::BONUS_HP}};
            // Runs through 0 to 20, where 20 is the maxLevel in kPetTable, so the final stats are
            // worked out for every level, both ends included.
            pet.enhanceLevel = i % 21;
            // Gives 0 to 360 in steps of 60, which falls on both sides of the expRequire of 100 in
            // kPetTable.
            pet.awakenExp = (i % 7) * 60;
            grid.inventory.petCollectDatas.Set(std::to_string(i), pet);
        }
        hero.GetPetEquippedData().EquipPet(kPets / 2);
    }

    std::shared_ptr<config::PetConfig> pets = config_test::LoadTable<config::PetConfig>(kPetTable);
    std::shared_ptr<config::AwakenEquipmentConfig> awaken =
        config_test::LoadTable<config::AwakenEquipmentConfig>(kAwakenTable);
    userdata::MainCharacterData hero;
    testsupport::InventoryGridWorld grid;
};

void BM_PetListRefresh(benchmark::State& state) {
    PetListWorld world;
    // Builds the parameter, the filter rule and the comparer anew on every call, so their
    // allocations count as part of a refresh. The lambda given to Show refers to world, which
    // therefore has to outlive the grid's use of it.
    const auto refresh = [&world] {
        auto parameter = std::make_shared<dungeon::ShowInventoryParameter>(
            world.grid.grid, config::InventoryType::PET, std::make_shared<features::GetPetRule>(features::PetListTabType::ALL),
            std::make_shared<features::PetPowerComparer>(world.hero, world.pets, world.awaken));
        if (const auto list = dungeon::ShowInventoryCmd::ListOf(world.grid.inventory, *parameter))
            world.grid.grid->Show(*list, parameter, [&world] { return &world.grid.inventory; });
    };
    // The first fill of the grid happens before the allocation counter is declared, so the loop
    // measures refreshing a list that is already shown.
    refresh();
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) refresh();
    state.counters["pets"] = kPets;
}
BENCHMARK(BM_PetListRefresh)->Unit(benchmark::kMicrosecond);

// The same order from each pet's first final main stat worked out once.
void BM_PetListSortOnKeys(benchmark::State& state) {
    PetListWorld world;
    struct Keyed {
        bool companion;
        float strength;
        // Points into petCollectDatas, which must not change while the keys are in use. The loop
        // only reads it.
        const userdata::PetCollectData* pet;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(kPets);
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        keyed.clear();
        for (const auto& [key, pet] : world.grid.inventory.petCollectDatas) {
            // Called once per pet, 300 times an iteration, however many comparisons the sort then
            // makes.
            const auto stats = config::PetUtilities::GetEquipmentMainStatFinal(pet, *world.pets, *world.awaken);
            keyed.push_back({world.hero.GetPetEquippedData().IsEquipped(pet.collectID),
                             stats.empty() ? -1.0f : stats.front().value, &pet});
        }
        // The equipped pet comes first, then the others from strong to weak: 225 goes before 62. A
        // pet without main stats has the key -1 and so follows those with a strength of zero or
        // more. Pets with equal keys keep the order of the dictionary. Any scratch buffer
        // stable_sort takes is included in the allocation count.
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            if (a.companion != b.companion) return a.companion;
            return a.strength > b.strength;
        });
        benchmark::DoNotOptimize(keyed.data());
    }
    state.counters["pets"] = kPets;
}
BENCHMARK(BM_PetListSortOnKeys)->Unit(benchmark::kMicrosecond);

}  // namespace GAME_FILE_LOCAL
