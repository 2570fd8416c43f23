#include "platform/json/Json.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/json/TextWriter.h"
#include "platform/json/TreeReader.h"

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

// Builds the tree like the library's own reader, but words a fault by its
// position and kind alone: the library quotes the text it last read, which
// in a save or a preference file is player data.
// With limits, it also counts what it builds and stops at the first item
// past them.
class TreeBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

    explicit TreeBuilder(Json& root, std::optional<ParseLimits> limits = std::nullopt) : Base(root), limits_(limits) {}

    // The parser calls these by name on this class, so they hide the base's.
    bool null() { return Item() && Base::null(); }
    bool boolean(bool value) { return Item() && Base::boolean(value); }
    bool number_integer(Json::number_integer_t value) { return Item() && Base::number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Item() && Base::number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) { return Item() && Base::number_float(value, text); }
    bool string(Json::string_t& value) { return Item() && Base::string(value); }
    bool binary(Json::binary_t& value) { return Item() && Base::binary(value); }
    bool start_object(std::size_t elements) { return Open() && Base::start_object(elements); }
    bool start_array(std::size_t elements) { return Open() && Base::start_array(elements); }
    bool end_object() { return Close() && Base::end_object(); }
    bool end_array() { return Close() && Base::end_array(); }

    template <typename Exception>
    bool parse_error(std::size_t, const std::string& lastRead, const Exception& fault) {
        throw Error(fmt::format("Invalid JSON text: {0}", WithoutText(fault, lastRead)));
    }

private:
    // One more item in the list or object being built.
    bool Item() {
        if (!limits_ || items_.empty()) return true;
        if (++items_.back() > limits_->itemsPerList)
            throw Error(fmt::format("JSON list or object holds more than {0} items", limits_->itemsPerList));
        return true;
    }
    bool Open() {
        if (!limits_) return true;
        Item();
        if (++containers_ > limits_->containers)
            throw Error(fmt::format("JSON text holds more than {0} lists and objects", limits_->containers));
        items_.push_back(0);
        return true;
    }
    bool Close() {
        if (limits_) items_.pop_back();
        return true;
    }

    std::optional<ParseLimits> limits_;
    // The items of each list or object still open, innermost last.
    std::vector<std::size_t> items_;
    std::size_t containers_ = 0;

    template <typename Exception>
    static std::string WithoutText(const Exception& fault, const std::string& lastRead) {
        std::string message = fault.what();
        // The "[json.exception.parse_error.101] " tag.
        if (const auto tagEnd = message.find("] "); message.starts_with('[') && tagEnd != std::string::npos) {
            message.erase(0, tagEnd + 2);
        }
        for (std::string_view lead : {"; last read: ", " parsing "}) {
            const std::string quoted = fmt::format("{0}'{1}'", lead, lastRead);
            if (const auto at = message.find(quoted); at != std::string::npos) message.erase(at, quoted.size());
        }
        return message;
    }
};

void WriteTree(TextWriter& out, const Json& value, int depth) {
    const auto checkDepth = [depth] {
        if (depth + 1 > kMaxDepth) throw Error("JSON nesting too deep");
    };
    switch (value.type()) {
        case Json::value_t::null: out.Null(); break;
        case Json::value_t::boolean: out.Boolean(value.get<bool>()); break;
        case Json::value_t::number_integer: out.Integer(value.get<int64_t>()); break;
        case Json::value_t::number_unsigned: out.Unsigned(value.get<uint64_t>()); break;
        case Json::value_t::number_float: out.Real(value.get<double>()); break;
        case Json::value_t::string: out.String(value.get_ref<const std::string&>()); break;
        case Json::value_t::array:
            checkDepth();
            out.BeginArray();
            for (const auto& element : value) WriteTree(out, element, depth + 1);
            out.EndArray();
            break;
        case Json::value_t::object:
            checkDepth();
            out.BeginObject();
            for (const auto& [key, member] : value.items()) {
                out.Key(key);
                WriteTree(out, member, depth + 1);
            }
            out.EndObject();
            break;
        case Json::value_t::binary:
        case Json::value_t::discarded: throw Error("A JSON tree with binary or discarded values cannot be written");
    }
}

}  // namespace

namespace {

Json ParseWith(std::string_view text, std::optional<ParseLimits> limits) {
    if (text.size() > kMaxTextBytes) throw Error("JSON text too large");
    Json tree;
    // The direct reader builds the library's tree for any text the library
    // accepts; a text it turns down is read again by the library, which
    // words the fault.
    if (ReadTree(text, limits ? &*limits : nullptr, tree)) return tree;
    if (NestingDepth(text) > kMaxDepth) throw Error("JSON nesting too deep");
    TreeBuilder builder(tree, limits);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return tree;
}

}  // namespace

Json Parse(std::string_view text) { return ParseWith(text, std::nullopt); }

Json Parse(std::string_view text, const ParseLimits& limits) { return ParseWith(text, limits); }

std::string Dump(const Json& tree, bool ascii) {
    TextWriter writer(ascii);
    WriteTree(writer, tree, 0);
    return writer.Take();
}

}  // namespace platform::json
