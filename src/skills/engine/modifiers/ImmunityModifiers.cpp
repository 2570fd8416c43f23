/*
 * Decides when each shield ends, drives the visuals of the two that have them, and builds all four
 * from buff records. A shield tied to its parent skill does not run out by time; an untied one
 * ends through its elapsed time. Visuals start on attach, advance on update and end on replacement
 * as well as on detach, so both exits must stay in step. Cookies() hands out a raw pointer to the
 * const record, which a reader must cast to exactly that type and must not keep longer than the
 * modifier lives.
 */
#include "skills/engine/modifiers/ImmunityModifiers.h"

#include "skills/engine/Character.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

// --- Immune -----------------------------------------------------------------------------

ImmuneModifier::ImmuneModifier(std::unique_ptr<const ImmuneInfo> immuneInfo, ModifierEntity& target)
    : info(Required(std::move(immuneInfo), "immuneInfo")), target(target), vfx(target) {}

float ImmuneModifier::Duration() const { return info->Duration(); }

// With a duration of 3, an untied shield still runs at 2.9 and is finished at 3.0. IsFinish() and
// the guard in Update both come through this virtual, so an override changes both.
bool ImmuneModifier::CheckisFinish() const {
    return !info->IsLifeCycleDependOnParentSkill() && Elapsed() >= Duration();
}

void ImmuneModifier::OnAttach(Character& character) {
    if (info->ShouldPlayLoopVfx()) vfx.Play(EffectPathOf(target, EffectPathIndex::ImmuneLoop), target.FootPivotPosition());
    // Only this call can set the flash period. Without it the period stays 0, and Update and
    // Release leave the flash alone.
    if (info->ShouldPlayFlashVfx()) PlayFlashVfx();
}

void ImmuneModifier::PlayFlashVfx() {
    // With no object caching there is no flash and the period keeps its 0.
    if (CharacterObjectCaching* caching = target.ObjectCaching()) immuneFlashPeriod = caching->SetImmuneFlash();
}

// The flash repeats with the period of the first one.
void ImmuneModifier::Update(float dt) {
    // A finished shield that has not been detached stops here, so its clock, loop and flash stand
    // still.
    if (CheckisFinish()) return;
    TimedModifier::Update(dt);
    vfx.MoveTo(target.FootPivotPosition());
    // With a period of 0 the comparison below would let a flash through on every update.
    if (immuneFlashPeriod <= 0.0f) return;
    immuneFlashElapsed += dt;
    if (immuneFlashElapsed < immuneFlashPeriod) return;
    // Starting again from 0 drops the overshoot: with a period of 0.5 and steps of 0.2, the flash
    // comes at 0.6 and the next one 0.6 later.
    immuneFlashElapsed = 0.0f;
    if (CharacterObjectCaching* caching = target.ObjectCaching()) caching->SetImmuneFlash();
}

// Shared by replacement and detach. The flash is cut short only if one was started, which a period
// above 0 proves.
void ImmuneModifier::Release() {
    vfx.Return();
    if (immuneFlashPeriod <= 0.0f) return;
    if (CharacterObjectCaching* caching = target.ObjectCaching()) caching->ForceFinishFlash();
}

void ImmuneModifier::OnBeReplaced(Character& character) { Release(); }

void ImmuneModifier::OnDetach(Character& character) { Release(); }

std::vector<std::any> ImmuneModifier::Cookies() const { return {info.get()}; }

// --- Hard crowd-control immunity -----------------------------------------------------------

HardCcImmuneModifier::HardCcImmuneModifier(std::unique_ptr<const Info> hardInfo)
    : info(Required(std::move(hardInfo), "info")) {}

float HardCcImmuneModifier::Duration() const { return info->Duration(); }

// The tie is tested first, so for a tied shield the base's test is not even asked.
bool HardCcImmuneModifier::IsFinish() const {
    return !info->IsLifeCycleDependOnParentSkill() && TimedModifier::IsFinish();
}

std::vector<std::any> HardCcImmuneModifier::Cookies() const { return {info.get()}; }

