/*
 * Wraps a shared, read-only modifier record in a forwarding record that one modifier can own
 * alone. Lend() deduces the kind of record, picks the matching LentModifierInfo specialization and
 * moves the shared pointer into it; from then on each getter passes the question on through
 * `shared` and returns the answer unchanged. No value is copied at lending time, so the
 * specializations add just that pointer and differ in which getters they forward.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/DamageInfo.h"
#include "platform/memory/RecycledBlocks.h"

// A modifier owns the record it is made from, while a hit shares its records
// with the skill that prepared them. Lend() gives a modifier a record of its
// own that reads the shared one, so the skill's record stays as it is and
// lives as long as the modifier needs it. A lent record is made in the
// memory of an ended one of its kind.
namespace battle {

// Has no general body, so Lend() compiles only for the kinds specialized below. A new kind of
// record needs its own specialization here before it can be lent.
template <class Info>
struct LentModifierInfo;
// Passes the lent type itself as the argument, so each kind of record has a recycling base of its
// own. The lent type is still incomplete where this base is named.
template <class Info>
using LentMemory = platform::memory::RecycledObject<LentModifierInfo<Info>>;

// The pattern the other specializations repeat: the first base lets the modifier use this as its
// ordinary record, the second supplies the memory. A getter added to the base record must be
// forwarded here too. If it is pure virtual, forgetting it stops the build at Lend(); if it has a
// default body, the modifier would quietly get that default instead of the skill's value.
template <>
struct LentModifierInfo<skills::KnockbackModifier::KnockbackInfo> final
    : skills::KnockbackModifier::KnockbackInfo, LentMemory<skills::KnockbackModifier::KnockbackInfo> {
    // In the initializer the outer `shared` is the member and the inner one the parameter, which
    // the move leaves empty. `explicit` keeps a shared pointer from turning into a lent record
    // unasked.
    explicit LentModifierInfo(std::shared_ptr<const skills::KnockbackModifier::KnockbackInfo> shared)
        : shared(std::move(shared)) {}
    // Asked anew at each call, not captured when lent: if the shared record answers 0.3, this
    // returns 0.3 and keeps nothing.
    float SuccessRate() const override { return shared->SuccessRate(); }
    // Passes on a reference, not a copy. Where the dash data lives inside the shared record, the
    // reference holds only as long as that record does, so don't keep it past the end of this one.
    const skills::KnockbackModifier::DashInfo& DashInfo() const override { return shared->DashInfo(); }
    float Level() const override { return shared->Level(); }
    bool ShouldInterruptTargetSkill() const override { return shared->ShouldInterruptTargetSkill(); }
    bool ShouldKnockbackTowardProjectile() const override { return shared->ShouldKnockbackTowardProjectile(); }
    // The direction flags are forwarded one by one and no precedence is settled here; if several
    // are true, whoever reads the record has to choose.
    bool ShouldUseCasterPositionForKnockbackDirection() const override {
        return shared->ShouldUseCasterPositionForKnockbackDirection();
    }
    bool AlwaysKnockbackAccordingToCasterFacingDirection() const override {
        return shared->AlwaysKnockbackAccordingToCasterFacingDirection();
    }
    // Points to const, so the modifier can read the skill's record but not write it through here.
    // Its share of the ownership ends with the lent record.
    std::shared_ptr<const skills::KnockbackModifier::KnockbackInfo> shared;
};

// The height, distance and the several durations are forwarded separately. Nothing here adds the
// durations up or checks that the phases fit into Duration().
template <>
struct LentModifierInfo<skills::KnockdownModifier::KnockdownInfo> final
    : skills::KnockdownModifier::KnockdownInfo, LentMemory<skills::KnockdownModifier::KnockdownInfo> {
    explicit LentModifierInfo(std::shared_ptr<const skills::KnockdownModifier::KnockdownInfo> shared)
        : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Level() const override { return shared->Level(); }
    float Height() const override { return shared->Height(); }
    float DurationReachMaxHeight() const override { return shared->DurationReachMaxHeight(); }
    float DurationLandGround() const override { return shared->DurationLandGround(); }
    float Distance() const override { return shared->Distance(); }
    float Duration() const override { return shared->Duration(); }
    bool ShouldUseCasterPositionForKnockdownDirection() const override {
        return shared->ShouldUseCasterPositionForKnockdownDirection();
    }
    float FloatingDuration() const override { return shared->FloatingDuration(); }
    bool ShouldPerformBouncing() const override { return shared->ShouldPerformBouncing(); }
    bool ShouldUseCasterFacingDirectionForKnockdownDirection() const override {
        return shared->ShouldUseCasterFacingDirectionForKnockdownDirection();
    }
    // Must match the base record's spelling: because of `override`, renaming it on one side alone
    // stops the build.
    bool ShouldUserProjectileVelocityForKnockdownDirection() const override {
        return shared->ShouldUserProjectileVelocityForKnockdownDirection();
    }
    std::shared_ptr<const skills::KnockdownModifier::KnockdownInfo> shared;
};

// The effect flag is PlayVfx() here but ShouldPlayVfx() in records such as burn, so code written
// over several kinds can't rely on one name.
template <>
struct LentModifierInfo<skills::StunModifier::StunInfo> final
    : skills::StunModifier::StunInfo, LentMemory<skills::StunModifier::StunInfo> {
    explicit LentModifierInfo(std::shared_ptr<const skills::StunModifier::StunInfo> shared)
        : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    bool PlayVfx() const override { return shared->PlayVfx(); }
    float AnimTransitionTime() const override { return shared->AnimTransitionTime(); }
    std::shared_ptr<const skills::StunModifier::StunInfo> shared;
};

template <>
struct LentModifierInfo<skills::ShackleModifier::ShackleInfo> final
    : skills::ShackleModifier::ShackleInfo, LentMemory<skills::ShackleModifier::ShackleInfo> {
    explicit LentModifierInfo(std::shared_ptr<const skills::ShackleModifier::ShackleInfo> shared)
        : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    bool PlayVfx() const override { return shared->PlayVfx(); }
    // Returns a string of the caller's own, which stays valid after the lent record is gone.
    std::string GetVfxPath() const override { return shared->GetVfxPath(); }
    std::shared_ptr<const skills::ShackleModifier::ShackleInfo> shared;
};

template <>
struct LentModifierInfo<skills::MovementSpeedModifier::MovementSpeedInfo> final
    : skills::MovementSpeedModifier::MovementSpeedInfo, LentMemory<skills::MovementSpeedModifier::MovementSpeedInfo> {
    explicit LentModifierInfo(std::shared_ptr<const skills::MovementSpeedModifier::MovementSpeedInfo> shared)
        : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    float Bonus() const override { return shared->Bonus(); }
    bool ShouldPlayVfx() const override { return shared->ShouldPlayVfx(); }
    // Lending keeps the record alive, not the skill. Ending the modifier along with its skill when
    // this is true is left to whoever reads the flag.
    bool IsLifeCycleDependOnParentSkill() const override { return shared->IsLifeCycleDependOnParentSkill(); }
    std::shared_ptr<const skills::MovementSpeedModifier::MovementSpeedInfo> shared;
};

// Bonus() keeps its sign and size: -0.2 in the shared record is -0.2 here. Any limit has to be
// applied where the bonus is used.
template <>
struct LentModifierInfo<skills::AttackModifier::AttackInfo> final
    : skills::AttackModifier::AttackInfo, LentMemory<skills::AttackModifier::AttackInfo> {
    explicit LentModifierInfo(std::shared_ptr<const skills::AttackModifier::AttackInfo> shared)
        : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    float Bonus() const override { return shared->Bonus(); }
    bool ShouldPlayVfx() const override { return shared->ShouldPlayVfx(); }
    std::shared_ptr<const skills::AttackModifier::AttackInfo> shared;
};

// Forwards the same numbers as the attack record but is a type of its own. Lend() chooses by the
// exact record type, not by matching getters.
template <>
struct LentModifierInfo<skills::DefModifier::DefInfo> final
    : skills::DefModifier::DefInfo, LentMemory<skills::DefModifier::DefInfo> {
    explicit LentModifierInfo(std::shared_ptr<const skills::DefModifier::DefInfo> shared) : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    float Bonus() const override { return shared->Bonus(); }
    std::shared_ptr<const skills::DefModifier::DefInfo> shared;
};

// Holds no elapsed time and no tick count. With a Duration() of 3 and an Interval() of 0.5 it
// reports just those two numbers, so several burns lent from one shared record don't disturb each
// other's progress.
template <>
struct LentModifierInfo<skills::BurnModifier::BurnInfo> final
    : skills::BurnModifier::BurnInfo, LentMemory<skills::BurnModifier::BurnInfo> {
    explicit LentModifierInfo(std::shared_ptr<const skills::BurnModifier::BurnInfo> shared)
        : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    float Interval() const override { return shared->Interval(); }
    float DamageScale() const override { return shared->DamageScale(); }
    bool ShouldPlayVfx() const override { return shared->ShouldPlayVfx(); }
    std::shared_ptr<const skills::BurnModifier::BurnInfo> shared;
};

// This record type is called plain Info, as are many below. The enclosing modifier in the
// qualified name is what tells the specializations apart, so check it first when copying one of
// these blocks.
template <>
struct LentModifierInfo<skills::CurseModifier::Info> final
    : skills::CurseModifier::Info, LentMemory<skills::CurseModifier::Info> {
    explicit LentModifierInfo(std::shared_ptr<const skills::CurseModifier::Info> shared) : shared(std::move(shared)) {}
    float Duration() const override { return shared->Duration(); }
    float SuccessRate() const override { return shared->SuccessRate(); }
    float MovementSpeedBonus() const override { return shared->MovementSpeedBonus(); }
    float AttackBonus() const override { return shared->AttackBonus(); }
    bool ShouldPlayVfx() const override { return shared->ShouldPlayVfx(); }
    std::shared_ptr<const skills::CurseModifier::Info> shared;
};

// The two visual flags are independent answers: one may be true while the other is false, so
// neither can stand in for the other.
template <>
struct LentModifierInfo<skills::FreezeModifier::Info> final
    : skills::FreezeModifier::Info, LentMemory<skills::FreezeModifier::Info> {
    explicit LentModifierInfo(std::shared_ptr<const skills::FreezeModifier::Info> shared) : shared(std::move(shared)) {}
    float Duration() const override { return shared->Duration(); }
    float SuccessRate() const override { return shared->SuccessRate(); }
    bool ShouldPlayMaterialVfx() const override { return shared->ShouldPlayMaterialVfx(); }
    bool ShouldPlayLockVfx() const override { return shared->ShouldPlayLockVfx(); }
    std::shared_ptr<const skills::FreezeModifier::Info> shared;
};

// The success rate is not worked into the other figures: with a SuccessRate() of 0.5, an
// AttackBonus() of 0.4 still reads 0.4, not 0.2.
template <>
struct LentModifierInfo<skills::ScreamModifier::Info> final
    : skills::ScreamModifier::Info, LentMemory<skills::ScreamModifier::Info> {
    explicit LentModifierInfo(std::shared_ptr<const skills::ScreamModifier::Info> shared) : shared(std::move(shared)) {}
    float Duration() const override { return shared->Duration(); }
    float SuccessRate() const override { return shared->SuccessRate(); }
    float MovementSpeedBonus() const override { return shared->MovementSpeedBonus(); }
    float AttackBonus() const override { return shared->AttackBonus(); }
    float DamageMultiplier() const override { return shared->DamageMultiplier(); }
    std::shared_ptr<const skills::ScreamModifier::Info> shared;
};

// Carries a movement speed bonus and the burn figures under a single Duration(); there is no
// separate length for either part.
template <>
struct LentModifierInfo<skills::ColdBurnModifier::Info> final
    : skills::ColdBurnModifier::Info, LentMemory<skills::ColdBurnModifier::Info> {
    explicit LentModifierInfo(std::shared_ptr<const skills::ColdBurnModifier::Info> shared)
        : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    float MovementSpeedBonus() const override { return shared->MovementSpeedBonus(); }
    float BurnInterval() const override { return shared->BurnInterval(); }
    float BurnDamageScale() const override { return shared->BurnDamageScale(); }
    bool ShouldPlayVfx() const override { return shared->ShouldPlayVfx(); }
    std::shared_ptr<const skills::ColdBurnModifier::Info> shared;
};

// When one shared record is lent to several modifiers, each gets an object of its own. Ending one
// gives up one share and leaves the others readable.
template <>
struct LentModifierInfo<skills::ShockModifier::ShockInfo> final
    : skills::ShockModifier::ShockInfo, LentMemory<skills::ShockModifier::ShockInfo> {
    explicit LentModifierInfo(std::shared_ptr<const skills::ShockModifier::ShockInfo> shared)
        : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    float MovementSpeedBonus() const override { return shared->MovementSpeedBonus(); }
    float AdditionalDamageAmplifier() const override { return shared->AdditionalDamageAmplifier(); }
    std::shared_ptr<const skills::ShockModifier::ShockInfo> shared;
};

template <>
struct LentModifierInfo<skills::BleedModifier::Info> final
    : skills::BleedModifier::Info, LentMemory<skills::BleedModifier::Info> {
    explicit LentModifierInfo(std::shared_ptr<const skills::BleedModifier::Info> shared) : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    float Interval() const override { return shared->Interval(); }
    float DamageScale() const override { return shared->DamageScale(); }
    // Passed on as the shared record gives it; no default is chosen here and it is not derived
    // from the damage scale.
    config::DamageType ShowDamageType() const override { return shared->ShowDamageType(); }
    std::shared_ptr<const skills::BleedModifier::Info> shared;
};

template <>
struct LentModifierInfo<skills::BloodBondModifier::Info> final
    : skills::BloodBondModifier::Info, LentMemory<skills::BloodBondModifier::Info> {
    explicit LentModifierInfo(std::shared_ptr<const skills::BloodBondModifier::Info> shared)
        : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    float DamageScale() const override { return shared->DamageScale(); }
    float Interval() const override { return shared->Interval(); }
    // Returns a vector by value on each call. Store it before iterating: begin() and end() taken
    // from two calls belong to two different vectors.
    std::vector<skills::Vector3> Path() const override { return shared->Path(); }
    // A weak pointer, so the lent record does not keep the projectile alive through it. Lock it at
    // each use and allow for an empty result, as the projectile may end before the modifier does.
    std::weak_ptr<skills::Projectile> CasterProjectile() const override { return shared->CasterProjectile(); }
    bool IsLifeCycleDependOnParentSkill() const override { return shared->IsLifeCycleDependOnParentSkill(); }
    // By value as well: a reference to one of the names is valid only while the returned vector
    // is, so keep the vector first.
    std::vector<std::string> JointNames() const override { return shared->JointNames(); }
    // The return type carries its namespace because inside this record the bare name DamageType
    // means the method.
    config::DamageType DamageType() const override { return shared->DamageType(); }
    std::shared_ptr<const skills::BloodBondModifier::Info> shared;
};

// Duration() is no countdown: nothing here subtracts the time that has passed, so that has to be
// tracked outside the record.
template <>
struct LentModifierInfo<skills::SilentModifier::Info> final
    : skills::SilentModifier::Info, LentMemory<skills::SilentModifier::Info> {
    explicit LentModifierInfo(std::shared_ptr<const skills::SilentModifier::Info> shared) : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    bool PlayVfx() const override { return shared->PlayVfx(); }
    std::shared_ptr<const skills::SilentModifier::Info> shared;
};

// HpPercentThreshold() is not converted, so its unit is whatever the shared record uses. Look that
// up there before comparing it with a health ratio. There is no Duration() to read in this kind.
template <>
struct LentModifierInfo<skills::InstantDeathModifier::Info> final
    : skills::InstantDeathModifier::Info, LentMemory<skills::InstantDeathModifier::Info> {
    explicit LentModifierInfo(std::shared_ptr<const skills::InstantDeathModifier::Info> shared)
        : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float HpPercentThreshold() const override { return shared->HpPercentThreshold(); }
    bool PlayVfx() const override { return shared->PlayVfx(); }
    std::shared_ptr<const skills::InstantDeathModifier::Info> shared;
};

// Bonus() and RawBonus() are two separate answers of the shared record. Neither is computed from
// the other here, so keep both forwards and don't swap one for the other.
template <>
struct LentModifierInfo<skills::DamageReductionModifier::Info> final
    : skills::DamageReductionModifier::Info, LentMemory<skills::DamageReductionModifier::Info> {
    explicit LentModifierInfo(std::shared_ptr<const skills::DamageReductionModifier::Info> shared)
        : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    float Bonus() const override { return shared->Bonus(); }
    float RawBonus() const override { return shared->RawBonus(); }
    bool ShouldPlayVfx() const override { return shared->ShouldPlayVfx(); }
    std::shared_ptr<const skills::DamageReductionModifier::Info> shared;
};

// Timing is read through DamageInterval() here, while burn and bleed call theirs Interval(). The
// names follow each base record and can't be unified in this wrapper alone.
template <>
struct LentModifierInfo<skills::PoisonModifier::Info> final
    : skills::PoisonModifier::Info, LentMemory<skills::PoisonModifier::Info> {
    explicit LentModifierInfo(std::shared_ptr<const skills::PoisonModifier::Info> shared) : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    float MovementSpeedBonus() const override { return shared->MovementSpeedBonus(); }
    float DamageInterval() const override { return shared->DamageInterval(); }
    float DamageScale() const override { return shared->DamageScale(); }
    bool ShouldPlayVfx() const override { return shared->ShouldPlayVfx(); }
    std::string FxPath() const override { return shared->FxPath(); }
    config::DamageType DamageType() const override { return shared->DamageType(); }
    std::shared_ptr<const skills::PoisonModifier::Info> shared;
};

// Duration() and FreezeDuration() are separate lengths: a record may answer 5 for the first and 2
// for the second. FreezeStack() is likewise a figure of the record, not a tally of stacks on a
// target; nothing is counted here.
template <>
struct LentModifierInfo<skills::FrostModifier::Info> final
    : skills::FrostModifier::Info, LentMemory<skills::FrostModifier::Info> {
    explicit LentModifierInfo(std::shared_ptr<const skills::FrostModifier::Info> shared) : shared(std::move(shared)) {}
    float Duration() const override { return shared->Duration(); }
    float FreezeDuration() const override { return shared->FreezeDuration(); }
    float SuccessRate() const override { return shared->SuccessRate(); }
    float MovementSpeedBonus() const override { return shared->MovementSpeedBonus(); }
    int32_t FreezeStack() const override { return shared->FreezeStack(); }
    std::shared_ptr<const skills::FrostModifier::Info> shared;
};

// The one kind here that forwards no SuccessRate(), so code that rolls a chance for lent records
// in general can't assume the getter exists.
template <>
struct LentModifierInfo<skills::DevourModifier::Info> final
    : skills::DevourModifier::Info, LentMemory<skills::DevourModifier::Info> {
    explicit LentModifierInfo(std::shared_ptr<const skills::DevourModifier::Info> shared) : shared(std::move(shared)) {}
    float Duration() const override { return shared->Duration(); }
    // This value and the two after it are returned as copies, so changing a result leaves the
    // shared record as it was.
    skills::Vector2 RunValue() const override { return shared->RunValue(); }
    skills::Vector2 DashValue() const override { return shared->DashValue(); }
    skills::Vector2 JumpValue() const override { return shared->JumpValue(); }
    // The return type is written out through DevourModifier because the getter has the same name
    // as the type it returns.
    skills::DevourModifier::DirectionMode DirectionMode() const override { return shared->DirectionMode(); }
    std::shared_ptr<const skills::DevourModifier::Info> shared;
};

template <>
struct LentModifierInfo<skills::BubbleModifier::Info> final
    : skills::BubbleModifier::Info, LentMemory<skills::BubbleModifier::Info> {
    explicit LentModifierInfo(std::shared_ptr<const skills::BubbleModifier::Info> shared) : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    float DamageInterval() const override { return shared->DamageInterval(); }
    float DamageScale() const override { return shared->DamageScale(); }
    bool ShouldPlayVfx() const override { return shared->ShouldPlayVfx(); }
    std::string FxPath() const override { return shared->FxPath(); }
    config::DamageType DamageType() const override { return shared->DamageType(); }
    skills::Vector2 FloatSpeed() const override { return shared->FloatSpeed(); }
    // Takes its type from BubbleModifier, not from DevourModifier, although both records name the
    // getter alike. Mind this when copying between the two blocks.
    skills::BubbleModifier::DirectionMode DirectionMode() const override { return shared->DirectionMode(); }
    std::shared_ptr<const skills::BubbleModifier::Info> shared;
};

// Percent() is given as the shared record states it, neither multiplied by a health value nor
// spread over the intervals; that arithmetic belongs to the reader.
template <>
struct LentModifierInfo<skills::HpModifier::HpInfo> final
    : skills::HpModifier::HpInfo, LentMemory<skills::HpModifier::HpInfo> {
    explicit LentModifierInfo(std::shared_ptr<const skills::HpModifier::HpInfo> shared) : shared(std::move(shared)) {}
    float SuccessRate() const override { return shared->SuccessRate(); }
    float Duration() const override { return shared->Duration(); }
    float Interval() const override { return shared->Interval(); }
    float Percent() const override { return shared->Percent(); }
    std::shared_ptr<const skills::HpModifier::HpInfo> shared;
};

// A record of the modifier's own over the shared one.
template <class Info>
std::unique_ptr<const Info> Lend(std::shared_ptr<const Info> shared) {
    // The pointer must hold a record, since the getters read through it without a check. Moving it
    // on hands over the caller's share without another count. Info is deduced from the argument,
    // which therefore has to be a shared_ptr to the const record type itself: a pointer to a class
    // derived from it would select a kind that has no specialization. The result is deleted as an
    // Info, so Info needs a virtual destructor for `shared` to be released.
    return std::make_unique<LentModifierInfo<Info>>(std::move(shared));
}

}  // namespace battle
