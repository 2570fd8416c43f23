/*
 * Draws a day's quests and master quest from the table. The master quest is drawn first because
 * its count decides how many quests follow; fixed rows are taken next, and random rows fill the
 * rest.
 */
#include "features/dailyquest/QuestPool.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/DLog.h"
#include "platform/engine/Random.h"

namespace dailyquest {

std::optional<config::MasterQuestItem> QuestPool::DrawMasterQuest() {
    std::vector<config::MasterQuestItem> candidates;
    const std::vector<config::MasterQuestItem> all = table.ListAllMasterQuests();
    const bool anyValidTimeBased = !table.ListAllValidTimeBasedMasterQuests().empty();
    for (const config::MasterQuestItem& row : all) {
        // One valid time-based row is enough to shut out every row without a window; with none
        // valid, only rows without a window qualify.
        const bool candidate = anyValidTimeBased ? row.IsTimeBased() && row.IsTimeValid() : !row.IsTimeBased();
        if (candidate) candidates.push_back(row);
    }
    // Reached when no time-based row is valid and every row has a window; rows outside their
    // window may then be drawn.
    if (candidates.empty()) candidates = all;
    if (candidates.empty()) {
        core::DLog::LogError("The daily quest table has no master quest");
        return std::nullopt;
    }
    // The value is used directly as an index, so this counts on Range leaving out its upper bound.
    return candidates[static_cast<size_t>(random.Range(0, static_cast<int32_t>(candidates.size())))];
}

GeneratedQuestData QuestPool::Obtain() {
    GeneratedQuestData generated;
    generated.MasterQuest = DrawMasterQuest();
    const std::vector<config::QuestItem> rows = table.ListAllQuests();
    std::vector<config::QuestItem> enabled;
    for (const config::QuestItem& row : rows) {
        // A fixed row is given even when it is not enabled.
        if (row.notRandom)
            generated.Quests.push_back(row);
        else if (row.enable)
            enabled.push_back(row);
    }
    const size_t fixed = generated.Quests.size();
    // With 2 fixed rows, a count of 5 leaves 3 to draw, and a count of 1 still gives both fixed
    // rows. Without a master quest only the fixed rows are given.
    const size_t target =
        std::max(fixed, static_cast<size_t>(std::max(0, generated.MasterQuest ? generated.MasterQuest->QuestCount() : 0)));
    // The enabled rows counted with the fixed ones that are enabled too.
    const size_t enabledCount = static_cast<size_t>(
        std::count_if(rows.begin(), rows.end(), [](const config::QuestItem& row) { return row.enable; }));
    std::vector<config::QuestItem> pool = enabled;
    // For a target of 5, one enabled fixed row and three other enabled rows make 4, so disabled
    // rows join the pool too.
    if (enabledCount < target) {
        pool.clear();
        for (const config::QuestItem& row : rows)
            if (!row.notRandom) pool.push_back(row);
    }
    while (generated.Quests.size() < target && !pool.empty()) {
        const auto index = static_cast<size_t>(random.Range(0, static_cast<int32_t>(pool.size())));
        generated.Quests.push_back(pool[index]);
        // Removing the drawn row keeps it from being drawn twice.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (generated.Quests.size() < target)
        core::DLog::LogError(fmt::format("The daily quest table gives {0} of the day's {1} quests",
                                         generated.Quests.size(), target));
    return generated;
}

}  // namespace dailyquest
