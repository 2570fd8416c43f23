/*
 * Gives the roster a callback that forwards level changes to the level-up cache, which is looked
 * up once during binding; if none was bound by then, the changes are dropped.
 */
#include "app/levelup/HeroRosterBinding.h"

#include "app/levelup/CharacterLevelUpCacheData.h"
#include "features/heroroster/skills/SkillLoadoutRoster.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

void BindHeroRoster(platform::inject::InjectionBinder& binder, CurrentHeroSource hero, ConfigSource configManager) {
    features::BindSkillLoadoutRoster(
        binder, std::move(hero), std::move(configManager),
        [levelUps = binder.TryGet<CharacterLevelUpCacheData>()](int32_t levelBefore, int32_t levelAfter) {
            if (levelUps) levelUps->SetLevelUp(levelBefore, levelAfter);
        });
}

}  // namespace app
