/*
 * Answers inventory questions and takes video-point payments for the account's current hero, who
 * is looked up again on each call. The inventory side compares the worn slots with the collected
 * pieces by collect id. The payment side either charges tickets at once or waits for a rewarded
 * video, whose callback repeats the hero and balance checks before charging. The purchase callback
 * runs only after the charge.
 */
#include "app/standins/StandInHeroAccount.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/InventoryExpandConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "platform/ads/AdsMediation.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace app {

namespace {

constexpr std::string_view kAncientSlotPrefix = "ANCIENT-";

// The collect ids worn, by slot key; none without a record.
const platform::json::OrderedMap<int32_t>* WornSlots(userdata::MainCharacterData& hero) {
    // The pointer leads into the hero's own record, so it is for use within the current call and
    // not for keeping.
    const auto* worn = hero.GetCharacterEquippedEquipmentData();
    return worn ? &worn->equippedEquipmentData : nullptr;
}

// The slot number of an "ANCIENT-<n>" key; none for any other key.
std::optional<int32_t> AncientSlotNumber(std::string_view key) {
    if (!key.starts_with(kAncientSlotPrefix)) return std::nullopt;
    key.remove_prefix(kAncientSlotPrefix.size());
    int32_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole rest of the key must be a number: "ANCIENT-12" gives 12, while "ANCIENT-2x" stops
    // early and "ANCIENT-" has no digits, so both give none.
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return number;
}

// The cast drops any fraction, so a balance of 2.8 counts as 2. Two such balances add up to 4
// whole keys, not 5.
int32_t WholeKeys(userdata::BaseKeyData& keys) { return static_cast<int32_t>(keys.CurrentKeyNow()); }

}  // namespace

int32_t StandInHeroInventory::GetCurrentInventorySlot() {
    userdata::MainCharacterData* current = GetMainCharacterData();
    const auto configs = configManager ? configManager() : nullptr;
    const auto table = configs ? configs->GetConfig<config::InventoryExpandConfig>() : nullptr;
    // Without the table the struct's own default values stand in, so the sum below still works.
    const config::InventoryExpandInfo slots = table ? table->constant : config::InventoryExpandInfo{};
    const auto* inventory = current ? current->GetInventoryData() : nullptr;
    const int32_t expandLevel = inventory ? inventory->expandLevel : 0;
    // With 20 default slots, 5 per level and level 3, this gives 20 + 3 * 5 = 35.
    return slots.defaultNumOfSlot + expandLevel * slots.slotIncreasePerLevel;
}

int32_t StandInHeroInventory::GetNumOfEquipmentInInventory() {
    userdata::MainCharacterData* current = GetMainCharacterData();
    const auto* inventory = current ? current->GetInventoryData() : nullptr;
    if (inventory == nullptr) return 0;
    std::vector<int32_t> worn;
    if (const auto* slots = WornSlots(*current))
        for (const auto& [slot, collectId] : *slots) worn.push_back(collectId);
    int32_t unworn = 0;
    // Worn pieces stay in the collection, so they are left out by id: pieces 1 to 5 with 2 and 4
    // worn count as 3.
    for (const auto& [key, item] : inventory->equipmentCollectDatas)
        if (std::find(worn.begin(), worn.end(), item.collectID) == worn.end()) ++unworn;
    return unworn;
}

std::vector<userdata::EquipmentCollectData*> StandInHeroInventory::GetEquippedAncients() {
    userdata::MainCharacterData* current = GetMainCharacterData();
    auto* inventory = current ? current->GetInventoryData() : nullptr;
    const auto* slots = current ? WornSlots(*current) : nullptr;
    if (inventory == nullptr || slots == nullptr) return {};
    // Keyed by number so that the relics come out in numeric order; sorted as text, "ANCIENT-10"
    // would come before "ANCIENT-2".
    std::map<int32_t, userdata::EquipmentCollectData*> bySlot;
    for (const auto& [slot, collectId] : *slots) {
        const auto number = AncientSlotNumber(slot);
        // A negative collect id names no piece, so that slot is skipped.
        if (!number || collectId < 0) continue;
        // The collection is keyed by the id as text. An id without a piece adds nothing, so the
        // result holds no null entries. The pointers lead into the hero's inventory, which keeps
        // ownership.
        if (auto* relic = inventory->equipmentCollectDatas.Find(std::to_string(collectId))) bySlot[*number] = relic;
    }
    std::vector<userdata::EquipmentCollectData*> relics;
    for (const auto& [number, relic] : bySlot) relics.push_back(relic);
    return relics;
}

