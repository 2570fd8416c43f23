#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"

namespace platform::engine {
class Random;
}

namespace config {

// A stat and the range [minimum, maximum] its value is drawn from, copied
// from a main-stat or bonus-stat row.
struct StatsConfig {
    StatType Type = StatType::BONUS_ATK;
    std::array<float, 2> Range{};
};

// One row of a grade, rarity or type table: the value and its pick
// probability (0 to 1).
class GradeDropConfig {
public:
    virtual ~GradeDropConfig() = default;
    virtual EquipmentTier Grade() const = 0;
    virtual float DropRate() const = 0;
};

class RarityDropConfig {
public:
    virtual ~RarityDropConfig() = default;
    virtual config::Rarity Rarity() const = 0;
    virtual float DropRate() const = 0;
};

class TypeDropConfig {
public:
    virtual ~TypeDropConfig() = default;
    virtual EquipmentType Type() const = 0;
    virtual float DropRate() const = 0;
};

using GradeDropConfigs = std::vector<std::shared_ptr<const GradeDropConfig>>;
using RarityDropConfigs = std::vector<std::shared_ptr<const RarityDropConfig>>;
using TypeDropConfigs = std::vector<std::shared_ptr<const TypeDropConfig>>;

// The rows that fix one choice or list their own rates.
class DefaultGradeDropConfig final : public GradeDropConfig {
public:
    DefaultGradeDropConfig(EquipmentTier grade, float dropRate) : grade(grade), dropRate(dropRate) {}
    EquipmentTier Grade() const override { return grade; }
    float DropRate() const override { return dropRate; }

private:
    EquipmentTier grade;
    float dropRate;
};

class DefaultRarityDropConfig final : public RarityDropConfig {
public:
    DefaultRarityDropConfig(config::Rarity rarity, float dropRate) : rarity(rarity), dropRate(dropRate) {}
    config::Rarity Rarity() const override { return rarity; }
    float DropRate() const override { return dropRate; }

private:
    config::Rarity rarity;
    float dropRate;
};

class DefaultTypeDropConfig final : public TypeDropConfig {
public:
    DefaultTypeDropConfig(EquipmentType type, float dropRate) : type(type), dropRate(dropRate) {}
    EquipmentType Type() const override { return type; }
    float DropRate() const override { return dropRate; }

private:
    EquipmentType type;
    float dropRate;
};

// The weighted choices of a skill, copied from the generation tables; rates
// are probabilities (0 to 1) narrowed to single precision.
struct SkillCountConfig {
    int32_t Count = 0;
    float Rate = 0;
};

struct SkillIdConfig {
    int32_t Id = 0;
    float Rate = 0;
};

struct SkillLevelRateConfig {
    int32_t Level = 0;
    float Rate = 0;
};

struct SkillLevelsBySkillIdConfig {
    int32_t SkillId = 0;
    std::vector<SkillLevelRateConfig> SkillLevelRateConfigs;
};

struct SkillNameConfig {
    std::string Name;
    float Rate = 0;
};

struct SkillLevelsBySkillNameConfig {
    std::string Name;
    std::vector<SkillLevelRateConfig> SkillLevelRateConfigs;
};

// A weapon's active skills: how many, which ids, and each id's levels.
struct WeaponActiveSkillConfig {
    std::vector<SkillCountConfig> SkillCountConfigs;
    std::vector<SkillIdConfig> SkillIdConfigs;
    std::vector<SkillLevelsBySkillIdConfig> SkillLevelsBySkillIdConfigs;
};

// A weapon's passive skill: which name, and each name's levels.
struct WeaponPassiveSkillConfig {
    std::vector<SkillNameConfig> SkillNameConfigs;
    std::vector<SkillLevelsBySkillNameConfig> SkillLevelsBySkillNameConfigs;
};

// A relic's skill: which id, and each id's levels.
struct AncientActiveSkillConfig {
    std::vector<SkillIdConfig> SkillIdConfigs;
    std::vector<SkillLevelsBySkillIdConfig> SkillLevelsBySkillIdConfigs;
};

// What the equipment roll reads of one hero's generation tables. A lookup
// that finds no row logs and answers false or 0; the chance lookups draw
// from the generator they are given.
class EquipmentDropConfig {
public:
    virtual ~EquipmentDropConfig() = default;

    virtual bool FindMainStatsConfigOf(EquipmentType equipmentType, EquipmentTier grade, Rarity rarity,
                                       StatsConfig& statsConfig) const = 0;
    // [minimum, maximum] number of bonus stats.
    virtual bool FindBonusStatsCount(EquipmentType equipmentType, Rarity rarity,
                                     std::array<int32_t, 2>& statsCount) const = 0;
    virtual std::vector<StatType> FindAvailableStatTypesForBonusStats(EquipmentType equipmentType) const = 0;
    // Makes the lists FindAvailableStatTypesForBonusStats works in ready
    // among this thread's spares, at the load of a battle that rolls pieces,
    // so that its first roll takes no memory. Nothing by default.
    virtual void PrepareBonusStatsRolls() const {}
    // The row's skills as the tables keep them; none when there is no row.
    virtual const WeaponActiveSkillConfig* FindWeaponActiveSkill(int32_t characterGroupId, int32_t characterSubId,
                                                                 EquipmentType equipmentType, EquipmentTier grade,
                                                                 Rarity rarity) const = 0;
    virtual bool FindWeaponPassiveSkill(int32_t characterGroupId, int32_t characterSubId,
                                        EquipmentType equipmentType, EquipmentTier grade, Rarity rarity,
                                        WeaponPassiveSkillConfig& weaponPassiveSkill) const = 0;
    // One chance draw by the rarity's row; false without a draw when none.
    virtual bool IsPassiveSkillAvailableForWeaponOf(Rarity rarity, platform::engine::Random& generator) const = 0;
    virtual bool FindStatsConfigOfBonusStats(EquipmentType equipmentType, StatType statType, Rarity rarity,
                                             StatsConfig& statsConfig) const = 0;
    // The hits of the row's tries, one draw a try.
    virtual int32_t GetRuneSlotCount(EquipmentType equipmentType, Rarity rarity,
                                     platform::engine::Random& generator) const = 0;
    virtual int32_t GetMaxRuneSlotCount(EquipmentType equipmentType, Rarity rarity) const = 0;
    virtual bool FindAncientActiveSkill(EquipmentType equipmentType, EquipmentTier grade, Rarity rarity,
                                        AncientActiveSkillConfig& ancientActiveSkill) const = 0;
};

}  // namespace config
