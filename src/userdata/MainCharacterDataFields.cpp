#include <utility>

#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"
#include "userdata/MainCharacterDataFieldGroups.h"

namespace userdata {

// The hero's saved members: the properties first, then the fields, each in
// declaration order; these names are the keys of the save files. The table
// is built in groups, each in its own file, so that no single file
// instantiates the reader and writer of every saved record.
const platform::json::FieldTable<MainCharacterData>& MainCharacterData::JsonFields() {
    static const auto table = [] {
        JsonFieldGroups::Table fields("MainCharacterData");
        JsonFieldGroups::AddAccountFields(fields);
        JsonFieldGroups::AddProgressFields(fields);
        JsonFieldGroups::AddFeatureFields(fields);
        JsonFieldGroups::AddEventFields(fields);
        JsonFieldGroups::AddShopFields(fields);
        return fields;
    }();
    return table;
}

void MainCharacterData::JsonFieldGroups::AddAccountFields(Table& table) {
    std::move(table)
        .Field("groupId", &MainCharacterData::groupId)
        .Field("subId", &MainCharacterData::subId)
        .Field("id", &MainCharacterData::id)
        .Field("exp", &MainCharacterData::exp)
        .Field("soul", &MainCharacterData::soul)
        .Field("crystal", &MainCharacterData::crystal)
        .Field("inventoryData", &MainCharacterData::inventoryData)
        .Field("facebookRewardData", &MainCharacterData::facebookRewardData)
        .Property("ActionAfterBuyCrystal", [](const MainCharacterData& hero) { return hero.actionAfterBuyCrystal; },
                  [](MainCharacterData& hero, bool value) { hero.actionAfterBuyCrystal = value; })
        .Property("FightingAfterBuyWithMoney", [](const MainCharacterData& hero) { return hero.fightingAfterBuyWithMoney; },
                  [](MainCharacterData& hero, bool value) { hero.fightingAfterBuyWithMoney = value; })
        .Field("isUseNewExpFormula", &MainCharacterData::isUseNewExpFormula)
        .Field("realMoneySpent", &MainCharacterData::realMoneySpent)
        .Field("displayName", &MainCharacterData::displayName)
        .Field("timeCreateCharacter", &MainCharacterData::timeCreateCharacter)
        .Field("totalTimePlayed2", &MainCharacterData::totalTimePlayed2)
        .Field("stamina", &MainCharacterData::stamina)
        .Field("videoPoint", &MainCharacterData::videoPoint);
}

}  // namespace userdata
