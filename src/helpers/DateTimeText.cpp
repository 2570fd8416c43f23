/*
 * Reads date texts by hand, one character at a time, into a DateTime. Each reader runs a Cursor
 * over the text, and the grammar functions fill a Fields with raw numbers as they match. A reader
 * must then find the cursor at the end of the text before it hands the fields to Build, which
 * checks their ranges and applies the offset. Failure travels up as false or an empty optional,
 * and only the Parse methods turn it into an exception.
 */
#include "helpers/DateTimeText.h"

#include <cstdint>

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/TextTrim.h"

namespace helpers {
namespace {

constexpr int64_t kMillisecondsPerMinute = 60'000;

// Reads a text from left to right; every step answers whether it matched
// and moves past what it read only then.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }
    // The '\0' at the end matches no digit and none of the separators asked for, so the reading
    // steps stop there without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }

    bool Take(char expected) {
        if (Peek() != expected) return false;
        ++at_;
        return true;
    }

    // Between `least` and `most` decimal digits, as a number.
    bool Digits(size_t least, size_t most, int& value) {
        // Reads greedily but stops at `most`, leaving further digits to the next step. On too few
        // digits the cursor goes back and `value` keeps what it had, which lets Zone try for
        // minutes that may be absent.
        size_t count = 0;
        int read = 0;
        while (count < most && IsDigit(Peek())) {
            read = read * 10 + (text_[at_] - '0');
            ++at_;
            ++count;
        }
        if (count < least) {
            at_ -= count;
            return false;
        }
        value = read;
        return true;
    }

    // The milliseconds of a fraction of a second after the point; digits
    // beyond the third are read and dropped.
    bool Fraction(int& milliseconds) {
        int digits = 0;
        int value = 0;
        while (IsDigit(Peek())) {
            // Only three digits enter the value, so a long fraction cannot overflow it: "1239"
            // gives 123.
            if (digits < 3) value = value * 10 + (text_[at_] - '0');
            ++at_;
            ++digits;
        }
        if (digits == 0) return false;
        // Pads short fractions to thousandths: "25" becomes 250, and "5" becomes 500.
        for (int i = digits; i < 3; ++i) value *= 10;
        milliseconds = value;
        return true;
    }

