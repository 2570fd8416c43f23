#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "helpers/EnumNames.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

// Where on a fighter a status effect is anchored.
enum class StatusEffectLayer : int32_t {
    Ground = 0,
    Body = 1,
    Head = 2,
    Joints = 3,
};

constexpr auto EnumNames(StatusEffectLayer) {
    using enum StatusEffectLayer;
    return helpers::MakeEnumNames<StatusEffectLayer>(
        "StatusEffectLayer", {{Ground, "Ground"}, {Body, "Body"}, {Head, "Head"}, {Joints, "Joints"}});
}

// An offset of an effect for one hero (group and sub-id).
struct CharOffset {
    int32_t groupId = 0;
    int32_t subId = 0;
    Vector3 offset;
};

// A scale of an effect for one hero.
struct CharScale {
    int32_t groupId = 0;
    int32_t subId = 0;
    Vector3 scale;
};

struct JointInfo {
    std::string jointName;
};

// One entry of the effect table: a status effect's template, anchor, timing
// (frames at 30 a second) and per-hero placement.
struct EffectEditorInfo {
    std::string path;
    StatusEffectLayer effectPos = StatusEffectLayer::Ground;
    int32_t durationInFrames = 0;
    int32_t startAtFrame = 0;
    std::vector<CharOffset> offsets;
    std::vector<JointInfo> jointInfos;
    std::vector<CharScale> scaleInfos;
};

// Indices of the effect table. The indices other tables and skills refer to
// by number are fixed; the others take the free slots after them.
enum class EffectPathIndex : int32_t {
    KnockbackModifierLoop = 3,
    KnockdownModifierBegin = 4,
    StunLoop = 5,
    ShackleLoop = 6,
    ImmuneLoop = 7,
    MovementSpeedUpLoop = 8,
    MovementSpeedDownLoop = 9,
    AttackUpLoop = 15,
    AttackDownLoop = 16,
    DefUpLoop = 17,
    DefDownLoop = 18,
    BurnLoop = 19,
    HpLoop = 20,
    Cursed = 23,
    Freeze = 24,
    DamageBlock = 29,
    HpPerKill = 56,
    HpPerHit = 57,
    LifeSteal = 58,
    HpPerSecond = 59,
    ColdBurn = 75,
    PrayModifier = 78,
    Shock = 83,
    HolyStartup = 92,
    HolyActive = 93,
    HolyRecovery = 94,
    WarcryStartup = 96,
    WarcryActive = 97,
    WarcryRecovery = 98,
    BlessStartup = 99,
    BlessActive = 100,
    BlessRecovery = 101,
    WildHowlStartup = 102,
    WildHowlActive = 103,
    WildHowlRecovery = 104,
    BleedStartup = 105,
    BleedActive = 106,
    BleedRecovery = 107,
    CcImmune = 111,
    SkillDamageUp = 119,
    SkillDamageDown = 120,
    MagicDamageBlockUp = 123,
    MagicDamageBlockDown = 124,
    LastHopeFx = 128,
    BloodBondLinkFx = 133,
    BloodBondCoreFx = 138,
    DodgeShadowFx = 139,
    InstantDeathFx = 140,
    SilentFx = 141,
    Poison = 145,
    CcImmuneStartup = 146,
    DamageReductionUp = 147,
    DamageReductionDown = 148,
    HpDropAttackUp = 149,
    BlastWave = 150,
    InnateFighterFx = 151,
    WeaknessFx = 152,
    MagicArtFx = 153,
    RageFx = 154,
    MagicBarrierFx = 155,
    HardMuscleFx = 156,
    ReflectAttackFx = 157,
    EnduranceFx = 158,
    NaturalHealingFx = 159,
    AllInUpFx = 160,
    AllInDownFx = 161,
    BestFriendFx = 162,
};

// The battle's table of status effects, indexed by EffectPathIndex.
class HackToolsForEffector {
public:
    explicit HackToolsForEffector(std::vector<EffectEditorInfo> entries) : entries(std::move(entries)) {}

    // The entry at the index; an index at or beyond the table's end adds one
    // empty entry (whose empty path plays nothing) and answers it.
    const EffectEditorInfo& GetEffect(EffectPathIndex index);
    // The template path of the entry; may be empty.
    const std::string& GetEffectPath(EffectPathIndex index) { return GetEffect(index).path; }

private:
    std::vector<EffectEditorInfo> entries;
};

}  // namespace skills
