/*
 * Looks up and maintains saved counters in a plain list, keyed by property id. The id is kept
 * unique by searching before each append, and a counter that is not ready yet has an entry but no
 * readable value. Appending can move the entries, so pointers and references into the list do not
 * survive it.
 */
#include "features/liveops/engine/ProgressList.h"

#include <algorithm>

#include "config/liveops/QuestRules.h"
#include "core/Errors.h"
#include "features/liveops/engine/UnlockableSystem.h"
#include "userdata/records/QuestRecords.h"

namespace unlockable {

userdata::Progress* FindProgress(std::vector<userdata::Progress>& progresses, int32_t propertyId) {
    for (userdata::Progress& progress : progresses)
        if (progress.propertyId == propertyId) return &progress;
    return nullptr;
}

const userdata::Progress* FindProgress(const std::vector<userdata::Progress>& progresses, int32_t propertyId) {
    for (const userdata::Progress& progress : progresses)
        if (progress.propertyId == propertyId) return &progress;
    return nullptr;
}

void AddProgress(std::vector<userdata::Progress>& progresses, const userdata::Progress* progress) {
    if (progress == nullptr) throw core::ArgumentError("Progress cannot be null");
    if (userdata::Progress* held = FindProgress(progresses, progress->propertyId)) {
        // Checked before the write, so a refused progress leaves the held value as it was. An
        // entry with a new id is appended without this check.
        if (!IsReadyToUse(*progress)) throw core::InvalidOperationError("Progress is not ready to use");
        held->progressValue = progress->progressValue;
        return;
    }
    progresses.push_back(*progress);
}

std::vector<int32_t> GetPropertyIds(const std::vector<userdata::Progress>& progresses) {
    std::vector<int32_t> ids;
    // Keeps the first appearance of each id: 3, 1, 3 gives 3, 1.
    for (const userdata::Progress& progress : progresses)
        if (std::find(ids.begin(), ids.end(), progress.propertyId) == ids.end()) ids.push_back(progress.propertyId);
    return ids;
}

void StoreNewProperties(std::vector<userdata::Progress>& progresses, const std::vector<config::PropertyItem>& rules) {
    // The search also sees entries appended in this loop, so a rule id listed twice gets one
    // entry. Existing values are not touched.
    for (const config::PropertyItem& rule : rules)
        if (FindProgress(progresses, rule.id) == nullptr) progresses.push_back(NotReadyProgress(rule.id));
}

int32_t ProgressValueOf(const std::vector<userdata::Progress>& progresses, int32_t propertyId) {
    const userdata::Progress* progress = FindProgress(progresses, propertyId);
    // No entry means nothing counted, while a not-ready entry is an error, so the two cases stay
    // apart.
    if (progress == nullptr) return 0;
    if (!IsReadyToUse(*progress)) throw core::InvalidOperationError("Progress is not ready to use");
    return progress->progressValue;
}

}  // namespace unlockable
