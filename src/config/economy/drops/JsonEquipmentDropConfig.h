#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/economy/drops/EquipmentDropConfig.h"
#include "config/economy/drops/RateItems.h"
#include "config/economy/equipment/EquipmentSkillInfo.h"
#include "config/economy/equipment/WeaponPassiveSkillEnums.h"
#include "config/enums/EquipmentEnums.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace platform::engine {
class Random;
}

namespace config {

// How a random piece of equipment is made for hero group 1 (the classes
// derived from it serve the other groups and the cosmetics): main stat
// ranges per slot, grade and rarity; bonus stat counts, types and ranges;
// weapon skills with their weights and stats per level; rune slot chances.
// Lookups scan a dictionary's rows in text order and take the first match.
// Rarity, equipment type and stat type columns hold member names, parsed on
// every access by exact name (an unknown name throws core::FormatError).
class JsonEquipmentDropConfig : public IConfig {
public:
    struct MainStats {
        int32_t id = 0;
        // An EquipmentTier number.
        int32_t grade = 0;
        std::string rarity;
        double min = 0;
        double max = 0;

        static const FieldTable<MainStats>& JsonFields();
        int32_t Grade() const { return grade; }
        config::Rarity Rarity() const;
    };

    struct BonusStatsType {
        int32_t id = 0;
        std::string equipmentType;
        std::string statsType;
        // Only rows with true are offered.
        bool availability = false;

        static const FieldTable<BonusStatsType>& JsonFields();
        config::EquipmentType EquipmentType() const;
        StatType StatsType() const;
    };

    struct BonusStatsQuantity {
        int32_t id = 0;
        std::string rarity;
        // [minimum, maximum] number of bonus stats.
        std::vector<int32_t> quantity;

        static const FieldTable<BonusStatsQuantity>& JsonFields();
        config::Rarity Rarity() const;
    };

    struct BonusStatsValue {
        int32_t id = 0;
        std::string rarity;
        std::string statsType;
        // [minimum, maximum] of the stat, and the range it had before.
        std::vector<double> value;
        std::vector<double> oldValue;

        static const FieldTable<BonusStatsValue>& JsonFields();
        config::Rarity Rarity() const;
        StatType StatsType() const;
    };

    // The weights of a weapon's active skills for one hero, grade and rarity.
    struct WeaponActiveSkill {
        int32_t id = 0;
        // The hero key ("1_1").
        std::string characterId;
        int32_t grade = 0;
        std::string rarity;
        std::vector<std::string> skillCounts;
        std::vector<std::string> skillIds;
        std::vector<std::string> skillLevels;

        // Filled by the post-load step.
        std::vector<SkillCountRate> SkillCountValues;
        std::vector<SkillIdRate> SkillIdValues;
        std::vector<SkillLevelsBySkillId> SkillLevelsBySkillIdsValues;
        // The three lists as the rolls read them, rates in single precision;
        // filled with them, so that a roll copies nothing.
        WeaponActiveSkillConfig Chances;

        static const FieldTable<WeaponActiveSkill>& JsonFields();
        config::Rarity RarityValue() const;

        // Reads the three lists (a malformed item throws); every skill id
        // shares the one level distribution.
        void ParseRates();
        // The logged lines of the totals that are not exactly 1, each with
        // the total found.
        std::vector<std::pair<std::string, float>> FailedTotals() const;
        // ParseRates, then every failed total logged; any failure throws
        // "error of total rate".
        void Parse();
    };

    struct WeaponActiveSkillStats {
        int32_t id = 0;
        std::string characterId;
        int32_t skillId = 0;
        int32_t skillLevel = 0;
        double power = 0;
        double cooldownReduction = 0;
        std::string localizeDesc;
        std::string localizeDescInSkillManager;

        static const FieldTable<WeaponActiveSkillStats>& JsonFields();
    };

    struct RuneSlotAvailability {
        int32_t id = 0;
        std::string equipmentType;
        std::string rarity;
        // The chance of one try, a fraction from 0 to 1.
        double rateEachTryTime = 0;
        // Number of tries, and so the most slots.
        int32_t tryCount = 0;

