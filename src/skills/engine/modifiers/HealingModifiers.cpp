/*
 * Gives health back to a fighter by writing the health directly, by sending the fighter a healing
 * hit from itself, or by repeating such hits over time. The instant kinds do their work in
 * OnAttach; the heal over time counts frame time in Update and keeps a looping effect on the torso
 * until it is replaced or detached. Amounts come from an info record the modifier owns, and small
 * adapters at the end let a buff record serve as that info.
 */
#include "skills/engine/modifiers/HealingModifiers.h"

#include <cmath>

#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/DamageInfo.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

namespace {

// A pure healing hit of the fighter on itself, without the hit flash.
void HealingHit(ModifierEntity& target, float amount, bool enableHud) {
    DamageInfo heal;
    heal.damageSource = DamageSource::Skill;
    heal.damageType = config::DamageType::Pure;
    heal.casterId = target.Id();
    heal.targetId = target.Id();
    // The amount goes in as positive damage; isHealer is what marks the hit as a heal.
    heal.damage = amount;
    heal.isHealer = true;
    heal.enableHud = enableHud;
    target.ReceiveDamage(heal);
}

}  // namespace

// --- Instant heal -----------------------------------------------------------------------

InstantHpModifier::InstantHpModifier(std::unique_ptr<const Info> hpInfo, ModifierEntity& target)
    : info(Required(std::move(hpInfo), "info")), target(target) {}

void InstantHpModifier::OnAttach(Character& character) {
    // A share or point value of 0 or less is skipped. The second step starts from the health the
    // first one wrote, so both add up: 300 health of 1000 with a share of 0.2 and 50 points is set
    // to 500, then to 550.
    if (info->Percentage() > 0.0f) {
        target.SetCurHealth(target.CurHealth() + MaxHealth(target) * info->Percentage());
        target.RefreshHealthBar();
    }
    if (info->Point() > 0.0f) {
        target.SetCurHealth(target.CurHealth() + info->Point());
        target.RefreshHealthBar();
    }
    SpawnEffectGuarded(target, info->EffectPath(), target.TorsoJointPosition());
}

// The cookie is a borrowed const pointer to the info, valid only while this modifier lives.
std::vector<std::any> InstantHpModifier::Cookies() const { return {info.get()}; }

// --- Instant heal with its number ----------------------------------------------------------

InstantHpModifierWithText::HpModiferInfo& InstantHpModifierWithText::HpModiferInfo::SetPercent(float value) {
    percent = value;
    return *this;
}

InstantHpModifierWithText::HpModiferInfo& InstantHpModifierWithText::HpModiferInfo::SetPoint(float value) {
    point = value;
    return *this;
}

InstantHpModifierWithText::HpModiferInfo& InstantHpModifierWithText::HpModiferInfo::SetEffectPath(std::string value) {
    effectPath = std::move(value);
    return *this;
}

InstantHpModifierWithText::InstantHpModifierWithText(std::unique_ptr<const Info> hpInfo, ModifierEntity& target,
                                                     bool playFx, bool enableHUd)
    : info(Required(std::move(hpInfo), "info")), target(target), playFx(playFx), enableHud(enableHUd) {}

void InstantHpModifierWithText::OnAttach(Character& character) {
    // With both parts set this makes two hits, not one sum: at 1000 maximum health, 0.1 and 25
    // points send 100 and 25. The share is not cut to a whole number here, unlike in the heal over
    // time.
    if (info->Percentage() > 0.0f) HealingHit(target, info->Percentage() * MaxHealth(target), enableHud);
    if (info->Point() > 0.0f) HealingHit(target, info->Point(), enableHud);
    if (playFx) SpawnEffectGuarded(target, info->EffectPath(), target.TorsoJointPosition());
}

std::vector<std::any> InstantHpModifierWithText::Cookies() const { return {info.get()}; }

// --- Heal over time -------------------------------------------------------------------------

HpModifier::HpModifier(std::unique_ptr<const HpInfo> hpInfo, ModifierEntity& target)
    : info(Required(std::move(hpInfo), "info")), target(target), vfx(target) {}

float HpModifier::Duration() const { return info->Duration(); }

void HpModifier::OnAttach(Character& character) {
    vfx.Play(EffectPathOf(target, EffectPathIndex::HpLoop), target.TorsoJointPosition());
}

void HpModifier::Update(float dt) {
    TimedModifier::Update(dt);
    elapsedSinceLastAddHp += dt;
    vfx.MoveTo(target.TorsoJointPosition());
    // At most one heal is made per update, and time past the interval is kept so the rhythm does
    // not drift: with an interval of 1 and steps of 0.4 the third update reaches 1.2, heals and
    // goes on from 0.2.
    if (elapsedSinceLastAddHp < info->Interval()) return;
    elapsedSinceLastAddHp -= info->Interval();
    // The fraction is dropped: 1250 * 0.03 = 37.5 heals 37, and a share below 1 sends a hit of 0.
    HealingHit(target, std::trunc(MaxHealth(target) * info->Percent()), true);
}

// Time gathered towards the next heal is not handed on; a successor counts from 0 again.
void HpModifier::OnBeReplaced(Character& character) { vfx.Return(); }

void HpModifier::OnDetach(Character& character) { vfx.Return(); }

std::vector<std::any> HpModifier::Cookies() const { return {info.get()}; }

namespace {

class HpFromBuff : public HpModifier::HpInfo, OnBuff<HpBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float Interval() const override { return buff->Values().interval; }
    float Percent() const override { return buff->Values().percent; }
};

class InstantHpFromBuff : public InstantHpModifierWithText::Info, OnBuff<InstantHpBuff> {
public:
    InstantHpFromBuff(std::shared_ptr<const InstantHpBuff> buff, std::string effectPath)
        : OnBuff(std::move(buff)), effectPath(std::move(effectPath)) {}
    float Percentage() const override { return buff->Values().percent; }
    float Point() const override { return buff->Values().point; }
    std::string EffectPath() const override { return effectPath; }

private:
    std::string effectPath;
};

}  // namespace

void RegisterHealingBuffs(BuffMakers& makers) {
    makers.Add<HpBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<HpModifier>(std::make_unique<HpFromBuff>(std::move(buff)), s.target);
    });
    makers.Add<InstantHpBuff>([](auto buff, const BuffModifierSources& s) {
        const InstantHpValues& values = buff->Values();
        // buff is copied into the info, not moved, so it still holds the record while values is
        // read for the two flags.
        return std::make_shared<InstantHpModifierWithText>(
            std::make_unique<InstantHpFromBuff>(buff, EffectPathOf(s.target, EffectPathIndex::HpLoop)), s.target,
            values.playVfx, values.isShowDamage);
    });
}

}  // namespace skills
