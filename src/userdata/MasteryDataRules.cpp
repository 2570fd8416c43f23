/*
 * Looks up and changes per-mastery experience in a list kept in ascending id order. Callers get an
 * entry by id, which creates it when needed, and pass that entry to the functions that change its
 * experience.
 */
#include "userdata/MasteryDataRules.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace userdata {

namespace {

std::vector<MasteryLevelData>::iterator FindMasteryEntry(std::vector<MasteryLevelData>& entries, int32_t masteryId) {
    return std::find_if(entries.begin(), entries.end(),
                        [masteryId](const MasteryLevelData& entry) { return entry.masteryId == masteryId; });
}

}  // namespace

// The reference points into the vector, so a later call that adds an entry can leave it dangling
// or on another mastery.
MasteryLevelData& GetMasteryLevelData(MasteryData& data, int32_t masteryId) {
    auto& entries = data.masteryLevelDatas;
    if (const auto found = FindMasteryEntry(entries, masteryId); found != entries.end()) return *found;
    MasteryLevelData added;
    added.masteryId = masteryId;
    entries.push_back(added);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const MasteryLevelData& a, const MasteryLevelData& b) { return a.masteryId < b.masteryId; });
    // Sorting moves the new entry, so it is searched again: asking for 3 in {1, 5} gives {1, 3,
    // 5}, and the result is the middle one.
    return *FindMasteryEntry(entries, masteryId);
}

void AddExp(MasteryLevelData& entry, int32_t exp) {
    // Widened before adding, so 2147483640 + 50 is clamped to 2147483647 instead of overflowing.
    const int64_t sum = int64_t{entry.exp} + exp;
    entry.exp = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max()));
}

void ResetExp(MasteryLevelData& entry) { entry.exp = 0; }

}  // namespace userdata
