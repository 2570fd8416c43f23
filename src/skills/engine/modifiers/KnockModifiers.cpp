/*
 * Pushes fighters along the ground or through the air, throws them into a knockdown with optional
 * bounces, and applies the stat weights of the knock buffs. Both knocks copy the caster's position
 * and facing when built, so they do not need the caster afterwards. On attach they first turn the
 * fighter and only then move it, since the movement calls are not given the chosen direction. They
 * end by comparing the elapsed time with their own record. A weight changes one stat on attach and
 * gives it back on replacement or detach.
 */
#include "skills/engine/modifiers/KnockModifiers.h"

#include <exception>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Errors.h"
#include "skills/engine/Character.h"
#include "skills/engine/EngineErrors.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/ModifierEffects.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

namespace {

// The knocks have no duration to report, so asking for one is an error that names the modifier
// type. Their IsFinish() reads the record directly and must not go through Duration(). Being
// noreturn, this lets the float methods below do without a return statement.
[[noreturn]] void ThrowNoDuration(ModifierType type) {
    throw NotImplementedError(fmt::format("A {0} modifier has no duration", ModifierTypeMethods::Name(type)));
}

void TurnTo(Character& character, Direction direction) {
    if (direction == Direction::Left) {
        character.SetMovingDirectionToLeft();
    } else {
        character.SetMovingDirectionToRight();
    }
}

// A source on the fighter's x or to its right pushes it left.
Direction AwayFrom(float sourceX, float fighterX) { return sourceX >= fighterX ? Direction::Left : Direction::Right; }

}  // namespace

// --- Knockback --------------------------------------------------------------------

KnockbackModifier::KnockbackModifier(std::unique_ptr<const KnockbackInfo> knockbackInfo,
                                     Vector3 collidedProjectilePosition, const ModifierEntity& caster,
                                     ModifierEntity& target)
    : info(Required(std::move(knockbackInfo), "knockbackInfo")),
      collidedProjectilePosition(collidedProjectilePosition),
      casterX(caster.Position().x),
      casterFacing(static_cast<float>(caster.FacingDirection())),
      target(target) {}

float KnockbackModifier::Duration() const { ThrowNoDuration(Type()); }

float KnockbackModifier::TimeRemaining() const { ThrowNoDuration(Type()); }

// Ground clamping is what marks the target as such a monster; IsFinish uses it to wait for the
// landing.
bool KnockbackModifier::IsTargetARunningMonster() const { return target.IsClampedToGround(); }

void KnockbackModifier::OnAttach(Character& character) {
    // Has to come before the push, because it turns the fighter and Push does not pass
    // movingDirection on.
    ChooseMovingDirection(character);
    Push(character);
    // An interrupting knockback plays "BeHit" over whatever is running.
    if (info->ShouldInterruptTargetSkill()) {
        character.InterruptChannelingSkill();
        character.PlayAnimation("BeHit");
        return;
    }
    // Without an interruption, the animation of an ongoing action is kept while the fighter
    // slides. Only an idle fighter, or one with no current animation, shows the hit.
    const std::string current = CurrentAnimationOrEmpty(character);
    if (current == "Idle" || current.empty()) character.PlayAnimation("BeHit");
}

// The caster's facing wins over the pull toward the projectile, which wins over the push away from
// a source. For a fighter at x 5 and a projectile at x 3, the pull gives left and the push gives
// right. At equal x both give left.
void KnockbackModifier::ChooseMovingDirection(Character& character) {
    const float fighterX = character.Position().x;
    if (info->AlwaysKnockbackAccordingToCasterFacingDirection()) {
        // Only exactly -1 means left; every other value, 0 included, pushes right.
        movingDirection = casterFacing == -1.0f ? Direction::Left : Direction::Right;
    } else if (info->ShouldKnockbackTowardProjectile()) {
        movingDirection = collidedProjectilePosition.x <= fighterX ? Direction::Left : Direction::Right;
    } else {
        const float sourceX =
            info->ShouldUseCasterPositionForKnockbackDirection() ? casterX : collidedProjectilePosition.x;
        movingDirection = AwayFrom(sourceX, fighterX);
    }
    TurnTo(character, movingDirection);
}

