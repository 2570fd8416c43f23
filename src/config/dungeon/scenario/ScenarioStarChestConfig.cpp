/*
 * Loads the star chests and answers those of a map at a difficulty. OnMapValue groups pointers to
 * the rows under a text key and sorts each group, and GetChestRewardInfos then needs a single
 * lookup. Both sides build the key with CacheKey, so its format can change in that one place.
 */
#include "config/dungeon/scenario/ScenarioStarChestConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/enums/EnumText.h"
#include "config/registry/MakeTableType.h"

namespace config {
namespace {

std::string CacheKey(int32_t mapId, ScenarioDifficulty difficulty) {
    return fmt::format("{0}_{1}", mapId, helpers::EnumToString(difficulty));
}

}  // namespace

const FieldTable<ScenarioStarChestRewardInfo>& ScenarioStarChestRewardInfo::JsonFields() {
    using S = ScenarioStarChestRewardInfo;
    static const auto fields = FieldTable<S>("ScenarioStarChestRewardInfo")
                                   .Field("id", &S::id)
                                   .Field("mapId", &S::mapId)
                                   .Field("requireStar", &S::requireStar)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("value", &S::value)
                                   .Field("quantity", &S::quantity)
                                   .Field("difficulty", &S::difficulty);
    return fields;
}

ScenarioDifficulty ScenarioStarChestRewardInfo::GetDifficulty() const {
    // Chests with an unreadable difficulty are filed under NORMAL rather than dropped.
    return TryParseEnum<ScenarioDifficulty>(difficulty).value_or(ScenarioDifficulty::NORMAL);
}

userdata::ItemInfo ScenarioStarChestRewardInfo::GetItemInfo() const { return ParseItemInfo2(rewardType, value, quantity); }

const TableType& ScenarioStarChestConfig::Type() {
    static const TableType type = MakeTableType<ScenarioStarChestConfig>("ScenarioStarChestConfig");
    return type;
}

const FieldTable<ScenarioStarChestConfig>& ScenarioStarChestConfig::JsonFields() {
    static const auto fields =
        FieldTable<ScenarioStarChestConfig>("ScenarioStarChestConfig").Field("chests", &ScenarioStarChestConfig::chests);
    return fields;
}

void ScenarioStarChestConfig::OnMapValue(const std::string&) {
    // Emptied first so that a repeated load neither doubles the chests nor keeps pointers to
    // earlier rows.
    cache.Clear();
    // The cache points into chests, so chests must not be changed afterwards without running this
    // method again.
    for (const auto& [key, chest] : chests) cache.GetOrAdd(CacheKey(chest.mapId, chest.GetDifficulty())).push_back(&chest);
    for (auto [key, list] : cache) {
        // The sort is stable: chests that need equally many stars stay in table order.
        std::stable_sort(list.begin(), list.end(),
                         [](const auto* a, const auto* b) { return a->requireStar < b->requireStar; });
    }
}

std::vector<const ScenarioStarChestRewardInfo*> ScenarioStarChestConfig::GetChestRewardInfos(
    int32_t mapId, ScenarioDifficulty difficulty) const {
    // The list is copied, but its pointers still refer to rows owned by this config.
    if (const auto* list = cache.Find(CacheKey(mapId, difficulty))) return *list;
    return {};
}

}  // namespace config
