/*
 * Indexes the enhancement rows by rarity and level, and answers lookups of level costs and
 * material experience. OnMapValue fills the index from the three sheets once they are loaded;
 * before that, the row lookups find nothing. The index points at the rows inside the sheets, so
 * the sheets must not change while it is in use, and the pointers handed out stay owned by this
 * config. GetMaterialInfo reads the materials map directly and does not need the index.
 */
#include "config/economy/relics/AncientEnhancementConfig.h"

#include <fmt/format.h>

#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"

namespace config {

using helpers::EnumParseUtils;

const FieldTable<AncientExpInfo>& AncientExpInfo::JsonFields() {
    using S = AncientExpInfo;
    static const auto fields = FieldTable<S>("AncientExpInfo")
                                   .Field("level", &S::level)
                                   .Field("materialRequire", &S::materialRequire)
                                   .Field("materialRarity", &S::materialRarity)
                                   .Field("soulRequire", &S::soulRequire);
    return fields;
}

// Inside the class the plain name Rarity means this method, so the body has to write the enum as
// config::Rarity.
Rarity AncientExpInfo::Rarity() const { return EnumParseUtils::ParseStrict<config::Rarity>(materialRarity); }

const FieldTable<AncientMaterialInfo>& AncientMaterialInfo::JsonFields() {
    using S = AncientMaterialInfo;
    static const auto fields = FieldTable<S>("AncientMaterialInfo").Field("rarity", &S::rarity).Field("exp", &S::exp);
    return fields;
}

Rarity AncientMaterialInfo::Rarity() const { return EnumParseUtils::ParseStrict<config::Rarity>(rarity); }

const TableType& AncientEnhancementConfig::Type() {
    static const TableType type = MakeTableType<AncientEnhancementConfig>("AncientEnhancementConfig");
    return type;
}

const FieldTable<AncientEnhancementConfig>& AncientEnhancementConfig::JsonFields() {
    static const auto fields = FieldTable<AncientEnhancementConfig>("AncientEnhancementConfig")
                                   .Field("materials", &AncientEnhancementConfig::materials)
                                   .Field("rareExp", &AncientEnhancementConfig::rareExp)
                                   .Field("legendaryExp", &AncientEnhancementConfig::legendaryExp)
                                   .Field("ultimateExp", &AncientEnhancementConfig::ultimateExp);
    return fields;
}

void AncientEnhancementConfig::OnMapValue(const std::string&) {
    // A second run needs an empty index: levels left from the first would make the emplace below
    // fail and throw.
    dict.clear();
    const std::pair<Rarity, const OrderedMap<AncientExpInfo>*> sheets[] = {
        {Rarity::RARE, &rareExp}, {Rarity::LEGENDARY, &legendaryExp}, {Rarity::ULTIMATE, &ultimateExp}};
    for (const auto& [rarity, sheet] : sheets) {
        // The index keeps each sheet in ascending level.
        auto& levels = dict[rarity];
        for (const auto& [key, row] : *sheet) {
            // The key is the row's level field, not its key in the sheet. Level 3 may appear in
            // both rareExp and legendaryExp, but two level 3 rows in rareExp throw with "Key: 3".
            // The throw leaves the index with the rows added so far.
            if (!levels.emplace(row.level, &row).second) {
                throw ConfigDataError(
                    fmt::format("An item with the same key has already been added. Key: {0}", row.level));
            }
        }
    }
}

const AncientExpInfo* AncientEnhancementConfig::GetExpInfo(Rarity rarity, int32_t level) const {
    const auto sheet = dict.find(rarity);
    if (sheet == dict.end()) return nullptr;
    const auto row = sheet->second.find(level);
    return row == sheet->second.end() ? nullptr : row->second;
}

// Copies the pointers in the inner map's key order. AncientUtils spends experience row by row
// along this list and relies on the ascending levels.
std::vector<const AncientExpInfo*> AncientEnhancementConfig::GetExpInfos(Rarity rarity) const {
    std::vector<const AncientExpInfo*> rows;
    if (const auto sheet = dict.find(rarity); sheet != dict.end()) {
        for (const auto& [level, row] : sheet->second) rows.push_back(row);
    }
    return rows;
}

// The map is keyed by text, so the enum is turned back into its member name; the row's own rarity
// field is not compared.
const AncientMaterialInfo* AncientEnhancementConfig::GetMaterialInfo(Rarity rarity) const {
    return materials.Find(helpers::EnumToString(rarity));
}

}  // namespace config
