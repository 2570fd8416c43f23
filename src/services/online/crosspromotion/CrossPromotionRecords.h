#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"

namespace crosspromotion {

// One promoted app as the page's configuration gives it.
struct CrossPromotionItemConfig {
    int32_t id = 0;
    std::string name;
    std::string desctiption;
    std::string icon;
    int32_t reward = 0;
    std::string rewardType;
    int32_t require = 0;
    // The store link; its query value "id" is the app's package.
    std::string androidLink;
    std::string iosLink;
    bool enable = false;

    static const platform::json::FieldTable<CrossPromotionItemConfig>& JsonFields();

    const std::string& GetLink() const { return androidLink; }
};

// The promoted apps, in the configuration's order.
struct CrossPromotionConfig {
    platform::json::OrderedMap<CrossPromotionItemConfig> items;

    static const platform::json::FieldTable<CrossPromotionConfig>& JsonFields();

    // The first app of that id, or null.
    const CrossPromotionItemConfig* GetCrossPromotionItemConfig(int32_t id) const;
    std::vector<const CrossPromotionItemConfig*> GetList() const;
    // The app's link, or "invalid".
    std::string GetAppId(int32_t id) const;
};

// What the player did with one promoted app.
struct CrossPromotionItemData {
    int32_t id = 0;
    bool isClaimed = false;
    bool isComplete = false;
    bool isValid = true;

    static const platform::json::FieldTable<CrossPromotionItemData>& JsonFields();

    void SetComplete() { isComplete = true; }
    void Claim() { isClaimed = true; }
    void SetInvalid() { isValid = false; }
};

struct CrossPromotionData {
    std::vector<CrossPromotionItemData> items;

    static const platform::json::FieldTable<CrossPromotionData>& JsonFields();

    // The first item of that id, appended when there is none.
    CrossPromotionItemData& GetItem(int32_t id);
    // The state as compact JSON text, as the file and the page's address
    // carry it.
    std::string ToText() const;
};

// The state file: one serialized string record holding the state's JSON
// text (a header record, the string's record with its 7-bit length prefix,
// the end record).
std::string EncodeStateFile(std::string_view text);
// The text of a state file; none for bytes that are not one.
std::optional<std::string> DecodeStateFile(std::string_view bytes);

// The value of a query parameter of an address, undecoded: the first piece
// "name=value" of exactly two parts after a "?"; empty when there is none.
std::string GetValueFromUrl(std::string_view url, std::string_view parameterId);

}  // namespace crosspromotion
