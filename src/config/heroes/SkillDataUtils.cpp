/*
 * Answers which skills, moves and slots a hero has at a level, and fills a new hero's loadout.
 * Most answers start from the hero's experience, which the curve of the hero table turns into a
 * level; that level then filters the table's rows by their unlock level. Equipped skills live in
 * the loadout of one preset inside the hero record, so functions that take a preset read or change
 * that record directly. Setting up a new hero needs its order kept: skill data first, then the
 * points, then the automatic equipping.
 */
#include "config/heroes/SkillDataUtils.h"

#include <fmt/format.h>

#include <limits>

#include "config/heroes/CharacterInitData.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/registry/ConfigDataError.h"
#include "config/stats/EntityAbilities.h"
#include "core/Errors.h"
#include "helpers/utils/TextUtils.h"
#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace config {
namespace {

constexpr int32_t kSlotCount = 4;
// Slots are numbered from 1, while positions in the equipped list start at 0, so slot 4 is
// position 3.
constexpr int32_t kUltimateSlot = 4;
// The active row whose unlock level opens the ultimate slot.
constexpr std::size_t kUltimateSlotRow = 6;

// Keeps the order of the input, and the pointers still refer to the hero table's own rows.
template <class Row>
std::vector<const Row*> AvailableAt(const std::vector<const Row*>& rows, int32_t level) {
    std::vector<const Row*> available;
    for (const Row* row : rows)
        if (row->IsUnlock(level)) available.push_back(row);
    return available;
}

// Sums of points are formed in 64 bits and narrowed here, so a huge total stops at the int32_t
// limit instead of overflowing.
int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Whether a signature row available at the level has the move's id.
bool MoveAvailable(int32_t groupId, int32_t subId, int32_t level, const std::string& moveId,
                   const HeroConfig& heroConfig) {
    for (const CharacterSignatureSkillStat* row : SkillDataUtils::GetListSignatureSkillStatsAvailableWithLevel(
             groupId, subId, level, heroConfig)) {
        // The key is built from the row's own ids, as the move lists of the hero table are, so
        // both sides compare as the same text.
        if (helpers::Utils::GetGroupSubSkillId(row->groupId, row->subId, row->skillId) == moveId) return true;
    }
    return false;
}

// Entry `index` of a move list of the hero table; a list too short is the
// table's fault.
std::string MoveAt(const std::vector<std::string>& moves, std::size_t index, const char* list, int32_t groupId,
                   int32_t subId) {
    // The index counts from 0 but the message counts from 1: index 2 in a list of two moves
    // reports that move 3 is absent.
    if (index < moves.size()) return moves[index];
    throw ConfigDataError(
        fmt::format("Hero group {0} sub id {1} has no move {2} among its {3}", groupId, subId, index + 1, list));
}

}  // namespace

// The reference points into the hero record, so equipping through it changes that hero's preset.
userdata::SkillEquippedData& SkillDataUtils::GetSkillEquippedData(userdata::MainCharacterData& hero, Preset preset) {
    return hero.GetPreset(preset).GetSkillEquippedData();
}

userdata::SkillEquippedData& SkillDataUtils::GetSkillEquippedData(userdata::MainCharacterData& hero, BattleMode mode) {
    return GetSkillEquippedData(hero, PresetOf(mode));
}

// Arena is the one mode with its own loadout; every other mode shares the PVE preset.
SkillDataUtils::Preset SkillDataUtils::PresetOf(BattleMode mode) {
    return mode == BattleMode::Arena ? Preset::PVP : Preset::PVE;
}

std::unique_ptr<userdata::MainCharacterData> SkillDataUtils::CloneMainCharacterData(
    const userdata::MainCharacterData& hero) {
    return std::make_unique<userdata::MainCharacterData>(platform::json::DeepClone(hero));
}

int32_t SkillDataUtils::GetCharacterLevel(const userdata::MainCharacterData& hero, const HeroConfig& heroConfig) {
    const auto* curve = heroConfig.GetListUserExp(hero.groupId, hero.subId);
    // A hero without a usable curve counts as level 1 instead of failing.
    if (curve == nullptr || curve->empty()) return 1;
    // The walk relies on the curve ascending by level and stops before the first threshold not yet
    // reached. With thresholds 0, 100 and 300, an experience of 150 stops at the second row. The
    // first row's threshold is not tested, so too little experience still gives the lowest level,
    // and experience beyond the last threshold gives the highest.
    std::size_t reached = 0;
    while (reached + 1 < curve->size() && (*curve)[reached + 1]->expNeededToReachLevel <= hero.GetExp()) ++reached;
    return (*curve)[reached]->level;
}

