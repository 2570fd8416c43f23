#pragma once

#include <cstdint>
#include <memory>

#include "config/fighters/AbsHeroData.h"
#include "config/fighters/StatLookups.h"

namespace config {

// A monster as a fighter: its rows come from the lookups its battle mode
// gives (a mode may answer a fresh scaled row at every call, so every
// request asks them anew).
class MonsterData final : public AbsHeroData {
public:
    MonsterData(int32_t groupId, int32_t subId, int32_t level, std::unique_ptr<IFindLevelStats> findLevelStats,
                std::unique_ptr<IFindBasicStats> findBasicStats);

    // The merge of the level and basic rows: an uncapped block.
    std::unique_ptr<EntityAbilities> GetTotalStats() override;
    std::shared_ptr<const HeroBasicStats> GetHeroBasicStats() override { return findBasicStats->HeroBasicStats(); }
    std::shared_ptr<const HeroLevelStats> GetHeroLevelStats() override { return findLevelStats->HeroLevelStats(); }

private:
    std::unique_ptr<IFindLevelStats> findLevelStats;
    std::unique_ptr<IFindBasicStats> findBasicStats;
};

}  // namespace config
