/*
 * Implements timed buffs that change a fighter's stats on attach, play effects while they run and,
 * for bless and holy, heal once. Each modifier reads its values from an adapter that joins the
 * buff record with the casting skill's power. OnAttach applies the stat changes, Update drives the
 * effects until the time is up, and Release, reached by replacement and by detach, gives the stats
 * back and ends the effects. The registration at the end pairs each buff kind with its modifier
 * and adapter.
 */
#include "skills/engine/modifiers/ShoutModifiers.h"

#include <algorithm>

#include "skills/engine/Character.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

namespace {

// The stat grows by its value before times bonus x scale power.
void ScaledIncrease(ModifierEntity& target, StatChange& change, FighterStat stat, float bonus, float scalePower) {
    // The share is taken from the current value, so changes already on the stat count: an attack
    // of 200 with a bonus of 0.1 and a power of 1.5 gives a change of 200 x 0.15 = 30. A negative
    // bonus gives a negative change.
    FighterStats& stats = target.Stats();
    change.Apply(stats, stat, stats.Current(stat) * (bonus * scalePower));
}

// The heal of a bless or holy: one healing hit of the points, its number
// shown.
std::unique_ptr<InstantHpModifierWithText> MakeHeal(ModifierEntity& target, float amount, bool playFx) {
    auto record = std::make_unique<InstantHpModifierWithText::HpModiferInfo>();
    // The percentage is 0 because the callers have already worked the heal out in points.
    record->SetPercent(0.0f).SetPoint(amount).SetEffectPath(EffectPathOf(target, EffectPathIndex::HpLoop));
    return std::make_unique<InstantHpModifierWithText>(std::move(record), target, playFx, true);
}

Vector3 Offset(Vector3 point, Vector3 offset) { return {point.x + offset.x, point.y + offset.y, point.z + offset.z}; }

// All three parameters have the same type, so swapped arguments would still compile; keep them in
// the order startup, active, recovery.
void AddSequence(ModifierVfxManager& manager, EffectPathIndex startup, EffectPathIndex active,
                 EffectPathIndex recovery) {
    manager.AddVfx(startup);
    manager.AddVfx(active);
    manager.AddVfx(recovery);
}

}  // namespace

// --- War cry -------------------------------------------------------------------------------

WarcryModifier::WarcryModifier(std::unique_ptr<const Info> warcryInfo, ModifierEntity& target)
    : info(Required(std::move(warcryInfo), "info")),
      target(target),
      vfxManager(target, target.World().EffectTable()) {
    AddSequence(vfxManager, EffectPathIndex::WarcryStartup, EffectPathIndex::WarcryActive,
                EffectPathIndex::WarcryRecovery);
}

float WarcryModifier::Duration() const { return info->Duration(); }

void WarcryModifier::OnAttach(Character& character) {
    // Bonus and power are used only at this moment. Release returns the amounts the two StatChange
    // members hold and does not work them out again from stats that may have moved since.
    ScaledIncrease(target, deltaAtk, FighterStat::Attack, info->AtkBonus(), info->ScalePower());
    ScaledIncrease(target, deltaDef, FighterStat::Def, info->DefBonus(), info->ScalePower());
}

void WarcryModifier::Update(float dt) {
    TimedModifier::Update(dt);
    // The clock advances first, so the tick on which the modifier finishes no longer drives the
    // effects.
    if (!IsFinish()) vfxManager.Update(dt);
}

// Running out of time gives nothing back by itself; the stats stay changed until OnDetach or
// OnBeReplaced leads here.
void WarcryModifier::Release() {
    deltaAtk.GiveBack(target.Stats());
    deltaDef.GiveBack(target.Stats());
    vfxManager.End();
}

std::vector<std::any> WarcryModifier::Cookies() const { return {info.get()}; }

// --- War cry with its own effects --------------------------------------------------------------

WarcryFxModifier::WarcryFxModifier(std::unique_ptr<const Info> warcryInfo, ModifierEntity& target)
    : info(Required(std::move(warcryInfo), "info")), target(target), startupVfx(target), activeVfx(target) {}

float WarcryFxModifier::Duration() const { return info->Duration(); }

void WarcryFxModifier::OnAttach(Character& character) {
    ScaledIncrease(target, deltaAtk, FighterStat::Attack, info->AtkBonus(), info->ScalePower());
    ScaledIncrease(target, deltaDef, FighterStat::Def, info->DefBonus(), info->ScalePower());
    // One position serves both effects: a foot pivot of (2, 0, 0) and an offset of (0, 1, 0) place
    // them at (2, 1, 0). The record's scale is not set here but by Place, in the first Update that
    // finds the modifier unfinished.
    const Vector3 at = Offset(target.FootPivotPosition(), info->Offset());
    startupVfx.Play(info->StartupFxPath(), at);
    activeVfx.Play(info->ActiveFxPath(), at);
}

