/*
 * Parses an extra skill stat from text and maps the rows that say how such stats are shown to
 * their JSON keys.
 */
#include "config/economy/equipment/SkillExtraStat.h"

#include "config/economy/drops/RateText.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

SkillExtraStat::SkillExtraStat(std::string_view text) {
    // Spaces go before the split, so "TYPE = 5" and "TYPE=5" read alike.
    const std::string compact = rate_text::WithoutSpaces(text);
    const auto [name, number] = rate_text::KeyAndValue(compact);
    // The strict parse throws on an unknown name, so no object is left with an unset type.
    type = helpers::EnumParseUtils::ParseStrict<SkillExtraStatType>(name);
    value = rate_text::ParseDouble(number);
}

const FieldTable<SkillExtraStatConfig>& SkillExtraStatConfig::JsonFields() {
    using S = SkillExtraStatConfig;
    static const auto fields = FieldTable<S>("SkillExtraStatConfig")
                                   .Field("key", &S::key)
                                   .Field("localizeName", &S::localizeName)
                                   .Field("multiply", &S::multiply)
                                   .Field("roundDigits", &S::roundDigits)
                                   .Field("extra", &S::extra);
    return fields;
}

}  // namespace config
