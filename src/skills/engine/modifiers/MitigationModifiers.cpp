/*
 * Each modifier here owns an info record and keeps its target by reference. Attaching applies what
 * the record asks for: a stat shift, a looping effect, a dash listener or a kill. Updates run the
 * clock, and being replaced or detached undoes the attachment. The damage block and the two
 * reductions read by the damage step hand their record out as a cookie instead of changing a stat.
 * The adapters near the end present buff records as these infos, and the registration function
 * ties each buff kind to its adapter and modifier.
 */
#include "skills/engine/modifiers/MitigationModifiers.h"

#include "skills/engine/Character.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

// --- Damage block -----------------------------------------------------------------------

DamageBlockModifier::DamageBlockModifier(std::unique_ptr<const Info> blockInfo, ModifierEntity& target)
    : info(Required(std::move(blockInfo), "info")), target(target), vfx(target) {}

float DamageBlockModifier::Duration() const { return info->Duration(); }

// Ends on time or on hits, whichever comes first. With a block count of 3, the third OnBeHit makes
// 3 >= 3 true; a count of 0 is finished from the start.
bool DamageBlockModifier::IsFinish() const { return TimedModifier::IsFinish() || hitCount >= info->BlockCount(); }

void DamageBlockModifier::OnAttach(Character& character) {
    // An empty path or a failed spawn leaves no effect held, and the later MoveTo and Return calls
    // then do nothing.
    vfx.Play(EffectPathOf(target, EffectPathIndex::DamageBlock), target.HeadPivotPosition());
}

void DamageBlockModifier::Update(float dt) {
    // Hits may have used up the block since the last update; the clock and the effect then stay as
    // they are until the modifier is removed.
    if (IsFinish()) return;
    TimedModifier::Update(dt);
    vfx.MoveTo(target.HeadPivotPosition());
}

// Return is needed on both ways out, because destroying the looping effect lets go of its status
// loop but does not hand the effect back to the pool. A second call finds nothing held and does
// nothing.
void DamageBlockModifier::OnBeReplaced(Character& character) { vfx.Return(); }

void DamageBlockModifier::OnDetach(Character& character) { vfx.Return(); }

// The cookie is a plain pointer to the const Info base, so a reader must cast to exactly that type
// and must not keep it beyond the modifier's life.
std::vector<std::any> DamageBlockModifier::Cookies() const { return {info.get()}; }

// --- Magic damage block -----------------------------------------------------------------

MagicDamageBlockModifier::MagicDamageBlockModifier(std::unique_ptr<const Info> blockInfo, ModifierEntity& target)
    : info(Required(std::move(blockInfo), "info")), target(target), vfxManager(target, target.World().EffectTable()) {}

float MagicDamageBlockModifier::Duration() const { return info->Duration(); }

// A bonus of 0 counts as a buff. The same test picks the up or down effect on attaching.
bool MagicDamageBlockModifier::IsBuff() const { return info->Bonus() >= 0.0f; }

void MagicDamageBlockModifier::OnAttach(Character& character) {
    deltaMagicDamageBlock.Apply(target.Stats(), FighterStat::MagicDamageBarrier, info->Bonus());
    vfxManager.AddVfx(IsBuff() ? EffectPathIndex::MagicDamageBlockUp : EffectPathIndex::MagicDamageBlockDown);
}

void MagicDamageBlockModifier::Update(float dt) {
    TimedModifier::Update(dt);
    // The clock runs first, so the update that ends the modifier no longer advances its effects.
    if (!IsFinish()) vfxManager.Update(dt);
}

void MagicDamageBlockModifier::Deactivate() {
    deltaMagicDamageBlock.GiveBack(target.Stats());
    vfxManager.End();
}

std::vector<std::any> MagicDamageBlockModifier::Cookies() const { return {info.get()}; }

// --- Dodge ------------------------------------------------------------------------------

DodgeModifier::DodgeModifier(std::unique_ptr<const Info> dodgeInfo, ModifierEntity& target)
    : info(Required(std::move(dodgeInfo), "info")), target(target) {
    // Reads the member, since the parameter has already been moved from. The pointer stays null
    // without effects, and may also be null when the view can't provide afterimages, hence the
    // checks before each use.
    if (info->ShouldPlayVfx()) dodgeShadow = target.PrepareDodgeShadow(EffectPathOf(target, EffectPathIndex::DodgeShadowFx));
}

float DodgeModifier::Duration() const { return info->Duration(); }

// Both parts must be non-negative: a bonus of 0.5 with a raw bonus of -0.01 is a debuff even if
// the sum raises the dodge chance.
bool DodgeModifier::IsBuff() const { return info->Bonus() >= 0.0f && info->RawBonus() >= 0.0f; }

