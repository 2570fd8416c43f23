#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ListenerList.h"
#include "platform/memory/ObjectList.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/status/ModifierType.h"

namespace skills {

class BattleObserver;
class Modifier;
class Skill;
class SkillCastingRequirement;
class SkillFactory;

// The fighter as the skill engine sees it: one per hero, monster, pet or
// arena copy. It owns its running skills, its running modifiers and one
// casting requirement per skill id; it casts skills through its factory,
// advances skills and modifiers once per battle tick, decides by rank which
// crowd-control modifier may take hold, keeps the control state in step with
// them and forwards hit, damage and death notices. The body operations
// (moving, animating, querying the fighter in the world) belong to the
// battle world's subclass.
//
// The battle world owns its fighters; the engine refers to one across
// battle steps only by its Id(), resolved through Environment::FindCharacter
// (the rule is written at Environment).
class Character {
public:
    // The control state. A state-changing modifier puts the fighter into the
    // state whose value is its rank; ranks without a named state (9, 45) stay
    // that number.
    enum class CharacterState : int32_t {
        Constructor = INT32_MIN,
        Default = 0,
        Knockback = 10,
        Knockdown = 11,
        Root = 20,
        Stun = 30,
        Shackle = 40,
        Petrified = 50,
        Freeze = 60,
        Vanish = 70,
        Immune = 80,
        Immaterial = 90,
        Death = 100,
    };

    struct RequirementEntry {
        std::string skillId;
        // Shared with the modifiers that hold it while they run (a silence).
        std::shared_ptr<SkillCastingRequirement> requirement;
    };
    using AttachModifierListeners = core::ListenerList<void(Modifier&)>;

    explicit Character(std::shared_ptr<skills::SkillFactory> skillFactory);
    virtual ~Character();
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    // The kinds whose modifiers never change the control state.
    static bool IsDebuffWithoutStateChange(ModifierType type);

    // --- The fighter's body, provided by the battle world -----------------
    virtual bool IsCanPlayAnimationRunInTheAir() const = 0;
    virtual bool IsOnGround() const = 0;
    virtual bool IsInTheAir() const = 0;
    virtual void LeaveSkillState() = 0;
    virtual CharacterState State() const = 0;
    // Stores the state and tells the state listeners.
    virtual void ChangeToState(CharacterState newState) = 0;
    virtual Vector3 Position() const = 0;
    // The body centre.
    virtual Vector3 TorsoPosition() const = 0;
    // -1 facing left, 1 facing right.
    virtual float FacingDirection() const = 0;
    virtual void PlayAnimation(const std::string& name) = 0;
    virtual void QueueAnimation(const std::string& name) = 0;
    virtual void FreezeAnimation(int frame) = 0;
    virtual const config::AbsHeroData* HeroData() const = 0;
    // The team: fighters with equal group strings are allies.
    virtual const std::string& Group() const = 0;
    virtual int32_t Id() const = 0;
    virtual void Dash(float distance, float duration, float blendTime, bool isInvokedFromEventFrame,
                      bool isFromUserInput, bool ignoreMinSpeedOnAir, bool backward, const EasingCurve* curve,
                      float maxSpeed, bool ignoreMoveDirection) = 0;
    virtual void StopDash() = 0;
    virtual void Jump(float height, float durationReachMaxHeight, float distance, float durationLandGround,
                      bool isFromSignatureSkill, float floatingDuration, bool jumpBackward) = 0;
    virtual void InterruptJump() = 0;
    virtual void SetMovingDirectionToLeft() = 0;
    virtual void SetMovingDirectionToRight() = 0;
    virtual void DisplaceBy(Vector3 displacement) = 0;
    virtual void TurnCollider(bool on) = 0;
    virtual void AddAnimationSpeed(const std::string& animationName, float bonus) = 0;
    virtual void AdjustCurrentAnimationSpeed(float speed) = 0;
    virtual void AdjustAllAnimationSpeed(float speed) = 0;
    // Seconds.
    virtual float AnimationDuration(const std::string& animationName) const = 0;
    virtual void SetAnimationSpeed(float speed) = 0;
    virtual float GetAnimationSpeed() const = 0;
    virtual void SetFacingDirectionToLeft() = 0;
    virtual void SetFacingDirectionToRight() = 0;
    virtual void PauseAnimation() = 0;
    virtual void UnpauseAnimation() = 0;
    virtual void SetPosition(Vector3 pos) = 0;
    virtual std::string CurrentAnimationName() const = 0;
    virtual std::vector<std::string> CurrentAnimationNames() const = 0;
    virtual platform::engine::SceneObject* SceneObject() const = 0;
    virtual void TurnVisibility(bool on) = 0;
    virtual void SkipFramesOfCurrentPlayingAnimation(int frames) = 0;
    virtual void JumpToFrame(int frame) = 0;
    virtual void TurnParticles(bool on) = 0;

