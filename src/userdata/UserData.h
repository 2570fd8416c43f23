#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CompressedSections.h"
#include "userdata/records/OnlineServiceRecords.h"

namespace userdata {

// The account's sign-in kind. A plain new account is a Guest; InitData marks
// one created on this device and never signed in as Init.
enum class UserDataType : int32_t { Init = 0, Guest = 1, Facebook = 2, Google = 3 };

// One validated store purchase.
class PurchasedProduct {
public:
    PurchasedProduct() = default;
    PurchasedProduct(std::string productSku, std::string productReceipt)
        : sku(std::move(productSku)), receipt(std::move(productReceipt)) {}

    const std::string& ShowSku() const { return sku; }
    const std::string& ShowReceipt() const { return receipt; }

    std::string sku;
    std::string receipt;

    static const platform::json::FieldTable<PurchasedProduct>& JsonFields();
};

// The account: the heroes and everything account-wide. Its member names are
// the keys of the save files.
class UserData {
public:
    // Marks a brand-new account: first hero selected, kind Init.
    UserData& InitData();

    // Appends the hero and gives it the id one above the largest in the
    // list, counted from 0 and including the hero itself.
    MainCharacterData& AddCharacter(std::unique_ptr<MainCharacterData> hero);
    // Stores the id without looking the hero up.
    void SetSelectCharacter(int32_t characterId) { currentSelectCharacter = characterId; }
    // The first hero with the id, or null.
    MainCharacterData* GetMainCharacterData(int32_t id) const;
    MainCharacterData* GetCurrentCharacterData() const { return GetMainCharacterData(currentSelectCharacter); }
    // The first hero of the group and sub-id, or null.
    MainCharacterData* FindCharacterWithGroupId(int32_t groupId, int32_t subId) const;
    // Removes the hero; when the selection then names no hero and heroes
    // remain, the first one is selected.
    void DeleteCharacter(const MainCharacterData* hero);

    // Appends the transaction id unless it is empty or already there.
    void AddTransactionId(std::string_view transactionId);
    const std::vector<std::string>& TransactionIdsOfReceipts() const { return transactionIdsOfReceipts; }
    void AddValidPurchasedProduct(PurchasedProduct product) { validPurchasedProducts.push_back(std::move(product)); }

    void SetLastTimePlayed(int32_t seconds) { lasTimePlayed = seconds; }
    int32_t GetLastTimePlayed() const { return lasTimePlayed; }

    void RateApp() { hasRateApp = true; }
    bool HasRateApp() const { return hasRateApp; }
    // Remembers that the rate prompt was closed at the adventure node (once
    // per node) and counts the closing.
    void IncreaseNumberOfClosingRatePopUp(int32_t adventureNodeId);
    int32_t GetNumberOfClosingRatePopUp() const { return numberofCloseRatePopUp; }
    bool IsOpenedRatePopUpAtDungeon(int32_t nodeId) const;

    void SetUsedNewLogin() { hasUseNewLogin = true; }
    UserDataType GetUserType() const { return type; }
    void SetUserType(UserDataType value) { type = value; }
    bool HasLinkWith(UserDataType kind) const;
    // Adds the kind once.
    void LinkDataTo(UserDataType kind);
    // Stores the id and copies it into every hero.
    void SetCirrusUID(const std::string& uid);

    UserCompressedData& GetCompressedData() { return compressedData; }
    UserPurchaseCompactedData& GetPurchaseCompactedData() { return purchaseCompactedData; }

    int32_t currentSelectCharacter = 0;
    int32_t lasTimeSaved = 0;
    int32_t lastTimeLoaded = 0;
    int32_t todaySaveAvailable = 0;
    int32_t todayLoadAvailable = 0;
    int32_t lasTimePlayed = 0;
    std::string userId;
    std::string cirrusUserId;
    // The heroes in creation order.
    std::vector<std::unique_ptr<MainCharacterData>> MainCharacterCollectDatas;
    std::vector<std::string> transactionIdsOfReceipts;
    std::string lastVersionPlayed;
    int32_t lastTimeCheckNewDay = 0;
    std::vector<PurchasedProduct> validPurchasedProducts;
    std::string lastDeviceId;
    int32_t lastTimeShowAskForSave = 0;
    int32_t skillPointPurchased = 0;
    bool hasRateApp = false;
    int32_t numberofCloseRatePopUp = 0;
    // Adventure node ids in decimal where the rate prompt was closed.
    platform::json::OrderedMap<bool> ratingDict;
    UserDataType type = UserDataType::Guest;
    std::vector<UserDataType> linked;
    NotificationData notificationData;
    bool hasUseNewLogin = false;
    UserCompressedData compressedData;
    UserPurchaseCompactedData purchaseCompactedData;
    std::vector<int32_t> characterCanCreateFree;
    InterstitialData interstitialData;

    static const platform::json::FieldTable<UserData>& JsonFields();
};

}  // namespace userdata
