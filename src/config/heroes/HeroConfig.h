#pragma once

#include "config/registry/TableMaps.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/heroes/AbsHeroConfig.h"
#include "config/heroes/SkillConfigId.h"
#include "config/heroes/SkillRows.h"
#include "config/registry/TableType.h"
#include "config/stats/StatsCap.h"

namespace config {

// The hero table: level rows and experience curves, cap rows and the hero
// skills of three kinds, with indexes per hero built after loading.
//
// Two substitutions of sub-id 2 by sub-id 1 apply where stated: group 3's
// sub-id 2 shares the level rows and the cap row of its sub-id 1; every
// group's sub-id 2 shares the experience curve of its sub-id 1; every group's
// sub-id 2 but group 3's shares the passive skills of its sub-id 1.
class HeroConfig : public AbsHeroConfig {
public:
    // Signature move names, matched exactly.
    static constexpr const char* DASH = "Dash";
    static constexpr const char* DASH_ATTACK = "DashAttack";
    static constexpr const char* JUMP = "Jump";
    static constexpr const char* JUMP_2ND = "Jump2nd";
    static const std::vector<std::string> comboNames;
    static const std::vector<std::string> jumpAttackNames;

    OrderedMap<CharacterActiveSkillStat> characterActiveSkillStats;
    OrderedMap<CharacterSignatureSkillStat> signatureSkillStats;
    OrderedMap<CharacterPassiveSkillStat> passiveSkillStats;
    OrderedMap<HeroLevelStats> oldExp;
    OrderedMap<StatsCap> statsCaps;
    OrderedMap<HeroLevelStats> level_1_1;
    OrderedMap<HeroLevelStats> level_2_1;
    OrderedMap<HeroLevelStats> level_3_1;
    OrderedMap<HeroLevelStats> level_4_1;
    // Every skill of every kind by skill key; filled by the post-load step.
    OrderedMap<const ISkillStat*> allSkillStats;

