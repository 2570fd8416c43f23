#include "skills/engine/modifiers/ShoutModifiers.h"

#include <algorithm>

#include "skills/engine/Character.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

namespace {

// The stat grows by its value before times bonus x scale power.
void ScaledIncrease(ModifierEntity& target, StatChange& change, FighterStat stat, float bonus, float scalePower) {
    FighterStats& stats = target.Stats();
    change.Apply(stats, stat, stats.Current(stat) * (bonus * scalePower));
}

// The heal of a bless or holy: one healing hit of the points, its number
// shown.
std::unique_ptr<InstantHpModifierWithText> MakeHeal(ModifierEntity& target, float amount, bool playFx) {
    auto record = std::make_shared<InstantHpModifierWithText::HpModiferInfo>();
    record->SetPercent(0.0f).SetPoint(amount).SetEffectPath(EffectPathOf(target, EffectPathIndex::HpLoop));
    return std::make_unique<InstantHpModifierWithText>(std::move(record), target, playFx, true);
}

Vector3 Offset(Vector3 point, Vector3 offset) { return {point.x + offset.x, point.y + offset.y, point.z + offset.z}; }

void AddSequence(ModifierVfxManager& manager, EffectPathIndex startup, EffectPathIndex active,
                 EffectPathIndex recovery) {
    manager.AddVfx(startup);
    manager.AddVfx(active);
    manager.AddVfx(recovery);
}

}  // namespace

// --- War cry -------------------------------------------------------------------------------

WarcryModifier::WarcryModifier(std::shared_ptr<const Info> warcryInfo, ModifierEntity& target)
    : info(Required(std::move(warcryInfo), "info")),
      target(target),
      vfxManager(target, target.World().EffectTable()) {
    AddSequence(vfxManager, EffectPathIndex::WarcryStartup, EffectPathIndex::WarcryActive,
                EffectPathIndex::WarcryRecovery);
}

float WarcryModifier::Duration() const { return info->Duration(); }

void WarcryModifier::OnAttach(Character& character) {
    ScaledIncrease(target, deltaAtk, FighterStat::Attack, info->AtkBonus(), info->ScalePower());
    ScaledIncrease(target, deltaDef, FighterStat::Def, info->DefBonus(), info->ScalePower());
}

void WarcryModifier::Update(float dt) {
    TimedModifier::Update(dt);
    if (!IsFinish()) vfxManager.Update(dt);
}

void WarcryModifier::Release() {
    deltaAtk.GiveBack(target.Stats());
    deltaDef.GiveBack(target.Stats());
    vfxManager.End();
}

std::vector<std::any> WarcryModifier::Cookies() const { return {info}; }

// --- War cry with its own effects --------------------------------------------------------------

WarcryFxModifier::WarcryFxModifier(std::shared_ptr<const Info> warcryInfo, ModifierEntity& target)
    : info(Required(std::move(warcryInfo), "info")), target(target), startupVfx(target), activeVfx(target) {}

float WarcryFxModifier::Duration() const { return info->Duration(); }

void WarcryFxModifier::OnAttach(Character& character) {
    ScaledIncrease(target, deltaAtk, FighterStat::Attack, info->AtkBonus(), info->ScalePower());
    ScaledIncrease(target, deltaDef, FighterStat::Def, info->DefBonus(), info->ScalePower());
    const Vector3 at = Offset(target.FootPivotPosition(), info->Offset());
    startupVfx.Play(info->StartupFxPath(), at);
    activeVfx.Play(info->ActiveFxPath(), at);
}

void WarcryFxModifier::Place(LoopingEffect& effect) {
    if (!effect.Get()) return;
    effect.MoveTo(Offset(target.FootPivotPosition(), info->Offset()));
    target.SetFirstChildLocalScale(*effect.Get(), info->Scale());
}

void WarcryFxModifier::Update(float dt) {
    TimedModifier::Update(dt);
    if (IsFinish()) return;
    Place(startupVfx);
    Place(activeVfx);
}

void WarcryFxModifier::Release() {
    deltaAtk.GiveBack(target.Stats());
    deltaDef.GiveBack(target.Stats());
    startupVfx.Return();
    activeVfx.Return();
}

