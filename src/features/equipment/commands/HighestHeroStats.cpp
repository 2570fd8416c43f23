/*
 * Computes the hero's final stats from its level and worn equipment and offers them to its stored
 * record values. Copies of the record taken before and after the offer go to the achievement
 * listener, which works from the two. Callers must change the outfit or the levels first, because
 * the stats are built from the hero's data as it stands at the call.
 */
#include "features/equipment/commands/HighestHeroStats.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "config/fighters/HeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/achievement/AchievementListeners.h"
#include "features/equipment/UserDataUtils.h"
#include "userdata/HighestValueData.h"
#include "userdata/MainCharacterData.h"

namespace features {

void UpdateHighestHeroStats(userdata::MainCharacterData& hero, dungeon::HeroProgress* progress,
                            dungeon::AchievementLogic* achievements) {
    if (progress == nullptr) return;
    // Building the stats or telling the listener may throw. Catching it here keeps the calling
    // command going, so its remaining steps still run.
    try {
        const std::shared_ptr<config::HeroData> data =
            app::UserDataUtils::GenerateHeroDataWithEquipment(hero, progress->Level(hero), *progress);
        if (data == nullptr) return;
        const std::shared_ptr<const config::EntityAbilities> stats = data->GetTotalStats();
        if (stats == nullptr) return;
        userdata::HighestValueData& highest = hero.GetHighestValueData();
        // A real copy is needed because the reference above is changed in place; without it both
        // sides of the comparison would be equal. With a record of 500 attack, a new 530 is a rise
        // of 30, while 450 is a rise of 0.
        const userdata::HighestValueData before = highest.Clone();
        highest.PutValue(userdata::ValueName::Attack, stats->FinalAttack());
        highest.PutValue(userdata::ValueName::Def, stats->FinalDef());
        highest.PutValue(userdata::ValueName::Hp, stats->FinalHp());
        const userdata::HighestValueData after = highest.Clone();
        // The record is already updated at this point, so absent achievements or a failing
        // listener do not undo the new values.
        if (achievements != nullptr)
            achievement::HeroStatsChangeListener(*achievements).OnHighestValueOfHeroStatsChange(before, after);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The highest stats of hero group {0} cannot be updated: {1}", hero.groupId,
                                         failure.what()));
    }
}

}  // namespace features