    void SkipBlanks() {
        while (Peek() == ' ' || Peek() == '\t') ++at_;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    size_t at_ = 0;
};

// Parts that a text leaves out keep their zeros, so a date alone means midnight UTC.
struct Fields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    // Minutes the written time is ahead of UTC.
    int offsetMinutes = 0;
};

std::optional<DateTime> Build(const Fields& fields) {
    // Upper bounds are enough here, since Digits never yields a negative number.
    if (fields.hour > 23 || fields.minute > 59 || fields.second > 59) return std::nullopt;
    DateTime day;
    if (!DateTime::TryFromDate(fields.year, fields.month, fields.day, day)) return std::nullopt;
    // The offset is subtracted because a zone ahead of UTC shows a later clock: 08:30 with +07:00
    // is 510 - 420 = 90 minutes, or 01:30 UTC. This may also move the date to a neighbouring day.
    const int64_t milliseconds = day.MillisecondsSince1970() +
                                 ((fields.hour * 60LL + fields.minute) * 60 + fields.second) * 1000 +
                                 fields.millisecond - int64_t{fields.offsetMinutes} * kMillisecondsPerMinute;
    const DateTime result = DateTime::FromMilliseconds(milliseconds);
    // FromMilliseconds clamps, so a changed count means the offset pushed the time out of range.
    // 0001-01-01T00:00+07:00 is refused this way instead of becoming the minimum.
    if (result.MillisecondsSince1970() != milliseconds) return std::nullopt;
    return result;
}

// "HH:mm", then optionally ":ss" and, when `fractionAllowed`, ".fff".
bool TimeOfDay(Cursor& cursor, Fields& fields, size_t leastHourDigits, bool secondsRequired, bool fractionAllowed) {
    if (!cursor.Digits(leastHourDigits, 2, fields.hour) || !cursor.Take(':') || !cursor.Digits(2, 2, fields.minute)) {
        return false;
    }
    // Without a second colon the time ends at the minutes, which is a match only where seconds are
    // optional.
    if (!cursor.Take(':')) return !secondsRequired;
    if (!cursor.Digits(2, 2, fields.second)) return false;
    // Once the point is taken, at least one digit must follow: "08:30:00." fails.
    if (fractionAllowed && cursor.Take('.')) return cursor.Fraction(fields.millisecond);
    return true;
}

// "Z", "+hh:mm", "+hhmm" or "+hh" (or with "-"); nothing is UTC too.
bool Zone(Cursor& cursor, Fields& fields) {
    if (cursor.Take('Z')) return true;
    int sign = 0;
    if (cursor.Take('+')) {
        sign = 1;
    } else if (cursor.Take('-')) {
        sign = -1;
    } else {
        return true;
    }
    int hours = 0;
    int minutes = 0;
    if (!cursor.Digits(2, 2, hours)) return false;
    if (cursor.Take(':')) {
        if (!cursor.Digits(2, 2, minutes)) return false;
    } else {
        // The result is ignored because minutes are optional here: "+07" leaves them 0. A lone
        // digit, as in "+075", is put back and then fails the caller's end-of-text check.
        cursor.Digits(2, 2, minutes);
    }
    if (hours > 23 || minutes > 59) return false;
    fields.offsetMinutes = sign * (hours * 60 + minutes);
    return true;
}

bool IsoDate(Cursor& cursor, Fields& fields) {
    return cursor.Digits(4, 4, fields.year) && cursor.Take('-') && cursor.Digits(2, 2, fields.month) &&
           cursor.Take('-') && cursor.Digits(2, 2, fields.day);
}

std::optional<DateTime> GeneralIso(std::string_view text) {
    Cursor cursor(text);
    Fields fields;
    if (!IsoDate(cursor, fields)) return std::nullopt;
    if (!cursor.AtEnd()) {
        if (!cursor.Take('T') && !cursor.Take(' ')) return std::nullopt;
        // Zone also matches when nothing is there, so stray text after the time is caught only by
        // the end check below.
        if (!TimeOfDay(cursor, fields, 2, false, true) || !Zone(cursor, fields)) return std::nullopt;
    }
    if (!cursor.AtEnd()) return std::nullopt;
    return Build(fields);
}

std::optional<DateTime> DayMonthYear(std::string_view text) {
    Cursor cursor(text);
    Fields fields;
    if (!cursor.Digits(1, 2, fields.day) || !cursor.Take('/') || !cursor.Digits(1, 2, fields.month) ||
        !cursor.Take('/') || !cursor.Digits(4, 4, fields.year)) {
        return std::nullopt;
    }
    // One space must come first, and more spaces or tabs may follow it. No zone is read in this
    // form, so the time counts as UTC.
    if (cursor.Take(' ')) {
        cursor.SkipBlanks();
        if (!TimeOfDay(cursor, fields, 1, false, false)) return std::nullopt;
    }
    if (!cursor.AtEnd()) return std::nullopt;
    return Build(fields);
}

}  // namespace

std::optional<DateTime> DateTimeText::TryParseGeneral(std::string_view text) {
    const std::string_view trimmed = platform::TrimmedText(text);
    // The order of the two attempts cannot change a result: ISO needs four digits at the start,
    // while the other form takes at most two before its slash.
    if (auto iso = GeneralIso(trimmed)) return iso;
    return DayMonthYear(trimmed);
}

DateTime DateTimeText::ParseGeneral(std::string_view text) {
    if (auto parsed = TryParseGeneral(text)) return *parsed;
    // Quotes the text as it was given, before trimming.
    throw core::FormatError(fmt::format("'{0}' is not a date and time", text));
}

std::optional<DateTime> DateTimeText::TryParseStrict(std::string_view text) {
    // The text is not trimmed, so a blank in front fails on the year and one behind fails the end
    // check.
    Cursor cursor(text);
    Fields fields;
    if (!IsoDate(cursor, fields)) return std::nullopt;
    if (cursor.Take('T')) {
        if (!TimeOfDay(cursor, fields, 2, true, false)) return std::nullopt;
        // Ignored because the "Z" is optional and changes nothing: the offset stays 0 either way.
        cursor.Take('Z');
    }
    if (!cursor.AtEnd()) return std::nullopt;
    return Build(fields);
}

DateTime DateTimeText::ParseStrict(std::string_view text) {
    if (auto parsed = TryParseStrict(text)) return *parsed;
    throw core::FormatError(fmt::format("'{0}' is not a date and time in the form yyyy-MM-ddTHH:mm:ss", text));
}

}  // namespace helpers
