#pragma once

#include "helpers/EnumNames.h"

namespace av {

// The switchable events, matched by name against the event code of the
// event switch rows.
enum class EventCode {
    DailyLogin = 0,
};

constexpr auto EnumNames(EventCode) {
    return helpers::MakeEnumNames<EventCode>("EventCode", {
        {EventCode::DailyLogin, "DailyLogin"},
    });
}

}  // namespace av
