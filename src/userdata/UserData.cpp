/*
 * Keeps an account in memory: its heroes, the id of the selected one, receipt transactions, rate
 * prompt closings and linked sign-in kinds. The selection is an id and not a pointer, so the
 * current hero is searched for on each request and may be null. The list owns the heroes; the
 * lookups hand out plain pointers that end when their hero is deleted. The field tables at the end
 * tie members to the JSON keys under which they are saved and loaded.
 */
#include "userdata/UserData.h"

#include <algorithm>

#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

// Touches just these two fields; the rest of the account keeps its values. Returns the account
// itself so that calls can be chained.
UserData& UserData::InitData() {
    currentSelectCharacter = 0;
    type = UserDataType::Init;
    return *this;
}

// The hero must not be null. The returned reference is to the hero, not to its slot in the list,
// so it stays valid when the list grows.
MainCharacterData& UserData::AddCharacter(std::unique_ptr<MainCharacterData> hero) {
    MainCharacterData& added = *MainCharacterCollectDatas.emplace_back(std::move(hero));
    int32_t highest = 0;
    // The new hero is already in the list, so the id it arrived with counts too: beside heroes 1
    // and 4, one arriving with 0 gets 5 and one arriving with 9 gets 10. Null slots are passed
    // over.
    for (const auto& each : MainCharacterCollectDatas) {
        if (each && each->id > highest) highest = each->id;
    }
    added.SetId(highest + 1);
    return added;
}

MainCharacterData* UserData::GetMainCharacterData(int32_t id) const {
    for (const auto& hero : MainCharacterCollectDatas) {
        if (hero && hero->id == id) return hero.get();
    }
    return nullptr;
}

MainCharacterData* UserData::FindCharacterWithGroupId(int32_t groupId, int32_t subId) const {
    for (const auto& hero : MainCharacterCollectDatas) {
        if (hero && hero->groupId == groupId && hero->subId == subId) return hero.get();
    }
    return nullptr;
}

// Compares addresses, not ids, and destroys the hero, so the caller's pointer is dead afterwards.
void UserData::DeleteCharacter(const MainCharacterData* hero) {
    std::erase_if(MainCharacterCollectDatas, [&](const auto& each) { return each.get() == hero; });
    // The selection moves only when it no longer finds a hero. With heroes 1, 2 and 3 and 2
    // selected, deleting 3 changes nothing, while deleting 2 selects 1. When no hero remains, the
    // old id stays and the current hero is null.
    if (GetCurrentCharacterData() == nullptr) {
        for (const auto& each : MainCharacterCollectDatas) {
            if (each) {
                currentSelectCharacter = each->id;
                break;
            }
        }
    }
}

void UserData::AddTransactionId(std::string_view transactionId) {
    if (transactionId.empty()) return;
    if (std::find(transactionIdsOfReceipts.begin(), transactionIdsOfReceipts.end(), transactionId) != transactionIdsOfReceipts.end()) return;
    transactionIdsOfReceipts.emplace_back(transactionId);
}

void UserData::IncreaseNumberOfClosingRatePopUp(int32_t adventureNodeId) {
    // The map keeps one entry per node while the counter rises at every call: two closings at node
    // 7 leave the single key "7" and add 2 to the count.
    ratingDict.TryAdd(std::to_string(adventureNodeId), true);
    ++numberofCloseRatePopUp;
}

// A node without an entry and a node stored as false, as a loaded save may hold, both give false.
bool UserData::IsOpenedRatePopUpAtDungeon(int32_t nodeId) const {
    const bool* opened = ratingDict.Find(std::to_string(nodeId));
    return opened != nullptr && *opened;
}

bool UserData::HasLinkWith(UserDataType kind) const { return std::find(linked.begin(), linked.end(), kind) != linked.end(); }

void UserData::LinkDataTo(UserDataType kind) {
    if (!HasLinkWith(kind)) linked.push_back(kind);
}

void UserData::SetCirrusUID(const std::string& uid) {
    cirrusUserId = uid;
    // Reaches the heroes in the list at the time of the call.
    for (const auto& hero : MainCharacterCollectDatas) {
        if (hero) hero->cirrusUID = uid;
    }
}

const FieldTable<PurchasedProduct>& PurchasedProduct::JsonFields() {
    static const auto table =
        FieldTable<PurchasedProduct>("PurchasedProduct").Field("sku", &PurchasedProduct::sku).Field("receipt", &PurchasedProduct::receipt);
    return table;
}

const FieldTable<UserData>& UserData::JsonFields() {
    // Built on the first call and shared from then on, so the returned reference stays valid. The
    // quoted names are the saved keys: correcting a spelling such as "lasTimeSaved" would stop
    // existing saves from filling that member.
    static const auto table = FieldTable<UserData>("UserData")
                                  .Field("currentSelectCharacter", &UserData::currentSelectCharacter)
                                  .Field("lasTimeSaved", &UserData::lasTimeSaved)
                                  .Field("lastTimeLoaded", &UserData::lastTimeLoaded)
                                  .Field("todaySaveAvailable", &UserData::todaySaveAvailable)
                                  .Field("todayLoadAvailable", &UserData::todayLoadAvailable)
                                  .Field("lasTimePlayed", &UserData::lasTimePlayed)
                                  .Field("userId", &UserData::userId)
                                  .Field("cirrusUserId", &UserData::cirrusUserId)
                                  .Field("MainCharacterCollectDatas", &UserData::MainCharacterCollectDatas)
                                  .Field("transactionIdsOfReceipts", &UserData::transactionIdsOfReceipts)
                                  .Field("lastVersionPlayed", &UserData::lastVersionPlayed)
                                  .Field("lastTimeCheckNewDay", &UserData::lastTimeCheckNewDay)
                                  .Field("validPurchasedProducts", &UserData::validPurchasedProducts)
                                  .Field("lastDeviceId", &UserData::lastDeviceId)
                                  .Field("lastTimeShowAskForSave", &UserData::lastTimeShowAskForSave)
                                  .Field("skillPointPurchased", &UserData::skillPointPurchased)
                                  .Field("hasRateApp", &UserData::hasRateApp)
                                  .Field("numberofCloseRatePopUp", &UserData::numberofCloseRatePopUp)
                                  .Field("ratingDict", &UserData::ratingDict)
                                  .Field("type", &UserData::type)
                                  .Field("linked", &UserData::linked)
                                  .Field("notificationData", &UserData::notificationData)
                                  .Field("hasUseNewLogin", &UserData::hasUseNewLogin)
                                  .Field("compressedData", &UserData::compressedData)
                                  .Field("purchaseCompactedData", &UserData::purchaseCompactedData)
                                  .Field("characterCanCreateFree", &UserData::characterCanCreateFree)
                                  .Field("interstitialData", &UserData::interstitialData);
    return table;
}

}  // namespace userdata
