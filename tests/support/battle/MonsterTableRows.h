/*
 * Looks up one monster's rows in a shared table each time they are asked for, and hands them out
 * without copying them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "config/fighters/StatLookups.h"
#include "config/monsters/MonsterConfig.h"

namespace battle::testing {

// A monster's rows straight from the shipped monster table, at the level
// and difficulty 0.
class MonsterTableRows final : public config::IFindLevelStats, public config::IFindBasicStats {
public:
    MonsterTableRows(std::shared_ptr<const config::MonsterConfig> table, int32_t groupId, int32_t subId, int32_t level)
        : table(std::move(table)), groupId(groupId), subId(subId), level(level) {}

    // The names are shifted against the table's: level stats come from FindHeroBasicStats, and
    // basic stats from FindHeroAdvanceStats, which takes no level.
    std::shared_ptr<const config::HeroLevelStats> HeroLevelStats() override {
        return Shared(table->FindHeroBasicStats(groupId, subId, level, 0));
    }
    std::shared_ptr<const config::HeroBasicStats> HeroBasicStats() override {
        return Shared(table->FindHeroAdvanceStats(groupId, subId));
    }

private:
    template <class Row>
    std::shared_ptr<const Row> Shared(const Row* row) const {
        // A missing row stops the test here instead of reaching the caller as null.
        if (!row) throw std::runtime_error("The shipped monster table has no row of the monster");
        // The pointer aims at the row but shares ownership of the table, so a row still held keeps
        // the whole table alive.
        return std::shared_ptr<const Row>(table, row);
    }

    std::shared_ptr<const config::MonsterConfig> table;
    int32_t groupId;
    int32_t subId;
    int32_t level;
};

}  // namespace battle::testing
