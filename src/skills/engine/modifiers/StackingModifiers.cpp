/*
 * Makes repeated hits escalate by letting a new modifier take up where the one it replaces left
 * off. The newcomer reads its predecessor in OnReplaceOtherModifiers and picks its stage there;
 * OnAttach then acts on that stage, so the two must run in that order. A frost puts its curse or
 * freeze on the fighter as a separate modifier, while a scream runs its curse itself, hands over
 * only its freeze, or strikes once. What was put on is taken back both on replacement and on
 * detach.
 */
#include "skills/engine/modifiers/StackingModifiers.h"

#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/Character.h"
#include "skills/engine/modifiers/DamageInfo.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

namespace {

// Element 1 of a predecessor's cookies as an int; 1 when there is none.
int32_t SecondCookie(const std::vector<std::any>& cookies) {
    if (cookies.size() < 2) return 1;
    // The pointer form of any_cast gives null instead of throwing when the type differs, so such a
    // cookie also reads as 1. The match is exact: the writer has to store an int32_t.
    const int32_t* value = std::any_cast<int32_t>(&cookies[1]);
    return value ? *value : 1;
}

// Removes the modifier it handed to the fighter, if any, and forgets it.
template <class Held>
void TakeBack(Character& character, std::shared_ptr<Held>& held) {
    if (!held) return;
    // The removal comes first, while this pointer still keeps the modifier alive for the call.
    character.RemoveModifier(*held);
    held.reset();
}

}  // namespace

// --- Frost ------------------------------------------------------------------------

FrostModifier::FrostModifier(std::unique_ptr<const Info> frostInfo, ModifierEntity& target)
    : info(Required(std::move(frostInfo), "info")), target(target) {}

float FrostModifier::Duration() const { return state == State::Freeze ? info->FreezeDuration() : info->Duration(); }

void FrostModifier::OnReplaceOtherModifiers(Character& character, std::span<const std::shared_ptr<Modifier>> others) {
    for (const auto& other : others) {
        if (other->Type() != ModifierType::Frost) continue;
        // With a FreezeStack of 3, a frost replacing stack 1 gets 2 and slows, the next gets 3 and
        // freezes, and the one after gets 4 and freezes again. With no frost to replace, stack 1
        // and Slow stand.
        stack = dynamic_cast<const FrostModifier&>(*other).Stack() + 1;
        state = stack < info->FreezeStack() ? State::Slow : State::Freeze;
    }
}

void FrostModifier::OnAttach(Character& character) {
    if (state == State::Freeze) {
        freezeModifier = platform::memory::MakeRecycled<FreezeModifier>(
            std::make_unique<DefaultFreezeInfo>(info->FreezeDuration(), 1.0f, true, false), target);
        character.AddModifier(freezeModifier);
        return;
    }
    // The 1.0 and 0.0 sit where a scream passes its success rate and attack bonus, so this curse
    // carries no attack change.
    curseModifier = platform::memory::MakeRecycled<CurseModifier>(
        std::make_unique<DefaultCursedInfo>(info->Duration(), 1.0f, info->MovementSpeedBonus(), 0.0f, false), target);
    character.AddModifier(curseModifier);
}

void FrostModifier::Release(Character& character) {
    TakeBack(character, curseModifier);
    TakeBack(character, freezeModifier);
}

void FrostModifier::OnBeReplaced(Character& character) { Release(character); }

void FrostModifier::OnDetach(Character& character) { Release(character); }

// The pointer is borrowed from this modifier and is valid only while the modifier lives.
std::vector<std::any> FrostModifier::Cookies() const { return {info.get(), stack}; }

// --- Scream -----------------------------------------------------------------------

ScreamModifier::ScreamModifier(std::unique_ptr<const Info> screamInfo, ModifierEntity& target,
                               const ModifierEntity& caster)
    : info(Required(std::move(screamInfo), "info")),
      target(target),
      casterId(caster.Id()),
      casterAttack(caster.Stats().Current(FighterStat::Attack)) {}

float ScreamModifier::Duration() const { return info->Duration(); }

int32_t ScreamModifier::ScreamLevel(const std::vector<std::any>& cookies) { return SecondCookie(cookies); }

void ScreamModifier::OnReplaceOtherModifiers(Character& character,
                                             std::span<const std::shared_ptr<Modifier>> others) {
    for (const auto& other : others) {
        if (other->Type() != ModifierType::Scream) continue;
        const int32_t level = ScreamLevel(other->Cookies());
        // Replacing level 1 gives level 2 and a freeze. Replacing level 2 leaves the own level at
        // 1 and strikes, so the scream after that reads 1 and freezes again.
        if (level == 2) {
            dealDamage = true;
        } else if (level == 1) {
            screamLevel = 2;
            freeze = true;
        }
        break;
    }
    // OnAttach tests the curse first and it is on by default, so without this a freeze or strike
    // would never be reached.
    if (freeze || dealDamage) cursed = false;
}

void ScreamModifier::OnAttach(Character& character) {
    if (cursed) {
        curseModifier = std::make_unique<CurseModifier>(
            std::make_unique<DefaultCursedInfo>(info->Duration(), info->SuccessRate(), info->MovementSpeedBonus(),
                                                info->AttackBonus(), true),
            target);
        // The fighter does not know this curse, so its attach, updates and end have to be passed
        // on by hand.
        curseModifier->OnAttach(character);
    } else if (freeze) {
        freezeModifier = std::make_shared<FreezeModifier>(
            std::make_unique<DefaultFreezeInfo>(info->Duration(), info->SuccessRate(), true, false), target);
        character.AddModifier(freezeModifier);
    } else if (dealDamage) {
        DamageInfo strike;
        strike.damageSource = DamageSource::Skill;
        strike.damageType = config::DamageType::Magical;
        strike.casterId = casterId;
        strike.targetId = target.Id();
        // A caster attack of 200 and a multiplier of 1.5 give 300. Both caster values were copied
        // at construction, so the caster is not consulted here.
        strike.damage = casterAttack * info->DamageMultiplier();
        strike.playBeHitVfx = true;
        target.ReceiveDamage(strike);
    }
}

void ScreamModifier::Update(float dt) {
    // Once the time is up, neither this clock nor the inner curse moves on.
    if (IsFinish()) return;
    TimedModifier::Update(dt);
    if (curseModifier) curseModifier->Update(dt);
}

void ScreamModifier::OnBeReplaced(Character& character) {
    if (curseModifier) {
        curseModifier->OnBeReplaced(character);
        curseModifier.reset();
    }
    TakeBack(character, freezeModifier);
}

void ScreamModifier::OnDetach(Character& character) {
    if (curseModifier) {
        curseModifier->OnDetach(character);
        curseModifier.reset();
    }
    TakeBack(character, freezeModifier);
}

std::vector<std::any> ScreamModifier::Cookies() const { return {info.get(), screamLevel}; }

}  // namespace skills