int32_t StandInVideoPointPurchases::GetCurrentVideoPoint() {
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    if (current == nullptr) return 0;
    return WholeKeys(current->GetVideoPointData()) + WholeKeys(current->GetVideoTicketData());
}

void StandInVideoPointPurchases::PurchaseWithVideoPoints(int32_t price, helpers::Reason reason,
                                                         std::function<void()> onPurchase) {
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    // Points and tickets are counted together here, so passing this check does not mean that
    // either balance covers the price alone.
    if (current == nullptr || GetCurrentVideoPoint() < price) {
        showTooltip(av::LocalizationText::NOT_ENOUGH_VIDEO_POINT());
        return;
    }
    userdata::BaseKeyData& tickets = current->GetVideoTicketData();
    // Tickets pay at once only when they cover the whole price. With 3 points, 4 tickets and a
    // price of 5, the total of 7 is enough but the video is still needed.
    if (WholeKeys(tickets) < price) {
        const auto network = ads ? ads() : nullptr;
        if (!network || !network->IsRewardedVideoAvailable()) {
            showTooltip(av::LocalizationText::VIDEO_REWARD_UNAVAILABLE());
            return;
        }
        // The callback holds this object by plain pointer, so the object must outlive the video.
        // The purchase callback is copied in because this call returns before the video ends.
        network->ShowRewardedVideo(helpers::EnumToString(reason), [this, price, reason, onPurchase](bool rewarded) {
            if (!rewarded) {
                showTooltip(av::LocalizationText::VIDEO_REWARD_UNAVAILABLE());
                return;
            }
            PayAfterVideo(price, reason, onPurchase);
        });
        return;
    }
    tickets.ConsumeKey(static_cast<float>(price));
    core::DLog::Log(fmt::format("Paid {0} video ticket(s) for {1}", price, helpers::EnumToString(reason)));
    const std::string remaining = av::LocalizationText::GetString("VIDEO_TICKET_REMAINING", true);
    try {
        // The text is a format string known only at run time, and a malformed one throws. Catching
        // that shows it unformatted and lets the already paid purchase go on to its callback.
        showTooltip(fmt::format(fmt::runtime(remaining), WholeKeys(tickets), tickets.maxKey));
    } catch (const fmt::format_error&) {
        showTooltip(remaining);
    }
    if (onPurchase) onPurchase();
}

void StandInVideoPointPurchases::PayAfterVideo(int32_t price, helpers::Reason reason,
                                               const std::function<void()>& onPurchase) {
    // The hero may have changed while the video played: the price is checked
    // again on the one the game has now.
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    if (current == nullptr || GetCurrentVideoPoint() < price) {
        showTooltip(av::LocalizationText::NOT_ENOUGH_VIDEO_POINT());
        return;
    }
    userdata::BaseKeyData& points = current->GetVideoPointData();
    // Points go first and tickets fill the gap: a price of 5 with 3 points takes 3 points and 2
    // tickets. The check above guarantees that the tickets cover the rest.
    const int32_t fromPoints = std::min(price, WholeKeys(points));
    points.ConsumeKey(static_cast<float>(fromPoints));
    current->GetVideoTicketData().ConsumeKey(static_cast<float>(price - fromPoints));
    core::DLog::Log(fmt::format("Paid {0} video point(s) for {1} after a video", price, helpers::EnumToString(reason)));
    if (onPurchase) onPurchase();
}

}  // namespace app
