/*
 * Parses a whole JSON text into a Json tree by recursive descent, answering false for a text it
 * refuses. ReadTree hands the text to a Reader, whose Document calls Value; Value picks the
 * reading by the first byte, and Object and Array call Value again for what they hold. All the
 * steps share one cursor that moves only forward, and objects under construction share one stack
 * of members. A failed step does not restore the cursor or that stack, so a failure has to end the
 * whole read.
 */
#include "platform/json/TreeReader.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace platform::json {
namespace {

// A recursive reader over the text. Each step returns false at the first
// thing it does not read exactly as the library would; nothing is thrown.
class Reader {
public:
    // Keeps pointers into `text` and to `limits` without copying them, so both must outlive the
    // reader. Null limits lift the container and item counts, but not the depth limit.
    Reader(std::string_view text, const ParseLimits* limits)
        : at_(text.data()), end_(text.data() + text.size()), limits_(limits) {}

    bool Document(Json& out) {
        // The library skips a byte order mark at the very start.
        if (end_ - at_ >= 3 && std::memcmp(at_, "\xEF\xBB\xBF", 3) == 0) at_ += 3;
        SkipWhitespace();
        if (!Value(out, 0)) return false;
        SkipWhitespace();
        // Anything left after the one value refuses the text, such as the second number in "1 2".
        return at_ == end_;
    }

private:
    using Member = std::pair<std::string, Json>;

    void SkipWhitespace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    bool Literal(std::string_view word) {
        // The length is compared first, so that memcmp never reads past the end of the text. What
        // follows the word is left to the caller: "truex" matches here and is refused at the "x".
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0)
            return false;
        at_ += word.size();
        return true;
    }

    // One more container in all, as Parse's limits count them.
    bool OpenContainer(int depth) {
        // Document starts at depth 0, so kMaxDepth containers may be nested and one more is
        // refused. This bounds the recursion, and it holds without limits too.
        if (depth + 1 > kMaxDepth) return false;
        // The count covers the whole text and never goes down when a container closes: "[[],[]]"
        // counts three.
        return limits_ == nullptr || ++containers_ <= limits_->containers;
    }
    // One more item of the container being read.
    bool WithinItems(std::size_t items) const { return limits_ == nullptr || items <= limits_->itemsPerList; }

