/*
 * Turns the text entries of each random-rune row into typed rates and rejects rows whose rates do
 * not add up. Loading fills the string lists first, then OnMapValue has each row parse its own, so
 * the typed lists are empty until that step has run.
 */
#include "config/economy/runes/RandomRuneConfig.h"

#include <fmt/format.h>

#include "config/economy/drops/RateText.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"

namespace config {
namespace {

// Spaces go first, so "KIND = 25" and "KIND=25" split into the same name and number.
template <class E>
std::pair<E, double> ParseRate(std::string_view text) {
    const std::string compact = rate_text::WithoutSpaces(text);
    const auto [name, number] = rate_text::KeyAndValue(compact);
    return {helpers::EnumParseUtils::ParseStrict<E>(name), rate_text::ParseDouble(number)};
}

template <class Rate>
std::vector<Rate> ParseExactly100(const std::vector<std::string>& texts, const char* message, int32_t id) {
    std::vector<Rate> rates;
    double total = 0;
    for (const auto& text : texts) {
        rates.emplace_back(text);
        total += rates.back().Rate();
    }
    // The comparison has no tolerance: 50, 30 and 20 pass, while three times 33.3 fails. An empty
    // list totals 0 and fails as well.
    if (total != 100.0) throw ConfigDataError(fmt::format(fmt::runtime(message), id));
    return rates;
}

}  // namespace

RandomRuneConfig::TypeRate::TypeRate(std::string_view text) {
    std::tie(runeType, rate) = ParseRate<userdata::RuneType>(text);
}

RandomRuneConfig::RarityRate::RarityRate(std::string_view text) {
    std::tie(runeRarity, rate) = ParseRate<userdata::RuneRarity>(text);
}

const FieldTable<RandomRuneConfig::RandomRune>& RandomRuneConfig::RandomRune::JsonFields() {
    using S = RandomRune;
    static const auto fields =
        FieldTable<S>("RandomRune").Field("id", &S::id).Field("types", &S::types).Field("rarities", &S::rarities);
    return fields;
}

// Each list is replaced only after its total has passed. If the rarities fail, the new kind rates
// are already in place.
void RandomRuneConfig::RandomRune::ParseRates() {
    typeRates =
        ParseExactly100<TypeRate>(types, "RandomRuneConfig: total rate of rune type of id '{0}' is not 100", id);
    rarityRates =
        ParseExactly100<RarityRate>(rarities, "RandomRuneConfig: total rate of rune rarity of id '{0}' is not 100", id);
}

const TableType& RandomRuneConfig::Type() {
    static const TableType type = MakeTableType<RandomRuneConfig>("RandomRuneConfig");
    return type;
}

const FieldTable<RandomRuneConfig>& RandomRuneConfig::JsonFields() {
    static const auto fields =
        FieldTable<RandomRuneConfig>("RandomRuneConfig").Field("runes", &RandomRuneConfig::runes);
    return fields;
}

void RandomRuneConfig::OnMapValue(const std::string&) {
    // The first row that throws ends the loop, leaving later rows unparsed.
    for (auto&& [key, rune] : runes) rune.ParseRates();
}

}  // namespace config