    // --- Casting and skills -----------------------------------------------
    // The battle's notice hub; none (the default) sends no cast notices.
    void SetBattleObserver(std::shared_ptr<BattleObserver> observer) { battleObserver = std::move(observer); }
    // Registers the requirement under the id, replacing an earlier one in
    // its place.
    void AddSkillCastingRequirement(const std::string& skillId, std::shared_ptr<SkillCastingRequirement> requirement);
    // Room for `count` requirements in all, so that a fighter's template
    // adding them one by one does not grow the list.
    void ReserveSkillCastingRequirements(std::size_t count);
    // Every registered requirement, in registration order.
    using RequirementList = platform::memory::ObjectList<RequirementEntry>;
    const RequirementList& GetSkillCastingRequirements() const { return skillCastingRequirements; }
    // The registered one; for an unregistered id a new, unstored requirement
    // with a zero-length timer and no conditions.
    std::shared_ptr<SkillCastingRequirement> GetSkillCastingRequirement(const std::string& skillId) const;
    // Fails with "No skill casting requirement found for skill of id '{0}'"
    // for an unregistered id.
    bool IsSkillCastable(const std::string& skillId) const;
    // Starts the cooldown and casts a new skill object of the id. Fails for an
    // unregistered id, and with SkillCastingRequirementException
    // ("Skill of id '{0}' is not castable, reason: {1}") when refused.
    std::shared_ptr<Skill> CastSkill(const std::string& skillId);
    // Interrupts and finishes the earliest running cast of the id.
    void InterruptSkill(const std::string& skillId);
    void InterruptChannelingSkill();
    // Interrupts every running skill without finishing it: they stay
    // registered, inert.
    void InterruptOngoingSkills();
    // The ids of the running skills, in cast order (a live view).
    class OngoingSkillIds;
    OngoingSkillIds OngoingSkills() const;
    // False when the object is not running.
    bool SkillId(const Skill& skill, std::string& skillId) const;
    // The running casts, in cast order; valid until the next cast or finish.
    std::span<const std::shared_ptr<Skill>> GetOngoingSkills() const { return ongoingSkills; }
    bool IsChanneling() const { return isUnderChanneling; }
    // The skill cast last, also after its channelling ended.
    const std::shared_ptr<Skill>& GetChannelingSkill() const { return channelingSkill; }
    // "" when not channelling.
    std::string ShowChannelingSkillId() const;
    bool IsChannelingSkillMoveable() const;
    bool IsChannelingSkillJumpable() const;
    bool IsChannelingSkillInterruptible() const;
    // While channelling the skill decides; otherwise no modifier may forbid it.
    bool IsJumpable() const;
    // Adding none fails with "modifier is null"; removing none does nothing.
    void AddJumpPreventionModifier(Modifier* modifier);
    void RemoveJumpPreventionModifier(Modifier* modifier);
    void NotifyJumpBegin();
    void NotifyJumpEnd();
    const std::shared_ptr<skills::SkillFactory>& SkillFactory() const { return skillFactory; }
    // The position at the first update; (-1, -1, -1) before.
    Vector3 SpawnPosition() const { return spawnPosition; }
    // Starts the id's cooldown, then tells the battle observer its
    // channelling finished.
    void StartToCoolSkillDown(const std::string& channelingSkillId);
    void CoolAllSkillDown();
    void ConsumeAllSkillCharges();
    void AdjustRemainingOfTimeCooldownByRatio(float value);
    void AdjustCooldownDurationOfActiveSkills(float value);
    // One battle tick: requirements, skills newest first, modifiers newest
    // first, then the control state reset. A skill that fails while it
    // advances ends the tick with its failure, FailedSkillId naming it.
    void Update(float dt);
    // The id of the skill whose step failed in the last Update; "" when none
    // failed (or the failing skill's id is unknown).
    const std::string& FailedSkillId() const { return failedSkillId; }
    void PhysicsTick(float dt);