std::vector<std::any> WarcryFxModifier::Cookies() const { return {info}; }

// --- Wild howl ---------------------------------------------------------------------------------

WildHowlModifier::WildHowlModifier(std::shared_ptr<const Info> howlInfo, ModifierEntity& target)
    : info(Required(std::move(howlInfo), "info")),
      target(target),
      vfxManager(target, target.World().EffectTable()) {
    AddSequence(vfxManager, EffectPathIndex::WildHowlStartup, EffectPathIndex::WildHowlActive,
                EffectPathIndex::WildHowlRecovery);
}

float WildHowlModifier::Duration() const { return info->Duration(); }

void WildHowlModifier::OnAttach(Character& character) {
    ScaledIncrease(target, deltaAtk, FighterStat::Attack, info->AtkBonus(), info->ScalePower());
}

void WildHowlModifier::Update(float dt) {
    TimedModifier::Update(dt);
    if (Elapsed() < Duration()) vfxManager.Update(dt);
}

void WildHowlModifier::Release() {
    deltaAtk.GiveBack(target.Stats());
    vfxManager.End();
}

std::vector<std::any> WildHowlModifier::Cookies() const { return {info}; }

// --- Bless -------------------------------------------------------------------------------------

BlessModifier::BlessModifier(std::shared_ptr<const Info> blessInfo, ModifierEntity& target)
    : info(Required(std::move(blessInfo), "info")),
      target(target),
      vfxManager(target, target.World().EffectTable()) {
    AddSequence(vfxManager, EffectPathIndex::BlessStartup, EffectPathIndex::BlessActive,
                EffectPathIndex::BlessRecovery);
}

float BlessModifier::Duration() const { return info->Duration(); }

void BlessModifier::OnAttach(Character& character) {
    ScaledIncrease(target, deltaAtk, FighterStat::Attack, info->AtkBonus(), info->ScalePower());
    ScaledIncrease(target, deltaDef, FighterStat::Def, info->DefBonus(), info->ScalePower());
    const float maxHealth = target.Stats().Current(FighterStat::MaxHealth);
    instantHpModifier = MakeHeal(target, std::max(0.0f, maxHealth * (info->HealBonus() * info->ScalePower())), false);
    instantHpModifier->OnAttach(character);
    vfxManager.FollowCharacterFacingDirection(character);
}

void BlessModifier::Update(float dt) {
    TimedModifier::Update(dt);
    if (!IsFinish()) vfxManager.Update(dt);
}

void BlessModifier::Release() {
    deltaAtk.GiveBack(target.Stats());
    deltaDef.GiveBack(target.Stats());
    vfxManager.End();
}

std::vector<std::any> BlessModifier::Cookies() const { return {info}; }

// --- Holy --------------------------------------------------------------------------------------

HolyModifier::HolyModifier(std::shared_ptr<const Info> holyInfo, ModifierEntity& target)
    : info(Required(std::move(holyInfo), "info")),
      target(target),
      vfxManager(target, target.World().EffectTable()) {
    AddSequence(vfxManager, EffectPathIndex::HolyStartup, EffectPathIndex::HolyActive, EffectPathIndex::HolyRecovery);
}

float HolyModifier::Duration() const { return info->Duration(); }

void HolyModifier::OnAttach(Character& character) {
    character.InterruptOngoingDebuffModifiers();
    deltaDamageReduction.Apply(target.Stats(), FighterStat::DamageReduction, info->DamageReduction());
    const float attackBefore = target.Stats().Current(FighterStat::Attack);
    ScaledIncrease(target, deltaAttack, FighterStat::Attack, info->AttackBonus(), info->ScalePower());
    instantHpModifier =
        MakeHeal(target, std::max(0.0f, attackBefore * (info->InstantHp() * info->ScalePower())), true);
    instantHpModifier->OnAttach(character);
}

void HolyModifier::Update(float dt) {
    TimedModifier::Update(dt);
    if (!IsFinish()) vfxManager.Update(dt);
}

void HolyModifier::Release() {
    deltaDamageReduction.GiveBack(target.Stats());
    deltaAttack.GiveBack(target.Stats());
    vfxManager.End();
}

std::vector<std::any> HolyModifier::Cookies() const { return {info}; }

}  // namespace skills
