// The equipment roll and a battle's drop per kill. A weapon roll over a
// table with skills, a passive chance and rune slots, beside one bare draw
// of the generator; a kill's Drop (stage goal, cap, chance test, roll and
// completion) beside the battle's chance test alone. Time and heap
// allocations per roll, per draw and per kill.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/SeededDraws.h"
#include "config/economy/drops/DefaultEquipmentDropConfig.h"
#include "config/economy/drops/DefaultEquipmentDropLogic.h"
#include "config/economy/drops/JsonDungeonDropConfig.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "core/DLog.h"
#include "core_AllocationCounter.h"
#include "dungeon/drops/DefaultDungeonEquipmentDropLogic.h"
#include "dungeon/run/DungeonDataManager.h"
#include "platform/engine/Random.h"
#include "platform/json/Json.h"
#include "support/dungeon/RunRecordTables.h"

namespace GAME_FILE_LOCAL {

constexpr int kRolls = 10000;

template <class Table>
std::shared_ptr<const Table> Load(const std::string& text) {
    auto table = std::static_pointer_cast<Table>(Table::Type().create(platform::json::Parse(text)));
    table->OnMapValue(text);
    return table;
}

// RARE weapons of grade 1: two or three of four bonus stats, two of three
// active skills, a passive one time in two, three rune slot tries.
constexpr const char* kWeaponTable = R"({
    "weaponMainStats": {"1": {"id": 1, "grade": 1, "rarity": "RARE", "min": 10, "max": 20}},
    "bonusStatsTypes": {
        "1": {"equipmentType": "WEAPON", "statsType": "BONUS_HP", "availability": true},
        "2": {"equipmentType": "WEAPON", "statsType": "BONUS_ATK_PERCENT", "availability": true},
        "3": {"equipmentType": "WEAPON", "statsType": "BONUS_CRIT_CHANCE", "availability": true},
        "4": {"equipmentType": "WEAPON", "statsType": "BONUS_CRIT_DAMAGE", "availability": true}},
    "bonusStatsQuantities": {"1": {"rarity": "RARE", "quantity": [2, 3]}},
    "bonusStatsValues": {
        "1": {"rarity": "RARE", "statsType": "BONUS_HP", "value": [5, 9], "oldValue": [5, 9]},
        "2": {"rarity": "RARE", "statsType": "BONUS_ATK_PERCENT", "value": [1, 2], "oldValue": [1, 2]},
        "3": {"rarity": "RARE", "statsType": "BONUS_CRIT_CHANCE", "value": [1, 2], "oldValue": [1, 2]},
        "4": {"rarity": "RARE", "statsType": "BONUS_CRIT_DAMAGE", "value": [1, 2], "oldValue": [1, 2]}},
    "weaponActiveSkills": {"1": {"id": 1, "characterId": "1_1", "grade": 1, "rarity": "RARE",
        "skillCounts": ["2=100"], "skillIds": ["1001=40", "1002=30", "1003=30"], "skillLevels": ["1=50", "2=50"]}},
    "weaponPassiveSkills": {"1": {"id": 1, "characterId": "1_1", "grade": 1, "rarity": "RARE",
        "skillNames": ["Rage=100"], "skillLevelsBySkillNames": ["Rage:1=50;2=50"]}},
    "weaponPassivSkillAvailability": {"1": {"rarity": "RARE", "rate": 50}},
    "runeSlotAvailability": {"1": {"equipmentType": "WEAPON", "rarity": "RARE", "rateEachTryTime": 0.5,
        "tryCount": 3}}})";

std::shared_ptr<config::EquipmentDropLogic> WeaponRoll() {
    return std::make_shared<config::DefaultEquipmentDropLogic>(std::make_shared<config::DefaultEquipmentDropConfig>(
        Load<config::JsonEquipmentDropConfig>(kWeaponTable), Load<config::JsonCosmeticEquipmentDropConfig>("{}"),
        Load<config::AncientEquipmentConfig>("{}")));
}

const config::GradeDropConfigs kGrades{std::make_shared<config::DefaultGradeDropConfig>(config::EquipmentTier::ONE, 1.0f)};
const config::RarityDropConfigs kRarities{std::make_shared<config::DefaultRarityDropConfig>(config::Rarity::RARE, 1.0f)};
const config::TypeDropConfigs kTypes{std::make_shared<config::DefaultTypeDropConfig>(config::EquipmentType::WEAPON, 1.0f)};

// The roll logs every weapon skill it makes; the log is not measured.
struct QuietLog {
    QuietLog() { core::DLog::SetInfoEnabled(false); }
    ~QuietLog() { core::DLog::SetInfoEnabled(true); }
};

void BM_WeaponRoll(benchmark::State& state) {
    const QuietLog quiet;
    const auto roll = WeaponRoll();
    platform::engine::Random generator(1);
    const std::string category = "equipment";
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(roll->Drop({1, 1, 0}, kGrades, kRarities, kTypes, category, nullptr, generator));
    }
}
BENCHMARK(BM_WeaponRoll)->Iterations(kRolls);

void BM_BareDraw(benchmark::State& state) {
    platform::engine::Random generator(1);
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(generator.Value());
}
BENCHMARK(BM_BareDraw)->Iterations(kRolls);

// A kill in a stage that kills all enemies, in a dungeon whose row always
// drops and never reaches its cap.
void BM_DropPerKill(benchmark::State& state) {
    const QuietLog quiet;
    run_test::RunRecordTables tables;
    const auto record = tables.Record(run_test::RunRecordTables::kTenKillDungeon);
    record->dungeonObjectiveManager.UpdateListGoal({"KillAllEnemy.5"});
    const auto drops = Load<config::JsonDungeonDropConfig>(R"({"dungeon_1_3_NORMAL": {"7": {"dungeonId": 7,
        "maxDropCount": 1000000000, "grades": ["1=100"], "rarities": ["RARE=100"], "types": ["WEAPON=100"],
        "dropPercentage": 100}}, "dungeon_1_3_HARD": {}, "dungeon_1_3_HELL": {}, "dungeon_1_3_INSANE": {}})");
    battle::SeededDraws draws(5);
    dungeon::DefaultDungeonEquipmentDropLogic logic(std::make_shared<dungeon::DefaultDungeonEquipmentDropConfig>(drops),
                                                    WeaponRoll(), Load<config::EquipmentVisualConfig>("{}"), *record,
                                                    draws);
    const config::MonsterId goblin(4, 1, 3);
    userdata::EquipmentConfigId dropped;
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(logic.Drop({1, 1, 0}, 7, goblin, dropped, 0.0f));
}
BENCHMARK(BM_DropPerKill)->Iterations(kRolls);

void BM_BattleChanceTest(benchmark::State& state) {
    battle::SeededDraws draws(5);
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(draws.RandomHit(0.5f));
}
BENCHMARK(BM_BattleChanceTest)->Iterations(kRolls);

}  // namespace GAME_FILE_LOCAL