    HeroConfig() = default;
    HeroConfig(const HeroConfig&) = delete;
    HeroConfig& operator=(const HeroConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<HeroConfig>& JsonFields();

    // Builds the curves and the skill indexes from the rows' own ids.
    void Map() override;

    // The level row of a hero (group 3 sub-id 2 reads sub-id 1), searched in
    // level_1_1, level_3_1, level_2_1 and level_4_1; null after logging.
    const HeroLevelStats* FindHeroBasicStats(int32_t groupId, int32_t id, int32_t level) const override;
    // The same row, null without a word: for asking whether a level exists.
    const HeroLevelStats* LevelRowOrNull(int32_t groupId, int32_t id, int32_t level) const;
    // The hero's cap row (group 3 sub-id 2 reads sub-id 1); false when none.
    bool FindStatsCap(int32_t groupId, int32_t subId, StatsCap& statsCap) const;
    // The experience curve, ascending by level (sub-id 2 reads sub-id 1);
    // null after logging.
    const std::vector<const HeroLevelStats*>* GetListUserExp(int32_t groupId, int32_t subId) const;
    // The previous curve, without substitution; null after logging.
    const std::vector<const HeroLevelStats*>* GetListUserExpOld(int32_t groupId, int32_t subId) const;

    const CharacterActiveSkillStat* GetCharacterActiveSkillStat(const std::string& key) const;
    const CharacterActiveSkillStat* GetCharacterActiveSkillStat(int32_t groupId, int32_t subId, int32_t skillId) const;
    const CharacterSignatureSkillStat* GetCharacterSignatureSkillStat(const std::string& key) const;
    const CharacterSignatureSkillStat* GetCharacterSignatureSkillStat(int32_t groupId, int32_t subId,
                                                                      int32_t skillId) const;
    const CharacterPassiveSkillStat* GetCharacterPassiveSkillStat(const std::string& key) const;
    const CharacterPassiveSkillStat* GetCharacterPassiveSkillStat(int32_t groupId, int32_t subId,
                                                                  int32_t skillId) const;

    // The hero's active rows by ascending order, or an empty list.
    std::vector<const CharacterActiveSkillStat*> GetAllCharacterActiveSkillStats(int32_t groupId, int32_t subId) const;
    // The skill keys of that list.
    std::vector<std::string> GetAllCharacterActiveSkillStatsId(int32_t groupId, int32_t subId) const;
    std::vector<std::string> ListActiveSkills(int32_t groupId, int32_t subId) const;
    // Whether the skill key is in that list; allocates nothing.
    bool HasCharacterActiveSkill(int32_t groupId, int32_t subId, const std::string& skillKey) const;
    // The hero's signature rows by ascending order, as the table keeps them
    // (moves are looked up in them at every attack); an unknown hero is
    // logged with every known hero key and answers an empty list.
    const std::vector<const CharacterSignatureSkillStat*>& GetAllSignatureSkillStats(int32_t groupId,
                                                                                     int32_t subId) const;
    // The same rows, null for an unknown hero without a word.
    const std::vector<const CharacterSignatureSkillStat*>* FindSignatureSkillStats(int32_t groupId,
                                                                                   int32_t subId) const;
    // The hero's passive rows by ascending order (sub-id 2 reads sub-id 1
    // except in group 3), or an empty list.
    std::vector<const CharacterPassiveSkillStat*> GetAllPassiveSkillStats(int32_t groupId, int32_t subId) const;
    // The hero's rows of all kinds: actives, signatures, passives, each in
    // table order.
    std::vector<const ISkillStat*> GetSkillStatsListFromAllStatsLists(int32_t groupId, int32_t subId) const;
    // The row of any kind under the full key; a missing one throws.
    const ISkillStat& GetSkillStatsFromAllStatsLists(int32_t groupId, int32_t subId, int32_t skillId) const;

    bool IsActiveSkill(int32_t groupId, int32_t subId, int32_t skillId) const;
    bool IsActiveSkill(const std::string& fullSkillId) const;
    bool IsSignatureSkill(int32_t groupId, int32_t subId, int32_t skillId) const;
    bool IsSignatureSkill(const std::string& fullSkillId) const;
    bool IsPassiveSkill(int32_t groupId, int32_t subId, int32_t skillId) const;
    bool IsPassiveSkill(const std::string& fullSkillId) const;

    // The skill number of the signature skill of a slot order.
    static int32_t SkillId(int32_t order) { return order + 1000; }

    // Skill keys of the hero's moves, from the matching rows' own ids, in
    // key order. Listed once per hero by Map, so a fighter's every cast may
    // ask; an unknown hero is logged as GetAllSignatureSkillStats logs it and
    // answers an empty list.
    const std::vector<std::string>& ListCombos(int32_t groupId, int32_t subId) const;
    const std::vector<std::string>& ListJumpAttacks(int32_t groupId, int32_t subId) const;
    // A hero without the move throws.
    std::string Dash(int32_t groupId, int32_t subId) const;
    std::string DashAtk(int32_t groupId, int32_t subId) const;
    std::string Jump(int32_t groupId, int32_t subId) const;
    std::string SecondJump(int32_t groupId, int32_t subId) const;

    // The skill ids of the six stat passives for the caller's hero; a hero
    // without the row throws.
    SkillConfigId SkillIdOfAttackIncreasePassiveSkill(int32_t groupId, int32_t subId) const;
    SkillConfigId SkillIdOfCritRatePassiveSkill(int32_t groupId, int32_t subId) const;
    SkillConfigId SkillIdOfCritDamagePassiveSkill(int32_t groupId, int32_t subId) const;
    SkillConfigId SkillIdOfMaxHpPassiveSkill(int32_t groupId, int32_t subId) const;
    SkillConfigId SkillIdOfDefPassiveSkill(int32_t groupId, int32_t subId) const;
    SkillConfigId SkillIdOfMagicResistPassiveSkill(int32_t groupId, int32_t subId) const;

private:
    // The moves of each hero of the signature rows whose names are listed.
    static OrderedMap<std::vector<std::string>> MovesByHero(
        const OrderedMap<std::vector<const CharacterSignatureSkillStat*>>& rowsByHero,
        const std::vector<std::string>& names);
    const std::vector<std::string>& ListedMoves(const OrderedMap<std::vector<std::string>>& movesByHero,
                                                int32_t groupId, int32_t subId) const;
    void LogUnknownSignatureHero(const std::string& key) const;
    std::string FirstMove(int32_t groupId, int32_t subId, const char* name, const char* message) const;
    SkillConfigId StatPassive(int32_t groupId, int32_t subId, int32_t skillNumber, const char* message) const;

    OrderedMap<std::vector<const HeroLevelStats*>> listUserExp;
    OrderedMap<std::vector<const HeroLevelStats*>> listUserExpOld;
    OrderedMap<std::vector<const CharacterActiveSkillStat*>> activeSkillsByHeroGroupdAndSubId;
    OrderedMap<std::vector<const CharacterSignatureSkillStat*>> signatureSkillsByHeroGroupAndSubId;
    OrderedMap<std::vector<const CharacterPassiveSkillStat*>> passiveSkillsByHeroGroupAndSubId;
    OrderedMap<std::vector<const ISkillStat*>> allSkillsByHeroGroupAndSubId;
    OrderedMap<std::vector<std::string>> combosByHero;
    OrderedMap<std::vector<std::string>> jumpAttacksByHero;
};

}  // namespace config
