/*
 * Appends the fourth of five runs of save keys to the hero's member table, from the random seed
 * record to the event war id.
 */
#include <utility>

#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"
#include "userdata/MainCharacterDataFieldGroups.h"

namespace userdata {

// Runs after AddFeatureFields and before AddShopFields, on the same table; the order of the calls
// and of the entries below sets the save-file order.
void MainCharacterData::JsonFieldGroups::AddEventFields(Table& table) {
    // "eventWarData" and "eventWarDatas" are separate keys: the single old record, which
    // GetEventWarData falls back to, and the map by event id.
    std::move(table)
        .Field("randomSeedData", &MainCharacterData::randomSeedData)
        .Field("xmasEventData", &MainCharacterData::xmasEventData)
        .Field("soulLogData", &MainCharacterData::soulLogData)
        .Field("crystalPiggyBankData", &MainCharacterData::crystalPiggyBankData)
        .Field("doubleExpBoughtData", &MainCharacterData::doubleExpBoughtData)
        .Field("flashSaleEventData", &MainCharacterData::flashSaleEventData)
        .Field("pvePresetData", &MainCharacterData::pvePresetData)
        .Field("pvpPresetData", &MainCharacterData::pvpPresetData)
        .Field("sevenDayCampaignData", &MainCharacterData::sevenDayCampaignData)
        .Field("videoTicket", &MainCharacterData::videoTicket)
        .Field("compressedData", &MainCharacterData::compressedData)
        .Field("eventWarData", &MainCharacterData::eventWarData)
        .Field("eventLoginData", &MainCharacterData::eventLoginData)
        .Field("eventWarDatas", &MainCharacterData::eventWarDatas)
        .Field("eventWarLastestId", &MainCharacterData::eventWarLastestId);
}

}  // namespace userdata
