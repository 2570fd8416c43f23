/*
 * Merges the per-difficulty dungeon sheets into one index and answers lookups from it. OnMapValue
 * has to run after the sheets are filled and before FindDungeonDrop, which reads the merged index
 * and not the sheets. Rows keep their percentage lists as text; the accessors turn them into entry
 * objects on request, and the load step checks the totals through those same accessors.
 */
#include "config/economy/drops/JsonDungeonDropConfig.h"

#include <fmt/format.h>

#include "config/economy/drops/DropPercentages.h"
#include "config/economy/drops/RateText.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"

namespace config {

using helpers::EnumParseUtils;

JsonDungeonDropConfig::GradeDropPercentage::GradeDropPercentage(std::string_view raw) : rawValue(raw) {
    const auto [key, value] = rate_text::KeyAndValue(raw);
    // The number is cast to the tier without a name lookup, so "3=25" gives tier number 3 at 25
    // percent, while rarity and type entries start with a member name.
    grade = static_cast<EquipmentTier>(rate_text::ParseInt(key));
    percentage = rate_text::ParseFloat(value);
}

JsonDungeonDropConfig::RarityDropPercentage::RarityDropPercentage(std::string_view raw) : rawValue(raw) {
    const auto [key, value] = rate_text::KeyAndValue(raw);
    rarity = EnumParseUtils::ParseStrict<config::Rarity>(key);
    percentage = rate_text::ParseFloat(value);
}

JsonDungeonDropConfig::TypeDropPercentage::TypeDropPercentage(std::string_view raw) : rawValue(raw) {
    const auto [key, value] = rate_text::KeyAndValue(raw);
    type = EnumParseUtils::ParseStrict<EquipmentType>(key);
    percentage = rate_text::ParseFloat(value);
}

const FieldTable<JsonDungeonDropConfig::DungeonDrop>& JsonDungeonDropConfig::DungeonDrop::JsonFields() {
    using S = DungeonDrop;
    static const auto fields = FieldTable<S>("DungeonDrop")
                                   .Field("dungeonId", &S::dungeonId)
                                   .Field("maxDropCount", &S::maxDropCount)
                                   .Field("grades", &S::grades)
                                   .Field("rarities", &S::rarities)
                                   .Field("types", &S::types)
                                   .Field("dropPercentage", &S::dropPercentage);
    return fields;
}

std::vector<JsonDungeonDropConfig::GradeDropPercentage> JsonDungeonDropConfig::DungeonDrop::GradeDropPercentages()
    const {
    return ParsePercentages<GradeDropPercentage>(grades);
}

std::vector<JsonDungeonDropConfig::RarityDropPercentage> JsonDungeonDropConfig::DungeonDrop::RarityDropPercentages()
    const {
    return ParsePercentages<RarityDropPercentage>(rarities);
}

std::vector<JsonDungeonDropConfig::TypeDropPercentage> JsonDungeonDropConfig::DungeonDrop::TypeDropPercentages() const {
    return ParsePercentages<TypeDropPercentage>(types);
}

const TableType& JsonDungeonDropConfig::Type() {
    static const TableType type = MakeTableType<JsonDungeonDropConfig>("JsonDungeonDropConfig");
    return type;
}

const FieldTable<JsonDungeonDropConfig>& JsonDungeonDropConfig::JsonFields() {
    static const auto fields = FieldTable<JsonDungeonDropConfig>("JsonDungeonDropConfig")
                                   .Field("dungeon_1_3_NORMAL", &JsonDungeonDropConfig::dungeon_1_3_NORMAL)
                                   .Field("dungeon_1_3_HARD", &JsonDungeonDropConfig::dungeon_1_3_HARD)
                                   .Field("dungeon_1_3_HELL", &JsonDungeonDropConfig::dungeon_1_3_HELL)
                                   .Field("dungeon_1_3_INSANE", &JsonDungeonDropConfig::dungeon_1_3_INSANE);
    return fields;
}

void JsonDungeonDropConfig::OnMapValue(const std::string&) {
    // TryAdd keeps a row that is already there, so without this a second load would go on serving
    // rows of the first.
    dungeonDrops.Clear();
    for (const auto* sheet : {&dungeon_1_3_NORMAL, &dungeon_1_3_HARD, &dungeon_1_3_HELL, &dungeon_1_3_INSANE}) {
        for (const auto& [key, row] : *sheet) dungeonDrops.TryAdd(key, row);
    }
    const auto check = [&](const char* list, auto parse) {
        for (const auto& [key, row] : dungeonDrops) {
            // The comparison is exact: 50, 25 and 25 pass, while 50, 25 and 24.5 total 99.5 and
            // throw, as does an empty list with its total of 0. Parsing here also makes a
            // malformed entry fail at load. The rows come from the merged index, so a row that
            // lost its key to an earlier sheet is not checked.
            if (Total(parse(row)) != 100.0f) {
                throw ConfigDataError(fmt::format("Dungeon id '{0}' has invalid of {1}: total percentage is not 100",
                                                  row.dungeonId, list));
            }
        }
    };
    // Each call goes through all rows before the next one starts, so a grade error in the last row
    // is reported ahead of a rarity error in the first.
    check("grades", [](const DungeonDrop& row) { return row.GradeDropPercentages(); });
    check("rarities", [](const DungeonDrop& row) { return row.RarityDropPercentages(); });
    check("types", [](const DungeonDrop& row) { return row.TypeDropPercentages(); });
}

bool JsonDungeonDropConfig::FindDungeonDrop(int32_t dungeonId, DungeonDrop& dungeonDrop) const {
    const DungeonDrop* found = dungeonDrops.Find(std::to_string(dungeonId));
    if (found) dungeonDrop = *found;
    return found != nullptr;
}

}  // namespace config
