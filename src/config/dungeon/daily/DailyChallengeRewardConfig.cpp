/*
 * Loads the daily challenge's reward rows and groups them into weighted pools, one per difficulty
 * text and round order. OnMapValue derives both the item of each row and the pools, so the pool
 * lookups and the ordering by item kind depend on it having run. Lookups hand out pointers into
 * the table's own maps, not copies, so callers must not keep them past a reload or the table's
 * lifetime.
 */
#include "config/dungeon/daily/DailyChallengeRewardConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "config/dungeon/ModeTableRules.h"
#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"

namespace config {

const FieldTable<DailyChallengeRewardConfig::Reward>& DailyChallengeRewardConfig::Reward::JsonFields() {
    using S = Reward;
    static const auto fields = FieldTable<S>("DailyChallengeRewardConfig.Reward")
                                   .Field("id", &S::id)
                                   .Field("difficulty", &S::difficulty)
                                   .Field("roundOrder", &S::roundOrder)
                                   .Field("type", &S::type)
                                   .Field("rate", &S::rate)
                                   .Field("value", &S::value)
                                   .Field("quantity", &S::quantity);
    return fields;
}

userdata::ItemType DailyChallengeRewardConfig::Reward::ItemType() const {
    return rewardItem ? rewardItem->type : userdata::ItemType::Invalid;
}

const TableType& DailyChallengeRewardConfig::Type() {
    static const TableType type = MakeTableType<DailyChallengeRewardConfig>("DailyChallengeRewardConfig");
    return type;
}

const FieldTable<DailyChallengeRewardConfig>& DailyChallengeRewardConfig::JsonFields() {
    static const auto fields = FieldTable<DailyChallengeRewardConfig>("DailyChallengeRewardConfig")
                                   .Field("rewards", &DailyChallengeRewardConfig::rewards);
    return fields;
}

void DailyChallengeRewardConfig::OnMapValue(const std::string&) {
    // Without the clear, a second load would append to the old pools and their rates would add up
    // to more than 100.
    pools.Clear();
    for (auto [key, reward] : rewards) {
        reward.rewardItem = ParseItemInfo2(reward.type, reward.value, reward.quantity);
        // The key uses the raw text, not the parsed difficulty. Two different texts that parse to
        // the same difficulty therefore make separate pools, each needing its own total of 100.
        const std::string poolKey = fmt::format("{0}_{1}", reward.difficulty, reward.roundOrder);
        if (!pools.Contains(poolKey)) {
            pools.Set(poolKey, Pool{ParseDifficultyLogged(reward.difficulty), reward.roundOrder, {}});
        }
        pools.Find(poolKey)->rewardRates.push_back({reward.id, reward.rate});
    }
    for (const auto& [key, pool] : pools) {
        double total = 0;
        for (const RewardRate& rate : pool.rewardRates) total += rate.rate;
        // The comparison has no tolerance: 50, 30 and 20 pass, while 50 and 49.5 throw. The pools
        // are already filled when this throws.
        if (total != 100.0) {
            throw ConfigDataError(fmt::format("DailyChallengeRewardConfig: total rate of rewards at round '{0}_{1}' is not 100",
                                              helpers::EnumToString(pool.difficulty), pool.roundOrder));
        }
    }
}

bool DailyChallengeRewardConfig::FindRewardById(int32_t id, const Reward*& reward) const {
    const Reward* found = rewards.Find(std::to_string(id));
    // A miss returns false and leaves the caller's pointer as it was; the lookup relies on row
    // keys being the decimal id.
    if (found) reward = found;
    return found != nullptr;
}

// Scans by parsed difficulty instead of building a key, so a pool filed under an unusual
// difficulty text is still found. On a miss, pool is not written.
bool DailyChallengeRewardConfig::FindRewardPoolByRoundOrder(ScenarioDifficulty difficulty, int32_t order,
                                                            const Pool*& pool) const {
    if (const auto* found = FindFirst(pools, [&](const auto& candidate) {
            return candidate.roundOrder == order && candidate.difficulty == difficulty;
        })) {
        pool = found;
        return true;
    }
    return false;
}

std::vector<const DailyChallengeRewardConfig::Pool*> DailyChallengeRewardConfig::GetPools(ScenarioDifficulty difficulty) const {
    std::vector<const Pool*> found;
    for (const auto& [key, pool] : pools) {
        if (pool.difficulty == difficulty) found.push_back(&pool);
    }
    std::stable_sort(found.begin(), found.end(), [](const Pool* a, const Pool* b) { return a->roundOrder < b->roundOrder; });
    return found;
}

std::vector<const DailyChallengeRewardConfig::Reward*> DailyChallengeRewardConfig::GetRewards(
    const std::vector<RewardRate>& rewardRates) const {
    std::vector<const Reward*> found;
    for (const RewardRate& rate : rewardRates) {
        // Rows with a zero rate count towards the pool's total but are not listed. An id given
        // twice is listed twice.
        if (rate.rate <= 0) continue;
        if (const Reward* reward = rewards.Find(std::to_string(rate.id))) found.push_back(reward);
    }
    // Kinds compare by their enum number, and a row without an item sorts as Invalid. Within one
    // kind, value 1 with quantity 5 comes before value 1 with quantity 10; full ties keep the
    // order of the rates.
    std::stable_sort(found.begin(), found.end(), [](const Reward* a, const Reward* b) {
        return std::tuple(static_cast<int32_t>(a->ItemType()), a->value, a->quantity) <
               std::tuple(static_cast<int32_t>(b->ItemType()), b->value, b->quantity);
    });
    return found;
}

}  // namespace config
