/*
 * Raises a fighter's maximum health for a while, either by a percentage override or by a rune's
 * flat bonus. Attaching changes the maximum first and only then refills health, since the refill
 * reads the new maximum. Replacement and detachment share one release path, which takes the raise
 * back and then trims health to what is left.
 */
#include "skills/engine/modifiers/MaxHealthModifiers.h"

#include <cmath>
#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

namespace {

// Lowers health only: with a maximum back at 1000, health of 1200 becomes 1000, while 700 stays
// 700.
void CutHealthToMaximum(ModifierEntity& target) {
    if (target.CurHealth() > MaxHealth(target)) target.SetCurHealth(MaxHealth(target));
}

}  // namespace

// --- Maximum-health override ----------------------------------------------------------

MaxHpOverrideModifier::MaxHpOverrideModifier(std::unique_ptr<const Info> info, ModifierEntity& target,
                                             bool autoRecoveryFullHp)
    : PercentageOverrideModifier(std::move(info), target, FighterStat::MaxHealth),
      autoRecoveryFullHp(autoRecoveryFullHp) {}

void MaxHpOverrideModifier::OnAttach(Character& character) {
    PercentageOverrideModifier::OnAttach(character);
    if (autoRecoveryFullHp) Target().SetCurHealth(MaxHealth(Target()));
    RecordMaxHpOfRun();
}

// The raise must be given back before the other two steps, as both read the current maximum.
void MaxHpOverrideModifier::Release() {
    GiveBack();
    CutHealthToMaximum(Target());
    RecordMaxHpOfRun();
}

void MaxHpOverrideModifier::OnBeReplaced(Character& character) { Release(); }

void MaxHpOverrideModifier::OnDetach(Character& character) { Release(); }

// Does nothing for other fighters, or when the world holds no run record.
void MaxHpOverrideModifier::RecordMaxHpOfRun() {
    ModifierEntity& target = Target();
    if (!target.IsMainCharacter()) return;
    if (RunRecord* record = target.World().RunRecord()) record->SetMaxHp(MaxHealth(target));
}

// --- Health rune ------------------------------------------------------------------------

ArenaRuneHealthModifier::ArenaRuneHealthModifier(std::unique_ptr<const HpInfo> hpInfo, ModifierEntity& target)
    : info(Required(std::move(hpInfo), "info")), target(target), vfx(target) {}

float ArenaRuneHealthModifier::Duration() const { return info->Duration(); }

void ArenaRuneHealthModifier::OnAttach(Character& character) {
    vfx.Play(EffectPathOf(target, EffectPathIndex::HpLoop), target.TorsoJointPosition());
    if (vfx.Get()) {
        // A failure to play the particles is logged and goes no further, so the fighter still gets
        // the bonus and the heal below.
        try {
            target.PlayParticles(*vfx.Get());
        } catch (const std::exception& error) {
            core::DLog::LogError(core::DescribeException(error));
        }
    }
    // The share is taken from the maximum before the bonus: 1050 at 0.25 gives 262.5, cut to 262.
    healthBonus.Apply(target.Stats(), FighterStat::MaxHealth, std::trunc(MaxHealth(target) * info->Percent()));
    target.SetCurHealth(MaxHealth(target));
}

void ArenaRuneHealthModifier::Update(float dt) {
    TimedModifier::Update(dt);
    vfx.MoveTo(target.TorsoJointPosition());
}

void ArenaRuneHealthModifier::Release() {
    vfx.Return();
    healthBonus.GiveBack(target.Stats());
    CutHealthToMaximum(target);
}

void ArenaRuneHealthModifier::OnBeReplaced(Character& character) { Release(); }

void ArenaRuneHealthModifier::OnDetach(Character& character) { Release(); }

// The cookie is a raw pointer to the info this modifier owns, so it must not be used after the
// modifier is gone.
std::vector<std::any> ArenaRuneHealthModifier::Cookies() const { return {info.get()}; }

void RegisterMaxHealthBuffs(BuffMakers& makers) {
    makers.Add<MaxHpOverrideBuff>([](auto buff, const BuffModifierSources& s) {
        // The refill choice is read once here and kept by the modifier.
        return std::make_shared<MaxHpOverrideModifier>(
            std::make_unique<ShareFromBuff<MaxHpOverrideBuff>>(std::move(buff), s.adjustment,
                                                               &ModifierStatsAdjustment::AdjustMaxHpOverride),
            s.target, s.adjustment->AutoRecoveryHpAfterAdjust());
    });
}

}  // namespace skills
