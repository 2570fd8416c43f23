#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "battle/damage/DamageTypes.h"
#include "battle/damage/InlineVector.h"
#include "config/enums/SkillEnums.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/modifiers/ActionLockModifiers.h"
#include "skills/engine/modifiers/DamageOverTimeModifiers.h"
#include "skills/engine/modifiers/DriftModifiers.h"
#include "skills/engine/modifiers/HealingModifiers.h"
#include "skills/engine/modifiers/HinderingModifiers.h"
#include "skills/engine/modifiers/HoldingModifiers.h"
#include "skills/engine/modifiers/KnockModifiers.h"
#include "skills/engine/modifiers/MitigationModifiers.h"
#include "skills/engine/modifiers/MovementSpeedModifiers.h"
#include "skills/engine/modifiers/StackingModifiers.h"
#include "skills/engine/modifiers/StatModifiers.h"
#include "skills/engine/status/ModifierType.h"

// The on-hit modifiers a hit may carry, one list per kind, in the order the
// lists are walked when a hit keeps one kind only: list name, add operation,
// the skill engine's record type, its modifier tag, and the message of a
// null record.
#define BATTLE_DAMAGE_INFO_LISTS(X)                                                                              \
    X(knockbackInfos, AddKnockbackInfo, KnockbackModifier::KnockbackInfo, Knockback, "Knockback info is null")  \
    X(knockdownInfos, AddKnockdownInfo, KnockdownModifier::KnockdownInfo, Knockdown, "Knockdown info is null")  \
    X(stunInfos, AddStunInfo, StunModifier::StunInfo, Stun, "Stun info is null")                                \
    X(shackleInfos, AddShackleInfo, ShackleModifier::ShackleInfo, Shackle, "Shackle info is null")              \
    X(movementSpeedInfos, AddMovementSpeedInfo, MovementSpeedModifier::MovementSpeedInfo, MovementSpeed,        \
      "Movement speed info is null")                                                                            \
    X(attackInfos, AddAttackInfo, AttackModifier::AttackInfo, Attack, "Attack info is null")                    \
    X(defInfos, AddDefInfo, DefModifier::DefInfo, Def, "Def info is null")                                      \
    X(burnInfos, AddBurnInfo, BurnModifier::BurnInfo, Burn, "Burn info is null")                                \
    X(cursedInfos, AddCursedInfo, CurseModifier::Info, Cursed, "Cursed info is null")                           \
    X(freezeInfos, AddFreezeInfo, FreezeModifier::Info, Freeze, "Freeze info is null")                          \
    X(screamInfos, AddScreamInfo, ScreamModifier::Info, Scream, "Scream info is null")                          \
    X(coldBurnInfos, AddColdBurnInfo, ColdBurnModifier::Info, ColdBurn, "Cold burn info is null")               \
    X(shockInfos, AddShockInfo, ShockModifier::ShockInfo, Shock, "Shock info is null")                          \
    X(bleedInfos, AddBleedInfo, BleedModifier::Info, Bleed, "Bleed info is null")                               \
    X(bloodBondInfos, AddBloodBondInfo, BloodBondModifier::Info, BloodBond, "Blood Bond info is null")          \
    X(silentInfos, AddSilentInfo, SilentModifier::Info, Silent, "Silent info is null")                          \
    X(deathInfos, AddDeathInfo, InstantDeathModifier::Info, InstantDeath, "Death info is null")                 \
    X(damageReductionInfos, AddDamageReductionInfo, DamageReductionModifier::Info, DamageReduction,             \
      "Damage Reduction info is null")                                                                          \
    X(poisonInfos, AddPoisonInfo, PoisonModifier::Info, Poison, "Poison info is null")                          \
    X(frostInfos, AddFrostInfo, FrostModifier::Info, Frost, "Frost info is null")                               \
    X(devourInfos, AddDevourInfo, DevourModifier::Info, Devour, "Devour info is null")                          \
    X(bubbleInfos, AddBubbleInfo, BubbleModifier::Info, Bubble, "Bubble info is null")                          \
    X(hpInfos, AddHpInfo, HpModifier::HpInfo, Hp, "HP info is null")

