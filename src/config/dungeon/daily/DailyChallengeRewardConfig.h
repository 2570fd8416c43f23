#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// The daily challenge's rewards and, per difficulty and round, the pool of
// rewards with their chances.
class DailyChallengeRewardConfig : public IConfig {
public:
    struct Reward {
        int32_t id = 0;
        // A ScenarioDifficulty member name: the pool the row belongs to.
        std::string difficulty;
        int32_t roundOrder = 0;
        // An ItemType member name.
        std::string type;
        // Chance in percent within the pool.
        double rate = 0;
        int32_t value = 0;
        int32_t quantity = 0;
        // Made by the post-load step from type, value and quantity.
        std::optional<userdata::ItemInfo> rewardItem;

        static const FieldTable<Reward>& JsonFields();

        // The kind of rewardItem, Invalid without one.
        userdata::ItemType ItemType() const;
    };

    struct RewardRate {
        int32_t id = 0;
        double rate = 0;
    };

    struct Pool {
        ScenarioDifficulty difficulty = ScenarioDifficulty::NORMAL;
        int32_t roundOrder = 0;
        // One per reward row of the pool, in row order.
        std::vector<RewardRate> rewardRates;

        std::vector<RewardRate> RewardRates() const { return rewardRates; }
    };

    OrderedMap<Reward> rewards;

    DailyChallengeRewardConfig() = default;
    DailyChallengeRewardConfig(const DailyChallengeRewardConfig&) = delete;
    DailyChallengeRewardConfig& operator=(const DailyChallengeRewardConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<DailyChallengeRewardConfig>& JsonFields();

    // Makes every reward's item and files the rewards into pools; a pool
    // whose rates do not add up to exactly 100 ends it.
    void OnMapValue(const std::string& content) override;

    bool FindRewardById(int32_t id, const Reward*& reward) const;
    // The first pool of that round order and difficulty.
    bool FindRewardPoolByRoundOrder(ScenarioDifficulty difficulty, int32_t order, const Pool*& pool) const;
    // The pools of a difficulty by ascending round order.
    std::vector<const Pool*> GetPools(ScenarioDifficulty difficulty) const;
    // The reward rows of the rates above 0 whose ids are rows, by item kind,
    // value and quantity.
    std::vector<const Reward*> GetRewards(const std::vector<RewardRate>& rewardRates) const;

    // Every pool, keyed by the rows' difficulty text, "_" and round order.
    const OrderedMap<Pool>& Pools() const { return pools; }

private:
    OrderedMap<Pool> pools;
};

}  // namespace config
