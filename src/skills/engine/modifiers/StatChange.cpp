/*
 * Keeps the id of the change it added, so removal works by id and never by subtracting an amount.
 */
#include "skills/engine/modifiers/StatChange.h"

namespace skills {

void StatChange::Apply(FighterStats& stats, FighterStat stat, float value) {
    GiveBack(stats);
    id = stats.AddChange(stat, value);
    amount = value;
}

void StatChange::GiveBack(FighterStats& stats) {
    if (!id) return;
    stats.RemoveChange(*id);
    id.reset();
    amount = 0.0f;
}

}  // namespace skills
