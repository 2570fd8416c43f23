/*
 * Tallies enemy deaths by spawn source and boss deaths in a counter of their own, so the totals
 * are summed from the map on request and no second total has to be kept in step.
 */
#include "dungeon/run/DungeonMonsterKilledManager.h"

#include "battle/templates/BaseHeroTemplateArgs.h"
#include "dungeon/run/DeadMonsterFacts.h"

namespace dungeon {

void DungeonMonsterKilledManager::DamageCalculationSystemOnEntityDeathEvent(core::Entity& entity) {
    if (!DeadMonsterFacts::IsEnemy(entity)) return;
    const auto* args = DeadMonsterFacts::TemplateArgsOf(entity);
    // An enemy without template args is booked as the dungeon's own spawn and cannot count as a
    // boss.
    const auto source = args ? args->SpawnSource : skills::SpawnSource::Dungeon_System;
    ++dictionary[source];
    if (args && DeadMonsterFacts::IsBoss(*args)) ++bossKilled;
}

int32_t DungeonMonsterKilledManager::GetListMonsterKilled() const {
    int32_t total = 0;
    for (const auto& [source, count] : dictionary) total += count;
    return total;
}

int32_t DungeonMonsterKilledManager::GetListMonsterKilledExcluteSpawner() const {
    const auto found = dictionary.find(skills::SpawnSource::Dungeon_System);
    return found == dictionary.end() ? 0 : found->second;
}

}  // namespace dungeon