int32_t SkillDataUtils::GetSkillPointByLevel(userdata::MainCharacterData& hero) {
    const userdata::CharacterSkillData* skills = hero.GetCharacterSkillData();
    // A hero whose skill data has not been set has no points of this kind. One operand is widened
    // first so that the addition itself runs in 64 bits.
    return skills != nullptr ? ClampToInt32(static_cast<int64_t>(skills->pointBylevel) + skills->pointBonus) : 0;
}

int32_t SkillDataUtils::GetSkillPointByPurchased(const userdata::MainCharacterData& hero) {
    return hero.GetSkillPointPurchased();
}

int32_t SkillDataUtils::GetSkillPointTotal(userdata::MainCharacterData& hero) {
    return ClampToInt32(static_cast<int64_t>(GetSkillPointByPurchased(hero)) + GetSkillPointByLevel(hero));
}

int32_t SkillDataUtils::GetSkillPointRemaining(userdata::MainCharacterData& hero, Preset preset) {
    const int64_t total = GetSkillPointTotal(hero);
    const int64_t remaining = total - GetSkillEquippedData(hero, preset).GetPointInvested();
    // With a total of 12, 5 invested points leave 7 and 15 leave 0. The upper bound is raised to 0
    // for a negative total because std::clamp requires that its lower bound not exceed its upper
    // one.
    return static_cast<int32_t>(std::clamp<int64_t>(remaining, 0, std::max<int64_t>(total, 0)));
}

const CharacterActiveSkillStat& SkillDataUtils::GetCharacterActiveSkillStatDefaultInSlot(
    const userdata::MainCharacterData& hero, int32_t slot, const HeroConfig& heroConfig) {
    if (slot < 1 || slot > kSlotCount) throw core::ArgumentError(fmt::format("There is no skill slot {0}", slot));
    // Slots 1, 2 and 3 map to rows 0, 1 and 2, but slot 4 jumps to row 6, so a hero needs at least
    // seven active rows before slot 4 can be asked about.
    const std::size_t row = slot == kUltimateSlot ? kUltimateSlotRow : static_cast<std::size_t>(slot - 1);
    const auto rows = heroConfig.GetAllCharacterActiveSkillStats(hero.groupId, hero.subId);
    if (row >= rows.size()) {
        throw ConfigDataError(fmt::format("Hero group {0} sub id {1} has {2} active skills; skill slot {3} needs {4}",
                                          hero.groupId, hero.subId, rows.size(), slot, row + 1));
    }
    // The list is a local copy, but its pointers lead to rows owned by the hero table, so the
    // reference lives as long as the table does.
    return *rows[row];
}

int32_t SkillDataUtils::GetLevelRequireToUnlockSkillSlot(const userdata::MainCharacterData& hero, int32_t slot,
                                                         const HeroConfig& heroConfig) {
    return GetCharacterActiveSkillStatDefaultInSlot(hero, slot, heroConfig).unlockLevel;
}

// Throws, as the row lookup does, for a slot outside 1 to 4 or a hero with too few active rows; it
// does not answer false for them.
bool SkillDataUtils::IsUnlotSkillSlot(const userdata::MainCharacterData& hero, int32_t slot,
                                      const HeroConfig& heroConfig) {
    return GetCharacterLevel(hero, heroConfig) >= GetLevelRequireToUnlockSkillSlot(hero, slot, heroConfig);
}

// Searches within the text, so a bare "1007" and a full key such as "2_1_1007" both match.
bool SkillDataUtils::IsUltimateSkill(const std::string& skillId) {
    return skillId.find("1007") != std::string::npos || skillId.find("1008") != std::string::npos;
}

std::vector<const CharacterActiveSkillStat*> SkillDataUtils::GetListActiveSkillAvailableWithLevel(
    int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig) {
    return AvailableAt(heroConfig.GetAllCharacterActiveSkillStats(groupId, subId), level);
}

std::vector<const CharacterSignatureSkillStat*> SkillDataUtils::GetListSignatureSkillStatsAvailableWithLevel(
    int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig) {
    // An unknown hero gives an empty list here, after the hero table has logged it.
    return AvailableAt(heroConfig.GetAllSignatureSkillStats(groupId, subId), level);
}

std::vector<const CharacterPassiveSkillStat*> SkillDataUtils::GetListPassiveSkillAvailableWithLevel(
    int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig) {
    return AvailableAt(heroConfig.GetAllPassiveSkillStats(groupId, subId), level);
}

std::vector<int32_t> SkillDataUtils::GetListActiveSkillAvailableWithLevel(const userdata::MainCharacterData& hero,
                                                                          const HeroConfig& heroConfig) {
    std::vector<int32_t> ids;
    for (const auto* row : GetListActiveSkillAvailableWithLevel(hero.groupId, hero.subId,
                                                                GetCharacterLevel(hero, heroConfig), heroConfig))
        ids.push_back(row->skillId);
    return ids;
}

