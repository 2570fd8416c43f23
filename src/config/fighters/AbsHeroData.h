#pragma once

#include <cstdint>
#include <memory>

#include "config/heroes/HeroBasicStats.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/stats/EntityAbilities.h"

namespace config {

// Which hero, monster or pet a fighter is, where its rows come from and how
// its stat block is assembled. The battle builds every fighter from one.
class AbsHeroData {
public:
    AbsHeroData(int32_t groupId, int32_t subId, int32_t level) : level(level), groupId(groupId), subId(subId) {}
    virtual ~AbsHeroData() = default;

    int32_t GroupId() const { return groupId; }
    int32_t SubId() const { return subId; }

    virtual std::unique_ptr<EntityAbilities> GetTotalStats() = 0;
    // The rows, or null when the lookup finds none.
    virtual std::shared_ptr<const HeroBasicStats> GetHeroBasicStats() = 0;
    virtual std::shared_ptr<const HeroLevelStats> GetHeroLevelStats() = 0;

    int32_t level;

protected:
    AbsHeroData(const AbsHeroData&) = default;
    AbsHeroData& operator=(const AbsHeroData&) = default;

private:
    int32_t groupId;
    int32_t subId;
};

}  // namespace config