namespace battle {

// One of a hit's info lists, reached without knowing its record type.
class ModifierInfoList {
public:
    virtual skills::ModifierType Tag() const = 0;
    virtual std::size_t Count() const = 0;
    // Nothing when the index is not a position of the list.
    virtual void RemoveAt(std::size_t index) = 0;
    virtual void Clear() = 0;

protected:
    ModifierInfoList() = default;
    ModifierInfoList(const ModifierInfoList&) = default;
    ModifierInfoList& operator=(const ModifierInfoList&) = default;
    ~ModifierInfoList() = default;
};

// The records of one kind of on-hit modifier a hit carries. They are shared
// with the skill that prepared the hit and never changed here; whoever turns
// one into a modifier copies it. Records are added through the hit, which
// keeps the order of everything added.
template <class Info, skills::ModifierType kTag>
class InfoList final : public ModifierInfoList {
public:
    using Element = std::shared_ptr<const Info>;

    skills::ModifierType Tag() const override { return kTag; }
    std::size_t Count() const override { return items_.size(); }
    void RemoveAt(std::size_t index) override {
        if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Clear() override { items_.clear(); }

    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    const Element& operator[](std::size_t index) const { return items_[index]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    friend class DamageInfo;
    // A hit seldom carries more than two records of one kind.
    InlineVector<Element, 2> items_;
};

// Any record an add operation took, with its record type (monostate: none).
#define BATTLE_DAMAGE_INFO_ELEMENT(list, add, type, tag, message) , std::shared_ptr<const skills::type>
using ModifierObject = std::variant<std::monostate BATTLE_DAMAGE_INFO_LISTS(BATTLE_DAMAGE_INFO_ELEMENT)>;
#undef BATTLE_DAMAGE_INFO_ELEMENT

// One hit (or heal) that one entity lands on another. Its producer fills it
// and hands it to the target's health, which keeps it until the damage
// system resolves it and writes the result back. Entities are named by id.
// Building a hit with empty lists and no callback allocates nothing, nor
// does adding records up to a few of each kind (see the lists' capacities).
class DamageInfo {
public:
    // A be-hit effect to spawn instead of the default one on targets of that
    // entity group (compared exactly).
    class VfxInfo {
    public:
        VfxInfo(std::string group, std::string path) : group_(std::move(group)), path_(std::move(path)) {}
        const std::string& Group() const { return group_; }
        const std::string& Path() const { return path_; }

    private:
        std::string group_;
        std::string path_;
    };

    // Called with the health the hit actually removed when it lands.
    using DamageDealtCallback = std::function<void(float)>;
    // Tags kept by ClearModifierOtherThan; the values are not looked at.
    using ModifierWhiteList = std::map<skills::ModifierType, bool>;
    // Every record added, in order, and its tag; a hit seldom carries more
    // than four.
    using ModifierObjectList = InlineVector<ModifierObject, 4>;
    using ModifierTypeList = InlineVector<skills::ModifierType, 4>;

    DamageInfo(skills::DamageSource damageSource, config::DamageType damageType, int32_t casterId, int32_t targetId,
               float damage, skills::Vector3 collidedProjectilePosition, skills::Vector3 collidedProjectileVelocity,
               skills::Vector2 collidedProjectileSize, std::vector<ImmuneType> targetImmuneTypes, bool isCcImmune,
               bool isWindbox, bool playBeHitVfx, bool isHealer, bool isIgnoreDef, DamageDealtCallback onDamageDealt);
    // No immunities, no crowd-control immunity, not a wind box, the
    // collider at zero, defence applies and nobody is told of the damage:
    // the hits of damage over time and the instant heals.
    DamageInfo(skills::DamageSource damageSource, config::DamageType damageType, int32_t casterId, int32_t targetId,
               float damage, bool playBeHitVfx, bool isHealer);
    // Copied, moved and destroyed in DamageInfo.cpp: with the lists and the
    // record variant that is long code, which every file holding a hit would
    // otherwise compile again.
    DamageInfo(const DamageInfo&);
    DamageInfo(DamageInfo&&);
    DamageInfo& operator=(const DamageInfo&);
    DamageInfo& operator=(DamageInfo&&);
    ~DamageInfo();

    // Each appends the record to its list, then records it in the order of
    // everything added; a null record throws core::NullReferenceError with
    // the list's message and changes nothing.
#define BATTLE_DAMAGE_INFO_ADD(list, add, type, tag, message) void add(std::shared_ptr<const skills::type> info);
    BATTLE_DAMAGE_INFO_LISTS(BATTLE_DAMAGE_INFO_ADD)
#undef BATTLE_DAMAGE_INFO_ADD

    void AddModifierObjectAndModifierType(ModifierObject object, skills::ModifierType modifierType);
    // A null override is ignored.
    void AddPreferredVfxInfo(std::shared_ptr<const VfxInfo> vi);

    // Empties the 23 lists; the order of everything added and the effect
    // overrides stay.
    void ClearModifiersInfo();
    void ClearKnockbackInfos() { knockbackInfos.Clear(); }
    void ClearKnockdownInfos() { knockdownInfos.Clear(); }
    void RemoveKnockbackInfoAt(std::size_t index) { knockbackInfos.RemoveAt(index); }
    // Puts the record in place of the knockback record at the index, in its
    // list and in the order of everything added; nothing when the index is
    // not a position of the list. A null record throws
    // core::NullReferenceError("Knockback info is null") and changes nothing.
    void ReplaceKnockbackInfoAt(std::size_t index, std::shared_ptr<const skills::KnockbackModifier::KnockbackInfo> info);
    void RemoveKnockdownInfoAt(std::size_t index) { knockdownInfos.RemoveAt(index); }
    // Keeps the list tagged `modifierTypeToKeep` and the lists whose tags the
    // white list holds, and empties the others; answers the kept list, or
    // null when no list has that tag. The order of everything added stays,
    // so a caller can still find the n-th record added.
    ModifierInfoList* ClearModifierOtherThan(skills::ModifierType modifierTypeToKeep,
                                             const ModifierWhiteList* whiteList = nullptr);

    void SetIgnoreDef(bool ignoreDef) { isIgnoreDef = ignoreDef; }
    // Answers the same hit, to chain into ReceiveDamage.
    DamageInfo& SetEnableHUD(bool enable) {
        enableHud = enable;
        return *this;
    }
    const std::vector<ImmuneType>& GetTargetImmuneTypes() const { return targetImmuneTypes; }
    bool IsWindbox() const { return isWindbox; }
    // The health the resolved hit removes; negative for a heal.
    float GetFinalHealthChange() const { return result.damage; }

    const ModifierObjectList& ModifierObjects() const { return modifierObjects_; }
    const ModifierTypeList& ModifierTypes() const { return modifierTypes_; }
    const std::vector<std::shared_ptr<const VfxInfo>>& PreferredVfxInfos() const { return preferredVfxInfos_; }

    config::DamageType damageType;
    skills::DamageSource damageSource;
    // Raw amount before any defence; for a heal, the amount to restore.
    float damage;
    // The entity dealing the hit (the healed entity itself for a modifier's
    // heal) and the one receiving it.
    int32_t casterId;
    int32_t targetId;
    bool playBeHitVfx;
    // Where the hitting collider was, how fast it moved and how large it was
    // at impact.
    skills::Vector3 collidedProjectilePosition;
    skills::Vector3 collidedProjectileVelocity;
    skills::Vector2 collidedProjectileSize;
    // The damage types the target was immune to when the hit was built.
    std::vector<ImmuneType> targetImmuneTypes;
    bool IsHealer;
    // Horizontal offset of the be-hit effect and the floating number.
    float beHitVfxOffsetOnXAxis = 0.0f;
    bool isIgnoreDef;
    bool enableHud = true;
    DamageDealtCallback onDamageDealt;
    // The target was immune to crowd control: no on-hit modifier applies.
    bool isCcImmune;
    // Deals no damage and raises no damage events; its on-hit modifiers
    // still apply.
    bool isWindbox;
    DamageCalculateResult result;

#define BATTLE_DAMAGE_INFO_MEMBER(list, add, type, tag, message) \
    InfoList<skills::type, skills::ModifierType::tag> list;
    BATTLE_DAMAGE_INFO_LISTS(BATTLE_DAMAGE_INFO_MEMBER)
#undef BATTLE_DAMAGE_INFO_MEMBER

private:
    ModifierObjectList modifierObjects_;
    ModifierTypeList modifierTypes_;
    std::vector<std::shared_ptr<const VfxInfo>> preferredVfxInfos_;
};

}  // namespace battle
