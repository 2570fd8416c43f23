/*
 * Builds the set of skills a hero takes into battle. FillEquippedSkills resolves the skill ids of
 * each slot from the hero's group and sub id, then has CreateEquipSkill make each skill from the
 * merged records. Combos also get a time scale bonus derived from the hero's bonus attack speed;
 * the other slots get zero. Failures in the combo bonus, the second jump and the arcane form's own
 * actives are logged and passed over, while other exceptions reach the caller.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <fmt/format.h>

#include "battle/control/Animation.h"
#include "battle/damage/AttackComponent.h"
#include "battle/templates/HeroSkillSources.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/heroes/HeroConfig.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/AttackSpeed.h"
#include "helpers/utils/TextUtils.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace battle {

namespace {

// A hero of the group below who equips this skill number also receives skills of the sub id below.
constexpr int32_t kArcaneFormSkillNumber = 1008;
constexpr int32_t kArcaneFormGroup = 3;
constexpr int32_t kArcaneFormSubId = 2;

// How much the hero's bonus attack speed raises the combo's time scale.
float ComboBonusTimeScale(const HeroSkillSources& sources, const skills::SkillConfig& sc) {
    const float duration = sources.animation->Duration(sc.animationName);
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // lengths; isfinite then rules out infinity before the length reaches the attack speed
    // helpers.
    if (!(duration > 0.0f) || !std::isfinite(duration))
        throw core::InvalidOperationError(
            fmt::format("Animation '{0}' of combo '{1}' has no length", sc.animationName, sc.skillStatsId));
    const float baseAttackSpeed = helpers::AttackSpeed(sc.scaleTime, duration).Value;
    return helpers::BonusTimeScale(baseAttackSpeed, sources.attackComponent->BonusAttackSpeed(), duration,
                                   sc.scaleTime)
        .Value;
}

bool EquipsArcaneForm(const HeroSkillSources& sources) {
    return sources.groupId == kArcaneFormGroup &&
           std::find(sources.equippedActiveSkills.begin(), sources.equippedActiveSkills.end(),
                     kArcaneFormSkillNumber) != sources.equippedActiveSkills.end();
}

}  // namespace

std::unique_ptr<skills::EquippedSkills> MainCharacterTemplate::FillEquippedSkills(
    const HeroSkillSources& sources, const std::shared_ptr<const skills::SkillEventFrameConfig>& merged) {
    const config::HeroConfig& hc = *sources.heroConfig;
    const int32_t g = sources.groupId;
    const int32_t s = sources.subId;
    auto equipped = std::make_unique<skills::EquippedSkills>();
    const auto slot = [&merged](const std::string& id) { return CreateEquipSkill(id, merged, 0.0f); };

    for (const std::string& id : hc.ListCombos(g, s)) {
        // Stays zero when the record or its animation length cannot be found, so the combo is
        // still added, without a bonus.
        float bonus = 0.0f;
        try {
            bonus = ComboBonusTimeScale(sources, merged->FindSkillConfigBySkillStatsId(id));
        } catch (const std::exception& error) {
            core::DLog::LogException(error);
        }
        equipped->AddCombo(CreateEquipSkill(id, merged, bonus));
    }
    equipped->AddDash(slot(hc.Dash(g, s)));
    if (!sources.IsArcaneForm()) {
        equipped->AddDashAtk(slot(hc.DashAtk(g, s)));
        equipped->AddJump(slot(hc.Jump(g, s)));
    }
    // Only group 3 with sub id 1 has a second jump, and a failure here leaves the hero without it.
    if (g == 3 && s == 1) {
        try {
            equipped->Add2ndJump(slot(hc.SecondJump(3, 1)));
        } catch (const std::exception& error) {
            core::DLog::LogException(error);
        }
    }
    for (const std::string& id : hc.ListJumpAttacks(g, s)) equipped->AddJumpAtk(slot(id));

    for (int32_t number : sources.equippedActiveSkills) {
        const std::string id = helpers::Utils::GetGroupSubSkillId(g, s, number);
        // Outside the arcane form, an active that cannot be made ends the whole fill with its
        // exception. In the arcane form the try below surrounds each skill, so one failure drops
        // only that skill.
        if (!sources.IsArcaneForm()) {
            equipped->AddActive(slot(id));
            continue;
        }
        try {
            equipped->AddActive(slot(id));
        } catch (const std::exception& error) {
            core::DLog::LogException(error);
        }
    }
    if (EquipsArcaneForm(sources)) {
        const auto arcaneActives = hc.GetAllCharacterActiveSkillStats(kArcaneFormGroup, kArcaneFormSubId);
        // Takes at most two, or fewer if the config lists fewer. With three equipped actives and
        // two or more found here, the active list gets 3 + 2 entries and then the dash, six in
        // all.
        for (std::size_t i = 0; i < std::min<std::size_t>(2, arcaneActives.size()); ++i) {
            equipped->AddActive(slot(
                helpers::Utils::GetGroupSubSkillId(kArcaneFormGroup, kArcaneFormSubId, arcaneActives[i]->skillId)));
        }
        // The other form's dash goes in as an active, because the dash slot already holds the
        // hero's own.
        equipped->AddActive(slot(hc.Dash(kArcaneFormGroup, kArcaneFormSubId)));
    }
    for (const config::ChargedAncientSkill& ancient : sources.equippedAncients)
        equipped->AddAncient(slot(config::AncientUtils::AncientSkillConfigId(ancient.id)));
    return equipped;
}

}  // namespace battle
