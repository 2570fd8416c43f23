/*
 * Decides whether a killed monster drops equipment and rolls the piece. Drop runs the tests that
 * need no draw first, then one chance draw, then the roll and the choice of look. Definitions and
 * drop counts are kept per dungeon id for the life of the object, so one object must serve one
 * battle. Since the draws are shared with the battle, adding, removing or moving a draw here
 * changes what later draws give in a replay.
 */
#include "dungeon/drops/DefaultDungeonEquipmentDropLogic.h"

#include <fmt/format.h>

#include <exception>

#include "battle/SeededDraws.h"
#include "config/economy/drops/EquipmentDropLogic.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "core/DLog.h"
#include "dungeon/run/DungeonDataManager.h"

namespace dungeon {

namespace {

// The category every battle drop is rolled with.
const std::string kDropVisualCategory = "equipment";

}  // namespace

// The look generator takes its seed here, once, so the battle's draws must already hold their seed
// when this is made.
DefaultDungeonEquipmentDropLogic::DefaultDungeonEquipmentDropLogic(
    std::shared_ptr<const DungeonEquipmentDropConfig> dungeonEquipmentDropConfig,
    std::shared_ptr<config::EquipmentDropLogic> equipmentDropLogic,
    std::shared_ptr<const config::EquipmentVisualConfig> equipmentConfig, const DungeonDataManager& dungeon,
    battle::SeededDraws& draws)
    : dungeonEquipmentDropConfig(std::move(dungeonEquipmentDropConfig)),
      equipmentDropLogic(std::move(equipmentDropLogic)),
      equipmentConfig(std::move(equipmentConfig)),
      dungeon(dungeon),
      draws(draws),
      lookGenerator(draws.RandomSeed()) {}

// One matching goal is enough. A goal to kill all enemies accepts any monster, while a goal for a
// specific id accepts only the id in its first cookie.
bool DefaultDungeonEquipmentDropLogic::CurrentStageDropsFor(const config::MonsterId& monsterId) const {
    for (const auto& goal : dungeon.dungeonObjectiveManager.currentStageGoals) {
        if (goal->type == GoalType::KillAllEnemy) return true;
        // The list must be known to be non-empty before front() is read.
        if (goal->type == GoalType::KillEnemyOfSpecificId && !goal->cookies.empty() &&
            goal->cookies.front() == monsterId.RawValue()) {
            return true;
        }
    }
    return false;
}

// Uses find rather than the index operator, so asking about a dungeon adds no entry.
int32_t DefaultDungeonEquipmentDropLogic::DropCountOf(int32_t dungeonId) const {
    const auto found = dropCountByDungeonId.find(dungeonId);
    return found == dropCountByDungeonId.end() ? 0 : found->second;
}

// Only a definition that was found is stored. The returned pointer stays valid as long as this
// object, since entries are never removed and the map owns each definition on the heap.
const DungeonDropConfig* DefaultDungeonEquipmentDropLogic::DefinitionOf(int32_t dungeonId) {
    if (const auto kept = definitionByDungeonId.find(dungeonId); kept != definitionByDungeonId.end()) {
        return kept->second.get();
    }
    std::unique_ptr<DungeonDropConfig> found;
    if (!dungeonEquipmentDropConfig->FindDungeonDropConfig(dungeonId, found)) return nullptr;
    return definitionByDungeonId.emplace(dungeonId, std::move(found)).first->second.get();
}

// Only reads what is already kept and looks nothing up, so it gives 0 until the dungeon's
// definition has been fetched.
int32_t DefaultDungeonEquipmentDropLogic::MostDrops() const {
    const auto kept = definitionByDungeonId.find(dungeon.GetNode());
    return kept == definitionByDungeonId.end() || !kept->second ? 0 : kept->second->MaxDropCount();
}

// The lists are read for their side effect: the definition keeps them. The first one that throws
// leaves those after it unread until a drop needs them.
void DefaultDungeonEquipmentDropLogic::PrepareDefinitionOf(int32_t dungeonId) {
    const DungeonDropConfig* drop = DefinitionOf(dungeonId);
    if (drop == nullptr) return;
    try {
        drop->ShowGradesDropConfig();
        drop->ShowRaritiesDropConfig();
        drop->ShowTypesDropConfig();
    } catch (const std::exception&) {
        // Read again, and logged, at the first drop.
    }
}

bool DefaultDungeonEquipmentDropLogic::Drop(const CharacterId& characterId, int32_t fromDungeonId,
                                            const config::MonsterId& monsterId,
                                            userdata::EquipmentConfigId& droppedEquipmentConfigId,
                                            float dropRateBonus) {
    const DungeonDropConfig* drop = DefinitionOf(fromDungeonId);
    if (drop == nullptr) return false;
    if (!CurrentStageDropsFor(monsterId)) return false;
    // Starts at 0 for a dungeon seen for the first time; the reference lets the same entry be
    // raised below.
    int32_t& count = dropCountByDungeonId[fromDungeonId];
    if (count >= drop->MaxDropCount()) return false;
    // With a percentage of 20 and a bonus of 0.5 the chance is 1.5 x 0.2 = 0.3. The bonus scales
    // the chance and is not added to it.
    if (!draws.RandomHit((1.0f + dropRateBonus) * (drop->DropPercentage() / 100.0f))) return false;
    ++count;
    try {
        // The rate rows are fetched inside the try, so a fault in the table is handled like a
        // failed roll.
        auto piece = equipmentDropLogic->Drop(characterId, drop->ShowGradesDropConfig(),
                                              drop->ShowRaritiesDropConfig(), drop->ShowTypesDropConfig(),
                                              kDropVisualCategory, nullptr, draws.GeneratorInCurrentState());
        const std::string category = piece.GetVisualCategory().value_or("");
        config::EquipmentTools::ValidateEquipmentHasGenerated(piece, *equipmentConfig, category, nullptr,
                                                              lookGenerator);
        // The caller's piece is written only once the look has been settled; after a false return
        // it is unchanged.
        droppedEquipmentConfigId = std::move(piece);
        return true;
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("No drop in dungeon {0} from monster {1}: {2}", fromDungeonId,
                                         monsterId.RawValue(), error.what()));
        return false;
    }
}

}  // namespace dungeon
