/*
 * Holds the roster table and answers lookups by hero group or store product id. Once the rows are
 * loaded, OnMapValue must run before the ordered list is read, because that list only points at
 * rows of the loaded map. The starting-data getters share one lookup over three tables, while the
 * other queries scan the info rows directly and so follow table order.
 */
#include "config/economy/roster/CharacterSelectionConfig.h"

#include <algorithm>

#include "config/economy/Sku.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "helpers/utils/TextUtils.h"

namespace config {

const FieldTable<CharacterSelectionElementInfo>& CharacterSelectionElementInfo::JsonFields() {
    using S = CharacterSelectionElementInfo;
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Each string is paired with the member it names.
    static const auto fields = FieldTable<S>("CharacterSelectionElementInfo")
                                   .Field("groupId", &S::groupId)
                                   .Field("order", &S::order)
                                   .Field("isNew", &S::isNew)
                                   .Field("isHot", &S::isHot)
                                   .Field("sellPrice", &S::sellPrice)
                                   .Field("sku", &S::sku)
                                   .Field("enableSell", &S::enableSell)
                                   .Field("enableCreateCharacterByLevel", &S::enableCreateCharacterByLevel)
                                   .Field("levelRequire", &S::levelRequire);
    return fields;
}

std::string CharacterSelectionElementInfo::SkuFinal() const { return Sku::PREFIX() + sku; }

const TableType& CharacterSelectionConfig::Type() {
    static const TableType type = MakeTableType<CharacterSelectionConfig>("CharacterSelectionConfig");
    return type;
}

const FieldTable<CharacterSelectionConfig>& CharacterSelectionConfig::JsonFields() {
    using S = CharacterSelectionConfig;
    static const auto fields = FieldTable<S>("CharacterSelectionConfig")
                                   .Field("characterInit", &S::characterInit)
                                   .Field("characterInitDemo", &S::characterInitDemo)
                                   .Field("characterInitPaid", &S::characterInitPaid)
                                   .Field("info", &S::info);
    return fields;
}

// The text is not needed here, since the work is done on rows already mapped into info.
void CharacterSelectionConfig::OnMapValue(const std::string&) {
    // Without the clear, a second run would list rows twice and keep pointers from the earlier
    // load.
    ret.clear();
    // The pointers lead into info itself, so info must not change afterwards without running this
    // step again.
    for (const auto& [key, row] : info) ret.push_back(&row);
    // The comparison must stay a strict less-than: std::sort has undefined behaviour if equal
    // elements each compare as smaller. Orders 3, 1, 2 come out as 1, 2, 3.
    std::sort(ret.begin(), ret.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
}

const CharacterInitData* CharacterSelectionConfig::FindInit(const OrderedMap<CharacterInitData>& rows, int32_t groupId,
                                                            int32_t subId) {
    // Group 3 with sub-id 2 therefore reads the row "3_1", the same as sub-id 1. Other sub-ids go
    // into the key unchanged.
    return rows.Find(helpers::Utils::GetGroupSubSkillId(groupId, subId == 2 ? 1 : subId));
}

const CharacterInitData* CharacterSelectionConfig::GetCharacterInitData(int32_t groupId, int32_t subId) const {
    return FindInit(characterInit, groupId, subId);
}

const CharacterInitData* CharacterSelectionConfig::GetCharacterInitDemoData(int32_t groupId, int32_t subId) const {
    return FindInit(characterInitDemo, groupId, subId);
}

const CharacterInitData* CharacterSelectionConfig::GetCharacterInitPaidData(int32_t groupId, int32_t subId) const {
    return FindInit(characterInitPaid, groupId, subId);
}

const CharacterSelectionElementInfo& CharacterSelectionConfig::GetCharacterSelectionElementInfo(int32_t groupId) const {
    // The match is on the row's own groupId field, and the map key plays no part.
    for (const auto& [key, row] : info) {
        if (row.groupId == groupId) return row;
    }
    throw ConfigDataError("Undifined: " + std::to_string(groupId));
}

const CharacterSelectionElementInfo* CharacterSelectionConfig::FindCharacterElementInfoBySku(
    const std::string& sku) const {
    // The full id is rebuilt for each row compared, so the argument must already carry the shared
    // prefix.
    return FindFirst(info, [&](const auto& row) { return row.SkuFinal() == sku; });
}

std::vector<std::string> CharacterSelectionConfig::GetAllSkus() const {
    std::vector<std::string> skus;
    // The flags are not consulted, so rows with enableSell off are listed too.
    for (const auto& [key, row] : info) skus.push_back(row.SkuFinal());
    return skus;
}

CharacterCode CharacterSelectionConfig::GetCharacterNewest() const {
    int32_t newestGroup = 0;
    CharacterCode code = CharacterCode::Daz;
    for (const auto& [key, row] : info) {
        // Starting from 0 means a group of 0 or less can never win. With groups 2 and 4 marked
        // new, the result is group 4, which is code 3, Mount. A new group above 5 makes
        // GetCharacterCode throw.
        if (row.isNew && row.groupId > newestGroup) {
            newestGroup = row.groupId;
            code = CharacterSelectionUtils::GetCharacterCode(row.groupId);
        }
    }
    return code;
}

}  // namespace config