        static const FieldTable<RuneSlotAvailability>& JsonFields();
        config::EquipmentType EquipmentTypeValue() const;
        config::Rarity RarityValue() const;
    };

    struct WeaponPassiveSkillStats {
        std::string characterId;
        // A WeaponPassiveSkillName member name.
        std::string name;
        int32_t skillId = 0;
        int32_t skillLevel = 0;
        // "valueName=number" texts.
        std::vector<std::string> value;

        // Filled by the post-load step.
        std::vector<WeaponPassiveSkillValue> Values;

        static const FieldTable<WeaponPassiveSkillStats>& JsonFields();
        WeaponPassiveSkillName NameValue() const;
        // Validates the name and reads the values.
        void Parse();
        // The first value of that name.
        bool Find(WeaponPassiveSkillValueEnum wpsve, double& found) const;
    };

    // The weights of a weapon's passive skills for one hero, grade and rarity.
    struct WeaponPassiveSkill {
        int32_t id = 0;
        std::string characterId;
        int32_t grade = 0;
        std::string rarity;
        std::vector<std::string> skillNames;
        std::vector<std::string> skillLevelsBySkillNames;

        // Filled by the post-load step.
        std::vector<SkillNameRate> SkillNameValues;
        std::vector<SkillLevelsBySkillName> SkillLevelsBySkillNamesValues;

        static const FieldTable<WeaponPassiveSkill>& JsonFields();
        config::Rarity RarityValue() const;

        // Reads both lists; lists of different lengths or a malformed item
        // throw.
        void ParseRates();
        std::vector<std::pair<std::string, float>> FailedTotals() const;
        void Parse();
    };

    struct WeaponPassiveSkillAvailability {
        int32_t id = 0;
        std::string rarity;
        // A percent.
        double rate = 0;

        static const FieldTable<WeaponPassiveSkillAvailability>& JsonFields();
        config::Rarity RarityValue() const;
    };

    OrderedMap<MainStats> weaponMainStats;
    OrderedMap<MainStats> helmetArmorMainStats;
    OrderedMap<MainStats> chestArmorMainStats;
    OrderedMap<MainStats> pantArmorMainStats;
    OrderedMap<MainStats> accessoryMainStats;
    OrderedMap<BonusStatsType> bonusStatsTypes;
    OrderedMap<BonusStatsQuantity> bonusStatsQuantities;
    OrderedMap<BonusStatsValue> bonusStatsValues;
    OrderedMap<WeaponActiveSkill> weaponActiveSkills;
    OrderedMap<WeaponActiveSkillStats> weaponActiveSkillsStats;
    OrderedMap<RuneSlotAvailability> runeSlotAvailability;
    OrderedMap<WeaponPassiveSkillStats> weaponPassiveSkillsStats;
    OrderedMap<WeaponPassiveSkill> weaponPassiveSkills;
    OrderedMap<WeaponPassiveSkillAvailability> weaponPassivSkillAvailability;

