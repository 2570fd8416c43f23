/*
 * Registers one group of MainCharacterData members in the JSON field table the caller passes in,
 * pairing each member pointer with the name it has in the JSON text.
 */
#include <utility>

#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"
#include "userdata/MainCharacterDataFieldGroups.h"

namespace userdata {

// The name strings are separate from the C++ identifiers: renaming a member leaves the JSON as it
// was, while changing a string means records written under the old name no longer match it. Case
// and the leading underscore belong to the name.
void MainCharacterData::JsonFieldGroups::AddProgressFields(Table& table) {
    // std::move is only a cast here, to call Field on an rvalue; the chain's result is dropped, so
    // the additions count through the caller's table.
    std::move(table)
        .Field("_characterEquippedEquipmentData", &MainCharacterData::_characterEquippedEquipmentData)
        .Field("equipmentLockData", &MainCharacterData::equipmentLockData)
        .Field("characterSkillData", &MainCharacterData::characterSkillData)
        .Field("shopVendorData", &MainCharacterData::shopVendorData)
        .Field("dailyLoginDatas", &MainCharacterData::dailyLoginDatas)
        .Field("achievementData", &MainCharacterData::achievementData)
        .Field("highestValueData", &MainCharacterData::highestValueData)
        .Field("levelUpPackageBoughtData", &MainCharacterData::levelUpPackageBoughtData)
        .Field("bloodyTowerProgressData", &MainCharacterData::bloodyTowerProgressData)
        .Field("BundlePackageBoughtData", &MainCharacterData::BundlePackageBoughtData)
        .Field("subscribePackageBoughtDatas", &MainCharacterData::subscribePackageBoughtDatas)
        .Field("hellModeData", &MainCharacterData::hellModeData)
        .Field("tutorialData", &MainCharacterData::tutorialData)
        .Field("dailyQuestData", &MainCharacterData::dailyQuestData)
        .Field("worldMapData", &MainCharacterData::worldMapData)
        .Field("CountryInfo", &MainCharacterData::CountryInfo);
}

}  // namespace userdata
