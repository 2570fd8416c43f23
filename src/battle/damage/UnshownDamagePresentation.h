#pragma once

#include "battle/damage/DamagePresentation.h"

namespace battle {

// Shows nothing: for a battle with no fighter views (headless runs, trials
// that show health some other way).
class UnshownDamagePresentation final : public DamagePresentation {
public:
    void PlaySfx(av::UISfx) override {}
    void PlayVfx(const DamageInfo&, skills::EffectPathIndex) override {}
    void PlayBeHitEffect(const DamageInfo&, bool) override {}
    void PlayBeHitSoundFx(const DamageInfo&, skills::BattleRandom&) override {}
    void ShowStatusText(const DamageInfo&, HitStatusText) override {}
    void ChangeHp(const DamageInfo&, float, float, bool) override {}
    void SetHitFlash(core::Entity&, config::DamageType) override {}
    void ShakeCamera() override {}
};

}  // namespace battle