void WarcryFxModifier::Place(LoopingEffect& effect) {
    // The scale call below dereferences the effect object, so an effect that has none must be left
    // out here.
    if (!effect.Get()) return;
    effect.MoveTo(Offset(target.FootPivotPosition(), info->Offset()));
    target.SetFirstChildLocalScale(*effect.Get(), info->Scale());
}

void WarcryFxModifier::Update(float dt) {
    TimedModifier::Update(dt);
    // From the finishing tick on, the effects keep their last position and scale until Release
    // returns them.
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

// Type() is Warcry here as in WarcryModifier, but this pointer is to a different Info class. A
// reader has to cast the std::any to the matching pointer type and cannot choose it by the
// modifier type alone.
std::vector<std::any> WarcryFxModifier::Cookies() const { return {info.get()}; }

// --- Wild howl ---------------------------------------------------------------------------------

WildHowlModifier::WildHowlModifier(std::unique_ptr<const Info> howlInfo, ModifierEntity& target)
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
    // The limit itself is excluded: with a duration of 5, a tick that brings the clock to 4.9
    // still drives the effects, and one that lands on 5 does not.
    if (Elapsed() < Duration()) vfxManager.Update(dt);
}

void WildHowlModifier::Release() {
    deltaAtk.GiveBack(target.Stats());
    vfxManager.End();
}

std::vector<std::any> WildHowlModifier::Cookies() const { return {info.get()}; }

// --- Bless -------------------------------------------------------------------------------------

BlessModifier::BlessModifier(std::unique_ptr<const Info> blessInfo, ModifierEntity& target)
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
    // With a maximum health of 1000, a heal bonus of 0.1 and a power of 1.5, the heal is 150
    // points. A negative product becomes 0, so no negative heal is handed on.
    instantHpModifier = MakeHeal(target, std::max(0.0f, maxHealth * (info->HealBonus() * info->ScalePower())), false);
    // The bless has to attach the heal itself, since nothing else here passes it to the fighter.
    instantHpModifier->OnAttach(character);
    // Bless is the only modifier here whose effects are told to follow the character's facing.
    vfxManager.FollowCharacterFacingDirection(character);
}

void BlessModifier::Update(float dt) {
    TimedModifier::Update(dt);
    if (!IsFinish()) vfxManager.Update(dt);
}

// Only the stat changes are undone; the health restored at attach is not taken back.
void BlessModifier::Release() {
    deltaAtk.GiveBack(target.Stats());
    deltaDef.GiveBack(target.Stats());
    vfxManager.End();
}

std::vector<std::any> BlessModifier::Cookies() const { return {info.get()}; }

// --- Holy --------------------------------------------------------------------------------------

HolyModifier::HolyModifier(std::unique_ptr<const Info> holyInfo, ModifierEntity& target)
    : info(Required(std::move(holyInfo), "info")),
      target(target),
      vfxManager(target, target.World().EffectTable()) {
    AddSequence(vfxManager, EffectPathIndex::HolyStartup, EffectPathIndex::HolyActive, EffectPathIndex::HolyRecovery);
}

float HolyModifier::Duration() const { return info->Duration(); }

