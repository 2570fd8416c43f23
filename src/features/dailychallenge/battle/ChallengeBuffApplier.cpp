/*
 * Applies a buff in two parts, the modifier that changes the hero's fighter and the icon that
 * shows it. Apply finds the hero by tag and the fighter by the hero's entity id, has
 * DailyChallengeBuffGenerator make the modifier, then updates the icon.
 */
#include "features/dailychallenge/battle/ChallengeBuffApplier.h"

#include <memory>

#include "battle/BattleUtils.h"
#include "battle/view/ModifierCacheComponent.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/EntityWorld.h"
#include "features/dailychallenge/battle/ChallengeModifierVisualInfo.h"
#include "features/dailychallenge/battle/DailyChallengeBuffGenerator.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/Character.h"
#include "skills/engine/modifiers/ModifierEntity.h"

namespace features {

bool ChallengeBuffApplier::Apply(const config::DailyChallengeConfig::Buff& buff) {
    core::Entity* hero = world.TagManager().GetEntity(battle::BattleUtils::MAIN_CHARACTER_TAG);
    if (hero == nullptr) return false;
    auto* skillComponent = hero->GetComponent<skills::SkillComponent>();
    skills::ModifierEntity* fighter = fighters.GetEntity(hero->Id());
    // Checked before anything is changed, so false means that neither a modifier nor an icon was
    // added.
    if (skillComponent == nullptr || fighter == nullptr) return false;
    skillComponent->Character().AddModifier(DailyChallengeBuffGenerator().Generator(buff, {*hero, *fighter}));
    ShowBuffIcon(*hero, buff);
    return true;
}

void ChallengeBuffApplier::ShowBuffIcon(core::Entity& hero, const config::DailyChallengeConfig::Buff& buff) {
    auto* cache = hero.GetComponent<battle::ModifierCacheComponent>();
    // The icon is optional: without a cache the modifier stays on and Apply still returns true.
    if (cache == nullptr) return;
    const config::BuffType type = buff.GetBuffType();
    // Icons are matched by buff type, not by buff id. A second buff of a type raises the count
    // from 1 to 2 and keeps the first one's picture.
    if (auto* shown = dynamic_cast<ChallengeModifierVisualInfo*>(
            cache->GetSpecialModifier(ChallengeModifierVisualInfo::TransferType(type)))) {
        shown->AddStack(1);
        return;
    }
    cache->ForceAddSpecialModifier(std::make_shared<ChallengeModifierVisualInfo>(type, buff.icon));
}

}  // namespace features
