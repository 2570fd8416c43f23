/*
 * Takes actions away from a fighter for a while: a silence disables casting requirements, a jump
 * lock registers itself with the character. The silence records in OnAttach the requirements it
 * disabled itself, and OnBeReplaced and OnDetach enable just those again. Its effect manager
 * passes from the old silence to the new one through Cookies and OnReplaceOtherModifiers, so
 * OnDetach alone ends it.
 */
#include "skills/engine/modifiers/ActionLockModifiers.h"

#include <algorithm>
#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "skills/engine/Character.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

// --- Silence ------------------------------------------------------------------------

SilentModifier::SilentModifier(std::unique_ptr<const Info> silentInfo, ModifierEntity& target)
    : info(Required(std::move(silentInfo), "info")),
      target(target),
      vfxManager(std::make_shared<ModifierVfxManager>(target, target.World().EffectTable())) {}

float SilentModifier::Duration() const { return info->Duration(); }

void SilentModifier::OnReplaceOtherModifiers(Character& character,
                                             std::span<const std::shared_ptr<Modifier>> others) {
    for (const auto& other : others) {
        if (other->Type() != ModifierType::Silent) continue;
        const std::vector<std::any> cookies = other->Cookies();
        if (cookies.empty()) return;
        // The cast matches only the exact shared pointer type that Cookies stores. Given a
        // pointer, any_cast answers a mismatch with null instead of throwing, and this silence
        // then keeps its own manager.
        if (const auto* handed = std::any_cast<std::shared_ptr<ModifierVfxManager>>(&cookies.front()); handed) {
            vfxManager = *handed;
            initedFx = true;
        }
        return;
    }
}

// The order decides. The white list comes first, so it spares even an ancient skill; the ancient
// check comes before the tables, so an ancient skill is silenced even if they list it as signature
// or passive. An id that is neither ancient nor in the active or monster tables stays castable.
bool SilentModifier::ShouldSilence(const std::string& skillId) const {
    if (skillId.empty()) return false;
    if (std::find(whiteList.begin(), whiteList.end(), skillId) != whiteList.end()) return false;
    const auto id = ParseSkillConfigId(skillId);
    if (id && IsAncientSkill(*id)) return true;
    const SkillTables& tables = target.World().SkillTables();
    if (tables.IsSignatureSkill(skillId) || tables.IsPassiveSkill(skillId)) return false;
    return tables.IsActiveSkill(skillId) || tables.IsMonsterSkill(skillId);
}

void SilentModifier::OnAttach(Character& character) {
    if (!target.SkillCharacter()) return;
    for (const Character::RequirementEntry& entry : character.GetSkillCastingRequirements()) {
        if (ShouldSilence(entry.skillId)) Activate(entry.requirement);
    }
}

// A requirement something else has already disabled is left to it, so the
// silence never enables what it did not disable.
void SilentModifier::Activate(const std::shared_ptr<SkillCastingRequirement>& requirement) {
    if (!requirement->IsEnabled()) return;
    requirement->SetEnable(false);
    skillCastingRequirements.push_back(requirement);
    // The effect starts with the first requirement really disabled, so a silence that finds
    // nothing to lock shows nothing. A manager taken over has already set initedFx, which prevents
    // a second start.
    if (info->PlayVfx() && !initedFx) PlayVfx();
}

void SilentModifier::PlayVfx() {
    try {
        vfxManager->AddVfx(EffectPathIndex::SilentFx);
        initedFx = true;
    } catch (const std::exception& error) {
        // A failed effect does not stop the silence from locking skills. initedFx stays false, so
        // the next requirement disabled tries again.
        core::DLog::LogError(core::DescribeException(error));
    }
}

void SilentModifier::Deactive() {
    for (const auto& requirement : skillCastingRequirements) requirement->SetEnable(true);
    // Emptying the list makes a second call do nothing; otherwise a detach after a replacement
    // could enable skills that a successor has disabled in between.
    skillCastingRequirements.clear();
}

void SilentModifier::Update(float dt) {
    if (IsFinish()) return;
    TimedModifier::Update(dt);
    vfxManager->Update(dt);
}

// The effect manager is left running, because the successor may hold the same one and would lose
// its effect.
void SilentModifier::OnBeReplaced(Character& character) { Deactive(); }

void SilentModifier::OnDetach(Character& character) {
    Deactive();
    vfxManager->End();
}

std::vector<std::any> SilentModifier::Cookies() const { return {vfxManager}; }

// --- Jump lock ------------------------------------------------------------------------

DisableJumpModifier::DisableJumpModifier(std::unique_ptr<const Info> jumpInfo)
    : info(Required(std::move(jumpInfo), "info")) {}

float DisableJumpModifier::Duration() const { return info->Duration(); }

bool DisableJumpModifier::IsFinish() const {
    return !info->IsLifeCycleDependOnParentSkill() && TimedModifier::IsFinish();
}

// The character receives a bare pointer to this modifier, so both ways out must take it back
// before the modifier is destroyed.
void DisableJumpModifier::OnAttach(Character& character) { character.AddJumpPreventionModifier(this); }

void DisableJumpModifier::OnBeReplaced(Character& character) { character.RemoveJumpPreventionModifier(this); }

void DisableJumpModifier::OnDetach(Character& character) { character.RemoveJumpPreventionModifier(this); }

// The cookie is a plain pointer to the info this modifier owns, so it is valid only while the
// modifier lives.
std::vector<std::any> DisableJumpModifier::Cookies() const { return {info.get()}; }

namespace {

class SilentFromBuff : public SilentModifier::Info, OnBuff<SilentBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    bool PlayVfx() const override { return buff->Values().playVfx; }
};

}  // namespace

void RegisterActionLockBuffs(BuffMakers& makers) {
    makers.Add<DisableJumpBuff>([](auto buff, const BuffModifierSources&) {
        // Both values are copied into the info here, so later changes to the buff do not reach it,
        // whereas SilentFromBuff asks the buff at each call.
        return std::make_shared<DisableJumpModifier>(
            std::make_unique<DisableJumpModifier::Info>(buff->Duration(), buff->IsLifeCycleDependOnParentSkill()));
    });
    makers.Add<SilentBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<SilentModifier>(std::make_unique<SilentFromBuff>(std::move(buff)), s.target);
    });
}

}  // namespace skills
