#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/RuneAndMaterial.h"

namespace config {

// The random-rune rewards: for each id the percentages with which a rune
// kind and then a rune rarity are drawn. The post-load step parses both
// lists of every row; either list must total exactly 100 in double
// precision, or it throws "RandomRuneConfig: total rate of rune type of id
// '{0}' is not 100" (rune rarity).
class RandomRuneConfig : public IConfig {
public:
    class TypeRate {
    public:
        // "KIND=rate", spaces removed.
        explicit TypeRate(std::string_view text);
        TypeRate(userdata::RuneType runeType, double rate) : runeType(runeType), rate(rate) {}
        userdata::RuneType RuneType() const { return runeType; }
        double Rate() const { return rate; }

    private:
        userdata::RuneType runeType;
        double rate;
    };

    class RarityRate {
    public:
        explicit RarityRate(std::string_view text);
        RarityRate(userdata::RuneRarity runeRarity, double rate) : runeRarity(runeRarity), rate(rate) {}
        userdata::RuneRarity RuneRarity() const { return runeRarity; }
        double Rate() const { return rate; }

    private:
        userdata::RuneRarity runeRarity;
        double rate;
    };

    struct RandomRune {
        int32_t id = 0;
        // "KIND=rate" and "RARITY=rate" entries; spaces are allowed anywhere.
        std::vector<std::string> types;
        std::vector<std::string> rarities;

        static const FieldTable<RandomRune>& JsonFields();

        // Built by the post-load step.
        const std::vector<TypeRate>& TypeRates() const { return typeRates; }
        const std::vector<RarityRate>& RarityRates() const { return rarityRates; }
        void ParseRates();

    private:
        std::vector<TypeRate> typeRates;
        std::vector<RarityRate> rarityRates;
    };

    // By the random-rune id in decimal.
    OrderedMap<RandomRune> runes;

    static const TableType& Type();
    static const FieldTable<RandomRuneConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    // The row under that key, or null.
    const RandomRune* FindRandomRune(const std::string& id) const { return runes.Find(id); }
};

}  // namespace config
