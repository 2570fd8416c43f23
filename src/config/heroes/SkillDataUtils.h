#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/enums/BattleMode.h"
#include "config/heroes/SkillRows.h"
#include "userdata/SkillEquippedData.h"

namespace userdata {
class MainCharacterData;
}

namespace config {

class EntityAbilities;
class HeroConfig;
struct CharacterInitData;

// The rules of a hero's skill points, skill slots and loadouts. Stateless:
// the hero and the hero table are arguments. Slots are numbered 1 to 4;
// slot 4 takes only ultimates. A hero table without the rows a rule needs
// (seven active rows, the movement ids) throws ConfigDataError naming the
// hero.
struct SkillDataUtils {
    using Preset = userdata::Preset;

    // The new skills of a level-up, by kind, in table order.
    struct NewSkills {
        std::vector<const CharacterActiveSkillStat*> active;
        std::vector<const CharacterSignatureSkillStat*> signature;
        std::vector<const CharacterPassiveSkillStat*> passive;
        bool Empty() const { return active.empty() && signature.empty() && passive.empty(); }
    };

    // The screens' working copy of a hero: every record copied, none shared,
    // so edits reach the hero only through a save.
    static std::unique_ptr<userdata::MainCharacterData> CloneMainCharacterData(const userdata::MainCharacterData& hero);

    // The loadout of a preset; PVP answers the PVE one until it was
    // initialised.
    static userdata::SkillEquippedData& GetSkillEquippedData(userdata::MainCharacterData& hero, Preset preset);
    // The arena's loadout is PVP, every other mode's PVE.
    static userdata::SkillEquippedData& GetSkillEquippedData(userdata::MainCharacterData& hero, BattleMode mode);
    static Preset PresetOf(BattleMode mode);

    // The hero level: the last row of the experience curve the hero has
    // reached; 1 without a curve.
    static int32_t GetCharacterLevel(const userdata::MainCharacterData& hero, const HeroConfig& heroConfig);

    // Points by level and bonus; bought points; both; what the preset has not
    // spent of the total, 0 … total. A hero without skill records has
    // earned none.
    static int32_t GetSkillPointByLevel(userdata::MainCharacterData& hero);
    static int32_t GetSkillPointByPurchased(const userdata::MainCharacterData& hero);
    static int32_t GetSkillPointTotal(userdata::MainCharacterData& hero);
    static int32_t GetSkillPointRemaining(userdata::MainCharacterData& hero, Preset preset);

    // The active row that opens a slot: rows 0 to 2 for slots 1 to 3, row 6
    // for slot 4; a slot outside 1 … 4 throws core::ArgumentError.
    static const CharacterActiveSkillStat& GetCharacterActiveSkillStatDefaultInSlot(
        const userdata::MainCharacterData& hero, int32_t slot, const HeroConfig& heroConfig);
    static int32_t GetLevelRequireToUnlockSkillSlot(const userdata::MainCharacterData& hero, int32_t slot,
                                                    const HeroConfig& heroConfig);
    static bool IsUnlotSkillSlot(const userdata::MainCharacterData& hero, int32_t slot, const HeroConfig& heroConfig);
    // The text holds "1007" or "1008".
    static bool IsUltimateSkill(const std::string& skillId);

    // The rows available at the level (unlock level reached), in table order.
    static std::vector<const CharacterActiveSkillStat*> GetListActiveSkillAvailableWithLevel(
        int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig);
    static std::vector<const CharacterSignatureSkillStat*> GetListSignatureSkillStatsAvailableWithLevel(
        int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig);
    static std::vector<const CharacterPassiveSkillStat*> GetListPassiveSkillAvailableWithLevel(
        int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig);
    // The skill numbers of the active rows available at the hero level.
    static std::vector<int32_t> GetListActiveSkillAvailableWithLevel(const userdata::MainCharacterData& hero,
                                                                     const HeroConfig& heroConfig);

    // The preset's equipped numbers in slot order that have an active row
    // available at the hero level; the others are left out.
    static std::vector<int32_t> GetListActiveSkillEquipped(userdata::MainCharacterData& hero, Preset preset,
                                                           const HeroConfig& heroConfig);
    // The rows of the preset's equipped numbers in slot order; null for a
    // number without a row.
    static std::vector<const CharacterActiveSkillStat*> GetListActiveSkillEquippedRows(
        userdata::MainCharacterData& hero, Preset preset, const HeroConfig& heroConfig);

    // The skills opened from levelBefore (exclusive) to levelAfter; none
    // unless the level rose.
    static NewSkills GetNewSkillUnlocked(int32_t groupId, int32_t subId, int32_t levelBefore, int32_t levelAfter,
                                         const HeroConfig& heroConfig);
    // The entries of `after` not in `before`, in after's order.
    template <class Row>
    static std::vector<const Row*> ComparerSkill(const std::vector<const Row*>& before,
                                                 const std::vector<const Row*>& after) {
        std::vector<const Row*> added;
        for (const Row* row : after)
            if (std::find(before.begin(), before.end(), row) == before.end()) added.push_back(row);
        return added;
    }

    // The soul, experience and item-drop passives available at the level,
    // at the loadout's levels, added to the abilities; a passive at level 0
    // or with a value of 0 or less adds nothing, and the other codes are the
    // battle's own.
    static void ApplyPassiveSkill(int32_t groupId, int32_t subId, int32_t characterLevel,
                                  userdata::SkillEquippedData& skillData, EntityAbilities& abilities,
                                  const HeroConfig& heroConfig);

    // Whether the signature row of that move is available at the level.
    static bool IsComboAttack2Available(int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig);
    static bool IsComboAttack3Available(int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig);
    static bool IsComboAttack4Available(int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig);
    static bool IsDashAttackAvailable(int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig);
    static bool IsJumpAttack1Available(int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig);
    static bool IsJumpAttack2Available(int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig);
    static bool IsDashAvailable(int32_t groupId, int32_t subId, int32_t level, const HeroConfig& heroConfig);

    // A new hero's skill record: the initial bonus points, one point per
    // level beyond the first, then the preset's slots filled.
    static void GenerateSkillDataInit(const CharacterInitData& initData, userdata::MainCharacterData& hero,
                                      Preset preset, const HeroConfig& heroConfig);
    // Fills the preset's empty slots in table order with skills not yet
    // equipped, as far as the slots are open; slot 4 only with an ultimate.
    // Filled slots stay.
    static void AutoGenerateActiveSkillEquippedWithCurrentLevel(userdata::MainCharacterData& hero, Preset preset,
                                                                const HeroConfig& heroConfig);
};

}  // namespace config