void DodgeModifier::OnAttach(Character& character) {
    FighterStats& stats = target.Stats();
    // The amount is worked out once, from the dodge chance at this moment: 0.2 current, 0.5 bonus
    // and 0.05 raw give 0.2 * 0.5 + 0.05 = 0.15. With a current chance of 0, the raw bonus is all
    // that counts.
    dodgeBonus.Apply(stats, FighterStat::DodgeChance,
                     stats.Current(FighterStat::DodgeChance) * info->Bonus() + info->RawBonus());
    if (dodgeShadow) dodgeShadow->Activate();
}

void DodgeModifier::Deactivate() {
    dodgeBonus.GiveBack(target.Stats());
    if (dodgeShadow) dodgeShadow->Deactivate();
}

std::vector<std::any> DodgeModifier::Cookies() const { return {info.get()}; }

// --- Damage reduction -------------------------------------------------------------------

DamageReductionModifier::DamageReductionModifier(std::unique_ptr<const Info> reductionInfo, ModifierEntity& target)
    : info(Required(std::move(reductionInfo), "info")),
      target(target),
      vfxManager(target, target.World().EffectTable()) {}

float DamageReductionModifier::Duration() const { return info->Duration(); }

bool DamageReductionModifier::IsBuff() const { return info->Bonus() >= 0.0f && info->RawBonus() >= 0.0f; }

void DamageReductionModifier::OnAttach(Character& character) {
    FighterStats& stats = target.Stats();
    // Scales the base value, where dodge scales the current one, so reductions already in force
    // don't enlarge this one. A base of 0.1, a bonus of 0.5 and 0.02 raw give 0.07.
    damageReductionBonus.Apply(stats, FighterStat::DamageReduction,
                               stats.Base(FighterStat::DamageReduction) * info->Bonus() + info->RawBonus());
    // The flag gates the effect alone; the stat has changed either way.
    if (info->ShouldPlayVfx()) {
        vfxManager.AddVfx(IsBuff() ? EffectPathIndex::DamageReductionUp : EffectPathIndex::DamageReductionDown);
    }
}

void DamageReductionModifier::Update(float dt) {
    TimedModifier::Update(dt);
    vfxManager.Update(dt);
}

void DamageReductionModifier::Deactivate() {
    damageReductionBonus.GiveBack(target.Stats());
    vfxManager.End();
}

std::vector<std::any> DamageReductionModifier::Cookies() const { return {info.get()}; }

// --- Reduction by distance --------------------------------------------------------------

ReduceDamageByDistanceModifier::ReduceDamageByDistanceModifier(std::unique_ptr<const ReduceDamageByDistanceInfo> info)
    : info(Required(std::move(info), "info")) {}

float ReduceDamageByDistanceModifier::Duration() const { return info->Duration(); }

// The damage step gets the distance and the range through this pointer; the modifier itself just
// keeps time.
std::vector<std::any> ReduceDamageByDistanceModifier::Cookies() const { return {info.get()}; }

// --- Percentage reduction ----------------------------------------------------------------

ReduceDamagePercentageModifier::ReduceDamagePercentageModifier(std::unique_ptr<const Info> reductionInfo,
                                                               ModifierWorld& entityWorld)
    : info(Required(std::move(reductionInfo), "info")), entityWorld(entityWorld) {}

float ReduceDamagePercentageModifier::Duration() const { return info->Duration(); }

void ReduceDamagePercentageModifier::OnAttach(Character& character) {
    event_ = entityWorld.GetEntity(character.Id());
    // Without an entity there is no dash to listen to, and the modifier runs on time alone.
    if (!event_) return;
    // The listener captures a copy of the shared flag, not the modifier, so a dash ending after
    // the modifier is gone still writes to a live bool.
    dashEndListener = event_->ListenToDashEnd([finished = isFinish] { *finished = true; });
}

void ReduceDamagePercentageModifier::Update(float dt) {
    if (*isFinish) return;
    TimedModifier::Update(dt);
    // IsFinish reads the flag and not the clock, so running out of time has to be turned into the
    // flag here; otherwise a fighter who doesn't dash would keep the reduction.
    if (Elapsed() >= Duration()) *isFinish = true;
}

void ReduceDamagePercentageModifier::Unlisten() {
    if (!event_) return;
    event_->UnlistenToDashEnd(dashEndListener);
    // Clearing the pointer makes a repeated call harmless, whether it comes from replacement or
    // detaching.
    event_ = nullptr;
}

std::vector<std::any> ReduceDamagePercentageModifier::Cookies() const { return {info.get()}; }

// --- Instant death --------------------------------------------------------------------------

InstantDeathModifier::InstantDeathModifier(std::unique_ptr<const Info> deathInfo, ModifierEntity& target)
    : info(Required(std::move(deathInfo), "info")), target(target) {}