    JsonEquipmentDropConfig() = default;
    JsonEquipmentDropConfig(const JsonEquipmentDropConfig&) = delete;
    JsonEquipmentDropConfig& operator=(const JsonEquipmentDropConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<JsonEquipmentDropConfig>& JsonFields();
    // The table class of this object, as its messages name it.
    virtual const TableType& TableClass() const { return Type(); }

    // Parses the weapon skill rows, checks their totals and builds the two
    // active-skill stat indexes; stops at the first failing row.
    void OnMapValue(const std::string& content) override;

    bool FindWeaponMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const;
    bool FindHelmetMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const;
    bool FindChestMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const;
    bool FindPantMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const;
    bool FindAccessoryMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const;
    static bool FindMainStats(const OrderedMap<MainStats>& data, int32_t grade, Rarity rarity, MainStats& mainStats);

    // The first row that matches, kept by the table (drops read them by the
    // hundred: no row is copied); null when none does.
    const BonusStatsQuantity* FindBonusStatsQuantity(Rarity rarity) const;
    // Every offered row of that type, in table order; none is logged and
    // answers empty.
    std::vector<const BonusStatsType*> FindBonusStatsTypes(EquipmentType equipmentType) const;
    const BonusStatsValue* FindBonusStatsValue(Rarity rarity, StatType statType) const;

    // A level list as the rolls read it, rates in single precision.
    static std::vector<SkillLevelRateConfig> LevelRateConfigs(const std::vector<SkillLevelRate>& rates);

    // Null, logged, when no row matches.
    const WeaponActiveSkill* FindWeaponActiveSkill(int32_t characterGroupId, int32_t characterSubId, int32_t grade,
                                                   Rarity rarity) const;
    bool FindWeaponPassiveSkill(int32_t characterGroupId, int32_t characterSubId, int32_t grade, Rarity rarity,
                                WeaponPassiveSkill& weaponPassiveSkill) const;

    // A chance draw by the rarity's row; false without drawing when the
    // rarity has no row.
    bool IsPassiveSkillAvailableForWeaponOf(Rarity rarity, platform::engine::Random& generator) const;
    // Whether a weapon of the rarity can roll a passive skill at all: its
    // row gives a chance above zero. Draws nothing.
    bool CanWeaponOfRarityHavePassiveSkill(Rarity rarity) const;
    // The number of hits of the row's tries; false without drawing when no
    // row matches.
    bool FindRuneSlotCount(EquipmentType type, Rarity rarity, int32_t& count,
                           platform::engine::Random& generator) const;
    bool FindMaxRuneSlotCount(EquipmentType type, Rarity rarity, int32_t& count) const;

    // Logged when no row matches.
    bool FindWeaponActiveSkillStats(int32_t characterGroupId, int32_t characterSubId, int32_t skillId,
                                    int32_t skillLevel, WeaponActiveSkillStats& weaponActiveSkillStats) const;
    // By the skill's full key and level; null after logging.
    const WeaponActiveSkillStats* FindWeaponActiveSkillStats(const EquipmentSkillInfo& equipmentSkillInfo) const;
    // The highest level row of the skill; null after logging.
    const WeaponActiveSkillStats* FindMaxLevelWeaponActiveSkillStats(
        const EquipmentSkillInfo& equipmentSkillInfo) const;
    bool FindWeaponPassiveSkillStats(int32_t characterGroupId, int32_t characterSubId,
                                     WeaponPassiveSkillName skillName, int32_t skillLevel,
                                     WeaponPassiveSkillStats& value) const;

    // The hero key ("1_1").
    static std::string CharacterKey(int32_t characterGroupId, int32_t characterSubId);

private:
    const WeaponPassiveSkillAvailability* FindPassiveSkillAvailability(Rarity rarity) const;

    OrderedMap<const WeaponActiveSkillStats*> m_weaponActiveSkillStats;
    OrderedMap<const WeaponActiveSkillStats*> _maxLevelWeaponActiveSkillStats;
};

// The generation tables of hero groups 2 to 5: the same shape as group 1's.
class EquipmentGenerationConfigChar2 : public JsonEquipmentDropConfig {
public:
    static const TableType& Type();
    static const FieldTable<EquipmentGenerationConfigChar2>& JsonFields();
    const TableType& TableClass() const override { return Type(); }
};

class EquipmentGenerationConfigChar3 : public JsonEquipmentDropConfig {
public:
    static const TableType& Type();
    static const FieldTable<EquipmentGenerationConfigChar3>& JsonFields();
    const TableType& TableClass() const override { return Type(); }
};

class EquipmentGenerationConfigChar4 : public JsonEquipmentDropConfig {
public:
    static const TableType& Type();
    static const FieldTable<EquipmentGenerationConfigChar4>& JsonFields();
    const TableType& TableClass() const override { return Type(); }
};

class EquipmentGenerationConfigChar5 : public JsonEquipmentDropConfig {
public:
    static const TableType& Type();
    static const FieldTable<EquipmentGenerationConfigChar5>& JsonFields();
    const TableType& TableClass() const override { return Type(); }
};

// The generation table of cosmetic items of every hero, with wing main stats.
class JsonCosmeticEquipmentDropConfig : public JsonEquipmentDropConfig {
public:
    OrderedMap<MainStats> wingsMainStats;

    static const TableType& Type();
    static const FieldTable<JsonCosmeticEquipmentDropConfig>& JsonFields();
    const TableType& TableClass() const override { return Type(); }

    bool FindWingsMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const;
};

}  // namespace config
