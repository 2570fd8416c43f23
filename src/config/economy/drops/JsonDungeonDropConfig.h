#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// What kind of equipment a dungeon run drops: per dungeon, the most items a
// run drops, the chance of one drop roll and the grade, rarity and type
// percentages of a dropped item. One sheet per difficulty; the post-load step
// merges them into one index by dungeon id (the earliest sheet wins) and
// checks that every list totals exactly 100 in single precision.
class JsonDungeonDropConfig : public IConfig {
public:
    // One list entry, "KEY=percent", split at "=" without removing spaces;
    // the percentage is kept in single precision.
    class GradeDropPercentage {
    public:
        explicit GradeDropPercentage(std::string_view rawValue);
        const std::string& RawValue() const { return rawValue; }
        EquipmentTier Grade() const { return grade; }
        float Percentage() const { return percentage; }

    private:
        std::string rawValue;
        EquipmentTier grade;
        float percentage;
    };

    class RarityDropPercentage {
    public:
        explicit RarityDropPercentage(std::string_view rawValue);
        const std::string& RawValue() const { return rawValue; }
        config::Rarity Rarity() const { return rarity; }
        float Percentage() const { return percentage; }

    private:
        std::string rawValue;
        config::Rarity rarity;
        float percentage;
    };

    class TypeDropPercentage {
    public:
        explicit TypeDropPercentage(std::string_view rawValue);
        const std::string& RawValue() const { return rawValue; }
        EquipmentType Type() const { return type; }
        float Percentage() const { return percentage; }

    private:
        std::string rawValue;
        EquipmentType type;
        float percentage;
    };

    struct DungeonDrop {
        // Used only in messages; the row is found by its key.
        int32_t dungeonId = 0;
        int32_t maxDropCount = 0;
        // Grade numbers, Rarity and EquipmentType member names, each "=" and a
        // percentage.
        std::vector<std::string> grades;
        std::vector<std::string> rarities;
        std::vector<std::string> types;
        // The percent chance of one drop roll.
        double dropPercentage = 0;

        static const FieldTable<DungeonDrop>& JsonFields();

        // The lists parsed anew at every call; a malformed entry throws.
        std::vector<GradeDropPercentage> GradeDropPercentages() const;
        std::vector<RarityDropPercentage> RarityDropPercentages() const;
        std::vector<TypeDropPercentage> TypeDropPercentages() const;
    };

    OrderedMap<DungeonDrop> dungeon_1_3_NORMAL;
    OrderedMap<DungeonDrop> dungeon_1_3_HARD;
    OrderedMap<DungeonDrop> dungeon_1_3_HELL;
    OrderedMap<DungeonDrop> dungeon_1_3_INSANE;

    static const TableType& Type();
    static const FieldTable<JsonDungeonDropConfig>& JsonFields();

    // Merges the sheets in the order NORMAL, HARD, HELL, INSANE, then checks
    // the grade, rarity and type totals of every row; the first failed check
    // throws "Dungeon id '{0}' has invalid of grades: total percentage is not
    // 100" (rarities, types).
    void OnMapValue(const std::string& content) override;

    // The row of the dungeon id written in decimal; false, `dungeonDrop`
    // untouched, when there is none.
    bool FindDungeonDrop(int32_t dungeonId, DungeonDrop& dungeonDrop) const;

    // The single-precision total of a list's percentages.
    template <class Percentage>
    static float Total(const std::vector<Percentage>& percentages) {
        float total = 0.0f;
        for (const auto& percentage : percentages) total += percentage.Percentage();
        return total;
    }

private:
    OrderedMap<DungeonDrop> dungeonDrops;
};

}  // namespace config
