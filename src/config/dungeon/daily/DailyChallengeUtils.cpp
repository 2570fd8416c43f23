#include "config/dungeon/daily/DailyChallengeUtils.h"

#include "helpers/EnumParseUtils.h"

namespace config {

BuffType DailyChallengeUtils::ParseBuffType(std::string_view text, BuffType defaultValue) {
    return helpers::EnumParseUtils::Parse(text, defaultValue);
}

}  // namespace config
