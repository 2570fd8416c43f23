/*
 * Turns rows of the raid table into the rewards a player gets, either as drops for a rank or as
 * the rewards of a global checkpoint. Both paths choose their rows, work out a scale divided by
 * the difficulty's top global scale, and pass through the same conversion. The constructor used
 * decides whether hero power and the reached global scale count. GenerateGlobalRewards switches
 * both off on the object itself, so drops asked for afterwards from the same object are computed
 * without them.
 */
#include "features/raidboss/battle/RaidDropRewardLogic.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/SeededDraws.h"
#include "core/DLog.h"
#include "features/raidboss/RaidTypeExtends.h"
#include "features/raidboss/RaidUtils.h"

namespace features {

namespace {

using Table = config::RaidBossConfig;

bool ById(const Table::BattleReward* a, const Table::BattleReward* b) { return a->id < b->id; }

}  // namespace

RaidDropRewardLogic::RaidDropRewardLogic(const Table& table, int32_t heroPower, userdata::RaidDifficulty raidDifficulty,
                                         int32_t globalKill)
    : table(table),
      difficulty(RaidTypeExtends::ConvertToScenarioDifficulty(raidDifficulty)),
      heroPower(static_cast<float>(heroPower)) {
    const Table::GlobalReward* reached = RaidUtils::GetGlobalReward(table, raidDifficulty, globalKill);
    if (reached == nullptr)
        core::DLog::LogError(fmt::format("The raid table has no global reward row reached by {0} kills at {1}; its scale counts as 1",
                                         globalKill, userdata::RaidDifficultyName(raidDifficulty)));
    else
        globalScale = reached->rewardScale;
    ReadTopScale();
}

// With hero power off, amounts come straight from the row's quantity and the scale.
RaidDropRewardLogic::RaidDropRewardLogic(const Table& table, config::ScenarioDifficulty difficulty)
    : table(table), difficulty(difficulty), isUseHeroPower(false) {
    ReadTopScale();
}

// A missing row or a zero scale leaves the member's initial value in place, because both reward
// paths divide by it.
void RaidDropRewardLogic::ReadTopScale() {
    const Table::GlobalReward* top = table.GetMaxGlobalReward(difficulty);
    if (top != nullptr && top->rewardScale != 0) maxGlobalScale = top->rewardScale;
}

std::vector<Table::BattleReward> RaidDropRewardLogic::DropRewards(int32_t rank, const std::vector<const Table::BattleReward*>& pool,
                                                                 battle::SeededDraws& draws) const {
    const Table::Constants& constants = table.GetConfigConstants();
    const std::vector<int32_t>& range = constants.dropRewardQuantityRange;
    const int32_t lowest = range.empty() ? 0 : range.front();
    const int32_t highest = range.empty() ? 0 : range.back();
    // The upper bound is exclusive, hence the + 1: a range of 2 to 4 draws 2, 3 or 4. An empty
    // range gives 0, so only guaranteed rows drop.
    const auto count = static_cast<std::size_t>(std::max(0, draws.RandomRange(lowest, highest + 1)));
    std::vector<const Table::BattleReward*> chosen;
    std::vector<const Table::BattleReward*> candidates;
    // Guaranteed rows are all kept, even when they outnumber the drawn count; random picks only
    // fill what is left.
    for (const Table::BattleReward* row : pool) (row->IsGuarantee() ? chosen : candidates).push_back(row);
    while (chosen.size() < count && !candidates.empty()) {
        const auto at = static_cast<std::size_t>(draws.RandomRange(0, static_cast<int32_t>(candidates.size())));
        chosen.push_back(candidates[at]);
        // Removing the pick means no entry is drawn twice. Erasing in place keeps the others in
        // order, so the same draws on the same pool choose the same rows.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (chosen.size() < count)
        core::DLog::LogError(fmt::format("The raid's reward pool holds {0} rows for {1} drops", chosen.size(), count));
    // Rank 1 has exponent 0 and so factor 1. With scaleReward 1.5, rank 3 and a top scale of 2,
    // this is 2.25 / 2 = 1.125.
    const double scaleQuantity = static_cast<double>(std::pow(constants.scaleReward, static_cast<float>(rank - 1))) / maxGlobalScale;
    return ConvertRewardsByHeroPower(chosen, scaleQuantity);
}

std::vector<Table::BattleReward> RaidDropRewardLogic::GenerateGlobalRewards(const Table::GlobalReward& globalReward) {
    globalScale = 1;
    isUseHeroPower = false;
    std::vector<const Table::BattleReward*> rows = table.FindBattleRewards(difficulty, 1, 0);
    // Sorted before the cut, so the rows with the lowest ids are kept. A checkpoint quantity below
    // 1 keeps them all.
    std::stable_sort(rows.begin(), rows.end(), ById);
    if (globalReward.checkpointRewardQuantity >= 1 && rows.size() > static_cast<std::size_t>(globalReward.checkpointRewardQuantity))
        rows.resize(static_cast<std::size_t>(globalReward.checkpointRewardQuantity));
    return ConvertRewardsByHeroPower(rows, 1.0 / maxGlobalScale * globalReward.checkpointRewardScale);
}

std::vector<Table::BattleReward> RaidDropRewardLogic::ConvertRewardsByHeroPower(const std::vector<const Table::BattleReward*>& rewards,
                                                                               double scaleQuantity) const {
    std::vector<Table::BattleReward> converted;
    for (const Table::BattleReward* row : rewards) {
        Table::BattleReward scaled;
        scaled.rank = row->rank;
        scaled.rewardType = row->rewardType;
        scaled.configId = row->configId;
        const int32_t amount = ConvertedQuantity(*row, scaleQuantity);
        // Rows without a config id carry their amount in that field: an amount of 250 becomes
        // configId 250 with quantity 1.
        if (row->configId < 1) {
            scaled.configId = amount;
            scaled.quantity = 1;
        } else {
            scaled.quantity = amount;
        }
        converted.push_back(std::move(scaled));
    }
    return converted;
}

// With power 300, step 100, quantity 200 and scale 1.125, the amount is 300 * 200 * 1.125 / 400 =
// 168.75, rounded to 169; a Soul row rounds to hundreds and gives 200. The minimum of 1 is applied
// before globalScale, whose product is cut toward zero: at 1.5, 169 becomes 253.
int32_t RaidDropRewardLogic::ConvertedQuantity(const Table::BattleReward& row, double scaleQuantity) const {
    const float divisor = heroPower + static_cast<float>(row.step);
    const double amount = isUseHeroPower && divisor > 0
                              ? static_cast<double>(heroPower * static_cast<float>(row.quantity)) * scaleQuantity / divisor
                              : row.quantity * scaleQuantity;
    const double rounded = row.GetItemType() == userdata::ItemType::Soul ? std::round(amount / 100.0) * 100.0 : std::round(amount);
    const int32_t atLeastOne = std::max(1, static_cast<int32_t>(rounded));
    return static_cast<int32_t>(atLeastOne * globalScale);
}

}  // namespace features