void HolyModifier::OnAttach(Character& character) {
    // This comes before the attack is read, so attack that a debuff gives back as it ends here
    // counts towards both the bonus and the heal.
    character.InterruptOngoingDebuffModifiers();
    // Added as it stands, not as a share of the current stat: a record value of 0.2 is a change of
    // 0.2 at a power of 1 and at 1.5.
    deltaDamageReduction.Apply(target.Stats(), FighterStat::DamageReduction, info->DamageReduction());
    // Read before the bonus goes on, or the heal would grow with it. With an attack of 200, an
    // attack bonus of 0.5, an instant heal of 1 and a power of 1, the heal is 200 points; read one
    // line later it would be 300.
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

// As with bless, the heal stays; only the damage reduction and the attack are given back.
void HolyModifier::Release() {
    deltaDamageReduction.GiveBack(target.Stats());
    deltaAttack.GiveBack(target.Stats());
    vfxManager.End();
}

std::vector<std::any> HolyModifier::Cookies() const { return {info.get()}; }

namespace {

// The shouts and blessings also carry the casting skill's power.
template <class Record>
class ScaledOnBuff : public OnBuff<Record> {
public:
    ScaledOnBuff(std::shared_ptr<const Record> buff, float scalePower)
        : OnBuff<Record>(std::move(buff)), scalePower(scalePower) {}

protected:
    // A copy made when the modifier is built, so a later change of the skill's power does not
    // reach a buff already running.
    float scalePower;
};

// The modifier sees only the public Info base. ScaledOnBuff is inherited privately, the default
// for a class, and supplies just the record and the power; the other adapters below follow the
// same pattern.
class HolyFromBuff : public HolyModifier::Info, ScaledOnBuff<HolyBuff> {
public:
    using ScaledOnBuff::ScaledOnBuff;
    float DamageReduction() const override { return buff->Values().damageReduction; }
    float AttackBonus() const override { return buff->Values().attackBonus; }
    float InstantHp() const override { return buff->Values().instantHp; }
    float Duration() const override { return buff->Duration(); }
    float ScalePower() const override { return scalePower; }
};

class WarcryFromBuff : public WarcryModifier::Info, ScaledOnBuff<WarcryBuff> {
public:
    using ScaledOnBuff::ScaledOnBuff;
    float DefBonus() const override { return buff->Values().defBonus; }
    float AtkBonus() const override { return buff->Values().attackBonus; }
    float Duration() const override { return buff->Duration(); }
    float ScalePower() const override { return scalePower; }
};

class WarcryFxFromBuff : public WarcryFxModifier::Info, ScaledOnBuff<WarcryFxBuff> {
public:
    using ScaledOnBuff::ScaledOnBuff;
    float DefBonus() const override { return buff->Values().defBonus; }
    float AtkBonus() const override { return buff->Values().attackBonus; }
    float Duration() const override { return buff->Duration(); }
    float ScalePower() const override { return scalePower; }
    std::string StartupFxPath() const override { return buff->Values().startupFxPath; }
    std::string ActiveFxPath() const override { return buff->Values().activeFxPath; }
    // Offset and scale are read again on every unfinished tick, whereas the two effect paths are
    // read only at attach.
    Vector3 Offset() const override { return buff->Values().offset; }
    Vector3 Scale() const override { return buff->Values().scale; }
};

class BlessFromBuff : public BlessModifier::Info, ScaledOnBuff<BlessBuff> {
public:
    using ScaledOnBuff::ScaledOnBuff;
    float AtkBonus() const override { return buff->Values().attackBonus; }
    float DefBonus() const override { return buff->Values().defBonus; }
    // The record holds a fraction here, not points: 0.1 at a power of 1 restores 100 of a maximum
    // health of 1000.
    float HealBonus() const override { return buff->Values().heal; }
    float ScalePower() const override { return scalePower; }
    float Duration() const override { return buff->Duration(); }
};

class WildHowlFromBuff : public WildHowlModifier::Info, ScaledOnBuff<WildHowlBuff> {
public:
    using ScaledOnBuff::ScaledOnBuff;
    float AtkBonus() const override { return buff->Values().atkBonus; }
    float Duration() const override { return buff->Duration(); }
    float ScalePower() const override { return scalePower; }
};

// A modifier of the kind on a record that also carries the casting skill's
// power.
template <class Modifier, class Info>
auto ScaledMaker() {
    // The adapter takes over the buff pointer and copies the power, so nothing keeps the sources
    // object. The modifier does keep a reference to the target, which therefore has to outlive it.
    return [](auto buff, const BuffModifierSources& s) {
        return std::make_shared<Modifier>(std::make_unique<Info>(std::move(buff), s.scalePower), s.target);
    };
}

}  // namespace

// Each line must pair a modifier with an adapter derived from that modifier's own Info; a
// mismatched pair does not compile. Both war cry records are registered separately, although their
// modifiers report the same type.
void RegisterShoutBuffs(BuffMakers& makers) {
    makers.Add<HolyBuff>(ScaledMaker<HolyModifier, HolyFromBuff>());
    makers.Add<WarcryBuff>(ScaledMaker<WarcryModifier, WarcryFromBuff>());
    makers.Add<BlessBuff>(ScaledMaker<BlessModifier, BlessFromBuff>());
    makers.Add<WildHowlBuff>(ScaledMaker<WildHowlModifier, WildHowlFromBuff>());
    makers.Add<WarcryFxBuff>(ScaledMaker<WarcryFxModifier, WarcryFxFromBuff>());
}

}  // namespace skills
