#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/economy/roster/CharacterSelectionUtils.h"
#include "config/heroes/CharacterInitData.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// One hero of the selection screen.
struct CharacterSelectionElementInfo {
    // 1 to 5.
    int32_t groupId = 0;
    int32_t order = 0;
    bool isNew = false;
    bool isHot = false;
    // Shown unless the store has a localised price in another currency than
    // US dollars.
    double sellPrice = 0;
    // The store product id without the shared prefix.
    std::string sku;
    bool enableSell = false;
    // Created for free once the account reaches levelRequire.
    bool enableCreateCharacterByLevel = false;
    int32_t levelRequire = 0;

    static const FieldTable<CharacterSelectionElementInfo>& JsonFields();

    // The shared store prefix followed directly by the sku.
    std::string SkuFinal() const;
};

// The heroes of the selection screen and the starting data of a hero created
// for free, as a demo or after a purchase. The post-load step lists the
// entries by ascending order (not a stable sort).
class CharacterSelectionConfig : public IConfig {
public:
    // By the hero's group id, "_" and sub-id.
    OrderedMap<CharacterInitData> characterInit;
    OrderedMap<CharacterInitData> characterInitDemo;
    OrderedMap<CharacterInitData> characterInitPaid;
    OrderedMap<CharacterSelectionElementInfo> info;

    CharacterSelectionConfig() = default;
    CharacterSelectionConfig(const CharacterSelectionConfig&) = delete;
    CharacterSelectionConfig& operator=(const CharacterSelectionConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<CharacterSelectionConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    // Sub-id 2 reads sub-id 1's data; null when absent.
    const CharacterInitData* GetCharacterInitData(int32_t groupId, int32_t subId) const;
    const CharacterInitData* GetCharacterInitDemoData(int32_t groupId, int32_t subId) const;
    const CharacterInitData* GetCharacterInitPaidData(int32_t groupId, int32_t subId) const;
    const std::vector<const CharacterSelectionElementInfo*>& GetCharacterSelectionElementInfos() const { return ret; }
    // The first row of the group; none throws ConfigDataError "Undifined: "
    // and the group id.
    const CharacterSelectionElementInfo& GetCharacterSelectionElementInfo(int32_t groupId) const;
    // The first row whose full product id is exactly `sku`, or null.
    const CharacterSelectionElementInfo* FindCharacterElementInfoBySku(const std::string& sku) const;
    // Every row's full product id, in table order.
    std::vector<std::string> GetAllSkus() const;
    // The code of the highest group marked new; Daz (0) when none is.
    CharacterCode GetCharacterNewest() const;

private:
    static const CharacterInitData* FindInit(const OrderedMap<CharacterInitData>& rows, int32_t groupId, int32_t subId);

    std::vector<const CharacterSelectionElementInfo*> ret;
};

}  // namespace config
