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

// Indices of the effect table, as the effect-path tool asset numbers them.
enum class EffectPathIndex : int32_t {
    BeingHitPath = 0,
    GateIdle = 1,
    GateDie = 2,
    KnockbackModifierLoop = 3,
    KnockdownModifierBegin = 4,
    StunLoop = 5,
    ShackleLoop = 6,
    ImmuneLoop = 7,
    MovementSpeedUpLoop = 8,
    MovementSpeedDownLoop = 9,
    DropItemDamaged = 10,
    DropItemCommon = 11,
    DropItemMagic = 12,
    DropItemRare = 13,
    DropItemLegendary = 14,
    AttackUpLoop = 15,
    AttackDownLoop = 16,
    DefUpLoop = 17,
    DefDownLoop = 18,
    BurnLoop = 19,
    HpLoop = 20,
    CooldownSkillEnd = 21,
    BeHitImmune = 22,
    Cursed = 23,
    Freeze = 24,
    Resurrection = 25,
    SoulDrop = 26,
    SoulHit = 27,
    InvestSkill = 28,
    DamageBlock = 29,
    MimicAppearanceNotification = 30,
    BeingHitMonsterPath = 31,
    ButtonAdventure = 32,
    NodeHighest = 33,
    GateIdling = 34,
    GateOpen = 35,
    GateClose = 36,
    SkillRuneLevelUp = 37,
    PassiveSkillLevelUp = 38,
    EquipmentUpgradeFx = 39,
    Spark = 40,
    LevelUpInDungeon = 41,
    MemoryShardAppear = 42,
    MemoryShardPiece = 43,
    MemoryShardHit = 44,
    MemoryShardHitLoop = 45,
    MemoryShardAnchor = 46,
    MemoryShardDisappear = 47,
    MemoryShardBg = 48,
    MemoryShardFlashFx = 49,
    HpDropAttackUp = 50,
    BlastWave = 51,
    Dodge = 52,
    Block = 53,
    CombineRune = 54,
    DisassembleRune = 55,
    HpPerKill = 56,
    HpPerHit = 57,
    LifeSteal = 58,
    HpPerSecond = 59,
    DifficultyInsaneNodeFx = 60,
    CHALLENGE_MAP_BLOODY_TOWER = 61,
    BloodyTowerCurrentFloor = 62,
    ButtonChallenge = 63,
    ButtonFirstTopUp = 64,
    ButtonHotDeal = 65,
    GateCollider = 66,
    Char_1_SpawnFx = 67,
    Char_2_SpawnFx = 68,
    Char_3_SpawnFx = 69,
    Char_4_SpawnFx = 70,
    Char_5_SpawnFx = 71,
    BtnX2RewardInDungeon = 72,
    BtnBonusItemInDungeon = 73,
    BtnX2DailyReward = 74,
    ColdBurn = 75,
    PlayerCorpseTomb = 76,
    PlayerCorpseTombCurse = 77,
    PrayModifier = 78,
    DailyLoginFlash = 79,
    DailyLoginFlashWeekend = 80,
    TrainMastery = 81,
    ButtonAuto = 82,
    Shock = 83,
    ArenaWinStarLightUpFx = 84,
    ArenaWinStarAppearFx = 85,
    ArenaWinRankupFx = 86,
    ArenaLoseRankdownFx = 87,
    ArenaLoseStarDisaapearFx = 88,
    ArenaWinBgFx = 89,
    ArenaLoseBgFx = 90,
    LoadingFx = 91,
    HolyStartup = 92,
    HolyActive = 93,
    HolyRecovery = 94,
    SelectArenaRuneFx = 95,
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
    PetUpgradeFx = 108,
    AnniversaryLoginFx = 109,
    ButtonAnniversary = 110,
    CcImmune = 111,
    EventItemCard = 112,
    XmasLoginFx = 113,
    XmasOnlineFx = 114,
    XmasWarFx = 115,
    InnateFighterFx = 116,
    WeaknessFx = 117,
    MagicArtFx = 118,
    SkillDamageUp = 119,
    SkillDamageDown = 120,
    RageFx = 121,
    MagicBarrierFx = 122,
    MagicDamageBlockUp = 123,
    MagicDamageBlockDown = 124,
    HardMuscleFx = 125,
    ReflectAttackFx = 126,
    EnduranceFx = 127,
    LastHopeFx = 128,
    NaturalHealingFx = 129,
    AllInUpFx = 130,
    AllInDownFx = 131,
    BestFriendFx = 132,
    BloodBondLinkFx = 133,
    SoulPiggyBgFx = 134,
    SoulPiggyTopFx = 135,
    CrystalPiggyBgFx = 136,
    CrystalPiggyTopFx = 137,
    BloodBondCoreFx = 138,
    DodgeShadowFx = 139,
    InstantDeathFx = 140,
    SilentFx = 141,
    Tutorial0Navigator = 142,
    VideoTicket = 143,
    KillIndicator = 144,
    Poison = 145,
    CcImmuneStartup = 146,
    DamageReductionUp = 147,
    DamageReductionDown = 148,
    BehitMonsterStone = 149,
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
