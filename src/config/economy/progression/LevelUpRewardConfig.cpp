/*
 * Looks up what a level grants and turns it into reward items. A caller takes the row from
 * GetLevelUpReward and calls Generate on it. A level without a row goes the same way and ends in
 * an empty list, so callers need no null check.
 */
#include "config/economy/progression/LevelUpRewardConfig.h"

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/registry/MakeTableType.h"

namespace config {

const FieldTable<LevelUpReward>& LevelUpReward::JsonFields() {
    using S = LevelUpReward;
    static const auto fields = FieldTable<S>("LevelUpReward")
                                   .Field("level", &S::level)
                                   .Field("crystal", &S::crystal)
                                   .Field("stamina", &S::stamina)
                                   .Field("soul", &S::soul);
    return fields;
}

std::vector<userdata::ItemInfo> LevelUpReward::Generate() const {
    using userdata::ItemType;
    std::vector<userdata::ItemInfo> items;
    // The order of the pairs is the order of the items. The braced list needs one element type, so
    // an added amount must be an int32_t too. Amounts of 50, 0 and 200 give two items, Crystal 50
    // and Soul 200.
    for (const auto& [type, amount] : {std::pair{ItemType::Crystal, crystal}, std::pair{ItemType::Stamina, stamina},
                                       std::pair{ItemType::Soul, soul}}) {
        if (amount > 0) items.push_back(ParseItemInfo2(type, amount, 1));
    }
    return items;
}

const TableType& LevelUpRewardConfig::Type() {
    static const TableType type = MakeTableType<LevelUpRewardConfig>("LevelUpRewardConfig");
    return type;
}

const FieldTable<LevelUpRewardConfig>& LevelUpRewardConfig::JsonFields() {
    static const auto fields =
        FieldTable<LevelUpRewardConfig>("LevelUpRewardConfig").Field("rewards", &LevelUpRewardConfig::rewards);
    return fields;
}

LevelUpReward LevelUpRewardConfig::GetLevelUpReward(int32_t level) const {
    const auto* found = rewards.Find(std::to_string(level));
    // The empty row carries level 0, not the level asked for.
    return found ? *found : LevelUpReward{};
}

}  // namespace config