void KnockbackModifier::Push(Character& character) {
    const KnockbackModifier::DashInfo& dash = info->DashInfo();
    // A grounded fighter uses its ordinary dash. One in the air gets a movement request instead,
    // with the same distance and duration.
    if (target.IsGrounded()) {
        character.Dash(dash.Distance(), dash.Duration(), -1.0f, false, false, false, false, nullptr, 0.0f, false);
        return;
    }
    // Cleared before the request is added, so the speed of a jump or fall under way does not carry
    // over into the push.
    target.Motion().SetVelocity({0.0f, 0.0f});
    DashRequest request;
    request.accessLevel = AccessLevel::HighAccess;
    request.distance = dash.Distance();
    request.duration = dash.Duration();
    request.blendTime = 0.1f;
    request.forceClearVelocityXWhenFinish = true;
    target.Motion().AddMovingRequest(request);
}

void KnockbackModifier::Update(float dt) {
    if (IsFinish()) return;
    TimedModifier::Update(dt);
    // A fighter pushed in mid-air shows no effect until the first update that finds it on the
    // ground.
    if (target.IsGrounded()) PlayVfx();
}

void KnockbackModifier::PlayVfx() {
    // The effect is decoration: a failure is logged and the knockback goes on.
    try {
        // Spawned once and then moved along. If the spawn returned nothing, the next grounded
        // update tries again.
        if (!vfx) {
            vfx = SpawnEffectGuarded(target, EffectPathOf(target, EffectPathIndex::KnockbackModifierLoop),
                                     target.FootPivotPosition());
            if (vfx) target.RestartParticles(*vfx, info->DashInfo().Duration());
        }
        if (vfx) target.SetPosition(*vfx, target.Position());
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

bool KnockbackModifier::IsFinish() const {
    // A clamped monster is held until it lands: with a dash of 0.3, it is unfinished at 0.5 while
    // airborne and finished as soon as it is grounded. Other fighters finish at 0.3 wherever they
    // are.
    if (IsTargetARunningMonster() && !target.IsGrounded()) return false;
    return Elapsed() >= info->DashInfo().Duration();
}

void KnockbackModifier::OnDetach(Character& character) {
    MoveAlongFacing(character);
    // Comes after MoveAlongFacing, so whatever velocity is left at that point is cleared too.
    target.Motion().SetVelocity({0.0f, 0.0f});
    const std::string current = CurrentAnimationOrEmpty(character);
    // Only the hit pose, or no animation at all, goes back to "Idle"; an action that started
    // meanwhile keeps its own animation.
    if (current == "BeHit" || current.empty()) character.PlayAnimation("Idle");
}

// --- Knockdown ----------------------------------------------------------------------

DefaultKnockdownInfo::DefaultKnockdownInfo(float successRate, float level, float height, float durationReachMaxHeight,
                                           float durationLandGround, float distance, float duration,
                                           bool shouldUseCasterPositionForKnockdownDirection,
                                           bool shouldUseCasterFacingDirectionForKnockdownDirection,
                                           bool shouldUserProjectileVelocityForKnockdownDirection,
                                           float floatingDuration, bool shouldPerformBouncing)
    : successRate(successRate),
      level(level),
      height(height),
      durationReachMaxHeight(durationReachMaxHeight),
      durationLandGround(durationLandGround),
      distance(distance),
      duration(duration),
      useCasterPosition(shouldUseCasterPositionForKnockdownDirection),
      useCasterFacing(shouldUseCasterFacingDirectionForKnockdownDirection),
      useProjectileVelocity(shouldUserProjectileVelocityForKnockdownDirection),
      floatingDuration(floatingDuration),
      shouldPerformBouncing(shouldPerformBouncing) {}

namespace {

// A bounce: the thrown record scaled down, never knocked back by a weight
// and never bouncing itself.
std::unique_ptr<const KnockdownModifier::KnockdownInfo> Bounce(const KnockdownModifier::KnockdownInfo& thrown,
                                                               float sizeDivisor, float timeDivisor) {
    // Height and distance shrink by one divisor and the times by the other, while the floating
    // time is passed on unscaled. A throw of height 4, distance 8 and duration 1.2 gives 0.5, 1
    // and 0.6 with divisors 8 and 2, then 0.25, 0.5 and 0.2 with 16 and 6. The closing false keeps
    // a bounce from asking for bounces.
    return std::make_unique<DefaultKnockdownInfo>(
        1.0f, 999.0f, thrown.Height() / sizeDivisor, thrown.DurationReachMaxHeight() / timeDivisor,
        thrown.DurationLandGround() / timeDivisor, thrown.Distance() / sizeDivisor, thrown.Duration() / timeDivisor,
        thrown.ShouldUseCasterPositionForKnockdownDirection(),
        thrown.ShouldUseCasterFacingDirectionForKnockdownDirection(),
        thrown.ShouldUserProjectileVelocityForKnockdownDirection(), thrown.FloatingDuration(), false);
}

}  // namespace

KnockdownModifier::KnockdownModifier(std::unique_ptr<const KnockdownInfo> knockdownInfo,
                                     Vector3 collidedProjectilePosition, Vector3 collidedProjectileVelocity,
                                     const ModifierEntity& caster, ModifierEntity& target)
    : collidedProjectilePosition(collidedProjectilePosition),
      collidedProjectileVelocity(collidedProjectileVelocity),
      casterX(caster.Position().x),
      casterFacing(static_cast<float>(caster.FacingDirection())),
      target(target) {
    knockdownInfos[0] = Required(std::move(knockdownInfo), "knockdownInfo");
    // Refers to the record now owned by slot 0, so that slot must not be reassigned while the
    // bounces are derived from it.
    const KnockdownInfo& thrown = *knockdownInfos[0];
    if (thrown.ShouldPerformBouncing()) {
        // Both bounces are scaled from the original throw, not the second from the first. Without
        // bouncing these slots stay unfilled, and recordCount is what keeps Update away from them.
        knockdownInfos[1] = Bounce(thrown, 8.0f, 2.0f);
        knockdownInfos[2] = Bounce(thrown, 16.0f, 6.0f);
        recordCount = 3;
    }
}

float KnockdownModifier::Duration() const { ThrowNoDuration(Type()); }

float KnockdownModifier::TimeRemaining() const { ThrowNoDuration(Type()); }

void KnockdownModifier::OnAttach(Character& fighter) {
    // Update receives only the time step, so the fighter is remembered here for the later throws.
    character = &fighter;
    ChooseMovingDirection(fighter);
    fighter.InterruptChannelingSkill();
    fighter.PlayAnimation("Knockdown");
    Throw(fighter, *knockdownInfos.front());
    try {
        platform::engine::SceneObject* begin = SpawnEffectGuarded(
            target, EffectPathOf(target, EffectPathIndex::KnockdownModifierBegin), target.FootPivotPosition());
        if (begin) target.SetPosition(*begin, target.Position());
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
    // Counts the first throw as done, so the next landing uses slot 1. It stands after the try
    // block and is reached even when the effect failed.
    count = 1;
}

// The caster's facing comes first, then the projectile's velocity, then the push away from the
// caster or the projectile. A projectile with no horizontal speed throws to the right. The choice
// is made once, from the first record, and the bounces do not repeat it.
void KnockdownModifier::ChooseMovingDirection(Character& fighter) {
    const KnockdownInfo& thrown = *knockdownInfos.front();
    Direction direction;
    if (thrown.ShouldUseCasterFacingDirectionForKnockdownDirection()) {
        direction = casterFacing == -1.0f ? Direction::Left : Direction::Right;
    } else if (thrown.ShouldUserProjectileVelocityForKnockdownDirection()) {
        direction = collidedProjectileVelocity.x < 0.0f ? Direction::Left : Direction::Right;
    } else {
        const float sourceX =
            thrown.ShouldUseCasterPositionForKnockdownDirection() ? casterX : collidedProjectilePosition.x;
        direction = AwayFrom(sourceX, fighter.Position().x);
    }
    TurnTo(fighter, direction);
}

// Jump takes the rise time before the distance and the landing time after it. The record's overall
// duration is not passed; it matters only to IsFinish.
void KnockdownModifier::Throw(Character& fighter, const KnockdownInfo& record) {
    fighter.Jump(record.Height(), record.DurationReachMaxHeight(), record.Distance(), record.DurationLandGround(),
                 false, record.FloatingDuration(), false);
}

void KnockdownModifier::Update(float dt) {
    TimedModifier::Update(dt);
    // Each landing uses up one record. With bouncing, count goes from 1 to 2 to 3 and then stops
    // further throws. The null test covers an update before attach.
    if (!character || !character->IsOnGround() || count >= recordCount) return;
    Throw(*character, *knockdownInfos[count]);
    ++count;
}

// Measured from attach against the first record alone, so the bounces share the original duration:
// at 1.2 the knockdown ends even if a bounce is still in the air.
bool KnockdownModifier::IsFinish() const { return Elapsed() >= knockdownInfos.front()->Duration(); }

void KnockdownModifier::OnDetach(Character& fighter) { MoveAlongFacing(fighter); }

// --- Knock weights --------------------------------------------------------------------

KnockWeightModifier::KnockWeightModifier(std::unique_ptr<const Info> weightInfo, ModifierEntity& target,
                                         FighterStat stat)
    : info(Required(std::move(weightInfo), "info")), target(target), stat(stat) {}

float KnockWeightModifier::Duration() const { return info->Duration(); }

// The sign decides: a weight of 0 or more is a buff, a negative one a debuff.
bool KnockWeightModifier::IsBuff() const { return info->Weight() >= 0.0f; }

// The weight object keeps what it applied, as GiveBack is handed only the stats. Replacement and
// detach both call it, so neither exit leaves the change behind.
void KnockWeightModifier::OnAttach(Character& character) { weight.Apply(target.Stats(), stat, info->Weight()); }

void KnockWeightModifier::OnBeReplaced(Character& character) { weight.GiveBack(target.Stats()); }

void KnockWeightModifier::OnDetach(Character& character) { weight.GiveBack(target.Stats()); }

std::vector<std::any> KnockWeightModifier::Cookies() const { return {info.get()}; }

namespace {

// One adapter serves both weight buffs; a Record has to offer a weight among its values. The base
// depends on the template parameter, so buff must be reached through this.
template <class Record>
class WeightFromBuff : public KnockWeightModifier::Info, OnBuff<Record> {
public:
    using OnBuff<Record>::OnBuff;
    float SuccessRate() const override { return this->buff->SuccessRate(); }
    float Duration() const override { return this->buff->Duration(); }
    float Weight() const override { return this->buff->Values().weight; }
};

}  // namespace

// Only the two weights are made from buffs here. The knockback and the knockdown also need a
// caster and projectile data, which these makers do not pass.
void RegisterKnockBuffs(BuffMakers& makers) {
    makers.Add<KnockbackWeightBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<KnockbackWeightModifier>(
            std::make_unique<WeightFromBuff<KnockbackWeightBuff>>(std::move(buff)), s.target);
    });
    makers.Add<KnockdownWeightBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<KnockdownWeightModifier>(
            std::make_unique<WeightFromBuff<KnockdownWeightBuff>>(std::move(buff)), s.target);
    });
}

}  // namespace skills
