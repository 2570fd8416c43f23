#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/economy/drops/DropPercentages.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// Numbered recipes of a random piece of equipment (rewards, crafting,
// reforging, shop bundles, a new hero's starting items): grade, rarity and
// type percentages, a visual category and a display name.
class JsonRandomEquipmentConfig : public IConfig {
public:
    // The recipe that reforging rolls.
    static constexpr int32_t REFORGE_RECIPE_ID = 7777771;

    struct RandomEquipment {
        int32_t id = 0;
        std::vector<std::string> grades;
        std::vector<std::string> rarities;
        std::vector<std::string> types;
        // The visual category handed to the generation; empty means none.
        std::string visualCategory;
        std::string localizeName;

        static const FieldTable<RandomEquipment>& JsonFields();

        // The lists parsed anew at every call; a malformed entry throws.
        std::vector<GradeDropPercentage> GradeDropPercentages() const;
        std::vector<RarityDropPercentage> RarityDropPercentages() const;
        std::vector<TypeDropPercentage> TypeDropPercentages() const;
        const std::string& GetVisualCategory() const { return visualCategory; }
    };

    // By the recipe id in decimal.
    OrderedMap<RandomEquipment> equipments;

    static const TableType& Type();
    static const FieldTable<JsonRandomEquipmentConfig>& JsonFields();

    // Checks every recipe: the single-precision total of each list, truncated
    // toward zero, must be 100. Each failure is logged with the recipe's key;
    // after the last recipe any failure throws "There is error of
    // RandomEquipmentConfig". An entry that does not parse throws at once.
    void OnMapValue(const std::string& content) override;

    // The recipe of that id, or null.
    const RandomEquipment* FindRandomEquipment(int32_t id) const;

    // The truncated single-precision total of a list's percentages.
    template <class Percentage>
    static int32_t TruncatedTotal(const std::vector<Percentage>& percentages) {
        float total = 0.0f;
        for (const auto& percentage : percentages) total += static_cast<float>(percentage.Percentage());
        return static_cast<int32_t>(total);
    }
};

}  // namespace config
