/*
 * Builds a mini-boss from the monster base and its added parts, and derives its tag from the type
 * in its level stats. The base build runs first, and GetTag reads the arguments of the current
 * build.
 */
#include "battle/templates/MiniBossTemplate.h"

#include "battle/BattleUtils.h"
#include "config/fighters/AbsHeroData.h"
#include "config/heroes/HeroLevelStats.h"

namespace battle {

void MiniBossTemplate::OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    BaseMonsterTemplate::OnBuild(entity, args);
    AddMonsterParts(entity, args, true);
}

std::string MiniBossTemplate::GetTag() const {
    const auto& args = Args();
    // Missing arguments, hero data or level stats all become an empty type, which TagOfType
    // answers with the first tag.
    const auto level = args && args->heroData ? args->heroData->GetHeroLevelStats() : nullptr;
    return std::string(TagOfType(level ? std::string_view(level->type) : std::string_view()));
}

std::string_view MiniBossTemplate::TagOfType(std::string_view levelType) {
    // The comparison is exact and case-sensitive, so a differently written type falls through to
    // the first tag.
    if (levelType == "miniboss_2") return BattleUtils::MINIBOSS_TAG_2;
    if (levelType == "miniboss_3") return BattleUtils::MINIBOSS_TAG_3;
    if (levelType == "miniboss_4") return BattleUtils::MINIBOSS_TAG_4;
    return BattleUtils::MINIBOSS_TAG_1;
}

}  // namespace battle
