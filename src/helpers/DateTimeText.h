#pragma once

#include <optional>
#include <string_view>

#include "helpers/DateTime.h"

namespace helpers {

// The date-and-time texts of the tables (sale and event windows, remote
// windows), read the same on every device: no locale, no time zone of the
// device. A text without a zone is a UTC time.
//
// The general reader takes, with blanks around the text allowed:
//   - ISO 8601 as the tables write windows: "2025-01-01T00:00:00"; a blank
//     may stand for the "T", the seconds may be left out ("2025-01-01T08:30"),
//     a fraction of the second may follow (".250"), and a trailing "Z" or an
//     offset ("+07:00", "-0500") moves the time to UTC;
//   - the date alone, "2025-01-01", as 00:00 of that day;
//   - day, month and year as "d/M/yyyy" (one or two digits for the day and
//     the month, "01/02/2025" the first of February), optionally followed by
//     a blank and "H:mm" or "H:mm:ss".
// The strict reader takes only "yyyy-MM-ddTHH:mm:ss" with an optional "Z",
// and the date alone "yyyy-MM-dd", with no blank anywhere.
// Every field must be in its calendar range (no 31 April, no hour 24).
class DateTimeText {
public:
    static std::optional<DateTime> TryParseGeneral(std::string_view text);
    // Throws core::FormatError "'{text}' is not a date and time".
    static DateTime ParseGeneral(std::string_view text);

    static std::optional<DateTime> TryParseStrict(std::string_view text);
    // Throws core::FormatError "'{text}' is not a date and time in the form
    // yyyy-MM-ddTHH:mm:ss".
    static DateTime ParseStrict(std::string_view text);
};

}  // namespace helpers
