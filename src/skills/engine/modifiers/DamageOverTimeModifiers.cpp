/*
 * Deals fixed damage to one target at a steady interval, and starts and ends the effect and the
 * slow that go with it. Burn and cold burn do the shared work: the constructor settles the damage
 * from the caster's attack, Update counts time and hands hits to the target, and replacement and
 * detaching both give back what was taken. Bleed and poison build on them by wrapping their own
 * record in an adapter that the base reads. The last part reads burn and poison buffs as such
 * records and registers their makers.
 */
#include "skills/engine/modifiers/DamageOverTimeModifiers.h"

#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/DamageInfo.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

namespace {

// The fields left at their defaults count too: no hit position, no be-hit effect, no healing, and
// a visible floating number. The caster goes in as an id, so a tick never needs the caster's
// object.
void DealTick(ModifierEntity& target, int32_t casterId, float damage, config::DamageType type) {
    DamageInfo tick;
    tick.damageSource = DamageSource::Skill;
    tick.damageType = type;
    tick.casterId = casterId;
    tick.targetId = target.Id();
    tick.damage = damage;
    target.ReceiveDamage(tick);
}

// Adds dt to the interval counter; true when a tick falls due, which takes
// one interval off the counter.
bool TickDue(float& elapsedSinceLastTick, float interval, float dt) {
    elapsedSinceLastTick += dt;
    // With an interval of 0.5 and updates of 0.3, the counter reaches 0.3, then 0.6: a tick falls
    // due and 0.1 stays. One update of 1.2 from zero gives one tick and leaves 0.7, so the next
    // update ticks as well. Resetting to zero would drop that remainder and stretch the interval.
    if (elapsedSinceLastTick < interval) return false;
    elapsedSinceLastTick -= interval;
    return true;
}

}  // namespace

// --- Burn -----------------------------------------------------------------------

BurnModifier::BurnModifier(std::unique_ptr<const BurnInfo> burnInfo, const ModifierEntity& caster,
                           ModifierEntity& target)
    : info(Required(std::move(burnInfo), "info")),
      target(target),
      casterId(caster.Id()),
      damage(caster.Stats().Current(FighterStat::Attack) * info->DamageScale()),
      vfx(target) {}

float BurnModifier::Duration() const { return info->Duration(); }

void BurnModifier::OnAttach(Character& character) {
    // A bleed's adapter answers false here, so for a bleed the later MoveTo and Return calls run
    // on an effect that was never played.
    if (info->ShouldPlayVfx()) vfx.Play(EffectPathOf(target, EffectPathIndex::BurnLoop), target.TorsoJointPosition());
}

void BurnModifier::Update(float dt) {
    TimedModifier::Update(dt);
    vfx.MoveTo(target.TorsoJointPosition());
    // ShowDamageType is virtual, so a bleed's ticks go through this same line with the bleed's own
    // type.
    if (TickDue(elapsedSinceLastBurn, info->Interval(), dt)) DealTick(target, casterId, damage, ShowDamageType());
}

void BurnModifier::OnBeReplaced(Character& character) { vfx.Return(); }

void BurnModifier::OnDetach(Character& character) { vfx.Return(); }

// The pointer stays owned by the modifier and is good only while it lives. Its type matters to a
// reader of the std::any: a burn gives a BurnInfo pointer, a bleed a pointer to its own Info.
std::vector<std::any> BurnModifier::Cookies() const { return {info.get()}; }

// --- Bleed ----------------------------------------------------------------------

BleedModifier::BleedModifier(std::unique_ptr<const Info> bleedInfo, const ModifierEntity& caster,
                             ModifierEntity& target)
    : BurnModifier(std::make_unique<BurnInfoAdapter>(RecordOf(bleedInfo, "info")), caster, target),
      info(std::move(bleedInfo)),
      vfxManager(target, target.World().EffectTable()) {
    // The base was built first, from an adapter that refers to the bleed's record. Moving the
    // unique_ptr into info afterwards passes on ownership but leaves the record at its address, so
    // the adapter's reference holds.
    vfxManager.AddVfx(EffectPathIndex::BleedStartup);
    vfxManager.AddVfx(EffectPathIndex::BleedActive);
    vfxManager.AddVfx(EffectPathIndex::BleedRecovery);
}

void BleedModifier::Update(float dt) {
    BurnModifier::Update(dt);
    vfxManager.Update(dt);
}

void BleedModifier::OnBeReplaced(Character& character) {
    BurnModifier::OnBeReplaced(character);
    vfxManager.End();
}

void BleedModifier::OnDetach(Character& character) {
    BurnModifier::OnDetach(character);
    vfxManager.End();
}

