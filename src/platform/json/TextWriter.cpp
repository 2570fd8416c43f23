#include "platform/json/TextWriter.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

#include "platform/Error.h"

namespace platform::json {

namespace {

// Which bytes a string copies as they are, in the usual and the ASCII form:
// printable ASCII but the quote and the backslash (and, in the usual form,
// DEL, which only the ASCII form escapes). Bytes from 0x80 start a UTF-8
// sequence that is checked first.
struct PlainBytes {
    std::array<bool, 256> usual{};
    std::array<bool, 256> ascii{};
    constexpr PlainBytes() {
        for (int c = 0x20; c < 0x80; ++c) {
            const bool plain = c != '"' && c != '\\';
            usual[c] = plain;
            ascii[c] = plain && c != 0x7F;
        }
    }
};
constexpr PlainBytes kPlainBytes;

// Decodes one UTF-8 sequence of two to four bytes at `i`, whose lead byte is
// at least 0x80; answers U+FFFD and one byte for a malformed, overlong or
// surrogate sequence.
char32_t DecodeSequence(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t codePoint = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        ++i;
        return U'\uFFFD';
    }
    if (i + length > text.size()) {
        ++i;
        return U'\uFFFD';
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++i;
        return U'\uFFFD';
    }
    i += length;
    return codePoint;
}

void AppendEscapedUnit(std::string& out, char32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char escaped[] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF], kHex[unit & 0xF]};
    out.append(escaped, sizeof escaped);
}

// An ASCII character that is not copied as it is.
void AppendEscapedAscii(std::string& out, unsigned char c) {
    switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: AppendEscapedUnit(out, c); break;
    }
}

// A UTF-8 sequence from `i`: copied when well formed, U+FFFD when not; in the
// ASCII form as escaped UTF-16 code units.
void AppendSequence(std::string& out, std::string_view text, std::size_t& i, bool ascii) {
    const std::size_t start = i;
    const char32_t codePoint = DecodeSequence(text, i);
    if (!ascii) {
        // A malformed sequence is the only one read as a single byte.
        if (i - start == 1) {
            out += "\xEF\xBF\xBD";
        } else {
            out.append(text.data() + start, i - start);
        }
    } else if (codePoint >= 0x10000) {
        const char32_t offset = codePoint - 0x10000;
        AppendEscapedUnit(out, 0xD800 + (offset >> 10));
        AppendEscapedUnit(out, 0xDC00 + (offset & 0x3FF));
    } else {
        AppendEscapedUnit(out, codePoint);
    }
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text, bool ascii) {
    const auto& plain = ascii ? kPlainBytes.ascii : kPlainBytes.usual;
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t runEnd = i;
        while (runEnd < text.size() && plain[static_cast<unsigned char>(text[runEnd])]) ++runEnd;
        out.append(text.data() + i, runEnd - i);
        i = runEnd;
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            AppendEscapedAscii(out, c);
            ++i;
        } else {
            AppendSequence(out, text, i, ascii);
        }
    }
    out += '"';
}

TextWriter::TextWriter(bool ascii, std::size_t capacity) : ascii_(ascii) { out_.reserve(capacity); }

void TextWriter::Null() {
    BeforeValue();
    out_ += "null";
    needsComma_ = true;
}

void TextWriter::Boolean(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    needsComma_ = true;
}

void TextWriter::Integer(int64_t value) {
    BeforeValue();
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out_.append(buffer.data(), result.ptr);
    needsComma_ = true;
}

void TextWriter::Unsigned(uint64_t value) {
    BeforeValue();
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out_.append(buffer.data(), result.ptr);
    needsComma_ = true;
}

void TextWriter::Real(double value) {
    if (!std::isfinite(value)) throw Error(fmt::format("Cannot write the non-finite number {0} as JSON", value));
    BeforeValue();
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    bool hasPointOrExponent = false;
    for (char* c = buffer.data(); c != result.ptr; ++c) {
        if (*c == 'e') *c = 'E';
        if (*c == '.' || *c == 'E') hasPointOrExponent = true;
    }
    out_.append(buffer.data(), result.ptr);
    if (!hasPointOrExponent) out_ += ".0";
    needsComma_ = true;
}

void TextWriter::String(std::string_view text) {
    BeforeValue();
    AppendQuoted(out_, text, ascii_);
    needsComma_ = true;
}

void TextWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    needsComma_ = false;
}

void TextWriter::Key(std::string_view key) {
    BeforeValue();
    AppendQuoted(out_, key, ascii_);
    out_ += ':';
    needsComma_ = false;
}

void TextWriter::EndObject() {
    out_ += '}';
    needsComma_ = true;
}

void TextWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    needsComma_ = false;
}

void TextWriter::EndArray() {
    out_ += ']';
    needsComma_ = true;
}

std::string TextWriter::Take() {
    needsComma_ = false;
    return std::move(out_);
}

}  // namespace platform::json
