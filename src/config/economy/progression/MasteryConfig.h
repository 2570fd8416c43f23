#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/RuneAndMaterial.h"

namespace config {

// One mastery: the stat it raises and the rune kind it is trained with.
struct MasteryInfo {
    std::string icon;
    // 1 to 8.
    int32_t id = 0;
    // Reported in analytics.
    std::string name;
    // A StatType member name.
    std::string statType;
    // A RuneType member name.
    std::string runeTypeRequireToLevelUp;
    bool enable = false;
    std::string localizeName;
    int32_t order = 0;

    static const FieldTable<MasteryInfo>& JsonFields();

    // The defaults (after logging an unknown name): BONUS_ATK, DEFENSE.
    StatType GetStatType() const;
    userdata::RuneType GetRuneType() const;
};

// One level step of a mastery.
struct MasteryLevelUpInfo {
    int32_t level = 0;
    // Training needed for the level, counted in runes of runeRarity.
    int32_t runeRequire = 0;
    // A RuneRarity member name.
    std::string runeRarity;
    // The stat the mastery gives at this level (not added to lower rows).
    double stat = 0;
    // Souls charged per rune fed towards this level.
    int32_t soulRequire = 0;

    static const FieldTable<MasteryLevelUpInfo>& JsonFields();

    // COMMON (after logging) for an unknown name.
    userdata::RuneRarity GetRuneRarity() const;
};

// The masteries a hero trains by feeding runes, each with its level steps.
// The post-load step sorts the masteries by order and each mastery's steps
// by level (neither sort is stable).
class MasteryConfig : public IConfig {
public:
    static constexpr int32_t MASTERY_COUNT = 8;

    OrderedMap<MasteryInfo> masteryInfo;
    OrderedMap<MasteryLevelUpInfo> mastery1;
    OrderedMap<MasteryLevelUpInfo> mastery2;
    OrderedMap<MasteryLevelUpInfo> mastery3;
    OrderedMap<MasteryLevelUpInfo> mastery4;
    OrderedMap<MasteryLevelUpInfo> mastery5;
    OrderedMap<MasteryLevelUpInfo> mastery6;
    OrderedMap<MasteryLevelUpInfo> mastery7;
    OrderedMap<MasteryLevelUpInfo> mastery8;

    MasteryConfig() = default;
    MasteryConfig(const MasteryConfig&) = delete;
    MasteryConfig& operator=(const MasteryConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<MasteryConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    // The masteries by ascending order.
    const std::vector<const MasteryInfo*>& GetMasteryInfos() const { return m_masteryInfo; }
    // The steps of a mastery by ascending level; an id outside 1 to 8 is a
    // MissingKeyError.
    const std::vector<const MasteryLevelUpInfo*>& GetMasteryLevelUpInfos(int32_t masteryId) const;

private:
    std::vector<const MasteryInfo*> m_masteryInfo;
    std::map<int32_t, std::vector<const MasteryLevelUpInfo*>> dict;
};

}  // namespace config
