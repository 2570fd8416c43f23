#pragma once

#include <memory>
#include <string>
#include <vector>

#include "helpers/DateTime.h"

namespace config {
class DoublePackageValueEventConfig;
}
namespace userdata {
struct ItemInfo;
}
namespace ui {
struct ShowBannerParameter;
}

namespace features {

// The shop's double-value event: while it runs, some packages grant twice
// their contents. It keeps no state: every answer reads the table and the
// game clock again, so a weekly window opens and closes by itself. A null
// table is an event that never runs.
class DoublePackageValueEventUtilities {
public:
    // Whether the table has a window for its mode and now lies inside it,
    // both ends included.
    static bool IsEnableEvent(const config::DoublePackageValueEventConfig* config);
    // The window's ends. A weekly window starts on its start day of the
    // Sunday-first week holding now, at 00:00, and ends at 00:00 of its end
    // day; an end day before the start day lies in the next week. Without a
    // window both are DateTime::MinValue().
    static helpers::DateTime GetStartTime(const config::DoublePackageValueEventConfig& config);
    static helpers::DateTime GetEndTime(const config::DoublePackageValueEventConfig& config);

    // Doubles the amount the item's type counts: the quantity of equipment,
    // random equipment, random runes, pets and random pets; the value of
    // crystals, stamina, soul, potions and tickets; the count of a rune. Other
    // types stay as they are.
    static userdata::ItemInfo& ApplyDoubleValue(userdata::ItemInfo& itemInfo);
    static std::vector<std::shared_ptr<const userdata::ItemInfo>> ApplyDoubleValue(
        const std::vector<std::shared_ptr<const userdata::ItemInfo>>& itemInfos);

    // The event's banner: its title, picture and period.
    static ui::ShowBannerParameter ShowBannerParameter(const config::DoublePackageValueEventConfig& config);
    // "5 Mar 2021".
    static std::string ConvertToText(const helpers::DateTime& dateTime);
    // The date, at 00:00, of that weekday in the Sunday-first week holding
    // `currentDate`.
    static helpers::DateTime GetDayOfWeek(const helpers::DateTime& currentDate, helpers::DayOfWeek dayOfWeek);
};

}  // namespace features
