/*
 * Answers questions about a fighter by fetching one component and reading it, treating a null
 * fighter like one that lacks the component. The skill questions share a single look-up of the
 * cooldown entry, so owning a skill and having it ready both rest on that entry.
 */
#include "battle/ai/FighterFacts.h"

#include <algorithm>
#include <memory>

#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/casting/ChargeCooldown.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "skills/engine/status/Modifier.h"

namespace battle {

std::shared_ptr<skills::Cooldown> SkillCooldown(const core::Entity* fighter, const std::string& skillId) {
    const auto* skills = fighter == nullptr ? nullptr : fighter->GetComponent<skills::SkillComponent>();
    std::shared_ptr<skills::Cooldown> cooldown;
    // The outcome of the call is not tested: whatever it leaves in the pointer is the answer, and
    // the callers test that for null.
    if (skills != nullptr) skills->GetCooldownsCollection().TryGetCooldown(skillId, cooldown);
    return cooldown;
}
std::optional<platform::engine::Vector3> FighterPosition(const core::Entity* fighter) {
    const auto* mediator = fighter == nullptr ? nullptr : fighter->GetComponent<CharacterMediatorComponent>();
    if (mediator == nullptr) return std::nullopt;
    return mediator->Position();
}

bool IsSkillReady(const core::Entity* fighter, const std::string& skillId) {
    const std::shared_ptr<skills::Cooldown> cooldown = SkillCooldown(fighter, skillId);
    if (cooldown == nullptr) return false;
    // A charge in hand decides before the timer does: with 1 charge and 3 s remaining the skill is
    // ready, with 0 charges and 3 s remaining it is not. At 0 charges the remaining time settles
    // it, as for a plain cooldown.
    if (const auto* charges = dynamic_cast<const skills::ChargeCooldown*>(cooldown.get())) {
        if (charges->CurrentCharge() > 0) return true;
    }
    return cooldown->Remaining() <= 0.0f;
}

bool HasSkill(const core::Entity* fighter, const std::string& skillId) {
    return SkillCooldown(fighter, skillId) != nullptr;
}

bool CarriesModifier(const core::Entity* fighter, skills::ModifierType type) {
    const auto* skills = fighter == nullptr ? nullptr : fighter->GetComponent<skills::SkillComponent>();
    if (skills == nullptr) return false;
    const auto& modifiers = skills->Character().GetListModifiers();
    return std::any_of(modifiers.begin(), modifiers.end(),
                       [type](const std::shared_ptr<skills::Modifier>& modifier) { return modifier->Type() == type; });
}

std::optional<int32_t> HeroGroupOf(const core::Entity* fighter) {
    const auto* cached = fighter == nullptr ? nullptr : fighter->GetComponent<CacheTemplateArgsComponent>();
    // Each link is tested before the next one is read through it.
    if (cached == nullptr || !cached->args || !cached->args->heroData) return std::nullopt;
    return cached->args->heroData->GroupId();
}

}  // namespace battle
