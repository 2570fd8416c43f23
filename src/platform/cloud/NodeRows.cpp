/*
 * Turns stored node rows back into a JSON tree and judges whether rows can be trusted.
 * BuildNodeTree checks the row count, then TreeBuilder passes each row through NodeRowFault,
 * groups the rows by parent path and builds recursively from the top node. NodeFileCheck applies
 * the same row check to a whole file, one row at a time, and adds a search for duplicate keys. The
 * path helpers are shared by both ways and work on plain text, so they accept malformed paths too.
 */
#include "platform/cloud/NodeRows.h"

#include <charconv>
#include <set>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/cloud/Database.h"
#include "platform/json/Json.h"

namespace platform::cloud {
namespace {

using json::Json;

// The last key of a path: "a/b/c" gives "c", and a path without a slash is its own key. The view
// points into the argument, which must outlive it.
std::string_view NodeKey(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The number a row of a number kind holds; none when its text is no JSON
// number of that kind.
std::optional<Json> NumberOf(const NodeRow& row) {
    // Parsing alone is not enough, as the number must also match the kind: "5" is refused for a
    // Real and "5.0" for an Integer. A parse error counts as no number, so damaged text becomes a
    // fault for the caller to name, not an exception.
    try {
        Json number = json::Parse(row.value);
        const bool fits = static_cast<NodeKind>(row.kind) == NodeKind::Integer ? number.is_number_integer() : number.is_number_float();
        if (fits) return number;
    } catch (const Error&) {
    }
    return std::nullopt;
}

// The kind of a plain value, with its article.
std::string_view ValueKindPhrase(NodeKind kind) {
    switch (kind) {
        case NodeKind::Boolean: return "a true-or-false";
        case NodeKind::Integer: return "an integer";
        case NodeKind::Real: return "a real";
        case NodeKind::Text: return "a text";
        case NodeKind::Object: break;
    }
    return "an object";
}

[[noreturn]] void Untrusted(std::string_view why) { throw Error(fmt::format("The cloud file cannot be trusted: {0}", why)); }

// Builds one node and, for an object, its children: `children` holds every
// row under the parent its path names. The depth is bounded because every
// row passed NodeRowFault and a child's path is one key longer.
class TreeBuilder {
public:
    TreeBuilder(const std::vector<NodeRow>& rows, std::string_view top) {
        for (const NodeRow& row : rows) {
            if (const auto fault = NodeRowFault(row)) Untrusted(fmt::format("a row has {0}", *fault));
            // The top row is left out because its parent lies outside the tree being built. The
            // map holds pointers into `rows`, so that vector must stay alive and unchanged while
            // the builder is used.
            if (row.path != top) children_[NodeParentPath(row.path)].push_back(&row);
        }
    }

    Json Build(NodeKind kind, const std::string& path, std::string_view value) const {
        switch (kind) {
            case NodeKind::Boolean: return Json(value == "1");
            case NodeKind::Integer:
            // Cannot fail on the text here: the constructor has already had NodeRowFault parse
            // each number row.
            case NodeKind::Real: return json::Parse(value);
            case NodeKind::Text: return Json(std::string(value));
            case NodeKind::Object: break;
        }
        const auto found = children_.find(path);
        // An object row without children reads as an empty object, never as an empty list.
        if (found == children_.end()) return Json::object();
        const std::vector<const NodeRow*>& members = found->second;
        // Lists have no kind of their own; they are recognized by their keys. Children "0" and "1"
        // give an array, while "0" and "2" stay an object, since 2 is out of range for two
        // members.
        if (const auto list = AsList(members)) {
            Json built = Json::array();
            for (const NodeRow* item : *list) built.push_back(Build(*item));
            return built;
        }
        // Appended as they come, each key checked once against a sorted set:
        // the tree's own insertion looks along every member before it.
        Json tree = Json::object();
        auto& object = tree.get_ref<Json::object_t&>();
        std::set<std::string_view> keys;
        for (const NodeRow* member : members) {
            const std::string_view key = NodeKey(member->path);
            if (!keys.insert(key).second) Untrusted("two rows are at one path");
            // Appending to the underlying container skips the map's own duplicate check, so the
            // set above is what keeps keys unique.
            object.Container::emplace_back(std::string(key), Build(*member));
        }
        return tree;
    }

    Json Build(const NodeRow& row) const { return Build(static_cast<NodeKind>(row.kind), row.path, row.value); }

private:
    // The members in list order when their keys are exactly "0".."n-1", in
    // whatever order they were written.
    static std::optional<std::vector<const NodeRow*>> AsList(const std::vector<const NodeRow*>& members) {
        // There are n slots for n members. Each index must be below n and no slot may be filled
        // twice, so after the loop every slot is filled and no null pointer reaches Build.
        std::vector<const NodeRow*> items(members.size(), nullptr);
        for (const NodeRow* member : members) {
            const auto index = IntegerNodeKey(NodeKey(member->path));
            if (!index || *index < 0 || static_cast<std::size_t>(*index) >= items.size()) return std::nullopt;
            const NodeRow*& slot = items[static_cast<std::size_t>(*index)];
            if (slot != nullptr) Untrusted("two rows are at one path");
            slot = member;
        }
        return items;
    }

    std::map<std::string, std::vector<const NodeRow*>, std::less<>> children_;
};

}  // namespace

std::size_t PathDepth(std::string_view path) {
    if (path.empty()) return 0;
    std::size_t keys = 1;
    for (const char c : path) keys += c == '/' ? 1 : 0;
    return keys;
}

std::string NodeParentPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string NodeChildPath(std::string_view parent, std::string_view key) {
    return parent.empty() ? std::string(key) : std::string(parent) + "/" + std::string(key);
}

bool IsAtOrBelow(std::string_view path, std::string_view ancestor) {
    if (ancestor.empty()) return true;
    // The slash after the prefix matters: "a/bc" starts with "a/b" but does not lie below it,
    // while "a/b/c" does.
    return path == ancestor || (path.size() > ancestor.size() && path.substr(0, ancestor.size()) == ancestor &&
                                path[ancestor.size()] == '/');
}

std::optional<int32_t> IntegerNodeKey(std::string_view key) {
    const std::string_view digits = key.substr(!key.empty() && key[0] == '-' ? 1 : 0);
    // Gives each number a single spelling: "0", "7" and "-7" pass, while "", "-", "07" and "-0" do
    // not.
    if (digits.empty() || (digits[0] == '0' && key.size() > 1)) return std::nullopt;
    int32_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // Refuses numbers outside 32 bits, such as "2147483648", and text with anything left over,
    // such as "7x".
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return number;
}

std::optional<std::string> NodeRowFault(const NodeRow& row) {
    // The range is checked on the raw number first, so the casts to NodeKind further down yield a
    // declared kind.
    if (row.kind < static_cast<int64_t>(NodeKind::Object) || row.kind > static_cast<int64_t>(NodeKind::Text))
        return fmt::format("a node of unknown kind {0}", row.kind);
    if (row.path.empty() || !IsValidDatabasePath(row.path)) return std::string("a path that is no database path");
    if (PathDepth(row.path) > kMaxNodeDepth) return fmt::format("a path of more than {0} keys", kMaxNodeDepth);
    // Must follow the empty-path check, because everything counts as lying below an empty
    // ancestor. The parent comparison after it would refuse such a row too, but with a less exact
    // reason.
    if (IsAtOrBelow(row.parent, row.path)) return std::string("itself as its own ancestor");
    if (row.parent != NodeParentPath(row.path)) return std::string("a parent its path does not lie under");
    const auto kind = static_cast<NodeKind>(row.kind);
    // Objects and texts are accepted with any value; only the other kinds have a form to keep.
    const bool readable = kind == NodeKind::Boolean   ? row.value == "0" || row.value == "1"
                          : kind == NodeKind::Integer || kind == NodeKind::Real ? NumberOf(row).has_value()
                                                                                : true;
    if (!readable) return fmt::format("{0} value that does not read", ValueKindPhrase(kind));
    return std::nullopt;
}

std::optional<Json> BuildNodeTree(std::string_view top, const std::vector<NodeRow>& rows) {
    if (rows.size() > kMaxNodesPerRead) throw Error(fmt::format("A cloud read holds more than {0} nodes", kMaxNodesPerRead));
    const TreeBuilder builder(rows, top);
    // The root has no row of its own, since an empty path is a fault. It therefore exists exactly
    // when there are rows, and is built as an object from the children whose parent is "".
    if (top.empty()) return rows.empty() ? std::nullopt : std::optional<Json>(builder.Build(NodeKind::Object, "", ""));
    const NodeRow* found = nullptr;
    for (const NodeRow& row : rows) {
        if (row.path != top) continue;
        if (found != nullptr) Untrusted("two rows are at one path");
        found = &row;
    }
    if (found == nullptr) return std::nullopt;
    return builder.Build(*found);
}

std::optional<std::string> NodeFileCheck::Add(std::string_view instance, const NodeRow& row, int64_t number) {
    // Keys are remembered for one parent at a time, which keeps memory small but relies on the
    // rows being grouped by instance and parent. Two equal keys separated by another parent's rows
    // would go unnoticed.
    if (instance != instance_ || row.parent != parent_) {
        instance_ = std::string(instance);
        parent_ = row.parent;
        keys_.clear();
    }
    // The duplicate check comes before the row check, so a row with both faults is reported as a
    // duplicate.
    const auto [held, added] = keys_.emplace(std::string(NodeKey(row.path)), number);
    if (!added) return fmt::format("rows {0} and {1} hold the same key under one parent", held->second, number);
    if (const auto fault = NodeRowFault(row)) return fmt::format("row {0} has {1}", number, *fault);
    return std::nullopt;
}

}  // namespace platform::cloud