// Skills without a row, or above the hero's present level, are left out and the rest close up. A
// position in this result therefore need not match the slot: if the second of three is dropped,
// the third moves to position 1.
std::vector<int32_t> SkillDataUtils::GetListActiveSkillEquipped(userdata::MainCharacterData& hero, Preset preset,
                                                                const HeroConfig& heroConfig) {
    const int32_t level = GetCharacterLevel(hero, heroConfig);
    std::vector<int32_t> equipped;
    for (const int32_t skillId : GetSkillEquippedData(hero, preset).listActiveSkillEquipped) {
        const auto* row = heroConfig.GetCharacterActiveSkillStat(hero.groupId, hero.subId, skillId);
        if (row != nullptr && row->IsUnlock(level)) equipped.push_back(skillId);
    }
    return equipped;
}

// Nothing is filtered here, neither by level nor by a missing row, so each position matches the
// equipped list and callers must expect null entries.
std::vector<const CharacterActiveSkillStat*> SkillDataUtils::GetListActiveSkillEquippedRows(
    userdata::MainCharacterData& hero, Preset preset, const HeroConfig& heroConfig) {
    std::vector<const CharacterActiveSkillStat*> rows;
    for (const int32_t skillId : GetSkillEquippedData(hero, preset).listActiveSkillEquipped)
        rows.push_back(heroConfig.GetCharacterActiveSkillStat(hero.groupId, hero.subId, skillId));
    return rows;
}

SkillDataUtils::NewSkills SkillDataUtils::GetNewSkillUnlocked(int32_t groupId, int32_t subId, int32_t levelBefore,
                                                              int32_t levelAfter, const HeroConfig& heroConfig) {
    NewSkills skills;
    // A level that stayed the same or fell unlocks nothing, so the table is not consulted.
    if (levelBefore >= levelAfter) return skills;
    skills.active = ComparerSkill(GetListActiveSkillAvailableWithLevel(groupId, subId, levelBefore, heroConfig),
                                  GetListActiveSkillAvailableWithLevel(groupId, subId, levelAfter, heroConfig));
    skills.signature =
        ComparerSkill(GetListSignatureSkillStatsAvailableWithLevel(groupId, subId, levelBefore, heroConfig),
                      GetListSignatureSkillStatsAvailableWithLevel(groupId, subId, levelAfter, heroConfig));
    skills.passive = ComparerSkill(GetListPassiveSkillAvailableWithLevel(groupId, subId, levelBefore, heroConfig),
                                   GetListPassiveSkillAvailableWithLevel(groupId, subId, levelAfter, heroConfig));
    return skills;
}

// Adds to what the abilities already hold, so applying the same loadout twice to one object counts
// its bonuses twice.
void SkillDataUtils::ApplyPassiveSkill(int32_t groupId, int32_t subId, int32_t characterLevel,
                                       userdata::SkillEquippedData& skillData, EntityAbilities& abilities,
                                       const HeroConfig& heroConfig) {
    for (const CharacterPassiveSkillStat* row :
         GetListPassiveSkillAvailableWithLevel(groupId, subId, characterLevel, heroConfig)) {
        const int32_t level = skillData.GetPassiveSkillLevel(row->skillId);
        const double value = row->GetValue(level);
        // A passive with no level invested, or without a positive value at its level, is passed
        // over, so the bonuses can only grow here.
        if (level < 1 || value <= 0) continue;
        switch (row->GetPassiveSkillCode()) {
            case PassiveSkillCode::BonusSoulGain: abilities.BonusSoulGain += value; break;
            case PassiveSkillCode::BonusExpGain: abilities.BonusExpGain += value; break;
            case PassiveSkillCode::BonusItemDropRate: abilities.BonusItemDropRate += value; break;
            // Passives with other codes contribute nothing through this function.
            default: break;
        }
    }
}

bool SkillDataUtils::IsComboAttack2Available(int32_t groupId, int32_t subId, int32_t level,
                                             const HeroConfig& heroConfig) {
    // Combo attack 2 is the first entry of the combo list, so attack number and index differ by
    // two: attacks 2, 3 and 4 read entries 0, 1 and 2. A list that is too short throws before the
    // level is looked at.
    return MoveAvailable(groupId, subId, level, MoveAt(heroConfig.ListCombos(groupId, subId), 0, "combos", groupId, subId),
                         heroConfig);
}

bool SkillDataUtils::IsComboAttack3Available(int32_t groupId, int32_t subId, int32_t level,
                                             const HeroConfig& heroConfig) {
    return MoveAvailable(groupId, subId, level, MoveAt(heroConfig.ListCombos(groupId, subId), 1, "combos", groupId, subId),
                         heroConfig);
}

