/*
 * Holds the table that turns an effect number into what ModifierVfxManager needs to draw it: a
 * template path, an anchor, a start and duration in frames, and placement per hero. An
 * EffectPathIndex value is the position of an EffectEditorInfo in the table, so the enum and the
 * asset's list must keep the same order. The owner builds a HackToolsForEffector from text or from
 * ready entries, then looks entries up by number. A lookup can lengthen the table, so the lookup
 * methods are not const, and a reference from an earlier lookup may dangle after one that appends.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/EnumNames.h"
#include "platform/engine/Result.h"
#include "skills/engine/EngineTypes.h"

namespace platform::json {
// A forward declaration is enough here, because the JsonFields methods only return a reference to
// the table. Code that uses the table's members needs the full definition.
template <typename T>
class FieldTable;
}  // namespace platform::json

namespace skills {

// Where on a fighter a status effect is anchored.
enum class StatusEffectLayer : int32_t {
    // Placed at the fighter's foot pivot. It is also the layer of an entry that sets none, since
    // effectPos starts as Ground.
    Ground = 0,
    Body = 1,
    // Placed at the head pivot, which is also the fallback of ModifierVfxManager::GetPos for a
    // layer it does not list.
    Head = 2,
    // Not a single anchor: the effect is spawned once for each element of jointInfos and follows
    // the bone of that name. Code that places effects has to branch on this value before it asks
    // for a fixed position.
    Joints = 3,
};

// The unnamed parameter only selects the overload by enum type; its value is not used. Being in
// the enum's own namespace, the function can be found by argument-dependent lookup.
constexpr auto EnumNames(StatusEffectLayer) {
    using enum StatusEffectLayer;
    // A new layer needs a pair here as well as an enumerator, and a decision in ModifierVfxManager
    // on where it is placed.
    return helpers::MakeEnumNames<StatusEffectLayer>(
        "StatusEffectLayer", {{Ground, "Ground"}, {Body, "Body"}, {Head, "Head"}, {Joints, "Joints"}});
}

// An offset of an effect for one hero (group and sub-id).
struct CharOffset {
    // Both ids must equal the fighter's for the offset to apply; a match on the group alone is
    // skipped. When several elements match, each is set in turn and the last one stays.
    int32_t groupId = 0;
    int32_t subId = 0;
    // Local position given to the effect's first child, not to the effect object itself, which is
    // moved to the anchor on each update. The x part is for a fighter facing left and is negated
    // for one facing the other way if the manager follows a character.
    Vector3 offset;

    static const platform::json::FieldTable<CharOffset>& JsonFields();
};

// A scale of an effect for one hero.
struct CharScale {
    // Matched in the same way as CharOffset: both ids must be equal, and the last match wins.
    int32_t groupId = 0;
    int32_t subId = 0;
    // Starts at 1 on each axis, so an element that gives no scale sets the child to normal size
    // instead of shrinking it to nothing.
    Vector3 scale{1.0f, 1.0f, 1.0f};

    static const platform::json::FieldTable<CharScale>& JsonFields();
};

struct JointInfo {
    // Looked up by exact name below the fighter's scene object. If no bone has the name, this
    // joint shows no effect while the entry's other joints still play.
    std::string jointName;

    static const platform::json::FieldTable<JointInfo>& JsonFields();
};

// One entry of the effect table: a status effect's template, anchor, timing
// (frames at 30 a second) and per-hero placement.
struct EffectEditorInfo {
    // An empty path means that nothing is spawned. That is how an entry appended by a lookup stays
    // harmless to a caller that plays it.
    std::string path;
    // Decides which other fields matter: jointInfos is read only for Joints, while the offsets and
    // scales apply to every layer.
    StatusEffectLayer effectPos = StatusEffectLayer::Ground;
    // Counted from the moment the effect really starts, not from its planned start: 45 frames last
    // 1.5 seconds. With 0 the effect is returned to its pool in the same update that spawned it.
    int32_t durationInFrames = 0;
    // Delay counted from the manager's first update, not from the AddVfx call: 15 frames wait half
    // a second of its elapsed time. With 0 the effect starts in the next update.
    int32_t startAtFrame = 0;
    std::vector<CharOffset> offsets;
    // One effect is queued per element, so a name listed twice puts two effects on the same bone,
    // and an empty list on a Joints entry queues none.
    std::vector<JointInfo> jointInfos;
    std::vector<CharScale> scaleInfos;

    static const platform::json::FieldTable<EffectEditorInfo>& JsonFields();
};

// Indices of the effect table, as the effect-path tool asset numbers them.
enum class EffectPathIndex : int32_t {
    // The numbers run from 0 to 149 without a gap and are positions in the asset's list. Add new
    // ones at the end: inserting or removing one in the middle would make each later name point at
    // its neighbour's entry.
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
    // Related effects need not be neighbours: the Gate names have 1, 2, 34 to 36 and 66. Use the
    // enumerators rather than arithmetic on them.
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
    // The five Char spawn effects are consecutive, so the number is 66 plus the digit in the name:
    // Char_3_SpawnFx is 66 + 3 = 69. Keep them together and in order if code computes the index.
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
    // The Startup, Active and Recovery effects of Holy, Warcry, Bless, WildHowl and Bleed each
    // take three numbers in a row, but the groups do not all touch: SelectArenaRuneFx has 95,
    // between Holy and Warcry.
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
    // Stands apart from CcImmune, which is 111, because it comes later in the asset's numbering.
    CcImmuneStartup = 146,
    DamageReductionUp = 147,
    DamageReductionDown = 148,
    // The highest number, so the table needs 150 entries to cover the whole enum without a lookup
    // appending one.
    BehitMonsterStone = 149,
};

// Same overload pattern as for StatusEffectLayer, chosen by the type of the unnamed argument.
constexpr auto EnumNames(EffectPathIndex) {
    using enum EffectPathIndex;
    // Each enumerator has one pair, in numeric order, and its text repeats the identifier letter
    // for letter, unusual spellings such as ArenaLoseStarDisaapearFx included. Change an
    // enumerator and its text together, and add a pair for each new number.
    return helpers::MakeEnumNames<EffectPathIndex>("EffectPathIndex", {
        {BeingHitPath, "BeingHitPath"}, {GateIdle, "GateIdle"}, {GateDie, "GateDie"},
        {KnockbackModifierLoop, "KnockbackModifierLoop"}, {KnockdownModifierBegin, "KnockdownModifierBegin"},
        {StunLoop, "StunLoop"}, {ShackleLoop, "ShackleLoop"}, {ImmuneLoop, "ImmuneLoop"},
        {MovementSpeedUpLoop, "MovementSpeedUpLoop"}, {MovementSpeedDownLoop, "MovementSpeedDownLoop"},
        {DropItemDamaged, "DropItemDamaged"}, {DropItemCommon, "DropItemCommon"},
        {DropItemMagic, "DropItemMagic"}, {DropItemRare, "DropItemRare"},
        {DropItemLegendary, "DropItemLegendary"}, {AttackUpLoop, "AttackUpLoop"},
        {AttackDownLoop, "AttackDownLoop"}, {DefUpLoop, "DefUpLoop"}, {DefDownLoop, "DefDownLoop"},
        {BurnLoop, "BurnLoop"}, {HpLoop, "HpLoop"}, {CooldownSkillEnd, "CooldownSkillEnd"},
        {BeHitImmune, "BeHitImmune"}, {Cursed, "Cursed"}, {Freeze, "Freeze"}, {Resurrection, "Resurrection"},
        {SoulDrop, "SoulDrop"}, {SoulHit, "SoulHit"}, {InvestSkill, "InvestSkill"},
        {DamageBlock, "DamageBlock"}, {MimicAppearanceNotification, "MimicAppearanceNotification"},
        {BeingHitMonsterPath, "BeingHitMonsterPath"}, {ButtonAdventure, "ButtonAdventure"},
        {NodeHighest, "NodeHighest"}, {GateIdling, "GateIdling"}, {GateOpen, "GateOpen"},
        {GateClose, "GateClose"}, {SkillRuneLevelUp, "SkillRuneLevelUp"},
        {PassiveSkillLevelUp, "PassiveSkillLevelUp"}, {EquipmentUpgradeFx, "EquipmentUpgradeFx"},
        {Spark, "Spark"}, {LevelUpInDungeon, "LevelUpInDungeon"}, {MemoryShardAppear, "MemoryShardAppear"},
        {MemoryShardPiece, "MemoryShardPiece"}, {MemoryShardHit, "MemoryShardHit"},
        {MemoryShardHitLoop, "MemoryShardHitLoop"}, {MemoryShardAnchor, "MemoryShardAnchor"},
        {MemoryShardDisappear, "MemoryShardDisappear"}, {MemoryShardBg, "MemoryShardBg"},
        {MemoryShardFlashFx, "MemoryShardFlashFx"}, {HpDropAttackUp, "HpDropAttackUp"},
        {BlastWave, "BlastWave"}, {Dodge, "Dodge"}, {Block, "Block"}, {CombineRune, "CombineRune"},
        {DisassembleRune, "DisassembleRune"}, {HpPerKill, "HpPerKill"}, {HpPerHit, "HpPerHit"},
        {LifeSteal, "LifeSteal"}, {HpPerSecond, "HpPerSecond"},
        {DifficultyInsaneNodeFx, "DifficultyInsaneNodeFx"},
        {CHALLENGE_MAP_BLOODY_TOWER, "CHALLENGE_MAP_BLOODY_TOWER"},
        {BloodyTowerCurrentFloor, "BloodyTowerCurrentFloor"}, {ButtonChallenge, "ButtonChallenge"},
        {ButtonFirstTopUp, "ButtonFirstTopUp"}, {ButtonHotDeal, "ButtonHotDeal"},
        {GateCollider, "GateCollider"}, {Char_1_SpawnFx, "Char_1_SpawnFx"}, {Char_2_SpawnFx, "Char_2_SpawnFx"},
        {Char_3_SpawnFx, "Char_3_SpawnFx"}, {Char_4_SpawnFx, "Char_4_SpawnFx"},
        {Char_5_SpawnFx, "Char_5_SpawnFx"}, {BtnX2RewardInDungeon, "BtnX2RewardInDungeon"},
        {BtnBonusItemInDungeon, "BtnBonusItemInDungeon"}, {BtnX2DailyReward, "BtnX2DailyReward"},
        {ColdBurn, "ColdBurn"}, {PlayerCorpseTomb, "PlayerCorpseTomb"},
        {PlayerCorpseTombCurse, "PlayerCorpseTombCurse"}, {PrayModifier, "PrayModifier"},
        {DailyLoginFlash, "DailyLoginFlash"}, {DailyLoginFlashWeekend, "DailyLoginFlashWeekend"},
        {TrainMastery, "TrainMastery"}, {ButtonAuto, "ButtonAuto"}, {Shock, "Shock"},
        {ArenaWinStarLightUpFx, "ArenaWinStarLightUpFx"}, {ArenaWinStarAppearFx, "ArenaWinStarAppearFx"},
        {ArenaWinRankupFx, "ArenaWinRankupFx"}, {ArenaLoseRankdownFx, "ArenaLoseRankdownFx"},
        {ArenaLoseStarDisaapearFx, "ArenaLoseStarDisaapearFx"}, {ArenaWinBgFx, "ArenaWinBgFx"},
        {ArenaLoseBgFx, "ArenaLoseBgFx"}, {LoadingFx, "LoadingFx"}, {HolyStartup, "HolyStartup"},
        {HolyActive, "HolyActive"}, {HolyRecovery, "HolyRecovery"}, {SelectArenaRuneFx, "SelectArenaRuneFx"},
        {WarcryStartup, "WarcryStartup"}, {WarcryActive, "WarcryActive"}, {WarcryRecovery, "WarcryRecovery"},
        {BlessStartup, "BlessStartup"}, {BlessActive, "BlessActive"}, {BlessRecovery, "BlessRecovery"},
        {WildHowlStartup, "WildHowlStartup"}, {WildHowlActive, "WildHowlActive"},
        {WildHowlRecovery, "WildHowlRecovery"}, {BleedStartup, "BleedStartup"}, {BleedActive, "BleedActive"},
        {BleedRecovery, "BleedRecovery"}, {PetUpgradeFx, "PetUpgradeFx"},
        {AnniversaryLoginFx, "AnniversaryLoginFx"}, {ButtonAnniversary, "ButtonAnniversary"},
        {CcImmune, "CcImmune"}, {EventItemCard, "EventItemCard"}, {XmasLoginFx, "XmasLoginFx"},
        {XmasOnlineFx, "XmasOnlineFx"}, {XmasWarFx, "XmasWarFx"}, {InnateFighterFx, "InnateFighterFx"},
        {WeaknessFx, "WeaknessFx"}, {MagicArtFx, "MagicArtFx"}, {SkillDamageUp, "SkillDamageUp"},
        {SkillDamageDown, "SkillDamageDown"}, {RageFx, "RageFx"}, {MagicBarrierFx, "MagicBarrierFx"},
        {MagicDamageBlockUp, "MagicDamageBlockUp"}, {MagicDamageBlockDown, "MagicDamageBlockDown"},
        {HardMuscleFx, "HardMuscleFx"}, {ReflectAttackFx, "ReflectAttackFx"}, {EnduranceFx, "EnduranceFx"},
        {LastHopeFx, "LastHopeFx"}, {NaturalHealingFx, "NaturalHealingFx"}, {AllInUpFx, "AllInUpFx"},
        {AllInDownFx, "AllInDownFx"}, {BestFriendFx, "BestFriendFx"}, {BloodBondLinkFx, "BloodBondLinkFx"},
        {SoulPiggyBgFx, "SoulPiggyBgFx"}, {SoulPiggyTopFx, "SoulPiggyTopFx"},
        {CrystalPiggyBgFx, "CrystalPiggyBgFx"}, {CrystalPiggyTopFx, "CrystalPiggyTopFx"},
        {BloodBondCoreFx, "BloodBondCoreFx"}, {DodgeShadowFx, "DodgeShadowFx"},
        {InstantDeathFx, "InstantDeathFx"}, {SilentFx, "SilentFx"}, {Tutorial0Navigator, "Tutorial0Navigator"},
        {VideoTicket, "VideoTicket"}, {KillIndicator, "KillIndicator"}, {Poison, "Poison"},
        {CcImmuneStartup, "CcImmuneStartup"}, {DamageReductionUp, "DamageReductionUp"},
        {DamageReductionDown, "DamageReductionDown"}, {BehitMonsterStone, "BehitMonsterStone"}
    });
}

// The number of effect numbers, 0 to 149.
inline constexpr std::size_t kEffectPathIndexCount = helpers::EnumMembers<EffectPathIndex>().size();

// The effect tool asset: the template path and placement of every effect by
// number, read from the tool asset at kResourcePath. Developer
// builds also carry the asset's stat overrides and switches, which no battle
// flow reads; other builds accept those keys and ignore them.
class HackToolsForEffector {
public:
    // A resource path without a file extension, available without an instance.
    static constexpr const char* kResourcePath = "ScriptableObject/HackToolsForEffector";

    // Takes the list by value and moves it in, so a caller can hand over its own list without a
    // copy. Inside the initializer the name means the parameter, not the member. The length is not
    // checked against the enum; a short table shows up only at lookup.
    explicit HackToolsForEffector(std::vector<EffectEditorInfo> entries) : entries(std::move(entries)) {}

    // The asset read from its text, or the reason it could not be read.
    static platform::engine::Result<HackToolsForEffector> Read(std::string_view text);
    static const platform::json::FieldTable<HackToolsForEffector>& JsonFields();

    // The entry at the index. At the end of the table one empty entry (whose
    // empty path plays nothing) is appended first; further beyond it, or a
    // negative index, throws std::out_of_range.
    const EffectEditorInfo& GetEffectEditorInfo(EffectPathIndex index) { return EntryAt(index); }
    // The template path of the entry; may be empty.
    const std::string& GetEffectPath(EffectPathIndex index) { return EntryAt(index).path; }
    // Sets every field of the entry at the index (the editor's writer).
    void UpdateEffectEditorInfo(EffectPathIndex index, std::string path, StatusEffectLayer pos,
                                int32_t durationInFrames, int32_t startAtFrame, std::vector<CharOffset> charOffsets,
                                std::vector<JointInfo> jointInfos, std::vector<CharScale> scaleInfos);

    // The table as it stands, without appending anything. The reference follows later changes, but
    // iterators and element references taken from it do not survive growth of the table.
    const std::vector<EffectEditorInfo>& EffectEditorInfos() const { return entries; }

#ifdef GAME_DEVELOPER_TOOLS
    // These members exist only with GAME_DEVELOPER_TOOLS, which changes the size and layout of the
    // class. All code linked into one program must therefore agree on the macro. The switches come
    // first, and their values follow below in the same order, apart from autoPlay, which stands
    // among the later switches.
    bool overrideDamage = false;
    bool overrideCritRate = false;
    bool overrideHp = false;
    bool overrideDodgeChance = false;
    bool overrideDmgAgainstBoss = false;
    bool overrideLifeOnHit = false;
    bool overrideBlockChance = false;
    bool overrideBossDamageReduction = false;
    bool overrideLifePerSecond = false;
    bool overrideLifeSteal = false;
    bool overrideMissChance = false;
    bool overrideAttackSpd = false;
    bool overrideBonusMovSpd = false;
    bool overrideSkillCritRate = false;
    bool overrideSkillCritDmg = false;
    bool overrideAutoPlay = false;
    bool overrideMaxPotion = false;
    bool overridePotion = false;
    float damage = 0.0f;
    float critRate = 0.0f;
    float maxHp = 0.0f;
    float dodgeChance = 0.0f;
    float dmgAgainstBoss = 0.0f;
    float lifeOnHit = 0.0f;
    float blockChance = 0.0f;
    float bossDamageReduction = 0.0f;
    float lifePerSecond = 0.0f;
    float lifeSteal = 0.0f;
    float missChance = 0.0f;
    float bonusAttackSpd = 0.0f;
    float bonusMovSpd = 0.0f;
    float skillCritRate = 0.0f;
    float skillCritDMg = 0.0f;
    int32_t maxPotion = 0;
    // The one value here that does not start at zero.
    int32_t potion = 1000;
    bool skillNoCooldown = false;
    bool playerCorpse = false;
    bool autoPlay = false;
    bool disableEenemyAI = false;
    bool disableArenaRune = false;
    bool disableBossCameraEffect = false;
    bool disableArenaStartEffect = false;
#endif

private:
    // Shared by both getters, and not const because it may append. With 149 entries,
    // BehitMonsterStone (149) is exactly the end and gets an empty entry; with 148 entries the
    // same index is beyond the end and throws.
    EffectEditorInfo& EntryAt(EffectPathIndex index);

    // The position of an element is its effect number, so elements must not be sorted, removed or
    // inserted in the middle.
    std::vector<EffectEditorInfo> entries;
};

}  // namespace skills
