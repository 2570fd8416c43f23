#include "platform/json/Json.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "platform/Error.h"
#include "platform/json/TextWriter.h"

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
class TreeBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit TreeBuilder(Json& root) : json_sax_dom_parser(root) {}

    template <typename Exception>
    bool parse_error(std::size_t, const std::string& lastRead, const Exception& fault) {
        throw Error(fmt::format("Invalid JSON text: {0}", WithoutText(fault, lastRead)));
    }

private:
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

Json Parse(std::string_view text) {
    if (text.size() > kMaxTextBytes) throw Error("JSON text too large");
    if (NestingDepth(text) > kMaxDepth) throw Error("JSON nesting too deep");
    Json tree;
    TreeBuilder builder(tree);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return tree;
}

std::string Dump(const Json& tree, bool ascii) {
    TextWriter writer(ascii);
    WriteTree(writer, tree, 0);
    return writer.Take();
}

}  // namespace platform::json
