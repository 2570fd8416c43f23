#include "skills/engine/modifiers/MitigationModifiers.h"

#include "skills/engine/Character.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

// --- Damage block -----------------------------------------------------------------------

DamageBlockModifier::DamageBlockModifier(std::shared_ptr<const Info> blockInfo, ModifierEntity& target)
    : info(Required(std::move(blockInfo), "info")), target(target), vfx(target) {}

float DamageBlockModifier::Duration() const { return info->Duration(); }

bool DamageBlockModifier::IsFinish() const { return TimedModifier::IsFinish() || hitCount >= info->BlockCount(); }

void DamageBlockModifier::OnAttach(Character& character) {
    vfx.Play(EffectPathOf(target, EffectPathIndex::DamageBlock), target.HeadPivotPosition());
}

void DamageBlockModifier::Update(float dt) {
    if (IsFinish()) return;
    TimedModifier::Update(dt);
    vfx.MoveTo(target.HeadPivotPosition());
}

void DamageBlockModifier::OnBeReplaced(Character& character) { vfx.Return(); }

void DamageBlockModifier::OnDetach(Character& character) { vfx.Return(); }

std::vector<std::any> DamageBlockModifier::Cookies() const { return {info}; }

// --- Magic damage block -----------------------------------------------------------------

MagicDamageBlockModifier::MagicDamageBlockModifier(std::shared_ptr<const Info> blockInfo, ModifierEntity& target)
    : info(Required(std::move(blockInfo), "info")), target(target), vfxManager(target, target.World().EffectTable()) {}

float MagicDamageBlockModifier::Duration() const { return info->Duration(); }

bool MagicDamageBlockModifier::IsBuff() const { return info->Bonus() >= 0.0f; }

void MagicDamageBlockModifier::OnAttach(Character& character) {
    deltaMagicDamageBlock.Apply(target.Stats(), FighterStat::MagicDamageBarrier, info->Bonus());
    vfxManager.AddVfx(IsBuff() ? EffectPathIndex::MagicDamageBlockUp : EffectPathIndex::MagicDamageBlockDown);
}

void MagicDamageBlockModifier::Update(float dt) {
    TimedModifier::Update(dt);
    if (!IsFinish()) vfxManager.Update(dt);
}

void MagicDamageBlockModifier::Deactivate() {
    deltaMagicDamageBlock.GiveBack(target.Stats());
    vfxManager.End();
}

std::vector<std::any> MagicDamageBlockModifier::Cookies() const { return {info}; }

// --- Dodge ------------------------------------------------------------------------------

DodgeModifier::DodgeModifier(std::shared_ptr<const Info> dodgeInfo, ModifierEntity& target)
    : info(Required(std::move(dodgeInfo), "info")), target(target) {
    if (info->ShouldPlayVfx()) dodgeShadow = target.PrepareDodgeShadow(EffectPathOf(target, EffectPathIndex::DodgeShadowFx));
}

float DodgeModifier::Duration() const { return info->Duration(); }

bool DodgeModifier::IsBuff() const { return info->Bonus() >= 0.0f && info->RawBonus() >= 0.0f; }

void DodgeModifier::OnAttach(Character& character) {
    FighterStats& stats = target.Stats();
    dodgeBonus.Apply(stats, FighterStat::DodgeChance,
                     stats.Current(FighterStat::DodgeChance) * info->Bonus() + info->RawBonus());
    if (dodgeShadow) dodgeShadow->Activate();
}

void DodgeModifier::Deactivate() {
    dodgeBonus.GiveBack(target.Stats());
    if (dodgeShadow) dodgeShadow->Deactivate();
}

std::vector<std::any> DodgeModifier::Cookies() const { return {info}; }

// --- Damage reduction -------------------------------------------------------------------

DamageReductionModifier::DamageReductionModifier(std::shared_ptr<const Info> reductionInfo, ModifierEntity& target)
    : info(Required(std::move(reductionInfo), "info")),
      target(target),
      vfxManager(target, target.World().EffectTable()) {}

float DamageReductionModifier::Duration() const { return info->Duration(); }

bool DamageReductionModifier::IsBuff() const { return info->Bonus() >= 0.0f && info->RawBonus() >= 0.0f; }

void DamageReductionModifier::OnAttach(Character& character) {
    FighterStats& stats = target.Stats();
    damageReductionBonus.Apply(stats, FighterStat::DamageReduction,
                               stats.Base(FighterStat::DamageReduction) * info->Bonus() + info->RawBonus());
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

std::vector<std::any> DamageReductionModifier::Cookies() const { return {info}; }

// --- Reduction by distance --------------------------------------------------------------

ReduceDamageByDistanceModifier::ReduceDamageByDistanceModifier(std::shared_ptr<const ReduceDamageByDistanceInfo> info)
    : info(Required(std::move(info), "info")) {}

float ReduceDamageByDistanceModifier::Duration() const { return info->Duration(); }

std::vector<std::any> ReduceDamageByDistanceModifier::Cookies() const { return {info}; }

// --- Percentage reduction ----------------------------------------------------------------

ReduceDamagePercentageModifier::ReduceDamagePercentageModifier(std::shared_ptr<const Info> reductionInfo,
                                                               ModifierWorld& entityWorld)
    : info(Required(std::move(reductionInfo), "info")), entityWorld(entityWorld) {}

float ReduceDamagePercentageModifier::Duration() const { return info->Duration(); }

void ReduceDamagePercentageModifier::OnAttach(Character& character) {
    event_ = entityWorld.GetEntity(character.Id());
    if (!event_) return;
    dashEndListener = event_->ListenToDashEnd([finished = isFinish] { *finished = true; });
}

void ReduceDamagePercentageModifier::Update(float dt) {
    if (*isFinish) return;
    TimedModifier::Update(dt);
    if (Elapsed() >= Duration()) *isFinish = true;
}

void ReduceDamagePercentageModifier::Unlisten() {
    if (!event_) return;
    event_->UnlistenToDashEnd(dashEndListener);
    event_ = nullptr;
}

std::vector<std::any> ReduceDamagePercentageModifier::Cookies() const { return {info}; }

// --- Instant death --------------------------------------------------------------------------

InstantDeathModifier::InstantDeathModifier(std::shared_ptr<const Info> deathInfo, ModifierEntity& target)
    : info(Required(std::move(deathInfo), "info")), target(target) {}

void InstantDeathModifier::OnAttach(Character& character) {
    const float share = target.CurHealth() / target.Stats().Current(FighterStat::MaxHealth);
    if (!(info->HpPercentThreshold() > share)) return;
    target.SetCurHealth(0.0f);
    if (info->PlayVfx()) PlayVfx();
}

void InstantDeathModifier::PlayVfx() {
    const EffectEditorInfo& entry = target.World().EffectTable().GetEffectEditorInfo(EffectPathIndex::InstantDeathFx);
    Vector3 position;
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
    SpawnEffectGuarded(target, entry.path, position);
}

}  // namespace skills
