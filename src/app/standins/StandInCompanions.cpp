#include "app/standins/StandInCompanions.h"

#include "app/standins/StandInBinding.h"
#include "app/standins/StandInSoulLinkDropRates.h"
#include "config/economy/progression/MasteryConfig.h"
#include "config/fighters/MasteryUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace app {

void StandInCompanions::ValidateMasteryData(userdata::MainCharacterData& hero) {
    const auto tables = configs ? configs() : nullptr;
    const auto masteries = tables ? tables->GetConfig<config::MasteryConfig>() : nullptr;
    if (!masteries) {
        core::DLog::LogError("No mastery table to repair the hero's masteries with");
        return;
    }
    config::MasteryUtils::ValidateMasteryData(hero.GetMasteryData(), *masteries);
}

void BindStandInCompanions(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources) {
    BindIfUnbound<dungeon::ShowMasteryPopupSignal>(binder, bound,
                                                   LoggedRequest<dungeon::ShowMasteryPopupSignal>(binder, "mastery screen"));
    BindIfUnbound<dungeon::SoulLinkDropRates>(binder, bound, std::make_shared<StandInSoulLinkDropRates>());
    BindIfAbsent<features::CompanionsPort>(binder, bound, std::make_shared<StandInCompanions>(sources.configManager));
}

}  // namespace app
