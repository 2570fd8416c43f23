/*
 * Works out a hero's level from experience and builds fighter data for whatever level the caller
 * names. Both ask the configuration source on each call, so no table is kept between calls.
 */
#include "app/standins/StandInHeroRoster.h"

#include "app/standins/StandInBinding.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace app {

int32_t StandInHeroProgress::Level(const userdata::MainCharacterData& hero) {
    const auto configs = configManager();
    if (!configs) return 1;
    const auto heroes = configs->GetConfig<config::HeroConfig>();
    int32_t level = 1;
    // The last level has no next row.
    while (const config::HeroLevelStats* next = heroes->LevelRowOrNull(hero.groupId, hero.subId, level + 1)) {
        // Reaching the threshold exactly is enough: with level 2 at 100 and level 3 at 250, 250
        // experience gives level 3 and 249 gives level 2. Stopping at the first unreached row
        // relies on thresholds that rise with the level.
        if (next->expNeededToReachLevel > hero.GetExp()) break;
        ++level;
    }
    return level;
}

std::shared_ptr<config::HeroData> StandInHeroProgress::GenerateHeroData(const userdata::MainCharacterData& hero,
                                                                        int32_t level) {
    return std::make_shared<config::HeroData>(hero.groupId, hero.subId, level, configManager());
}

void BindStandInHeroRoster(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources) {
    BindIfUnbound<dungeon::HeroProgress>(binder, bound, std::make_shared<StandInHeroProgress>(sources.configManager));
}

}  // namespace app
