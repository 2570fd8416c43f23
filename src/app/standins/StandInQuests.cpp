/*
 * Offers the binder two metric counters, built from one template and differing in their port and
 * logged name, and a quests port that finds nothing claimable.
 */
#include "app/standins/StandInQuests.h"

#include <memory>

#include "app/standins/StandInBinding.h"

namespace app {

void BindStandInQuests(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources&) {
    BindIfUnbound<dungeon::AchievementLogic>(binder, bound, std::make_shared<StandInAchievementLogic>("Achievements"));
    BindIfUnbound<dungeon::CampaignLogic>(binder, bound, std::make_shared<StandInCampaignLogic>("Campaign"));
    BindIfAbsent<ui::QuestsPort>(binder, bound, std::make_shared<StandInQuests>());
}

}  // namespace app