// --- Crowd-control immunity ------------------------------------------------------------------

CcImmuneModifier::CcImmuneModifier(std::unique_ptr<const Info> ccInfo, ModifierEntity& target)
    : info(Required(std::move(ccInfo), "info")), vfxManager(target, target.World().EffectTable()) {}

float CcImmuneModifier::Duration() const { return info->Duration(); }

bool CcImmuneModifier::IsFinish() const {
    return !info->IsLifeCycleDependOnParentSkill() && TimedModifier::IsFinish();
}

void CcImmuneModifier::OnAttach(Character& character) {
    // Purification is a single sweep at attach. Update does not repeat it, so a debuff that gets
    // in later is not ended by this shield.
    if (info->IsPurification()) character.InterruptOngoingDebuffModifiers();
    if (info->EnableVfx()) {
        vfxManager.AddVfx(EffectPathIndex::CcImmuneStartup);
        vfxManager.AddVfx(EffectPathIndex::CcImmune);
    }
}

void CcImmuneModifier::Update(float dt) {
    if (IsFinish()) return;
    TimedModifier::Update(dt);
    vfxManager.Update(dt);
}

// Runs even when the record disabled the effects and nothing was added to the manager.
void CcImmuneModifier::OnBeReplaced(Character& character) { vfxManager.End(); }

void CcImmuneModifier::OnDetach(Character& character) { vfxManager.End(); }

std::vector<std::any> CcImmuneModifier::Cookies() const { return {info.get()}; }

// --- Damage immunity ---------------------------------------------------------------------------

DamageImmuneModifier::DamageImmuneModifier(std::unique_ptr<const Info> damageInfo)
    : info(Required(std::move(damageInfo), "info")) {}

float DamageImmuneModifier::Duration() const { return info->Duration(); }

bool DamageImmuneModifier::IsFinish() const {
    return !info->IsLifeCycleDependOnParentSkill() && TimedModifier::IsFinish();
}

std::vector<std::any> DamageImmuneModifier::Cookies() const { return {info.get()}; }

namespace {

// Answers from the held buff at each call instead of copying its values, so the buff has to stay
// with this record for as long as the modifier uses it.
class ImmuneFromBuff : public ImmuneModifier::ImmuneInfo, OnBuff<ImmuneBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    bool ShouldPlayLoopVfx() const override { return buff->Values().playLoopVfx; }
    bool ShouldPlayFlashVfx() const override { return buff->Values().playFlashVfx; }
    bool Physical() const override { return buff->Values().physical; }
    bool Magical() const override { return buff->Values().magical; }
    bool Pure() const override { return buff->Values().pure; }
    bool IsLifeCycleDependOnParentSkill() const override { return buff->IsLifeCycleDependOnParentSkill(); }
};

}  // namespace

void RegisterImmunityBuffs(BuffMakers& makers) {
    makers.Add<ImmuneBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<ImmuneModifier>(std::make_unique<ImmuneFromBuff>(std::move(buff)), s.target);
    });
    // Here the four values are copied into the record, which therefore does not hold on to the
    // buff as the Immune one does.
    makers.Add<CcImmuneBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<CcImmuneModifier>(
            std::make_unique<CcImmuneModifier::Info>(buff->Duration(), buff->IsLifeCycleDependOnParentSkill(),
                                                     buff->Values().isPurification, buff->Values().enableVfx),
            s.target);
    });
    // This shield and the next draw nothing and take no target, so the sources go unused.
    makers.Add<DamageImmuneBuff>([](auto buff, const BuffModifierSources&) {
        return std::make_shared<DamageImmuneModifier>(
            std::make_unique<DamageImmuneModifier::Info>(buff->Duration(), buff->IsLifeCycleDependOnParentSkill()));
    });
    makers.Add<HardCcImmuneBuff>([](auto buff, const BuffModifierSources&) {
        return std::make_shared<HardCcImmuneModifier>(
            std::make_unique<HardCcImmuneModifier::Info>(buff->Duration(), buff->IsLifeCycleDependOnParentSkill()));
    });
}

}  // namespace skills
