/*
 * Loads the pet looks and finds them by rarity and category, by rarity alone, by kind or by visual
 * id. Only the category lookup uses the index that OnMapValue builds, so it needs that step to
 * have run; the others read the pets table directly. List results point at the table's rows, while
 * single looks are returned as copies.
 */
#include "config/economy/pets/PetVisualConfig.h"

#include "config/registry/MakeTableType.h"
#include "core/DLog.h"
#include "helpers/EnumParseUtils.h"

namespace config {

const FieldTable<PetVisualAvailableInfo>& PetVisualAvailableInfo::JsonFields() {
    using S = PetVisualAvailableInfo;
    static const auto fields = FieldTable<S>("PetVisualAvailableInfo")
                                   .Field("visualId", &S::visualId)
                                   .Field("groupId", &S::groupId)
                                   .Field("subId", &S::subId)
                                   .Field("rarity", &S::rarity)
                                   .Field("icon", &S::icon)
                                   .Field("localizeName", &S::localizeName)
                                   .Field("visualFolderParent", &S::visualFolderParent)
                                   .Field("prefabPath", &S::prefabPath)
                                   .Field("visualCategory", &S::visualCategory);
    return fields;
}

Rarity PetVisualAvailableInfo::Rarity() const { return helpers::EnumParseUtils::ParseStrict<config::Rarity>(rarity); }

const TableType& PetVisualConfig::Type() {
    static const TableType type = MakeTableType<PetVisualConfig>("PetVisualConfig");
    return type;
}

const FieldTable<PetVisualConfig>& PetVisualConfig::JsonFields() {
    static const auto fields = FieldTable<PetVisualConfig>("PetVisualConfig").Field("pets", &PetVisualConfig::pets);
    return fields;
}

void PetVisualConfig::OnMapValue(const std::string&) {
    dictVisualAvailableInfo.Clear();
    for (const auto& [key, look] : pets) {
        for (const auto& category : look.visualCategory) {
            // A look with two categories is filed twice, once under each key. A look with none is
            // not filed, and its rarity is not parsed here.
            dictVisualAvailableInfo.GetOrAdd(helpers::EnumToString(look.Rarity()) + "_" + category).push_back(&look);
        }
    }
}

const std::vector<const PetVisualAvailableInfo*>& PetVisualConfig::GetPetVisualAvailableInfosForRarity(
    Rarity rarity, const std::string& visualCategory) const {
    static const std::vector<const PetVisualAvailableInfo*> none;
    const auto* found = dictVisualAvailableInfo.Find(helpers::EnumToString(rarity) + "_" + visualCategory);
    if (found && !found->empty()) return *found;
    // The message names only the rarity, though an unmatched category also leads here.
    core::DLog::LogError("Not found visual for rarity: " + helpers::EnumToString(rarity));
    return none;
}

std::vector<const PetVisualAvailableInfo*> PetVisualConfig::GetPetVisualAvailableInfosForRarity(Rarity rarity) const {
    std::vector<const PetVisualAvailableInfo*> looks;
    for (const auto& [key, look] : pets) {
        // Every look is parsed, including those without a category, so an unknown rarity that
        // passed the post-load step throws here. An empty result is not logged.
        if (look.Rarity() == rarity) looks.push_back(&look);
    }
    return looks;
}

PetVisualAvailableInfo PetVisualConfig::GetPetVisualAvailableInfoFromId(int32_t groupId, int32_t subId) const {
    for (const auto& [key, look] : pets) {
        if (look.groupId == groupId && look.subId == subId) return look;
    }
    // A miss yields a record with ids 0 and empty strings, without a log entry.
    return {};
}

PetVisualAvailableInfo PetVisualConfig::GetPetVisualAvailableInfo(int32_t visualId) const {
    // The search goes by the table's key, not the row's visualId field: 12 looks up "12".
    const auto* found = pets.Find(std::to_string(visualId));
    return found ? *found : PetVisualAvailableInfo{};
}

}  // namespace config
