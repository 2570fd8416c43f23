/*
 * Changes skill timing in three ways: a single shift of the remaining cooldowns, a reversible
 * scaling of cooldown lengths, and a longer parent skill for each death. The first does all its
 * work in OnAttach. The second keeps the ratio it applied so that Restore can undo it, and the
 * third finds its skill in OnCreateAsBuffFromSkill and uses it in OnCharacterDeath. The first and
 * third are registered as buff kinds at the end.
 */
#include "skills/engine/modifiers/CooldownModifiers.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/DLog.h"
#include "skills/engine/Character.h"
#include "skills/engine/Skill.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

// --- Cooldown -------------------------------------------------------------------------------

CooldownModifier::CooldownModifier(std::unique_ptr<const Info> cooldownInfo, ModifierEntity& target)
    : info(Required(std::move(cooldownInfo), "info")), target(target) {}

// Just the value of the active mode counts, and its sign decides: -0.3 is a buff, 0.5 is not, and
// 0 counts as a buff.
bool CooldownModifier::IsBuff() const {
    return info->Mode() == Mode::Percentage ? info->Percentage() <= 0.0f : info->RawValue() <= 0.0f;
}

bool CooldownModifier::ShouldAdjust(const std::string& skillId) const {
    if (skillId.empty() || skillId == info->Source()) return false;
    const auto id = ParseSkillConfigId(skillId);
    // An id that does not parse is left alone before the tables are asked, so being listed as
    // active would not help it.
    if (!id) return false;
    return IsAncientSkill(*id) || target.World().SkillTables().IsActiveSkill(skillId);
}

void CooldownModifier::OnAttach(Character& character) {
    Character* fighter = target.SkillCharacter();
    if (!fighter) return;
    for (const Character::RequirementEntry& entry : fighter->GetSkillCastingRequirements()) {
        if (!ShouldAdjust(entry.skillId)) continue;
        SkillCastingRequirement& requirement = *entry.requirement;
        if (info->Mode() == Mode::RawValue) {
            requirement.AdjustRemainingOfTimeCooldownByRawValue(info->RawValue());
        } else {
            // The fraction applies to what is left, not to the full length, and is turned into
            // seconds: 10 seconds left at -0.3 passes -3. A skill with nothing left gets 0.
            requirement.AdjustRemainingOfTimeCooldownByRawValue(requirement.GetRemaining() * info->Percentage());
        }
    }
}

std::vector<std::any> CooldownModifier::Cookies() const { return {info.get()}; }

// --- Cooldown length ----------------------------------------------------------------------------

ActiveSkillCooldownModifier::ActiveSkillCooldownModifier(std::unique_ptr<const Info> cooldownInfo)
    : info(Required(std::move(cooldownInfo), "info")) {}

float ActiveSkillCooldownModifier::Duration() const { return info->Duration(); }

void ActiveSkillCooldownModifier::OnAttach(Character& character) {
    const float ratio = info->Ratio();
    // Written as a negation so that a NaN ratio is refused too. appliedRatio then stays 0, and
    // Restore has nothing to undo.
    if (!(ratio > 0.0f)) {
        core::DLog::LogError(fmt::format("Cooldown ratio '{0}' of a {1} modifier is not above 0", ratio, Name()));
        return;
    }
    // Kept because the info could give a different ratio later, and Restore must divide by the one
    // really used.
    appliedRatio = ratio;
    character.AdjustCooldownDurationOfActiveSkills(appliedRatio);
}

void ActiveSkillCooldownModifier::Restore(Character& character) {
    if (appliedRatio <= 0.0f) return;
    // A ratio of 0.8 is undone by 1 / 0.8 = 1.25, which brings the product back to 1.
    character.AdjustCooldownDurationOfActiveSkills(1.0f / appliedRatio);
    // Zero marks the ratio as undone. Without it, a detach after a replacement would multiply by
    // 1.25 again and leave cooldowns too long.
    appliedRatio = 0.0f;
}

std::vector<std::any> ActiveSkillCooldownModifier::Cookies() const { return {info.get()}; }

// --- Dark arcane ------------------------------------------------------------------------------------

DarkArcaneModifier::DarkArcaneModifier(std::unique_ptr<const Info> arcaneInfo)
    : info(Required(std::move(arcaneInfo), "info")) {}

float DarkArcaneModifier::Duration() const { return info->Duration(); }

// While tied to the parent skill, the timer cannot finish this modifier, whatever its duration.
bool DarkArcaneModifier::IsFinish() const {
    return !info->IsLifeCycleDependOnParentSkill() && TimedModifier::IsFinish();
}

// A running skill is held by its caster's list of running skills; the weak
// hold lets the modifier outlive it safely.
void DarkArcaneModifier::OnCreateAsBuffFromSkill(Skill& skill) {
    Character* caster = skill.Caster();
    if (!caster) return;
    const auto& running = caster->GetOngoingSkills();
    // The skill arrives as a plain reference, so its shared pointer is looked up by address among
    // the caster's running skills. If it is not there, parentSkill stays empty and deaths change
    // nothing.
    const auto found = std::find_if(running.begin(), running.end(), [&](const auto& s) { return s.get() == &skill; });
    if (found != running.end()) parentSkill = *found;
}

// The dead fighter is not examined, so each death reported here counts: an extension of 2 seconds
// and three deaths add 6 seconds.
void DarkArcaneModifier::OnCharacterDeath(Character& deadCharacter) {
    if (const std::shared_ptr<Skill> skill = parentSkill.lock()) skill->IncreaseDurationBy(info->SkillDurationExtensionPerKill());
}

std::vector<std::any> DarkArcaneModifier::Cookies() const { return {info.get()}; }

namespace {

class CooldownFromBuff : public CooldownModifier::Info, OnBuff<CooldownBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    CooldownModifier::Mode Mode() const override { return buff->Values().mode; }
    float Percentage() const override { return buff->Values().bonus; }
    float RawValue() const override { return buff->Values().rawBonus; }
    bool ShouldPlayVfx() const override { return buff->Values().playVfx; }
    std::string Source() const override { return buff->Values().source; }
};

}  // namespace

void RegisterCooldownBuffs(BuffMakers& makers) {
    // The extension passes through the hero's adjustment once, here, and is stored with the other
    // values, so later changes to the buff or the adjustment do not reach this modifier. The
    // cooldown kind below reads its buff at each call and uses no adjustment.
    makers.Add<DarkArcaneBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<DarkArcaneModifier>(std::make_unique<DarkArcaneModifier::Info>(
            buff->Duration(), buff->IsLifeCycleDependOnParentSkill(),
            s.adjustment->AdjustDarkArcaneDurationExtension(buff->Values().skillDurationExtensionPerKill)));
    });
    makers.Add<CooldownBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<CooldownModifier>(std::make_unique<CooldownFromBuff>(std::move(buff)), s.target);
    });
}

}  // namespace skills
