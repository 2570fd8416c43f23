/*
 * Maps the random equipment recipes and checks that their percentage lists add up. The grade,
 * rarity and type lists stay as text in each recipe, and both the check and later callers go
 * through the same percentage methods, which parse them on demand. OnMapValue works on the filled
 * equipments map, so mapping has to come before it. Lookups by number go through the decimal text
 * that serves as the map key.
 */
#include "config/economy/drops/JsonRandomEquipmentConfig.h"

#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "core/DLog.h"

namespace config {

const FieldTable<JsonRandomEquipmentConfig::RandomEquipment>& JsonRandomEquipmentConfig::RandomEquipment::JsonFields() {
    using S = RandomEquipment;
    static const auto fields = FieldTable<S>("RandomEquipment")
                                   .Field("id", &S::id)
                                   .Field("grades", &S::grades)
                                   .Field("rarities", &S::rarities)
                                   .Field("types", &S::types)
                                   .Field("visualCategory", &S::visualCategory)
                                   .Field("localizeName", &S::localizeName);
    return fields;
}

std::vector<GradeDropPercentage> JsonRandomEquipmentConfig::RandomEquipment::GradeDropPercentages() const {
    return ParsePercentages<GradeDropPercentage>(grades);
}

std::vector<RarityDropPercentage> JsonRandomEquipmentConfig::RandomEquipment::RarityDropPercentages() const {
    return ParsePercentages<RarityDropPercentage>(rarities);
}

std::vector<TypeDropPercentage> JsonRandomEquipmentConfig::RandomEquipment::TypeDropPercentages() const {
    return ParsePercentages<TypeDropPercentage>(types);
}

const TableType& JsonRandomEquipmentConfig::Type() {
    static const TableType type = MakeTableType<JsonRandomEquipmentConfig>("JsonRandomEquipmentConfig");
    return type;
}

const FieldTable<JsonRandomEquipmentConfig>& JsonRandomEquipmentConfig::JsonFields() {
    static const auto fields = FieldTable<JsonRandomEquipmentConfig>("JsonRandomEquipmentConfig")
                                   .Field("equipments", &JsonRandomEquipmentConfig::equipments);
    return fields;
}

// The content text is ignored; only the mapped recipes are examined. An empty map passes.
void JsonRandomEquipmentConfig::OnMapValue(const std::string&) {
    bool failed = false;
    // Records a failure and lets the loop go on, so one run logs every wrong list of every recipe.
    const auto expect = [&](bool totalIs100, const char* message, const std::string& key) {
        if (totalIs100) return;
        core::DLog::LogError(message + key);
        failed = true;
    };
    for (const auto& [key, recipe] : equipments) {
        // Truncation makes the test one-sided: a total of 100.9 becomes 100 and passes, while
        // 99.99 becomes 99 and fails.
        expect(TruncatedTotal(recipe.GradeDropPercentages()) == 100,
               "Total grades droprate is not 100. RandomEquipment id: ", key);
        expect(TruncatedTotal(recipe.RarityDropPercentages()) == 100,
               "Total rarity drop rate is not 100. RandomEquipmment id: ", key);
        expect(TruncatedTotal(recipe.TypeDropPercentages()) == 100,
               "Total type drop rate is not 100. RandomEquipment id: ", key);
    }
    if (failed) throw ConfigDataError("There is error of RandomEquipmentConfig");
}

// The map key decides, not the id field of the recipe: 7 finds the key "7" but not "007".
const JsonRandomEquipmentConfig::RandomEquipment* JsonRandomEquipmentConfig::FindRandomEquipment(int32_t id) const {
    return equipments.Find(std::to_string(id));
}

}  // namespace config
