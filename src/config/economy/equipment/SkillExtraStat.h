#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/heroes/AdvancedSkillStats.h"
#include "config/registry/TableMaps.h"

namespace config {

// An extra number of a skill: its kind and value.
class SkillExtraStat {
public:
    SkillExtraStat(SkillExtraStatType type, double value) : type(type), value(value) {}
    // "TYPE=value": spaces removed, a SkillExtraStatType member name and a
    // decimal number; anything else throws core::FormatError.
    explicit SkillExtraStat(std::string_view text);

    SkillExtraStatType Type() const { return type; }
    double Value() const { return value; }

private:
    SkillExtraStatType type;
    double value;
};

// How the relic screens show one kind of extra stat: the value times
// `multiply`, rounded half away from zero to `roundDigits` decimals, then
// `extra`.
struct SkillExtraStatConfig {
    // The SkillExtraStatType member name the row describes.
    std::string key;
    std::string localizeName;
    double multiply = 0;
    int32_t roundDigits = 0;
    std::string extra;

    static const FieldTable<SkillExtraStatConfig>& JsonFields();
};

}  // namespace config
