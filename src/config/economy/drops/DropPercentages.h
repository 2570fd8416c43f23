#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/EquipmentEnums.h"

namespace config {

// One entry of a random-equipment recipe's weighted lists, also built
// directly by the callers that fix a choice (a craft of one type, a reward
// re-roll). An entry is a key, "=" and a percentage, split at "=" without
// removing spaces; a part that does not parse throws core::FormatError. A
// record made from values has no raw text.

// Keyed by a grade number; the percentage is read as a double and kept in
// single precision.
class GradeDropPercentage {
public:
    explicit GradeDropPercentage(std::string_view rawValue);
    GradeDropPercentage(EquipmentTier grade, float percentage);

    const std::optional<std::string>& RawValue() const { return rawValue; }
    EquipmentTier Grade() const { return grade; }
    float Percentage() const { return percentage; }

private:
    std::optional<std::string> rawValue;
    EquipmentTier grade;
    float percentage;
};

// Keyed by a Rarity member name; the percentage is read as a float.
class RarityDropPercentage {
public:
    explicit RarityDropPercentage(std::string_view rawValue);
    RarityDropPercentage(config::Rarity rarity, int32_t percentage);

    const std::optional<std::string>& RawValue() const { return rawValue; }
    config::Rarity Rarity() const { return rarity; }
    float Percentage() const { return percentage; }

private:
    std::optional<std::string> rawValue;
    config::Rarity rarity;
    float percentage;
};

// Keyed by an EquipmentType member name; the percentage is a whole number
// (a fraction does not parse).
class TypeDropPercentage {
public:
    explicit TypeDropPercentage(std::string_view rawValue);
    TypeDropPercentage(EquipmentType type, int32_t percentage);

    const std::optional<std::string>& RawValue() const { return rawValue; }
    EquipmentType Type() const { return type; }
    int32_t Percentage() const { return percentage; }

private:
    std::optional<std::string> rawValue;
    EquipmentType type;
    int32_t percentage;
};

// Each entry of a list parsed anew, in list order.
template <class Percentage>
std::vector<Percentage> ParsePercentages(const std::vector<std::string>& entries) {
    std::vector<Percentage> parsed;
    parsed.reserve(entries.size());
    for (const auto& entry : entries) parsed.emplace_back(entry);
    return parsed;
}

}  // namespace config
