#include "platform/json/Json.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/Error.h"

namespace platform::json {

namespace {

// Deepest nesting of arrays and objects in a text, not counting brackets
// inside strings. Stops early once the limit is passed.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                if (deepest > kMaxDepth) return deepest;
                break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
    return deepest;
}

// The parser's message without its "[json.exception.parse_error.101] " tag.
std::string_view WithoutExceptionTag(std::string_view what) {
    if (!what.empty() && what.front() == '[') {
        const auto end = what.find("] ");
        if (end != std::string_view::npos) return what.substr(end + 2);
    }
    return what;
}

class TextWriter {
public:
    explicit TextWriter(bool ascii) : ascii_(ascii) {}

    void Value(const Json& value, int depth) {
        switch (value.type()) {
            case Json::value_t::null: out_ += "null"; break;
            case Json::value_t::boolean: out_ += value.get<bool>() ? "true" : "false"; break;
            case Json::value_t::number_integer: Integer(value.get<int64_t>()); break;
            case Json::value_t::number_unsigned: Integer(value.get<uint64_t>()); break;
            case Json::value_t::number_float: Real(value.get<double>()); break;
            case Json::value_t::string: String(value.get_ref<const std::string&>()); break;
            case Json::value_t::array: Array(value, depth + 1); break;
            case Json::value_t::object: Object(value, depth + 1); break;
            case Json::value_t::binary:
            case Json::value_t::discarded: throw Error("A JSON tree with binary or discarded values cannot be written");
        }
    }

    std::string Take() { return std::move(out_); }

private:
    static void CheckDepth(int depth) {
        if (depth > kMaxDepth) throw Error("JSON nesting too deep");
    }

    void Array(const Json& value, int depth) {
        CheckDepth(depth);
        out_ += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out_ += ',';
            first = false;
            Value(element, depth);
        }
        out_ += ']';
    }

    void Object(const Json& value, int depth) {
        CheckDepth(depth);
        out_ += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out_ += ',';
            first = false;
            String(key);
            out_ += ':';
            Value(member, depth);
        }
        out_ += '}';
    }

    template <typename Int>
    void Integer(Int number) {
        std::array<char, 24> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
        out_.append(buffer.data(), result.ptr);
    }

    void Real(double number) {
        if (!std::isfinite(number)) throw Error(fmt::format("Cannot write the non-finite number {0} as JSON", number));
        std::array<char, 32> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
        bool hasPointOrExponent = false;
        for (char* c = buffer.data(); c != result.ptr; ++c) {
            if (*c == 'e') *c = 'E';
            if (*c == '.' || *c == 'E') hasPointOrExponent = true;
        }
        out_.append(buffer.data(), result.ptr);
        if (!hasPointOrExponent) out_ += ".0";
    }

    // Decodes one UTF-8 sequence at `i`; answers U+FFFD and one byte for a
    // malformed, overlong or surrogate sequence.
    static char32_t Decode(std::string_view text, std::size_t& i) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char lead = byte(i);
        int length = 0;
        char32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            return lead;
        } else if ((lead & 0xE0) == 0xC0) {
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

    void EscapedUnit(char32_t unit) {
        static constexpr char kHex[] = "0123456789abcdef";
        out_ += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out_ += kHex[(unit >> shift) & 0xF];
    }

    void Utf8(char32_t codePoint) {
        if (codePoint < 0x80) {
            out_ += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            out_ += static_cast<char>(0xC0 | (codePoint >> 6));
            out_ += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            out_ += static_cast<char>(0xE0 | (codePoint >> 12));
            out_ += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            out_ += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            out_ += static_cast<char>(0xF0 | (codePoint >> 18));
            out_ += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            out_ += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            out_ += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }

    void String(std::string_view text) {
        out_ += '"';
        std::size_t i = 0;
        while (i < text.size()) {
            const char32_t c = Decode(text, i);
            switch (c) {
                case U'"': out_ += "\\\""; continue;
                case U'\\': out_ += "\\\\"; continue;
                case U'\b': out_ += "\\b"; continue;
                case U'\f': out_ += "\\f"; continue;
                case U'\n': out_ += "\\n"; continue;
                case U'\r': out_ += "\\r"; continue;
                case U'\t': out_ += "\\t"; continue;
                default: break;
            }
            if (c < 0x20) {
                EscapedUnit(c);
            } else if (ascii_ && c > 0x7E) {
                if (c >= 0x10000) {
                    const char32_t offset = c - 0x10000;
                    EscapedUnit(0xD800 + (offset >> 10));
                    EscapedUnit(0xDC00 + (offset & 0x3FF));
                } else {
                    EscapedUnit(c);
                }
            } else {
                Utf8(c);
            }
        }
        out_ += '"';
    }

    bool ascii_;
    std::string out_;
};

}  // namespace

Json Parse(std::string_view text) {
    if (text.size() > kMaxTextBytes) throw Error("JSON text too large");
    if (NestingDepth(text) > kMaxDepth) throw Error("JSON nesting too deep");
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw Error(fmt::format("Invalid JSON text: {0}", WithoutExceptionTag(e.what())));
    }
}

std::string Dump(const Json& tree, bool ascii) {
    TextWriter writer(ascii);
    writer.Value(tree, 0);
    return writer.Take();
}

}  // namespace platform::json
