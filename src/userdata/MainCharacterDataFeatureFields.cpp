/*
 * Appends the third of five runs of save keys to the hero's member table, from the purchased skill
 * points to the crafting record.
 */
#include <utility>

#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"
#include "userdata/MainCharacterDataFieldGroups.h"

namespace userdata {

// Being nested in MainCharacterData, this struct may take pointers to its private members, such as
// masteryData, which code outside the class could not name.
void MainCharacterData::JsonFieldGroups::AddFeatureFields(Table& table) {
    // std::move is only a cast here: the chain's result is dropped, and JsonFields goes on filling
    // the same table afterwards. Each string is the key in existing saves, so a member can be
    // renamed while its string must stay.
    std::move(table)
        .Field("skillPointPurchased", &MainCharacterData::skillPointPurchased)
        .Field("firstTopUpBoughtData", &MainCharacterData::firstTopUpBoughtData)
        .Field("levelUpPackageBoughtDatas", &MainCharacterData::levelUpPackageBoughtDatas)
        .Field("newSubscribePackageBoughtDatas", &MainCharacterData::newSubscribePackageBoughtDatas)
        .Field("freeSubscribePackageBoughtCount", &MainCharacterData::freeSubscribePackageBoughtCount)
        .Field("featureUnlocked", &MainCharacterData::featureUnlocked)
        .Field("dungeonWatchVodData", &MainCharacterData::dungeonWatchVodData)
        .Field("masteryData", &MainCharacterData::masteryData)
        .Field("piggyBankData", &MainCharacterData::piggyBankData)
        .Field("duelArenaData", &MainCharacterData::duelArenaData)
        .Field("deviceId", &MainCharacterData::deviceId)
        .Field("petEquippedData", &MainCharacterData::petEquippedData)
        .Field("crystalLogData", &MainCharacterData::crystalLogData)
        .Field("firstAnniversaryQuestData", &MainCharacterData::firstAnniversaryQuestData)
        .Field("firstAnniversaryLoginData", &MainCharacterData::firstAnniversaryLoginData)
        .Field("raidData", &MainCharacterData::raidData)
        .Field("craftingData", &MainCharacterData::craftingData);
}

}  // namespace userdata
