/*
 * Builds a boss as the base monster build followed by the common monster parts, and supplies its
 * tag.
 */
#include "battle/templates/BossTemplate.h"

#include "battle/BattleUtils.h"

namespace battle {

void BossTemplate::OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    BaseMonsterTemplate::OnBuild(entity, args);
    AddMonsterParts(entity, args, false);
}

std::string BossTemplate::GetTag() const { return std::string(BattleUtils::BOSS_TAG); }

}  // namespace battle
