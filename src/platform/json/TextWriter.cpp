#include "platform/json/TextWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/Error.h"
#include "platform/TextUtf8.h"

namespace platform::json {

namespace {

// Words of text are read with their first byte lowest.
static_assert(std::endian::native == std::endian::little, "the text writer reads words little-endian");

// How a string writes each byte, in the usual and the ASCII form: as it is
// (printable ASCII, and DEL in the usual form), after a backslash (1: the
// quote and the backslash), or escaped otherwise (kEscaped: control
// characters, DEL in the ASCII form, and bytes from 0x80, which start a UTF-8
// sequence that is checked first). The first two are the count of
// backslashes written before the byte.
constexpr uint8_t kEscaped = 2;
struct ByteWriting {
    std::array<uint8_t, 256> usual{};
    std::array<uint8_t, 256> ascii{};
    constexpr ByteWriting() {
        for (int c = 0; c < 256; ++c) {
            const bool printable = c >= 0x20 && c < 0x80;
            const uint8_t how = !printable ? kEscaped : (c == '"' || c == '\\') ? 1 : 0;
            usual[c] = how;
            ascii[c] = c == 0x7F ? kEscaped : how;
        }
    }
};
constexpr ByteWriting kByteWriting;

// Bytes of text given room at a time.
constexpr std::size_t kRunBytes = 4096;

// How far a string written over grows at a time within its memory.
constexpr std::size_t kGrowthBytes = 64 * 1024;

// Decodes one UTF-8 sequence of two to four bytes at `i`, whose lead byte is
// at least 0x80; answers U+FFFD and one byte for a malformed, overlong or
// surrogate sequence.
char32_t DecodeSequence(std::string_view text, std::size_t& i) {
    if (const std::optional<Utf8Letter> letter = DecodeUtf8(text, i)) {
        i += letter->bytes;
        return letter->point;
    }
    ++i;
    return U'\uFFFD';
}

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;
constexpr uint64_t kLowBits = 0x7F7F7F7F7F7F7F7FULL;

// The bytes of `word` (eight bytes of text, the first in the lowest byte)
// equal to `byte`, each as its high bit.
uint64_t BytesEqualTo(uint64_t word, unsigned char byte) {
    const uint64_t v = word ^ (kOnes * byte);
    return ~(((v & kLowBits) + kLowBits) | v | kLowBits);
}

// The quotes and backslashes of `word`, each as its high bit: the bytes
// written after a backslash.
uint64_t BackslashedBytes(uint64_t word) { return BytesEqualTo(word, '"') | BytesEqualTo(word, '\\'); }

// Whether `word` holds a byte escaped otherwise: a control character, a byte
// from 0x80 and, in the ASCII form, DEL.
bool HasEscapedBytes(uint64_t word, bool ascii) {
    const uint64_t below0x20 = ~((word & kLowBits) + kOnes * 0x60) & ~word & kHighBits;
    return ((word & kHighBits) | below0x20 | (ascii ? BytesEqualTo(word, 0x7F) : 0)) != 0;
}

// Writes the eight bytes of `word`, a backslash before each of its quotes
// and backslashes (`backslashed`); answers the end. Each piece is stored as
// a whole word, so there must be room for eight bytes past the end.
char* WriteWord(char* at, uint64_t word, uint64_t backslashed) {
    uint64_t rest = word;  // the bytes of the word from `written` on
    unsigned written = 0;
    while (backslashed) {
        const auto byte = static_cast<unsigned>(std::countr_zero(backslashed) / 8);
        std::memcpy(at, &rest, sizeof rest);
        at += byte - written;
        *at++ = '\\';
        // The quote or backslash itself leads the next piece.
        rest = word >> (8 * byte);
        written = byte;
        backslashed &= backslashed - 1;
    }
    std::memcpy(at, &rest, sizeof rest);
    return at + (sizeof word - written);
}

// The longest escape one input character becomes: a surrogate pair.
constexpr std::size_t kLongestEscape = 12;

char* WriteEscapedUnit(char* at, char32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    *at++ = '\\';
    *at++ = 'u';
    for (int shift = 12; shift >= 0; shift -= 4) *at++ = kHex[(unit >> shift) & 0xF];
    return at;
}

char* WriteTwo(char* at, char first, char second) {
    at[0] = first;
    at[1] = second;
    return at + 2;
}

// A control character, or DEL in the ASCII form.
char* WriteEscapedControl(char* at, unsigned char c) {
    switch (c) {
        case '\b': return WriteTwo(at, '\\', 'b');
        case '\f': return WriteTwo(at, '\\', 'f');
        case '\n': return WriteTwo(at, '\\', 'n');
        case '\r': return WriteTwo(at, '\\', 'r');
        case '\t': return WriteTwo(at, '\\', 't');
        default: return WriteEscapedUnit(at, c);
    }
}

// A UTF-8 sequence from `i`: copied when well formed, U+FFFD when not; in the
// ASCII form as escaped UTF-16 code units.
char* WriteSequence(char* at, std::string_view text, std::size_t& i, bool ascii) {
    const std::size_t start = i;
    const char32_t codePoint = DecodeSequence(text, i);
    if (!ascii) {
        // A malformed sequence is the only one read as a single byte.
        const std::string_view bytes = i - start == 1 ? std::string_view("\xEF\xBF\xBD") : text.substr(start, i - start);
        std::memcpy(at, bytes.data(), bytes.size());
        return at + bytes.size();
    }
    if (codePoint >= 0x10000) {
        const char32_t offset = codePoint - 0x10000;
        at = WriteEscapedUnit(at, 0xD800 + (offset >> 10));
        return WriteEscapedUnit(at, 0xDC00 + (offset & 0x3FF));
    }
    return WriteEscapedUnit(at, codePoint);
}

}  // namespace

namespace detail {

void ByteSink::Grow(std::size_t count) {
    const std::size_t used = static_cast<std::size_t>(at_ - bytes_.data());
    const std::size_t needed = used + count;
    if (needed > bytes_.capacity()) {
        // Only the bytes written move to the new memory.
        bytes_.resize(used);
        bytes_.reserve(std::max({bytes_.capacity() * 2, needed, std::size_t{64}}));
    }
    // Growing fills the new bytes with zeros: in steps, so that a buffer
    // written again fills little past its last length.
    bytes_.resize(std::min(bytes_.capacity(), std::max(needed, bytes_.size() + kGrowthBytes)));
    at_ = bytes_.data() + used;
    end_ = bytes_.data() + bytes_.size();
}

void Quote(ByteSink& sink, std::string_view text, bool ascii) {
    char* at = sink.Room(1);
    *at = '"';
    sink.Commit(at + 1);
    QuoteInside(sink, text, ascii);
    at = sink.Room(1);
    *at = '"';
    sink.Commit(at + 1);
}

void QuoteInside(ByteSink& sink, std::string_view text, bool ascii) {
    const auto& writing = ascii ? kByteWriting.ascii : kByteWriting.usual;
    char* at = sink.Room(0);
    std::size_t i = 0;
    while (i < text.size()) {
        // The text goes in runs, each with room for all its bytes written
        // after a backslash, one longest escape (which ends the run) and a
        // word stored whole past the end.
        const std::size_t runEnd = std::min(text.size(), i + kRunBytes);
        sink.Commit(at);
        at = sink.Room(2 * (runEnd - i) + kLongestEscape + sizeof(uint64_t));
        while (i < runEnd) {
            // Words of eight bytes, with a backslash before each quote and
            // backslash: the bulk of most texts.
            if (runEnd - i >= sizeof(uint64_t)) {
                uint64_t word;
                std::memcpy(&word, text.data() + i, sizeof word);
                if (!HasEscapedBytes(word, ascii)) {
                    at = WriteWord(at, word, BackslashedBytes(word));
                    i += sizeof word;
                    continue;
                }
            }
            // Else one byte, up to one escaped otherwise, which ends the run.
            const auto c = static_cast<unsigned char>(text[i]);
            const uint8_t how = writing[c];
            if (how != kEscaped) {
                *at = '\\';
                at += how;
                *at++ = static_cast<char>(c);
                ++i;
                continue;
            }
            if (c < 0x80) {
                at = WriteEscapedControl(at, c);
                ++i;
            } else {
                at = WriteSequence(at, text, i, ascii);
            }
            break;
        }
    }
    sink.Commit(at);
}

}  // namespace detail

void AppendQuoted(std::string& out, std::string_view text, bool ascii) {
    detail::ByteSink sink(out, out.size());
    detail::Quote(sink, text, ascii);
    sink.Finish();
}

TextWriter::PreparedKey::PreparedKey(std::string_view key) {
    // Room for the three forms of a key with nothing to escape, as the
    // quoting asks for it (the last escapes the first again, which is three
    // bytes longer than the key); a key with escapes grows it.
    const std::size_t room = 2 * (key.size() + 3) + kLongestEscape + sizeof(uint64_t) + 2;
    forms_.reserve(3 * room);
    AppendQuoted(forms_, key, false);
    forms_ += ':';
    usualSize_ = forms_.size();
    AppendQuoted(forms_, key, true);
    forms_ += ':';
    asciiSize_ = forms_.size() - usualSize_;
    // The usual form is read while its escaped copy is written behind it:
    // the room the copy can take first, so the form stays where it is.
    forms_.reserve(forms_.size() + 2 * usualSize_ + kLongestEscape + sizeof(uint64_t));
    detail::ByteSink sink(forms_, forms_.size());
    detail::QuoteInside(sink, Usual(), false);
    sink.Finish();
}

void TextWriter::Integer(int64_t value) {
    char* at = Separated(24);
    sink_.Commit(std::to_chars(at, at + 24, value).ptr);
    needsComma_ = true;
}

void TextWriter::Unsigned(uint64_t value) {
    char* at = Separated(24);
    sink_.Commit(std::to_chars(at, at + 24, value).ptr);
    needsComma_ = true;
}

void TextWriter::Real(double value) {
    if (!std::isfinite(value)) throw Error(fmt::format("Cannot write the non-finite number {0} as JSON", value));
    // The shortest form is at most 24 characters; ".0" may follow.
    char* const start = Separated(32);
    char* const end = std::to_chars(start, start + 30, value).ptr;
    bool hasPointOrExponent = false;
    for (char* c = start; c != end; ++c) {
        if (*c == 'e') *c = 'E';
        if (*c == '.' || *c == 'E') hasPointOrExponent = true;
    }
    if (hasPointOrExponent) {
        sink_.Commit(end);
    } else {
        end[0] = '.';
        end[1] = '0';
        sink_.Commit(end + 2);
    }
    needsComma_ = true;
}

void TextWriter::String(std::string_view text) {
    if (stringLead_) {
        quoted_.clear();
        AppendQuoted(quoted_, text, ascii_);
        ValueInString(quoted_);
        return;
    }
    sink_.Commit(Separated(0));
    detail::Quote(sink_, text, ascii_);
    needsComma_ = true;
}

void TextWriter::Key(std::string_view key) {
    if (stringLead_) {
        quoted_.clear();
        AppendQuoted(quoted_, key, ascii_);
        quoted_ += ':';
        OpeningInString(quoted_);
        return;
    }
    sink_.Commit(Separated(0));
    detail::Quote(sink_, key, ascii_);
    char* at = sink_.Room(1);
    *at = ':';
    sink_.Commit(at + 1);
    needsComma_ = false;
}

void TextWriter::Start() {
    sink_.Restart();
    if (!stringLead_) return;
    char* at = sink_.Room(stringLead_->size() + 1);
    std::memcpy(at, stringLead_->data(), stringLead_->size());
    at[stringLead_->size()] = '"';
    sink_.Commit(at + stringLead_->size() + 1);
}

std::string TextWriter::Take() {
    if (stringLead_) {
        char* at = sink_.Room(1);
        *at = '"';
        sink_.Commit(at + 1);
    }
    sink_.Finish();
    needsComma_ = false;
    std::string text = std::move(out_);
    out_.clear();
    Start();
    return text;
}

}  // namespace platform::json
