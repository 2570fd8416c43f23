#include "dungeon/raid/RaidBattleData.h"

#include <algorithm>

namespace dungeon {

void RaidBattleData::AddDamage(int32_t id, int32_t level, const std::string& name, float damage) {
    auto record = std::find_if(records.begin(), records.end(), [id](const auto& r) { return r.id == id; });
    if (record == records.end()) record = records.insert(records.end(), RaidContributorRecord{id, 0, {}, 0});
    record->level = level;
    record->name = name;
    record->totalDamage += damage;
}

std::vector<RaidContributorRecord> RaidBattleData::GetSortedContributorRecords() const {
    std::vector<RaidContributorRecord> sorted = records;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.totalDamage > b.totalDamage; });
    return sorted;
}

int32_t RaidBattleData::GetMainCharacterRank() const {
    const std::vector<RaidContributorRecord> sorted = GetSortedContributorRecords();
    const auto hero = std::find_if(sorted.begin(), sorted.end(), [this](const auto& r) { return r.id == mainCharacterId; });
    return static_cast<int32_t>(hero - sorted.begin()) + 1;
}

}  // namespace dungeon
