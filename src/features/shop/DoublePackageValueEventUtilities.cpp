/*
 * Works out when the shop's double-value event is open, doubles item amounts and builds the
 * event's banner. GetStartTime and GetEndTime feed both the open check and the banner's period
 * text, so the two rest on the same dates. A window in Time mode comes straight from the table,
 * while a weekly one is placed around the game clock through GetDayOfWeek. The doubling functions
 * do not ask whether the event runs; that decision is left to their caller.
 */
#include "features/shop/DoublePackageValueEventUtilities.h"

#include <array>
#include <cstdint>
#include <exception>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "helpers/TimeUtils.h"
#include "ui/dialogs/DialogSignals.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/RuneAndMaterial.h"

namespace features {
namespace {

constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

// A negative count goes back in time. The 64-bit kDayMs widens the product: in 32 bits it would
// overflow from 25 days on (25 * 86,400,000 = 2,160,000,000).
helpers::DateTime AddDays(const helpers::DateTime& date, int days) {
    return helpers::DateTime::FromMilliseconds(date.MillisecondsSince1970() + days * kDayMs);
}

// Twice the amount, as the 32-bit left shift the rewards have always used:
// an amount past half the range wraps instead of being undefined.
int32_t Twice(int32_t amount) { return static_cast<int32_t>(static_cast<uint32_t>(amount) << 1); }

}  // namespace

bool DoublePackageValueEventUtilities::IsEnableEvent(const config::DoublePackageValueEventConfig* config) {
    // This test has to come first: without an entry for the mode both ends would be MinValue(),
    // which is no real window to compare with.
    if (!config || !config->GetInfo(config->GetMode())) return false;
    try {
        const helpers::DateTime now = helpers::TimeUtils::CurrentTime();
        return GetStartTime(*config) <= now && now <= GetEndTime(*config);
    } catch (const std::exception&) {
        // A window whose texts cannot be read never opens; the content
        // check names it.
        return false;
    }
}

helpers::DateTime DoublePackageValueEventUtilities::GetStartTime(const config::DoublePackageValueEventConfig& config) {
    const auto* info = config.GetInfo(config.GetMode());
    if (!info) return helpers::DateTime::MinValue();
    if (config.GetMode() == config::DoublePackageValueMode::Time) return info->GetStartTime();
    // In the weekly mode startTime holds a day of the week and not a date, so the result moves on
    // with the clock from one week to the next.
    return GetDayOfWeek(helpers::TimeUtils::CurrentTime(), helpers::TimeUtils::ToDayOfWeek(info->startTime));
}

helpers::DateTime DoublePackageValueEventUtilities::GetEndTime(const config::DoublePackageValueEventConfig& config) {
    const auto* info = config.GetInfo(config.GetMode());
    if (!info) return helpers::DateTime::MinValue();
    if (config.GetMode() == config::DoublePackageValueMode::Time) return info->GetEndTime();
    const helpers::DayOfWeek start = helpers::TimeUtils::ToDayOfWeek(info->startTime);
    const helpers::DayOfWeek end = helpers::TimeUtils::ToDayOfWeek(info->endTime);
    const helpers::DateTime endDay = GetDayOfWeek(helpers::TimeUtils::CurrentTime(), end);
    return end < start ? AddDays(endDay, 7) : endDay;
}

// Changes the item in place and returns the same reference, so calling it again doubles again: 5
// becomes 10, then 20. A new item type stays undoubled until it is added to the case that matches
// the field holding its amount.
userdata::ItemInfo& DoublePackageValueEventUtilities::ApplyDoubleValue(userdata::ItemInfo& itemInfo) {
    using T = userdata::ItemType;
    switch (itemInfo.type) {
        case T::Equipment:
        case T::RandomEquipment:
        case T::RandomRune:
        case T::Pet:
        case T::RandomPet:
            itemInfo.quantity = Twice(itemInfo.quantity);
            break;
        case T::Crystal:
        case T::Stamina:
        case T::Soul:
        case T::CommonHpPotion:
        case T::ExpTicket:
        case T::SoulTicket:
        case T::AutoTicket:
            itemInfo.value = Twice(itemInfo.value);
            break;
        case T::Rune:
            // A rune keeps its amount in its own record, so an item without that record is left
            // unchanged.
            if (itemInfo.Rune) itemInfo.Rune->SetCount(Twice(itemInfo.Rune->count()));
            break;
        default:
            break;
    }
    return itemInfo;
}

std::vector<std::shared_ptr<const userdata::ItemInfo>> DoublePackageValueEventUtilities::ApplyDoubleValue(
    const std::vector<std::shared_ptr<const userdata::ItemInfo>>& itemInfos) {
    std::vector<std::shared_ptr<const userdata::ItemInfo>> doubled;
    doubled.reserve(itemInfos.size());
    for (const auto& item : itemInfos) {
        // Null entries are dropped, so the result can be shorter than the input and its indexes
        // need not match.
        if (!item) continue;
        // The listed items are shared and const, so the doubling is done on a clone and the
        // caller's list keeps its amounts.
        auto copy = std::make_shared<userdata::ItemInfo>(item->Clone());
        ApplyDoubleValue(*copy);
        doubled.push_back(std::move(copy));
    }
    return doubled;
}

ui::ShowBannerParameter DoublePackageValueEventUtilities::ShowBannerParameter(
    const config::DoublePackageValueEventConfig& config) {
    ui::ShowBannerParameter banner;
    banner.title = av::LocalizationText::GetString("DOUBLE_PACKAGE_VALUE_EVENT", true);
    banner.Texture = "GUITextures/Shop/banner_doublePackageValue";
    banner.eventPeriodText = ConvertToText(GetStartTime(config)) + " ~ " + ConvertToText(GetEndTime(config));
    return banner;
}

std::string DoublePackageValueEventUtilities::ConvertToText(const helpers::DateTime& dateTime) {
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Month() counts from 1 and the array from 0, so March (3) reads entry 2. The month names are
    // fixed English and do not pass through localization.
    return fmt::format("{0} {1} {2}", dateTime.Day(), kMonths[static_cast<size_t>(dateTime.Month() - 1)], dateTime.Year());
}

helpers::DateTime DoublePackageValueEventUtilities::GetDayOfWeek(const helpers::DateTime& currentDate,
                                                                 helpers::DayOfWeek dayOfWeek) {
    // The shift runs from -6 to 6 days and never leaves the week. On Wednesday 10 March 2021,
    // asking for Monday gives 1 - 3 = -2, hence 8 March.
    const int shift = static_cast<int>(dayOfWeek) - static_cast<int>(currentDate.GetDayOfWeek());
    return AddDays(currentDate.Date(), shift);
}

}  // namespace features
