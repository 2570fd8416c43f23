#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/heroes/HeroBasicStats.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/registry/TableMaps.h"
#include "config/registry/IConfig.h"

namespace config {

// The common base of the hero and monster tables: basic rows by hero key
// ("2_1"), level rows by level key ("2_1_10") and skill rows by skill key
// ("2_1_3"), with the lookups that build fighters.
class AbsHeroConfig : public IConfig {
public:
    // One skill of a hero or monster kind.
    struct SkillStats {
        // Overwritten from the row's key after loading.
        int32_t groupId = 0;
        int32_t subId = 0;
        int32_t skillId = 0;
        double scalePower = 0;
        double skillPower = 0;
        // A DamageType number.
        int32_t damageType = 0;
        bool isActiveSkill = false;
        double cooldown = 0;

        static const FieldTable<SkillStats>& JsonFields();
    };

    // Where a skill key stands in a kind's list of active then passive
    // skills (ListAllActiveAndPassiveSkills).
    struct SkillListPlace {
        bool isActiveSkill = false;
        std::size_t index = 0;
    };

    OrderedMap<HeroBasicStats> basic;
    OrderedMap<HeroLevelStats> level;
    OrderedMap<SkillStats> skillStats;

    // The keys of the base, for the field lists of the tables built on it.
    static const FieldTable<AbsHeroConfig>& BaseFields();

    // Map(), then RemappingSkill(), then lists every kind's skill keys; the
    // raw text is not used.
    void OnMapValue(const std::string& content) override;
    // The table's own indexes; the base has none.
    virtual void Map() {}
    // Sets every skill row's ids from its key (the key is authoritative); a
    // key that is not three "_"-separated decimal numbers throws.
    void RemappingSkill();

    // The basic row of a kind, or null (nothing logged).
    const HeroBasicStats* FindHeroAdvanceStats(int32_t groupId, int32_t id) const;
    // The level row of a kind at a level, or null after logging the key.
    virtual const HeroLevelStats* FindHeroBasicStats(int32_t groupId, int32_t id, int32_t level) const;
    // The skill row under a full skill key, or null after logging the key.
    const SkillStats* FindSkillStatsById(const std::string& id) const;
    // The keys of the kind's active (or passive) skill rows by ascending
    // skill number, rows of one number in table order.
    std::vector<std::string> ListAllSkillsBy(int32_t groupId, int32_t id, bool isActiveSkill) const;
    // How many keys that list holds.
    std::size_t CountSkillsBy(int32_t groupId, int32_t id, bool isActiveSkill) const;
    // The active list followed by the passive list, kept by the table from
    // its load on (monsters read it as they spawn).
    std::span<const std::string> ListAllActiveAndPassiveSkills(int32_t groupId, int32_t subId) const;
    // The key's place in that list; nothing when the key is not one of the
    // kind's skills.
    std::optional<SkillListPlace> FindSkillPlace(int32_t groupId, int32_t subId, const std::string& skillKey) const;

private:
    // One kind's skill keys in the order ListAllActiveAndPassiveSkills gives.
    struct KindSkillKeys {
        int32_t groupId = 0;
        int32_t subId = 0;
        std::size_t activeCount = 0;
        std::vector<std::string> keys;
    };

    // Lists the skill keys of every kind the rows name, after their ids are set.
    void ListSkillKeysByKind();
    // The kind's keys, or null when no row names the kind.
    const KindSkillKeys* FindKindSkillKeys(int32_t groupId, int32_t subId) const;

    // By group id, then sub-id.
    std::vector<KindSkillKeys> skillKeysByKind_;
};

}  // namespace config
