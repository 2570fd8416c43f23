/*
 * Decides whether a monster yields equipment and what piece it is. The factory hands each logic
 * object the drop table and a reference to the run's record, and the object counts its own
 * successful drops, so it has to be kept for the whole run for the maximum to hold. Drop tests the
 * row, the stage goals, the maximum and the chance, in that order, before drawing a piece.
 */
#include "app/standins/StandInEquipmentDrops.h"

#include <vector>

#include "app/standins/StandInDraws.h"
#include "config/economy/drops/JsonDungeonDropConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/run/DungeonDataManager.h"
#include "helpers/utils/RandomUtils.h"

namespace app {

bool StandInDungeonEquipmentDropLogic::CurrentStageDropsFor(const config::MonsterId& monsterId) const {
    using dungeon::GoalType;
    // Goals are read from the live record, so the answer follows the run from stage to stage.
    for (const auto& goal : record.dungeonObjectiveManager.currentStageGoals) {
        if (goal->type == GoalType::KillAllEnemy || goal->type == GoalType::KillAllEnemy2) return true;
        // The emptiness test has to come before front(), which is undefined on an empty container.
        // The first cookie alone is compared with the monster's raw id.
        if (goal->type == GoalType::KillEnemyOfSpecificId && !goal->cookies.empty() &&
            goal->cookies.front() == monsterId.RawValue()) {
            return true;
        }
    }
    return false;
}

bool StandInDungeonEquipmentDropLogic::Drop(const dungeon::CharacterId&, int32_t fromDungeonId,
                                            const config::MonsterId& monsterId,
                                            userdata::EquipmentConfigId& droppedEquipmentConfigId,
                                            float dropRateBonus) {
    config::JsonDungeonDropConfig::DungeonDrop row;
    if (!dungeonDrops || !dungeonDrops->FindDungeonDrop(fromDungeonId, row)) return false;
    if (!CurrentStageDropsFor(monsterId) || droppedCount >= row.maxDropCount) return false;
    // A bonus of 0.5 on a row of 20 percent gives 1.5 x 20 / 100 = 0.3; a bonus of 0 leaves 0.2.
    const auto chance = static_cast<float>((dropRateBonus + 1.0f) * row.dropPercentage / 100.0);
    if (!helpers::Utils::RandomHit(chance)) return false;
    userdata::EquipmentConfigId piece;
    using Drops = config::JsonDungeonDropConfig;
    piece.Tier = DrawDropKey(row.GradeDropPercentages(), &Drops::GradeDropPercentage::Grade);
    piece.Rarity = DrawDropKey(row.RarityDropPercentages(), &Drops::RarityDropPercentage::Rarity);
    piece.EquipmentType = DrawDropKey(row.TypeDropPercentages(), &Drops::TypeDropPercentage::Type);
    // The output is written after the last test, so the caller's value is untouched whenever this
    // returns false.
    droppedEquipmentConfigId = std::move(piece);
    ++droppedCount;
    return true;
}

std::shared_ptr<dungeon::DungeonEquipmentDropLogic> StandInEquipmentDrops::CreateDungeonEquipmentDropLogic(
    const dungeon::DungeonDataManager& record) {
    // The table is fetched once per logic object, so a later configuration affects the next one
    // created.
    const auto configs = configManager ? configManager() : nullptr;
    return std::make_shared<StandInDungeonEquipmentDropLogic>(
        configs ? configs->GetConfig<config::JsonDungeonDropConfig>() : nullptr, record);
}

}  // namespace app
