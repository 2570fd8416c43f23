/*
 * Checks two readers of date and time text against one table: a general one that takes several
 * layouts and a strict one that takes few. Each row is given to both readers, and results are
 * compared as milliseconds since 1970, UTC. A second test covers the forms that throw and the
 * wording of their errors.
 */
#include "helpers/DateTimeText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Errors.h"

namespace helpers {
namespace GAME_FILE_LOCAL {

// Milliseconds since 1970 of a UTC date and time.
int64_t At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0) {
    DateTime date;
    // A fatal assertion cannot be used in a function that returns a value, so a bad date is only
    // recorded and the helper goes on.
    EXPECT_TRUE(DateTime::TryFromDate(year, month, day, date));
    // The time parts are added without a range check. 60LL makes the sum 64-bit before it is
    // scaled: 23:59:59 gives 86399 x 1000 = 86,399,000 ms on top of the day.
    return date.MillisecondsSince1970() + ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
}

// An empty optional means that the reader must refuse the text.
struct Case {
    const char* text;
    std::optional<int64_t> general;
    std::optional<int64_t> strict;
};

TEST(DateTimeTextTest, ReadsTheDocumentedFormsAndNothingElse) {
    // An offset is subtracted to reach UTC: 08:00 at +07:00 is 01:00, and 00:00 at -01:30 is
    // 01:30. With slashes the day comes first, so 1/2/2025 is 1 February and 12/31/2025 is refused
    // for its month 31. Text without an offset is read as UTC.
    const Case cases[] = {
        {"2025-01-01T00:00:00", At(2025, 1, 1), At(2025, 1, 1)},
        {"2025-01-01T00:00:00Z", At(2025, 1, 1), At(2025, 1, 1)},
        {"2035-12-31T23:59:59", At(2035, 12, 31, 23, 59, 59), At(2035, 12, 31, 23, 59, 59)},
        {"2025-03-10", At(2025, 3, 10), At(2025, 3, 10)},
        // Lenient ISO forms: the general reader only.
        {" 2025-01-01T08:30 ", At(2025, 1, 1, 8, 30), std::nullopt},
        {"2025-01-01 08:30:15", At(2025, 1, 1, 8, 30, 15), std::nullopt},
        {"2025-01-01T08:30:15.25", At(2025, 1, 1, 8, 30, 15, 250), std::nullopt},
        {"2025-01-01T08:00:00+07:00", At(2025, 1, 1, 1), std::nullopt},
        {"2025-01-01T00:00:00-0130", At(2025, 1, 1, 1, 30), std::nullopt},
        // Day, month and year.
        {"1/2/2025", At(2025, 2, 1), std::nullopt},
        {"01/02/2025", At(2025, 2, 1), std::nullopt},
        {"31/12/2034 9:05", At(2034, 12, 31, 9, 5), std::nullopt},
        {"31/12/2034 23:59:59", At(2034, 12, 31, 23, 59, 59), std::nullopt},
        // Not dates.
        {"", std::nullopt, std::nullopt},
        {"2025-02-30", std::nullopt, std::nullopt},
        {"2025-01-01T24:00:00", std::nullopt, std::nullopt},
        {"2025-01-01T12:60:00", std::nullopt, std::nullopt},
        {"2025-1-1", std::nullopt, std::nullopt},
        {"2025-01-01T", std::nullopt, std::nullopt},
        {"2025-01-01T10:00:00 trailing", std::nullopt, std::nullopt},
        {"2025-01-01T10:00:00+25:00", std::nullopt, std::nullopt},
        {"31/04/2025", std::nullopt, std::nullopt},
        {"12/31/2025", std::nullopt, std::nullopt},
        {"1/1/25", std::nullopt, std::nullopt},
        {"tomorrow", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto general = DateTimeText::TryParseGeneral(c.text);
        // Fatal on purpose: if only the reader gave a value, the code below would dereference an
        // empty optional.
        ASSERT_EQ(general.has_value(), c.general.has_value()) << c.text;
        if (general) {
            EXPECT_EQ(general->MillisecondsSince1970(), *c.general) << c.text;
        }
        const auto strict = DateTimeText::TryParseStrict(c.text);
        ASSERT_EQ(strict.has_value(), c.strict.has_value()) << c.text;
        if (strict) {
            EXPECT_EQ(strict->MillisecondsSince1970(), *c.strict) << c.text;
        }
    }
}

TEST(DateTimeTextTest, TheThrowingFormsNameTheText) {
    try {
        DateTimeText::ParseGeneral("soon");
        // Records the failure without leaving the test, so the strict reader is still checked.
        ADD_FAILURE() << "read";
    } catch (const core::FormatError& error) {
        EXPECT_STREQ(error.what(), "'soon' is not a date and time");
    }
    try {
        // A space in place of the T is enough for the strict reader to refuse; the general one
        // accepts that layout in the table above.
        DateTimeText::ParseStrict("2025-01-01 00:00:00");
        ADD_FAILURE() << "read";
    } catch (const core::FormatError& error) {
        EXPECT_STREQ(error.what(), "'2025-01-01 00:00:00' is not a date and time in the form yyyy-MM-ddTHH:mm:ss");
    }
    EXPECT_EQ(DateTimeText::ParseStrict("2025-01-01T00:00:00").MillisecondsSince1970(), At(2025, 1, 1));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace helpers