    // --- Modifiers ----------------------------------------------------------
    // Admits or refuses the modifier by kind and rank; true when attached.
    bool AddModifier(std::shared_ptr<Modifier> modifier);
    // Detaches that object when present, then resets the state when no
    // state-changing modifier is left.
    void RemoveModifier(const Modifier& modifier);
    // Detach newest first; the state resets at the next update.
    void InterruptOngoingModifiers();
    void InterruptOngoingDebuffModifiers();
    void InterruptOngoingModifiersOfType(ModifierType type);
    // The oldest ongoing modifier of the type; fails when there is none.
    Modifier& FindOngoingModifierOfType(ModifierType type) const;
    bool HasOngoingModifierOfType(ModifierType type) const;
    // Highest rank, the oldest among equals; fails with "There is no ongoing
    // modifier" when there is none.
    Modifier& FindModifierOfHighestRank() const;
    // The running modifiers, oldest first; valid until the next attach or
    // detach.
    std::span<const std::shared_ptr<Modifier>> GetListModifiers() const { return ongoingModifiers; }
    template <class Listener>
    auto ListenOnAttachModifier(Listener&& listener) {
        return OnAttachModifier.Add(std::forward<Listener>(listener));
    }
    template <class Listener>
    void UnListenOnAttachModifier(const Listener& listener) {
        OnAttachModifier.Remove(listener);
    }

    // --- Notices, forwarded oldest first ------------------------------------
    void OnDeath(Character* attacker);
    void OnCharacterDeath(Character& deadCharacter);
    void OnBeHit(Character* caster, bool byWindbox);
    void OnHitTarget(Character& target, DamageSource damageSource);
    void OnProjectileLaunched(Skill& skill);
    void OnSkillCasted(Skill& skill);
    void OnTakingDamage(float damage);

private:
    // The skill and modifier walks of Update, newest first.
    void UpdateOngoingSkills(float dt);
    // True when a state-changing modifier was walked (finished ones count).
    bool UpdateOngoingModifiers(float dt);
    void FinishSkill(const std::shared_ptr<Skill>& skill);
    void ForgetSkillId(const Skill& skill);
    const std::string* FindSkillId(const Skill& skill) const;
    void NotifyCast(const std::string& skillId, Skill& skill);
    void AddBuff(const std::shared_ptr<Modifier>& modifier);
    void Attach(const std::shared_ptr<Modifier>& modifier, std::span<const std::shared_ptr<Modifier>> replaced);
    void Detach(std::size_t index);
    template <class Predicate>
    void DetachNewestFirst(Predicate&& shouldDetach);
    bool HasStateChangingModifier() const;
    void ResetStateWhenNoStateChange();

    // Shared: one factory serves every fighter of a battle.
    std::shared_ptr<skills::SkillFactory> skillFactory;
    // The lists of the casts, their ids and the statuses under way are in
    // size-class blocks ended lists left: a battle makes fighters by the
    // dozen, each casting and being hit soon after it comes, their casts
    // overlap, and a list's block goes back however full it ends.
    template <class T>
    using List = platform::memory::ObjectList<T>;
    // Shared: callers of CastSkill keep the cast they started, and weak observers (a cooldown modifier) must see it end.
    List<std::shared_ptr<Skill>> ongoingSkills;
    // Shared: the cast that gave a tied buff keeps it to take it back at its end.
    List<std::shared_ptr<Modifier>> ongoingModifiers;
    RequirementList skillCastingRequirements;
    // One of the ongoing skills, or the last of them that channelled.
    std::shared_ptr<Skill> channelingSkill;
    bool isUnderChanneling = false;
    using SkillIdEntry = std::pair<const Skill*, std::string>;
    using SkillIdEntries = List<SkillIdEntry>;
    SkillIdEntries ongoingSkillIdsByOnGoingSkills;
    Vector3 spawnPosition{-1.0f, -1.0f, -1.0f};
    AttachModifierListeners OnAttachModifier;
    List<Modifier*> jumpPreventionModifiers;
    // Shared: cooldowns watch it weakly and must see it go.
    std::shared_ptr<BattleObserver> battleObserver;
    std::string failedSkillId;
};

// The skill ids of a character's running casts, in cast order. A view: it
// reads the character's list as it is at each step and is valid while the
// character lives. (Hand-written: clang 14 cannot compile the standard
// range adaptors over libstdc++ 12.)
class Character::OngoingSkillIds {
    using Entries = Character::SkillIdEntries;

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;

        Iterator() = default;
        explicit Iterator(Entries::const_iterator at) : at(at) {}
        reference operator*() const { return at->second; }
        pointer operator->() const { return &at->second; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        Entries::const_iterator at;
    };

    explicit OngoingSkillIds(const Entries& entries) : entries(&entries) {}
    Iterator begin() const { return Iterator(entries->begin()); }
    Iterator end() const { return Iterator(entries->end()); }
    std::size_t size() const { return entries->size(); }
    bool empty() const { return entries->empty(); }

private:
    const Entries* entries;
};

inline Character::OngoingSkillIds Character::OngoingSkills() const {
    return OngoingSkillIds(ongoingSkillIdsByOnGoingSkills);
}

}  // namespace skills
