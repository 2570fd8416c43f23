/*
 * Writes the texts a shop package shows: its reward lines, and how often it was bought against its
 * limit. GetRewardLocalize first merges equal items through IsContains, then asks RewardLine for
 * the text of each merged entry; the single-item overload goes the same way with a list of one.
 * GetTextAvailable chooses its wording through IsReachLimit and adds the weekly reset when the
 * remote flag is on.
 */
#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "features/shop/ShopUtils.h"
#include "helpers/utils/TextUtils.h"
#include "ui/rewards/RandomCardNames.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/ShopRecords.h"

namespace features {

namespace {

using userdata::ItemType;

// The kinds a reward line names by their text key, with their value.
constexpr std::array<std::pair<ItemType, const char*>, 10> kAmountKeys{{
    {ItemType::Crystal, "ITEM_TYPE_CRYSTAL"},
    {ItemType::Stamina, "ITEM_TYPE_STAMINA"},
    {ItemType::Soul, "ITEM_TYPE_SOUL"},
    {ItemType::CommonHpPotion, "ITEM_TYPE_HP_POTION"},
    {ItemType::ExpTicket, "ITEM_TYPE_EXP_TICKET"},
    {ItemType::SoulTicket, "ITEM_TYPE_SOUL_TICKET"},
    {ItemType::AutoTicket, "ITEM_TYPE_AUTO_TICKET"},
    {ItemType::VideoTicket, "ITEM_TYPE_VIDEO_TICKET"},
    {ItemType::WarToken, "ITEM_TYPE_WAR_TOKEN"},
    {ItemType::ArenaKey, "ITEM_TYPE_ARENA_KEY"},
}};

// The name comes in by value and is moved on, so the text grows in that string's own buffer:
// "Rune" with 3 becomes "Rune x" followed by the formatted 3.
std::string Amount(std::string name, int32_t amount) {
    return std::move(name) + " x" + helpers::Utils::NumberQuantityFormat(amount);
}

// One item's line; empty for the kinds a package's text leaves out.
std::string RewardLine(config::ConfigManager& configs, const userdata::ItemInfo& item) {
    // The table is searched first and its kinds print item.value. For the random cards further
    // down, value selects the card's name instead and quantity is the number printed.
    for (const auto& [type, key] : kAmountKeys)
        if (item.type == type) return Amount(av::LocalizationText::GetString(key, true), item.value);
    switch (item.type) {
        case ItemType::RandomEquipment:
            return Amount(ui::random_card::RandomEquipmentCardName(configs, item.value), item.quantity);
        case ItemType::RandomRune:
            return Amount(ui::random_card::RandomRuneCardName(configs, item.value), item.quantity);
        case ItemType::RandomPet:
            return Amount(ui::random_card::RandomPetCardName(configs, item.value), item.quantity);
        default:
            return {};
    }
}

}  // namespace

int32_t ShopUtils::IsContains(const std::vector<userdata::ItemInfo>& items, const userdata::ItemInfo& item) {
    const auto found = std::find_if(items.begin(), items.end(), [&item](const userdata::ItemInfo& entry) {
        return entry.type == item.type && entry.value == item.value;
    });
    return found == items.end() ? -1 : static_cast<int32_t>(found - items.begin());
}

std::string ShopUtils::GetRewardLocalize(config::ConfigManager& configs, const std::vector<userdata::ItemInfo>& items) {
    std::vector<userdata::ItemInfo> summary;
    for (const userdata::ItemInfo& item : items) {
        // Sums are kept in clones, so the caller's items stay as they were, and entries keep the
        // order of their first appearance. Rune cards of value 3 with quantities 1 and 2, then a
        // pet card of value 3, give two entries: runes with 3 and the pet, because the type must
        // match as well as the value.
        const int32_t at = IsContains(summary, item);
        if (at >= 0)
            summary[static_cast<std::size_t>(at)].quantity += item.quantity;
        else
            summary.push_back(item.Clone());
    }
    std::string text;
    for (std::size_t i = 0; i < summary.size(); ++i) {
        // The break depends on the position alone, not on whether a line has text: crystals, a
        // kind without a line, then a pet card leave an empty line between the two names.
        if (i > 0) text += '\n';
        text += RewardLine(configs, summary[i]);
    }
    return text;
}

std::string ShopUtils::GetRewardLocalize(config::ConfigManager& configs, const userdata::ItemInfo& item) {
    std::vector<userdata::ItemInfo> items;
    items.push_back(item.Clone());
    return GetRewardLocalize(configs, items);
}

bool ShopUtils::IsReachLimit(userdata::MainCharacterData& hero, const config::BundlePackageProductInfo& row) {
    return hero.GetBundlePackageBoughtData().GetPurchasedCount(row.productId) >= row.buyCount;
}

std::string ShopUtils::GetTextAvailable(userdata::MainCharacterData& hero, const config::BundlePackageProductInfo& row,
                                        const platform::cloud::RemoteConfig* remoteConfig, std::string_view separator) {
    using Remote = config::FirebaseRemoteConfigUtils;
    const int32_t purchased = hero.GetBundlePackageBoughtData().GetPurchasedCount(row.productId);
    std::string text = av::LocalizedFormat(IsReachLimit(hero, row) ? "PACKAGE_PURCHASE_FULL" : "PACKAGE_PURCHASE_COUNT",
                                           purchased, row.buyCount);
    if (!Remote::GetBool(remoteConfig, Remote::RESET_IAP_ENABLED)) return text;
    std::string day = Remote::GetString(remoteConfig, Remote::RESET_IAP_DAY_OF_WEEK);
    // The day serves as a text key below, so "Monday" must become "MONDAY". The lambda takes an
    // unsigned char because std::toupper is undefined for the negative values a plain char may
    // hold.
    std::transform(day.begin(), day.end(), day.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text + std::string(separator) +
           av::LocalizedFormat("PACKAGE_PURCHASE_RESET", av::LocalizationText::GetString(day, true));
}

}  // namespace features