std::vector<std::any> BleedModifier::Cookies() const { return {info.get()}; }

// --- Cold burn ------------------------------------------------------------------

ColdBurnModifier::ColdBurnModifier(std::unique_ptr<const Info> coldBurnInfo, const ModifierEntity& caster,
                                   ModifierEntity& target)
    : info(Required(std::move(coldBurnInfo), "info")),
      target(target),
      casterId(caster.Id()),
      damage(caster.Stats().Current(FighterStat::Attack) * info->BurnDamageScale()),
      burnVfx(target) {}

float ColdBurnModifier::Duration() const { return info->Duration(); }

// GetBurnVfx is virtual, so a poison that falls back to this method gets the table's poison path,
// not the cold burn's.
const std::string& ColdBurnModifier::GetEffectPath() const { return EffectPathOf(target, GetBurnVfx()); }

void ColdBurnModifier::OnAttach(Character& character) {
    if (info->ShouldPlayVfx()) burnVfx.Play(GetEffectPath(), target.TorsoJointPosition());
    // The slow does not depend on the effect: a record that plays none still changes the run
    // speed.
    runSpeed.Apply(target, character, info->MovementSpeedBonus());
}

void ColdBurnModifier::Update(float dt) {
    TimedModifier::Update(dt);
    UpdateBurn(dt);
}

void ColdBurnModifier::UpdateBurn(float dt) {
    burnVfx.MoveTo(target.TorsoJointPosition());
    if (TickDue(elapsedSinceLastBurn, info->BurnInterval(), dt)) DealTick(target, casterId, damage, GetDamageType());
}

// The burn effect may still be loading: the effect system makes an effect
// handed back before it arrived exit as soon as it does.
void ColdBurnModifier::Release(Character& character) {
    burnVfx.Return();
    // Pairs with Apply in OnAttach. Both endings come through Release, so a replaced cold burn
    // does not leave its speed change on the fighter.
    runSpeed.GiveBack(target, character);
}

void ColdBurnModifier::OnBeReplaced(Character& character) { Release(character); }

void ColdBurnModifier::OnDetach(Character& character) { Release(character); }

// Poison does not override this, so its cookie is the adapter seen as a ColdBurnModifier::Info,
// not the poison's own record.
std::vector<std::any> ColdBurnModifier::Cookies() const { return {info.get()}; }

// --- Poison ---------------------------------------------------------------------

PoisonModifier::PoisonModifier(std::unique_ptr<const Info> poisonInfo, const ModifierEntity& caster,
                               ModifierEntity& target)
    : ColdBurnModifier(std::make_unique<ColdBurnInfoAdapter>(RecordOf(poisonInfo, "info")), caster, target),
      info(std::move(poisonInfo)) {}

const std::string& PoisonModifier::GetEffectPath() const {
    // FxPath returns a string by value, so it is kept in a member: a reference to the temporary
    // would dangle on return. The next call overwrites it, so a caller that needs the path for
    // longer must copy it.
    recordPath = info->FxPath();
    return recordPath.empty() ? ColdBurnModifier::GetEffectPath() : recordPath;
}

namespace {

// Reads a burn buff as a burn record. The buff is moved in and kept, because Duration and Interval
// are asked for throughout the burn's life, while DamageScale is used once, in the constructor.
class BurnFromBuff : public BurnModifier::BurnInfo, OnBuff<BurnBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float Interval() const override { return buff->Values().interval; }
    float DamageScale() const override { return buff->Values().damageScale; }
    bool ShouldPlayVfx() const override { return buff->Values().playVfx; }
};

class PoisonFromBuff : public PoisonModifier::Info, OnBuff<PoisonBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float MovementSpeedBonus() const override { return buff->Values().movementSpeedBonus; }
    float DamageInterval() const override { return buff->Values().damageInterval; }
    float DamageScale() const override { return buff->Values().damageScale; }
    bool ShouldPlayVfx() const override { return buff->Values().playVfx; }
    std::string FxPath() const override { return buff->Values().fxPath; }
    config::DamageType DamageType() const override { return buff->Values().damageType; }
};

}  // namespace

void RegisterDamageOverTimeBuffs(BuffMakers& makers) {
    // The caster is needed only during this call, since the modifier keeps just its id. The target
    // is kept by reference and must outlive the modifier.
    makers.Add<BurnBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<BurnModifier>(std::make_unique<BurnFromBuff>(std::move(buff)), s.caster, s.target);
    });
    makers.Add<PoisonBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<PoisonModifier>(std::make_unique<PoisonFromBuff>(std::move(buff)), s.caster, s.target);
    });
}

}  // namespace skills
