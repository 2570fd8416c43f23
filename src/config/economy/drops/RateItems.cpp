/*
 * Parses the compact text items of the rate rows and totals their fractions. Items made of a key
 * and a percentage share ParseRate, which differs per type only in the error message and the key
 * parser. Level lists by skill name are cut into pieces that go through SkillLevelRate::Parse, so
 * the same format rules hold there.
 */
#include "config/economy/drops/RateItems.h"

#include <fmt/format.h>

#include <charconv>
#include <string>

#include "config/registry/ConfigDataError.h"
#include "helpers/EnumParseUtils.h"

namespace config {
namespace {

// Only the space character is dropped; a tab stays and makes a number invalid.
std::string WithoutSpaces(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (c != ' ') kept += c;
    }
    return kept;
}

// Empty parts are kept: "1=50;" split at ";" gives "1=50" and "". The views point into the text
// passed in, so callers keep that string in a local variable.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// The whole text must be consumed, so "40%" fails, as does "2.5" for an integer. Empty and
// out-of-range input fail too.
template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// A key and a percentage joined by "=": the key's text and the fraction.
template <class Key, class ParseKey>
void ParseRate(std::string_view text, const char* invalidMessage, ParseKey parseKey, Key& key, double& rate) {
    const std::string compact = WithoutSpaces(text);
    const auto parts = Split(compact, '=');
    double percent = 0;
    // The part count is tested first, which keeps parts[1] from being read when there is no "=".
    if (parts.size() != 2 || !parseKey(parts[0], key) || !ParseNumber(parts[1], percent)) {
        throw ConfigDataError(fmt::format(fmt::runtime(invalidMessage), compact));
    }
    rate = percent / 100.0;
}

bool ParseWhole(std::string_view text, int32_t& out) { return ParseNumber(text, out); }

template <class E>
bool ParseName(std::string_view text, E& out) {
    if (const auto value = helpers::EnumValueOf<E>(text)) {
        out = *value;
        return true;
    }
    return false;
}

}  // namespace

SkillCountRate SkillCountRate::Parse(std::string_view text) {
    SkillCountRate parsed;
    ParseRate(text, "Invalid skill count rate: '{0}'", ParseWhole, parsed.count, parsed.rate);
    return parsed;
}

SkillIdRate SkillIdRate::Parse(std::string_view text) {
    SkillIdRate parsed;
    ParseRate(text, "Invalid skill id rate: '{0}'", ParseWhole, parsed.id, parsed.rate);
    return parsed;
}

SkillLevelRate SkillLevelRate::Parse(std::string_view text) {
    SkillLevelRate parsed;
    ParseRate(text, "Invalid skill level_1_1 rate: '{0}'", ParseWhole, parsed.level, parsed.rate);
    return parsed;
}

SkillNameRate SkillNameRate::Parse(std::string_view text) {
    SkillNameRate parsed;
    ParseRate(text, "Invalid skill id rate: '{0}'", ParseName<WeaponPassiveSkillName>, parsed.name, parsed.rate);
    return parsed;
}

SkillLevelsBySkillName SkillLevelsBySkillName::Parse(std::string_view text) {
    const std::string compact = WithoutSpaces(text);
    const auto parts = Split(compact, ':');
    SkillLevelsBySkillName parsed;
    if (parts.size() != 2 || !ParseName(parts[0], parsed.name)) {
        throw ConfigDataError(fmt::format("Invalid skill levels by skill id: '{0}'", compact));
    }
    // A trailing ";" leaves an empty piece, which SkillLevelRate::Parse rejects.
    for (const auto piece : Split(parts[1], ';')) parsed.skillLevelRates.push_back(SkillLevelRate::Parse(piece));
    return parsed;
}

WeaponPassiveSkillValue WeaponPassiveSkillValue::Parse(std::string_view text) {
    const std::string compact = WithoutSpaces(text);
    const auto parts = Split(compact, '=');
    WeaponPassiveSkillValue parsed;
    // Two parts are enough here, and further ones are not read.
    if (parts.size() < 2 || !ParseName(parts[0], parsed.name) || !ParseNumber(parts[1], parsed.value)) {
        throw ConfigDataError(fmt::format("Invalid weapon passive skill value: '{0}'", compact));
    }
    return parsed;
}

// Scales in double before narrowing: 0.25 and 0.75 become 2.5 and 7.5, total 10, result 1.
float RateTotals::Tenths(const std::vector<SkillIdRate>& rates) {
    float total = 0.0f;
    for (const auto& rate : rates) total += static_cast<float>(rate.rate * 10.0);
    return total / 10.0f;
}

// Narrows first and scales in float, so its rounding can differ from Tenths.
float RateTotals::Hundredths(const std::vector<SkillNameRate>& rates) {
    float total = 0.0f;
    for (const auto& rate : rates) total += static_cast<float>(rate.rate) * 100.0f;
    return total / 100.0f;
}

}  // namespace config
