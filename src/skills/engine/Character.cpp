/*
 * Runs a fighter's skills and modifiers: CastSkill() and AddModifier() admit them, Update()
 * advances them and removes the finished ones, and the notices pass battle events on to them.
 * Skills and modifiers call back into the fighter, so entries leave their list before their
 * closing hooks run, and the loops that call hooks mostly go by index. The control state follows
 * the modifiers: a state-changing one sets it on entry, and it returns to Default once none of
 * them is left. Casting depends on a requirement registered beforehand for the skill id.
 */
#include "skills/engine/Character.h"

#include <algorithm>
#include <array>
#include <exception>

#include <fmt/format.h>

#include "core/BattleLog.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "skills/engine/BattleObserver.h"
#include "skills/engine/EngineErrors.h"
#include "skills/engine/EnumValueSet.h"
#include "skills/engine/Skill.h"
#include "skills/engine/SkillFactory.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"
#include "skills/engine/status/Modifier.h"

namespace skills {

namespace {

// Kinds whose modifiers never change the control state; every other kind
// does (Bubble, Knockback, Knockdown, Root, Stun, Shackle, BloodBond,
// Pertrified, Freeze, Immaterial). The last four listed are always buffs.
constexpr std::array kDebuffWithoutStateChange{
    ModifierType::Attack,
    ModifierType::MovementSpeed,
    ModifierType::Def,
    ModifierType::Burn,
    ModifierType::Hp,
    ModifierType::ReduceDamageByDistance,
    ModifierType::CritDamageOverride,
    ModifierType::AttackOverride,
    ModifierType::CritRateOverride,
    ModifierType::MaxHpOverride,
    ModifierType::DefOverride,
    ModifierType::MagicResistOverride,
    ModifierType::KnockbackWeight,
    ModifierType::KnockdownWeight,
    ModifierType::Cursed,
    ModifierType::Scream,
    ModifierType::ColdBurn,
    ModifierType::Shock,
    ModifierType::SkillCritRate,
    ModifierType::SkillCritDamage,
    ModifierType::ArenaRuneArcane,
    ModifierType::ArenaRuneAttack,
    ModifierType::ArenaRuneHaste,
    ModifierType::ArenaRuneHealth,
    ModifierType::ActiveSkillCooldown,
    ModifierType::Holy,
    ModifierType::Warcry,
    ModifierType::Bless,
    ModifierType::Bleed,
    ModifierType::WildHowl,
    ModifierType::Vanish,
    ModifierType::Immune,
    ModifierType::SkillDamage,
    ModifierType::MagicDamageBlock,
    ModifierType::InstantHp,
    ModifierType::Dodge,
    ModifierType::DamageReduction,
    ModifierType::Cooldown,
    ModifierType::Silent,
    ModifierType::InstantDeath,
    ModifierType::Poison,
    ModifierType::CcImmune,
    ModifierType::HardCcImmune,
    ModifierType::DamageImmune,
    ModifierType::ChallengeAttack,
    ModifierType::ChallengeDefense,
    ModifierType::ChallengeBerserk,
    ModifierType::ChallengeBloodlust,
    ModifierType::ChallengeSurvival,
    ModifierType::ChallengeSacrifice,
    ModifierType::Frost,
    ModifierType::Devour,
    ModifierType::DarkArcane,
    ModifierType::DisableJump,
    ModifierType::DamageBlock,
    ModifierType::ReduceDamagePercentage,
};

// State-changing kinds admitted without changing the state; none so far.
constexpr std::array<ModifierType, 0> kModifierWithoutStateChange{};

constexpr bool Contains(std::span<const ModifierType> types, ModifierType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The state's number lies on the same scale as ModifierTypeMethods::Rank(): AddModifier() compares
// the two and casts a rank back to a state. Renumbering either one alone breaks both uses.
int32_t RankOf(Character::CharacterState state) { return static_cast<int32_t>(state); }

}  // namespace

Character::Character(std::shared_ptr<skills::SkillFactory> skillFactory) : skillFactory(std::move(skillFactory)) {}

Character::~Character() = default;

bool Character::IsDebuffWithoutStateChange(ModifierType type) {
    return EnumValueSet<kDebuffWithoutStateChange>::Contains(type);
}

// --- Casting and skills -------------------------------------------------------

void Character::AddSkillCastingRequirement(const std::string& skillId,
                                           std::shared_ptr<SkillCastingRequirement> requirement) {
    // Replaces the requirement in place when the id is known, so an id has one entry at most and
    // the order of entries stays the same. The requirement must not be null, since later calls
    // dereference it without a check.
    for (auto& entry : skillCastingRequirements) {
        if (entry.skillId == skillId) {
            entry.requirement = std::move(requirement);
            return;
        }
    }
    skillCastingRequirements.push_back({skillId, std::move(requirement)});
}

void Character::ReserveSkillCastingRequirements(std::size_t count) {
    skillCastingRequirements.reserve(count);
}

std::shared_ptr<SkillCastingRequirement> Character::GetSkillCastingRequirement(const std::string& skillId) const {
    for (const auto& entry : skillCastingRequirements) {
        if (entry.skillId == skillId) return entry.requirement;
    }
    // An unknown id yields a fresh requirement with a cooldown of 0 and no conditions. It is not
    // stored, so changes made to it do not reach this fighter. Casting is stricter and throws for
    // such an id.
    return std::make_shared<SkillCastingRequirement>(std::make_shared<TimeCooldown>(0.0f),
                                                     SkillCastingRequirement::Conditions{});
}

namespace {

// The strict lookup, for callers that need a registered skill. The reference points into an object
// the entry shares, so don't hold it across a replacement of that entry.
SkillCastingRequirement& RegisteredRequirement(const Character::RequirementList& requirements,
                                               const std::string& skillId) {
    for (const auto& entry : requirements) {
        if (entry.skillId == skillId) return *entry.requirement;
    }
    throw core::ArgumentError(fmt::format("No skill casting requirement found for skill of id '{0}'", skillId));
}

}  // namespace

bool Character::IsSkillCastable(const std::string& skillId) const {
    return RegisteredRequirement(skillCastingRequirements, skillId).IsCastable();
}

// Throws for an unregistered id or an unmet requirement before anything has changed. After that
// the cooldown starts, and only then is the skill created.
std::shared_ptr<Skill> Character::CastSkill(const std::string& skillId) {
    SkillCastingRequirement& requirement = RegisteredRequirement(skillCastingRequirements, skillId);
    if (!requirement.IsCastable()) {
        throw SkillCastingRequirementException(
            fmt::format("Skill of id '{0}' is not castable, reason: {1}", skillId, requirement.Reasons()));
    }
    requirement.StartCooldown();
    std::shared_ptr<Skill> skill = skillFactory->Create(skillId);
    core::NotNullReference::Check(skill, "skill");
    // Listed before OnCast(), so the hook already finds the skill among the ongoing ones. Its id
    // is recorded only after the hook, so SkillId() returns false for it until then.
    ongoingSkills.push_back(skill);
    skill->OnCast(*this);
    // The newest cast takes over as the channeling skill even while an older one runs; the older
    // one stays in the ongoing list and keeps being updated.
    channelingSkill = skill;
    if (!skill->IsChannelingFinish()) isUnderChanneling = true;
    // The key is a bare pointer used for identity. FinishSkill() drops the entry while its caller
    // still holds the skill, so the address can't be reused by another skill under a stale id.
    ongoingSkillIdsByOnGoingSkills.emplace_back(skill.get(), skillId);
    NotifyCast(skillId, *skill);
    return skill;
}

// A standard exception from an observer is logged and goes no further, so the cast stands. If the
// first notice throws, the second is not sent.
void Character::NotifyCast(const std::string& skillId, Skill& skill) {
    if (!battleObserver) return;
    try {
        battleObserver->NotifyCastSkill(Id(), skillId, skill);
        battleObserver->NotifyCastSkill(Id(), skillId);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

// The id is forgotten last so that both hooks can still look it up. Callers take the skill out of
// the ongoing list first and hold their own shared pointer, which keeps it alive through the
// hooks.
void Character::FinishSkill(const std::shared_ptr<Skill>& skill) {
    skill->OnPreFinish(*this);
    skill->OnFinish(*this);
    ForgetSkillId(*skill);
}

void Character::ForgetSkillId(const Skill& skill) {
    const auto found = std::find_if(ongoingSkillIdsByOnGoingSkills.begin(), ongoingSkillIdsByOnGoingSkills.end(),
                                    [&](const auto& entry) { return entry.first == &skill; });
    if (found != ongoingSkillIdsByOnGoingSkills.end()) ongoingSkillIdsByOnGoingSkills.erase(found);
}

// The pointer leads into the id list and is good only until that list changes; copy the text to
// keep it, as SkillId() does.
const std::string* Character::FindSkillId(const Skill& skill) const {
    for (const auto& [running, id] : ongoingSkillIdsByOnGoingSkills) {
        if (running == &skill) return &id;
    }
    return nullptr;
}

// Ends only the oldest run of this skill: if it was cast twice and both runs are ongoing, the
// second goes on. An id that is not ongoing is logged and otherwise ignored.
void Character::InterruptSkill(const std::string& skillId) {
    for (std::size_t i = 0; i < ongoingSkills.size(); ++i) {
        const std::string* id = FindSkillId(*ongoingSkills[i]);
        if (!id || *id != skillId) continue;
        std::shared_ptr<Skill> skill = ongoingSkills[i];
        ongoingSkills.erase(ongoingSkills.begin() + static_cast<std::ptrdiff_t>(i));
        skill->Interrupt();
        FinishSkill(skill);
        return;
    }
    core::DLog::Log("Skill id " + skillId + " is not ongoing");
}

void Character::InterruptChannelingSkill() {
    if (!isUnderChanneling) return;
    // The local copy keeps the skill alive once its list entry is gone, even if a hook replaces
    // `channelingSkill`.
    std::shared_ptr<Skill> skill = channelingSkill;
    const auto found = std::find(ongoingSkills.begin(), ongoingSkills.end(), skill);
    if (found != ongoingSkills.end()) ongoingSkills.erase(found);
    skill->Interrupt();
    FinishSkill(skill);
    // Cleared last, so the hooks called above still see the fighter as channeling this skill.
    isUnderChanneling = false;
}

// Only signals the skills. They stay in the list, and a later Update() finishes each one that
// reports it is done.
void Character::InterruptOngoingSkills() {
    for (std::size_t i = 0; i < ongoingSkills.size(); ++i) ongoingSkills[i]->Interrupt();
}

bool Character::SkillId(const Skill& skill, std::string& skillId) const {
    const std::string* id = FindSkillId(skill);
    // On false the output text is left untouched.
    if (!id) return false;
    skillId = *id;
    return true;
}

std::string Character::ShowChannelingSkillId() const {
    if (!isUnderChanneling) return "";
    const std::string* id = FindSkillId(*channelingSkill);
    return id ? *id : "";
}

// The flag must be tested first: `channelingSkill` is null before the first cast and keeps
// pointing at the last skill after its channeling ends.
bool Character::IsChannelingSkillMoveable() const { return isUnderChanneling && channelingSkill->IsMoveable(); }

bool Character::IsChannelingSkillJumpable() const { return isUnderChanneling && channelingSkill->IsJumpable(); }

bool Character::IsChannelingSkillInterruptible() const {
    return isUnderChanneling && channelingSkill->IsInterruptibleWhileChanneling();
}

bool Character::IsJumpable() const {
    // While channeling, the skill alone decides: if it allows jumping, the fighter can jump even
    // with prevention modifiers listed.
    if (isUnderChanneling) return channelingSkill->IsJumpable();
    return jumpPreventionModifiers.empty();
}

void Character::AddJumpPreventionModifier(Modifier* modifier) {
    core::NotNullReference::Check(modifier, "modifier");
    // Duplicates are kept, and a removal takes out one entry. A modifier added twice therefore
    // blocks jumping until it has been removed twice.
    jumpPreventionModifiers.push_back(modifier);
}

void Character::RemoveJumpPreventionModifier(Modifier* modifier) {
    if (!modifier) return;
    const auto found = std::find(jumpPreventionModifiers.begin(), jumpPreventionModifiers.end(), modifier);
    if (found != jumpPreventionModifiers.end()) jumpPreventionModifiers.erase(found);
}

void Character::NotifyJumpBegin() {
    if (isUnderChanneling) channelingSkill->OnJumpBegin();
}

void Character::NotifyJumpEnd() {
    if (isUnderChanneling) channelingSkill->OnJumpEnd();
}

void Character::StartToCoolSkillDown(const std::string& channelingSkillId) {
    // Throws for an unregistered id, in which case the observer is not told that channeling
    // finished.
    RegisteredRequirement(skillCastingRequirements, channelingSkillId).StartCooldown();
    if (battleObserver) battleObserver->NotifySkillChannelingFinish(Id(), channelingSkillId);
}

void Character::CoolAllSkillDown() {
    for (const auto& entry : skillCastingRequirements) entry.requirement->StartCooldown();
}

void Character::ConsumeAllSkillCharges() {
    for (const auto& entry : skillCastingRequirements) entry.requirement->ConsumeAllCharges();
}

void Character::AdjustRemainingOfTimeCooldownByRatio(float value) {
    for (const auto& entry : skillCastingRequirements) entry.requirement->AdjustRemainingOfTimeCooldownByRatio(value);
}

// Reaches each registered requirement, whatever the kind of skill.
void Character::AdjustCooldownDurationOfActiveSkills(float value) {
    for (const auto& entry : skillCastingRequirements) entry.requirement->AdjustDurationOfTimeCooldownByRatio(value);
}

void Character::Update(float dt) {
    // Cleared at the start of each tick, so a non-empty value names a skill whose update threw in
    // the latest one.
    failedSkillId.clear();
    // The point (-1, -1, -1) marks a spawn position not yet taken; the first update replaces it
    // with the current position.
    if (spawnPosition == Vector3{-1.0f, -1.0f, -1.0f}) spawnPosition = Position();

    // Cooldowns update only themselves (see Cooldown), so no entry is added
    // or replaced while the list is walked.
    for (const RequirementEntry& entry : skillCastingRequirements) entry.requirement->Update(dt);

    // Most fighters run no skill and carry no modifier at a given tick: the
    // walks are out of line, called only when there is something to walk.
    if (!ongoingSkills.empty()) UpdateOngoingSkills(dt);

    // Checked after the skills have run, so channeling that ends in this tick is over before the
    // next one. `channelingSkill` may be the last cast even if an older skill is still running.
    if (isUnderChanneling && channelingSkill->IsChannelingFinish()) isUnderChanneling = false;

    // With no modifiers left, the state counts as not held, so a state whose modifier was removed
    // between ticks goes back to Default here.
    const bool stateHeld = !ongoingModifiers.empty() && UpdateOngoingModifiers(dt);
    if (!stateHeld && State() != CharacterState::Default) ChangeToState(CharacterState::Default);
}

void Character::UpdateOngoingSkills(float dt) {
    // Newest first, reading the entry at each index afresh: a skill finished
    // or cast during the pass does not disturb it.
    for (auto i = static_cast<std::ptrdiff_t>(ongoingSkills.size()) - 1; i >= 0; --i) {
        // A hook may have shortened the list. With three skills, if the update at index 2 leaves
        // only one, index 1 is skipped and index 0 is still run.
        if (static_cast<std::size_t>(i) >= ongoingSkills.size()) continue;
        std::shared_ptr<Skill> skill = ongoingSkills[static_cast<std::size_t>(i)];
        try {
            skill->Update(dt);
        } catch (...) {
            // Records which skill failed before passing the exception on. The skill stays in the
            // list, and the rest of this tick's update does not run.
            const std::string* id = FindSkillId(*skill);
            failedSkillId = id ? *id : std::string();
            throw;
        }
        if (!skill->IsFinish()) continue;
        // Searched for afresh, because the skill's own update may have moved or removed its entry.
        const auto found = std::find(ongoingSkills.begin(), ongoingSkills.end(), skill);
        if (found != ongoingSkills.end()) ongoingSkills.erase(found);
        FinishSkill(skill);
    }
}

bool Character::UpdateOngoingModifiers(float dt) {
    bool stateHeld = false;
    for (auto i = static_cast<std::ptrdiff_t>(ongoingModifiers.size()) - 1; i >= 0; --i) {
        if (static_cast<std::size_t>(i) >= ongoingModifiers.size()) continue;
        std::shared_ptr<Modifier> modifier = ongoingModifiers[static_cast<std::size_t>(i)];
        modifier->Update(dt);
        if (modifier->IsFinish()) {
            // Removed before OnDetach(), so the hook no longer finds the modifier in the list; the
            // local pointer keeps it alive for the type test below.
            const auto found = std::find(ongoingModifiers.begin(), ongoingModifiers.end(), modifier);
            if (found != ongoingModifiers.end()) ongoingModifiers.erase(found);
            modifier->OnDetach(*this);
        }
        // A state-changing modifier that finished still holds the state for
        // this tick.
        if (!IsDebuffWithoutStateChange(modifier->Type())) stateHeld = true;
    }
    return stateHeld;
}

void Character::PhysicsTick(float dt) {
    // Never removes a skill; finishing is left to Update() and the interrupting methods.
    for (std::size_t i = 0; i < ongoingSkills.size(); ++i) ongoingSkills[i]->PhysicsTick(dt);
}

// --- Modifiers ------------------------------------------------------------------

bool Character::AddModifier(std::shared_ptr<Modifier> modifier) {
    // Returns whether the modifier was taken. Buffs always are; debuffs of kinds that leave the
    // state alone are stopped only by Immune; the remaining debuffs must win a comparison of
    // ranks.
    core::NotNullReference::Check(modifier, "modifier");
    if (modifier->IsBuff()) {
        AddBuff(modifier);
        return true;
    }
    const ModifierType type = modifier->Type();
    if (IsDebuffWithoutStateChange(type)) {
        // Immune blocks only while it is the highest-ranked ongoing modifier. The test for an
        // empty list is needed because the search throws when there is nothing to find.
        if (!ongoingModifiers.empty() && FindModifierOfHighestRank().Type() == ModifierType::Immune) return false;
        AddBuff(modifier);
        return true;
    }

    // `a` is the rank of the newcomer and `b` that of the current state. Without an immunity on
    // top, equal ranks pass: against a state of rank 4, a newcomer of 3 is refused, while 4 or 5
    // replaces the current one.
    const int32_t a = ModifierTypeMethods::Rank(type);
    const int32_t b = RankOf(State());
    if (!ongoingModifiers.empty()) {
        const ModifierType highest = FindModifierOfHighestRank().Type();
        if (highest == ModifierType::Immune) {
            // Under Immune only the immunity's own rank is the bar; the current state is not
            // compared.
            if (a < ModifierTypeMethods::Rank(ModifierType::Immune)) return false;
        } else if (highest == ModifierType::HardCcImmune) {
            // Only kinds above the hard immunity itself get through.
            if (a < b || a < ModifierTypeMethods::Rank(ModifierType::HardCcImmune)) return false;
        } else if (a < b) {
            return false;
        }
    } else if (a < b) {
        return false;
    }

    List<std::shared_ptr<Modifier>> others;
    for (std::size_t i = 0; i < ongoingModifiers.size(); ++i) {
        const std::shared_ptr<Modifier> ongoing = ongoingModifiers[i];
        // Buffs and kinds that leave the state alone stay on. Only state-changing debuffs give
        // way, so after this path the newcomer is the only one of them carried over from the list.
        if (IsDebuffWithoutStateChange(ongoing->Type()) || ongoing->IsBuff()) continue;
        others.push_back(ongoing);
        ongoing->OnBeReplaced(*this);
    }
    Attach(modifier, others);
    // The rank doubles as the number of the new state. The change comes after Attach(), so
    // OnAttach() and the listeners still see the old state.
    if (!Contains(kModifierWithoutStateChange, type)) ChangeToState(static_cast<CharacterState>(a));
    return true;
}

// Also used for debuffs that leave the state alone. A newcomer replaces the ongoing modifiers of
// its own type, so two of one type added this way do not stack.
void Character::AddBuff(const std::shared_ptr<Modifier>& modifier) {
    List<std::shared_ptr<Modifier>> collected;
    for (const auto& ongoing : ongoingModifiers) {
        if (ongoing->Type() == modifier->Type()) collected.push_back(ongoing);
    }
    // Walks the collected copies rather than the live list, so a hook that changes the live list
    // can't upset the loop.
    for (const auto& replaced : collected) replaced->OnBeReplaced(*this);
    Attach(modifier, collected);
}

void Character::Attach(const std::shared_ptr<Modifier>& modifier, std::span<const std::shared_ptr<Modifier>> replaced) {
    // Replaced modifiers leave without OnDetach(); OnBeReplaced(), called earlier by both callers,
    // is their closing hook.
    std::erase_if(ongoingModifiers, [&](const std::shared_ptr<Modifier>& ongoing) {
        return std::find(replaced.begin(), replaced.end(), ongoing) != replaced.end();
    });
    // The newcomer receives the replaced modifiers once they are off the list and before it joins,
    // so it can take values over from them.
    modifier->OnReplaceOtherModifiers(*this, replaced);
    ongoingModifiers.push_back(modifier);
    core::BattleLog::Write([&] {
        return fmt::format("fighter {0} ({1}) takes {2}", Id(), Group(), helpers::EnumToString(modifier->Type()));
    });
    modifier->OnAttach(*this);
    // Raised last, when the modifier is listed and its own OnAttach() has run.
    OnAttachModifier.Raise(*modifier);
}

// The index must be in range. The modifier is off the list before its hook runs, and the local
// pointer keeps it alive until the hook returns.
void Character::Detach(std::size_t index) {
    std::shared_ptr<Modifier> modifier = ongoingModifiers[index];
    ongoingModifiers.erase(ongoingModifiers.begin() + static_cast<std::ptrdiff_t>(index));
    modifier->OnDetach(*this);
}

template <class Predicate>
void Character::DetachNewestFirst(Predicate&& shouldDetach) {
    // Going from the end keeps the lower indexes valid after an erase. The control state is not
    // reset here, so after a mass removal it holds until the next Update().
    for (auto i = static_cast<std::ptrdiff_t>(ongoingModifiers.size()) - 1; i >= 0; --i) {
        if (static_cast<std::size_t>(i) >= ongoingModifiers.size()) continue;
        if (shouldDetach(*ongoingModifiers[static_cast<std::size_t>(i)])) Detach(static_cast<std::size_t>(i));
    }
}

bool Character::HasStateChangingModifier() const {
    return std::any_of(ongoingModifiers.begin(), ongoingModifiers.end(),
                       [](const auto& m) { return !IsDebuffWithoutStateChange(m->Type()); });
}

void Character::ResetStateWhenNoStateChange() {
    if (!HasStateChangingModifier() && State() != CharacterState::Default) ChangeToState(CharacterState::Default);
}

void Character::RemoveModifier(const Modifier& modifier) {
    // Matched by address, so another modifier of the same type is not touched.
    const auto found = std::find_if(ongoingModifiers.begin(), ongoingModifiers.end(),
                                    [&](const auto& ongoing) { return ongoing.get() == &modifier; });
    if (found != ongoingModifiers.end()) Detach(static_cast<std::size_t>(found - ongoingModifiers.begin()));
    // Runs even when the modifier was not found. Unlike the mass removals, this path returns the
    // state to Default at once if nothing holds it.
    ResetStateWhenNoStateChange();
}

void Character::InterruptOngoingModifiers() {
    DetachNewestFirst([](const Modifier&) { return true; });
}

void Character::InterruptOngoingDebuffModifiers() {
    DetachNewestFirst([](const Modifier& m) { return !m.IsBuff(); });
}

void Character::InterruptOngoingModifiersOfType(ModifierType type) {
    DetachNewestFirst([type](const Modifier& m) { return m.Type() == type; });
}

Modifier& Character::FindOngoingModifierOfType(ModifierType type) const {
    // The oldest match wins. Ask HasOngoingModifierOfType() first where absence is normal, since a
    // miss throws.
    for (const auto& modifier : ongoingModifiers) {
        if (modifier->Type() == type) return *modifier;
    }
    throw core::InvalidOperationError(
        fmt::format("There is no ongoing modifier of type '{0}'", helpers::EnumToString(type)));
}

bool Character::HasOngoingModifierOfType(ModifierType type) const {
    return std::any_of(ongoingModifiers.begin(), ongoingModifiers.end(),
                       [type](const auto& m) { return m->Type() == type; });
}

Modifier& Character::FindModifierOfHighestRank() const {
    if (ongoingModifiers.empty()) throw core::InvalidOperationError("There is no ongoing modifier");
    Modifier* highest = ongoingModifiers.front().get();
    for (const auto& modifier : ongoingModifiers) {
        // The strict comparison keeps the oldest on a tie: for ranks 2, 5, 5 the second entry is
        // returned.
        if (ModifierTypeMethods::Rank(modifier->Type()) > ModifierTypeMethods::Rank(highest->Type())) {
            highest = modifier.get();
        }
    }
    return *highest;
}

// --- Notices ----------------------------------------------------------------------

void Character::OnDeath(Character* attacker) {
    // The size is read again at each step, because a hook may cast a skill and grow the list,
    // which would invalidate the iterators of a range loop. The notices below do the same.
    for (std::size_t i = 0; i < ongoingSkills.size(); ++i) ongoingSkills[i]->OnDeath(attacker);
}

void Character::OnCharacterDeath(Character& deadCharacter) {
    for (std::size_t i = 0; i < ongoingModifiers.size(); ++i) ongoingModifiers[i]->OnCharacterDeath(deadCharacter);
}

void Character::OnBeHit(Character* caster, bool byWindbox) {
    for (std::size_t i = 0; i < ongoingSkills.size(); ++i) ongoingSkills[i]->OnBeHit(caster, byWindbox);
}

void Character::OnHitTarget(Character& target, DamageSource damageSource) {
    for (std::size_t i = 0; i < ongoingSkills.size(); ++i) ongoingSkills[i]->OnHitTarget(target, damageSource);
}

void Character::OnProjectileLaunched(Skill& skill) {
    for (std::size_t i = 0; i < ongoingSkills.size(); ++i) ongoingSkills[i]->OnProjectileLaunched(skill);
}

void Character::OnSkillCasted(Skill& skill) {
    for (std::size_t i = 0; i < ongoingSkills.size(); ++i) ongoingSkills[i]->OnSkillCasted(skill);
}

void Character::OnTakingDamage(float damage) {
    // Modifiers hear of the damage before skills do, so a skill's hook sees whatever the modifiers
    // changed in response.
    for (std::size_t i = 0; i < ongoingModifiers.size(); ++i) ongoingModifiers[i]->OnTargetTakingDamage(damage);
    for (std::size_t i = 0; i < ongoingSkills.size(); ++i) ongoingSkills[i]->OnCasterTakingDamage(damage);
}

}  // namespace skills