    bool Value(Json& out, int depth) {
        // Callers skip whitespace first, since none is skipped here. An empty text, or one that
        // breaks off before a value, ends here before the byte is read.
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return Object(out, depth);
            case '[': return Array(out, depth);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = Json(std::move(text));
                return true;
            }
            case 't':
                if (!Literal("true")) return false;
                out = Json(true);
                return true;
            case 'f':
                if (!Literal("false")) return false;
                out = Json(false);
                return true;
            case 'n':
                if (!Literal("null")) return false;
                out = Json(nullptr);
                return true;
            // Any other byte goes to Number, which refuses it unless it is a minus or a digit. A
            // trailing comma fails this way in an array: in "[1,]" the close is taken for the
            // start of a value.
            default: return Number(out);
        }
    }

    // An empty container: its close right after its open.
    bool ClosesAtOnce(char close) {
        // The whitespace stays skipped when the answer is false, which does no harm as an item may
        // have whitespace before it.
        SkipWhitespace();
        if (at_ == end_ || *at_ != close) return false;
        ++at_;
        return true;
    }

    // What follows an item: a comma (more to come) or the container's close,
    // which sets `closed`; anything else refuses the text.
    bool StepPastItem(char close, bool& closed) {
        SkipWhitespace();
        if (at_ == end_ || (*at_ != ',' && *at_ != close)) return false;
        closed = *at_ == close;
        ++at_;
        return true;
    }

    bool Object(Json& out, int depth) {
        if (!OpenContainer(depth)) return false;
        ++at_;
        // This object's members are those from `first` on; the ones below belong to the objects
        // around it. An index is kept because the vector may move its memory as it grows.
        const std::size_t first = members_.size();
        std::size_t items = 0;  // a duplicate key is an item too
        if (ClosesAtOnce('}')) {
            out = Json(Json::value_t::object);
            return true;
        }
        for (bool closed = false; !closed;) {
            SkipWhitespace();
            std::string key;
            if (at_ == end_ || *at_ != '"' || !String(key)) return false;
            SkipWhitespace();
            if (at_ == end_ || *at_ != ':') return false;
            ++at_;
            SkipWhitespace();
            Json value;
            if (!Value(value, depth + 1)) return false;
            // The library's object keeps a key's first place and its last value.
            Member* same = nullptr;
            // The search comes after the value is read: nested objects push onto the same vector,
            // and a pointer taken earlier could dangle. For {"a":1,"b":2,"a":3} the third item
            // finds the first "a" and replaces its value, giving a=3, then b=2.
            for (std::size_t i = first; i < members_.size() && same == nullptr; ++i) {
                if (members_[i].first == key) same = &members_[i];
            }
            if (same != nullptr) {
                same->second = std::move(value);
            } else {
                members_.emplace_back(std::move(key), std::move(value));
            }
            // The item is counted once read, so the one over the limit is still parsed before the
            // text is refused.
            if (!WithinItems(++items) || !StepPastItem('}', closed)) return false;
        }
        out = Json(Json::value_t::object);
        auto& object = out.get_ref<Json::object_t&>();
        object.reserve(members_.size() - first);
        for (std::size_t i = first; i < members_.size(); ++i) {
            object.emplace_back(std::move(members_[i].first), std::move(members_[i].second));
        }
        // Drops the moved-out members, so that the enclosing object finds its own range at the end
        // again. In {"a":1,"b":{"c":2}} the inner object starts at index 1 and shrinks the stack
        // back to 1; "b" is then added at index 1.
        members_.resize(first);
        return true;
    }

    bool Array(Json& out, int depth) {
        if (!OpenContainer(depth)) return false;
        ++at_;
        Json list(Json::value_t::array);
        auto& elements = list.get_ref<Json::array_t&>();
        if (ClosesAtOnce(']')) {
            out = std::move(list);
            return true;
        }
        for (bool closed = false; !closed;) {
            SkipWhitespace();
            // The element is added first and read in place. The reference stays valid during the
            // read, because nested arrays fill lists of their own.
            elements.emplace_back();
            if (!Value(elements.back(), depth + 1) || !WithinItems(elements.size()) || !StepPastItem(']', closed))
                return false;
        }
        out = std::move(list);
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number(Json& out) {
        const char* start = at_;
        const bool negative = at_ != end_ && *at_ == '-';
        if (negative) ++at_;
        if (at_ == end_ || !IsDigit(*at_)) return false;
        // A leading zero ends the integer part. In "01" the number is 0 and the caller refuses the
        // "1" left over.
        if (*at_ == '0') {
            ++at_;
        } else {
            while (at_ != end_ && IsDigit(*at_)) ++at_;
        }
        const char* integerEnd = at_;
        bool real = false;
        if (at_ != end_ && *at_ == '.') {
            real = true;
            ++at_;
            if (at_ == end_ || !IsDigit(*at_)) return false;
            while (at_ != end_ && IsDigit(*at_)) ++at_;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            real = true;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !IsDigit(*at_)) return false;
            while (at_ != end_ && IsDigit(*at_)) ++at_;
        }
        if (real) {
            double value = 0.0;
            const auto [stop, fault] = std::from_chars(start, at_, value);
            // A number out of a double's range, such as 1e999, refuses the text rather than
            // becoming infinity.
            if (fault != std::errc() || stop != at_) return false;
            out = Json(value);
            return true;
        }
        const char* digits = negative ? start + 1 : start;
        uint64_t magnitude = 0;
        const auto [stop, fault] = std::from_chars(digits, integerEnd, magnitude);
        // Integers above 18446744073709551615 do not fit and are refused; they are not turned into
        // a double.
        if (fault != std::errc() || stop != integerEnd) return false;
        if (!negative) {
            out = Json(static_cast<Json::number_unsigned_t>(magnitude));
            return true;
        }
        constexpr uint64_t kMostNegative = uint64_t{1} << 63;
        if (magnitude > kMostNegative) return false;
        // 2^63 has no positive int64_t, so -9223372036854775808 is given directly instead of by
        // negation. "-0" becomes the signed integer 0.
        const auto value = magnitude == kMostNegative ? INT64_MIN : -static_cast<int64_t>(magnitude);
        out = Json(static_cast<Json::number_integer_t>(value));
        return true;
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // The four hex digits after "\u", or -1.
    int CodeUnit() {
        // The cursor moves only once all four digits are good.
        if (end_ - at_ < 4) return -1;
        int unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(at_[i]);
            if (digit < 0) return -1;
            unit = unit * 16 + digit;
        }
        at_ += 4;
        return unit;
    }

    // Expects a point up to 0x10FFFF that is no surrogate, which Escape ensures. For example,
    // 0x20AC takes the three-byte branch and becomes E2 82 AC.
    static void AppendUtf8(std::string& text, uint32_t point) {
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xC0 | (point >> 6));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text += static_cast<char>(0xE0 | (point >> 12));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (point >> 18));
            text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    // An escape after its backslash.
    bool Escape(std::string& text) {
        if (at_ == end_) return false;
        const char c = *at_++;
        switch (c) {
            case '"': text += '"'; return true;
            case '\\': text += '\\'; return true;
            case '/': text += '/'; return true;
            case 'b': text += '\b'; return true;
            case 'f': text += '\f'; return true;
            case 'n': text += '\n'; return true;
            case 'r': text += '\r'; return true;
            case 't': text += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        const int unit = CodeUnit();
        // Refuses bad hex digits, and a low surrogate with no high one before it.
        if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
        if (unit < 0xD800 || unit > 0xDBFF) {
            AppendUtf8(text, static_cast<uint32_t>(unit));
            return true;
        }
        // A high surrogate takes the low one of its pair.
        if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
        at_ += 2;
        const int low = CodeUnit();
        // Also catches the -1 of bad digits.
        if (low < 0xDC00 || low > 0xDFFF) return false;
        // Each surrogate carries ten bits. For D83D and DE00: 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        AppendUtf8(text, 0x10000 + ((static_cast<uint32_t>(unit) - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00));
        return true;
    }

    // The length of the well-formed UTF-8 sequence at `at_` (its lead byte at
    // 0x80 or above), or 0.
    std::size_t Utf8Sequence() const {
        const auto byte = [this](std::ptrdiff_t i) { return static_cast<unsigned char>(at_[i]); };
        // Checks the end before reading the byte, so a sequence cut off by the end of the text
        // gives 0.
        const auto between = [&](std::ptrdiff_t i, unsigned char low, unsigned char high) {
            return i < end_ - at_ && byte(i) >= low && byte(i) <= high;
        };
        const unsigned char lead = byte(0);
        // C0 and C1 could only start overlong forms, so they fall through to 0.
        if (lead >= 0xC2 && lead <= 0xDF) return between(1, 0x80, 0xBF) ? 2 : 0;
        if (lead >= 0xE0 && lead <= 0xEF) {
            // The second byte's range is narrower after some leads: E0 needs A0 or more, else the
            // form is overlong, and ED at most 9F, else it is a surrogate.
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
            return between(1, low, high) && between(2, 0x80, 0xBF) ? 3 : 0;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            // Likewise F0 needs 90 or more against overlong forms, and F4 at most 8F to stay
            // within 0x10FFFF.
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
            return between(1, low, high) && between(2, 0x80, 0xBF) && between(3, 0x80, 0xBF) ? 4 : 0;
        }
        return 0;
    }

    // A string from its opening quote.
    bool String(std::string& text) {
        // Callers have checked that the cursor is on the quote. The decoded bytes are appended, so
        // they pass an empty string.
        ++at_;
        while (true) {
            const char* run = at_;
            while (at_ != end_) {
                const auto c = static_cast<unsigned char>(*at_);
                if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
                ++at_;
            }
            // Plain bytes are appended a run at a time; the run may be empty, as between two
            // escapes.
            text.append(run, at_);
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c == '\\') {
                ++at_;
                if (!Escape(text)) return false;
            } else if (c >= 0x80) {
                const std::size_t length = Utf8Sequence();
                if (length == 0) return false;
                text.append(at_, length);
                at_ += length;
            } else {
                return false;  // a control character
            }
        }
    }

    const char* at_;
    const char* end_;
    const ParseLimits* limits_;
    std::size_t containers_ = 0;
    // The members of the objects being read, innermost last.
    std::vector<Member> members_;
};

}  // namespace

bool ReadTree(std::string_view text, const ParseLimits* limits, Json& out) {
    // Read into a local tree, so that `out` keeps its old value when the text is refused.
    Json tree;
    if (!Reader(text, limits).Document(tree)) return false;
    out = std::move(tree);
    return true;
}

}  // namespace platform::json