bool SkillDataUtils::IsComboAttack4Available(int32_t groupId, int32_t subId, int32_t level,
                                             const HeroConfig& heroConfig) {
    return MoveAvailable(groupId, subId, level, MoveAt(heroConfig.ListCombos(groupId, subId), 2, "combos", groupId, subId),
                         heroConfig);
}

bool SkillDataUtils::IsDashAttackAvailable(int32_t groupId, int32_t subId, int32_t level,
                                           const HeroConfig& heroConfig) {
    // A hero without a dash attack in the table throws; false means that the move exists but is
    // not yet unlocked.
    return MoveAvailable(groupId, subId, level, heroConfig.DashAtk(groupId, subId), heroConfig);
}

bool SkillDataUtils::IsJumpAttack1Available(int32_t groupId, int32_t subId, int32_t level,
                                            const HeroConfig& heroConfig) {
    // Jump attacks are counted without the combos' offset: attack 1 is entry 0 and attack 2 is
    // entry 1.
    return MoveAvailable(groupId, subId, level,
                         MoveAt(heroConfig.ListJumpAttacks(groupId, subId), 0, "jump attacks", groupId, subId),
                         heroConfig);
}

bool SkillDataUtils::IsJumpAttack2Available(int32_t groupId, int32_t subId, int32_t level,
                                            const HeroConfig& heroConfig) {
    return MoveAvailable(groupId, subId, level,
                         MoveAt(heroConfig.ListJumpAttacks(groupId, subId), 1, "jump attacks", groupId, subId),
                         heroConfig);
}

bool SkillDataUtils::IsDashAvailable(int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig) {
    return MoveAvailable(groupId, subId, level, heroConfig.Dash(groupId, subId), heroConfig);
}

void SkillDataUtils::GenerateSkillDataInit(const CharacterInitData& initData, userdata::MainCharacterData& hero,
                                           Preset preset, const HeroConfig& heroConfig) {
    auto skills = std::make_unique<userdata::CharacterSkillData>();
    // The bonus is added while the new data is still held locally; after the move below, it can
    // only be reached through the hero.
    skills->AddPointBonus(initData.skillPointBonus);
    hero.SetSkillData(std::move(skills));
    // One point for each level above the first: a hero starting at level 1 gets 0 and one at level
    // 7 gets 6.
    hero.GetCharacterSkillData()->AddSkillPointByLevel(GetCharacterLevel(hero, heroConfig) - 1);
    AutoGenerateActiveSkillEquippedWithCurrentLevel(hero, preset, heroConfig);
}

void SkillDataUtils::AutoGenerateActiveSkillEquippedWithCurrentLevel(userdata::MainCharacterData& hero, Preset preset,
                                                                     const HeroConfig& heroConfig) {
    userdata::SkillEquippedData& loadout = GetSkillEquippedData(hero, preset);
    // This must stay a reference, because the loop reads its size after each EquipSkill to learn
    // whether the skill went in.
    std::vector<int32_t>& equipped = loadout.GetListActiveSkillEquipped();
    // Only slot 4 is decided here; slots 1 to 3 are counted as open and tested one by one in the
    // loop. The question about slot 4 throws for a hero with fewer than seven active rows, even if
    // the loadout is already full.
    const int32_t openSlots = IsUnlotSkillSlot(hero, kUltimateSlot, heroConfig) ? kSlotCount : kSlotCount - 1;
    // With one skill equipped and slot 4 closed, this gives 3 - 1 = 2 skills to add.
    int32_t free = openSlots - static_cast<int32_t>(equipped.size());
    if (free < 1) return;
    std::vector<int32_t> taken = equipped;
    for (const CharacterActiveSkillStat* row : heroConfig.GetAllCharacterActiveSkillStats(hero.groupId, hero.subId)) {
        const int32_t index = static_cast<int32_t>(equipped.size());
        // The next slot is the one after the last equipped skill, so once it is locked no later
        // row can be placed either. Testing the free count first also keeps a full loadout from
        // asking about slot 5, which would throw.
        if (free < 1 || !IsUnlotSkillSlot(hero, index + 1, heroConfig)) break;
        // Slot 4 accepts only ultimates, so other rows are passed over until one turns up.
        if (index + 1 == kUltimateSlot && !userdata::IsUltimateSkill(row->skillId)) continue;
        // Skills that were equipped before the call, or added by an earlier turn of the loop, are
        // not equipped twice.
        if (std::find(taken.begin(), taken.end(), row->skillId) != taken.end()) continue;
        loadout.EquipSkill(row->skillId, index);
        // An ultimate reached before slot 4 is not equipped there; it stays
        // free for slot 4 and takes no slot.
        if (static_cast<int32_t>(equipped.size()) == index) continue;
        taken.push_back(row->skillId);
        --free;
    }
}

}  // namespace config