void InstantDeathModifier::OnAttach(Character& character) {
    // With 150 of 1000 health the share is 0.15, so a threshold of 0.2 kills; a share equal to the
    // threshold does not.
    const float share = target.CurHealth() / target.Stats().Current(FighterStat::MaxHealth);
    // Written as a negated comparison so that a share that is not a number, as from 0 / 0, also
    // leaves the fighter alone.
    if (!(info->HpPercentThreshold() > share)) return;
    // Setting 0 starts the death handling. The effect can still be placed afterwards because the
    // entity outlives its fighter.
    target.SetCurHealth(0.0f);
    if (info->PlayVfx()) PlayVfx();
}

void InstantDeathModifier::PlayVfx() {
    const EffectEditorInfo& entry = target.World().EffectTable().GetEffectEditorInfo(EffectPathIndex::InstantDeathFx);
    Vector3 position;
    // The table entry chooses the anchor; layers other than ground and body use the head.
    switch (entry.effectPos) {
        case StatusEffectLayer::Ground:
            position = target.FootPivotPosition();
            break;
        case StatusEffectLayer::Body:
            position = target.BodyPosition();
            break;
        default:
            position = target.HeadPivotPosition();
            break;
    }
    // The spawned effect is not kept, so this modifier does not hand it back to the pool.
    SpawnEffectGuarded(target, entry.path, position);
}

namespace {

// Adapts a buff record to the info interface by reading the record on each call. The record's
// holder is a private base, so users see just the info.
class ReduceByDistanceFromBuff : public ReduceDamageByDistanceModifier::ReduceDamageByDistanceInfo,
                                 OnBuff<ReduceDamageByDistanceBuff> {
public:
    using OnBuff::OnBuff;
    float Duration() const override { return buff->Duration(); }
    float Distance() const override { return buff->Values().distance; }
    float From() const override { return buff->Values().from; }
    float To() const override { return buff->Values().to; }
};

class ReducePercentageFromBuff : public ReduceDamagePercentageModifier::Info,
                                 OnAdjustedBuff<ReduceDamagePercentageBuff> {
public:
    using OnAdjustedBuff::OnAdjustedBuff;
    float Duration() const override { return buff->Duration(); }
    // The reduction goes through the adjustment given at construction, while the duration is
    // passed on as the buff states it.
    float Reduction() const override { return Adjusted(buff->Values().reduction); }
};

class DamageBlockFromBuff : public DamageBlockModifier::Info, OnBuff<DamageBlockBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    int32_t BlockCount() const override { return buff->Values().blockCount; }
    float ReductionByPercentage() const override { return buff->Values().percentage; }
};

class MagicDamageBlockFromBuff : public MagicDamageBlockModifier::Info, OnBuff<MagicDamageBlockBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float Bonus() const override { return buff->Values().bonus; }
};

// Dodge and damage reduction always show their effect.
template <class Info, class Record>
class TwoBonusFromBuff : public Info, OnBuff<Record> {
public:
    using OnBuff<Record>::OnBuff;
    // The base depends on the template parameter, so its member is found only through this->.
    float SuccessRate() const override { return this->buff->SuccessRate(); }
    float Duration() const override { return this->buff->Duration(); }
    float Bonus() const override { return this->buff->Values().bonus; }
    float RawBonus() const override { return this->buff->Values().rawBonus; }
    bool ShouldPlayVfx() const override { return true; }
};

}  // namespace

// The record type selects the maker, which moves the buff into an adapter that the new modifier
// then owns. Instant death is not among the kinds registered here.
void RegisterMitigationBuffs(BuffMakers& makers) {
    makers.Add<ReduceDamageByDistanceBuff>([](auto buff, const BuffModifierSources&) {
        return std::make_shared<ReduceDamageByDistanceModifier>(
            std::make_unique<ReduceByDistanceFromBuff>(std::move(buff)));
    });
    // Takes the world and not the target, because the modifier looks its entity up by the
    // character's id when attached.
    makers.Add<ReduceDamagePercentageBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<ReduceDamagePercentageModifier>(
            std::make_unique<ReducePercentageFromBuff>(std::move(buff), s.adjustment,
                                                       &ModifierStatsAdjustment::AdjustReduceDamagePercentageReduction),
            s.target.World());
    });
    makers.Add<DamageBlockBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<DamageBlockModifier>(std::make_unique<DamageBlockFromBuff>(std::move(buff)), s.target);
    });
    makers.Add<MagicDamageBlockBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<MagicDamageBlockModifier>(std::make_unique<MagicDamageBlockFromBuff>(std::move(buff)),
                                                          s.target);
    });
    // Dodge and damage reduction share one adapter template, as their infos declare the same
    // functions; the first argument decides which interface it fulfils.
    makers.Add<DodgeBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<DodgeModifier>(
            std::make_unique<TwoBonusFromBuff<DodgeModifier::Info, DodgeBuff>>(std::move(buff)), s.target);
    });
    makers.Add<DamageReductionBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<DamageReductionModifier>(
            std::make_unique<TwoBonusFromBuff<DamageReductionModifier::Info, DamageReductionBuff>>(std::move(buff)),
            s.target);
    });
}

}  // namespace skills
