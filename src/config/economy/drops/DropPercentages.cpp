/*
 * Parses "key=percentage" entries into typed records. The work happens in the constructors, so an
 * entry that fails to parse throws and leaves no half-filled record behind.
 */
#include "config/economy/drops/DropPercentages.h"

#include "config/economy/drops/RateText.h"
#include "helpers/EnumParseUtils.h"

namespace config {

using helpers::EnumParseUtils;

// The raw text keeps the whole entry as given, before the split. An entry "3=12.5" gives tier
// number 3 and 12.5 percent, which GradeDropPercentageAdapter turns into a rate of 0.125.
GradeDropPercentage::GradeDropPercentage(std::string_view raw) : rawValue(std::string(raw)) {
    const auto [key, value] = rate_text::KeyAndValue(raw);
    grade = static_cast<EquipmentTier>(rate_text::ParseInt(key));
    percentage = static_cast<float>(rate_text::ParseDouble(value));
}

GradeDropPercentage::GradeDropPercentage(EquipmentTier grade, float percentage)
    : grade(grade), percentage(percentage) {}

RarityDropPercentage::RarityDropPercentage(std::string_view raw) : rawValue(std::string(raw)) {
    const auto [key, value] = rate_text::KeyAndValue(raw);
    rarity = EnumParseUtils::ParseStrict<config::Rarity>(key);
    percentage = rate_text::ParseFloat(value);
}

// Takes a whole percentage, though the text form above also accepts a fraction.
RarityDropPercentage::RarityDropPercentage(config::Rarity rarity, int32_t percentage)
    : rarity(rarity), percentage(static_cast<float>(percentage)) {}

TypeDropPercentage::TypeDropPercentage(std::string_view raw) : rawValue(std::string(raw)) {
    const auto [key, value] = rate_text::KeyAndValue(raw);
    type = EnumParseUtils::ParseStrict<EquipmentType>(key);
    percentage = rate_text::ParseInt(value);
}

TypeDropPercentage::TypeDropPercentage(EquipmentType type, int32_t percentage) : type(type), percentage(percentage) {}

}  // namespace config
