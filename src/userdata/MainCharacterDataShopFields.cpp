/*
 * Registers a second group of MainCharacterData members in the caller's JSON field table: mostly
 * purchase counters and event records, closed by the level, the power and cirrusUID.
 */
#include <utility>

#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"
#include "userdata/MainCharacterDataFieldGroups.h"

namespace userdata {

// Being nested in MainCharacterData, JsonFieldGroups may form these member pointers even for
// private members. A member added to the class does not reach the table by itself; it needs a
// Field line in one of the groups.
void MainCharacterData::JsonFieldGroups::AddShopFields(Table& table) {
    // Each call continues on what the previous one returned, so a new entry has to go before the
    // closing semicolon. The table must outlive this call, as nothing is returned.
    std::move(table)
        .Field("purchasedCountData", &MainCharacterData::purchasedCountData)
        .Field("itemViewCountData", &MainCharacterData::itemViewCountData)
        .Field("tryBattleCount", &MainCharacterData::tryBattleCount)
        .Field("clickToObjectInScene", &MainCharacterData::clickToObjectInScene)
        .Field("actionAfterBuyCrystal", &MainCharacterData::actionAfterBuyCrystal)
        .Field("fightingAfterBuyWithMoney", &MainCharacterData::fightingAfterBuyWithMoney)
        .Field("itemPurchasedCount", &MainCharacterData::itemPurchasedCount)
        .Field("demonInvasionData", &MainCharacterData::demonInvasionData)
        .Field("freeEquipmentData", &MainCharacterData::freeEquipmentData)
        .Field("allCharactersBoughtData", &MainCharacterData::allCharactersBoughtData)
        .Field("flashSaleOreRuneBoughtData", &MainCharacterData::flashSaleOreRuneBoughtData)
        .Field("shopBlackFridayData", &MainCharacterData::shopBlackFridayData)
        .Field("doravRequestEventData", &MainCharacterData::doravRequestEventData)
        .Field("moreThanCrystalEventData", &MainCharacterData::moreThanCrystalEventData)
        .Field("moreThanSoulEventData", &MainCharacterData::moreThanSoulEventData)
        .Field("level", &MainCharacterData::level)
        .Field("power", &MainCharacterData::power)
        .Field("cirrusUID", &MainCharacterData::cirrusUID);
}

}  // namespace userdata
