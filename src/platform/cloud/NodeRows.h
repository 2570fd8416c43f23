#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonFwd.h"

// How the local cloud keeps a tree in its file: one row per node, its path
// the keys from the root joined by '/', its parent that path without the last
// key, and a plain value kept as text by its kind. A file may have been
// edited by hand or damaged, so these functions take rows as the file holds
// them and trust nothing: whatever the rows say, they never recurse deeper
// than kMaxNodeDepth, never build more than kMaxNodesPerRead nodes, and name
// a fault by row number and kind, never by a row's content (paths hold user
// ids, values hold records).
namespace platform::cloud {

enum class NodeKind : int64_t { Object = 0, Boolean = 1, Integer = 2, Real = 3, Text = 4 };

struct NodeRow {
    std::string path;
    std::string parent;
    // A NodeKind as stored; any other number is a fault.
    int64_t kind = 0;
    std::string value;
};

// Most keys a written path may have; a written value nests at most as deep
// as JSON text (json::kMaxDepth, 64), so no row the cloud writes is deeper
// than kMaxNodeDepth.
inline constexpr std::size_t kMaxWritePathDepth = 64;
inline constexpr std::size_t kMaxNodeDepth = kMaxWritePathDepth + 64;
// Most rows one read builds into its answer.
inline constexpr std::size_t kMaxNodesPerRead = 250000;

// The number of keys in a path ("" has none).
std::size_t PathDepth(std::string_view path);
// The path without its last key ("" for a key of the root).
std::string NodeParentPath(std::string_view path);
std::string NodeChildPath(std::string_view parent, std::string_view key);
// Whether `path` is `ancestor` or lies below it.
bool IsAtOrBelow(std::string_view path, std::string_view ancestor);
// A key that is a 32-bit integer in its plain decimal form (a list index
// when not negative).
std::optional<int32_t> IntegerNodeKey(std::string_view key);

// Why one row cannot be one the cloud wrote (its path, its parent, its kind
// or its value), or nothing when it can.
std::optional<std::string> NodeRowFault(const NodeRow& row);

// The tree of the node at `top` ("" for the root, always an object) built
// from the rows at and below it, given in sibling order; none when no row
// is at `top`. Children hang under the parent their path names. Throws
// platform::Error "The cloud file cannot be trusted: ..." for a row
// NodeRowFault refuses or two rows at one path, and "A cloud read holds more
// than 250000 nodes" past kMaxNodesPerRead.
std::optional<json::Json> BuildNodeTree(std::string_view top, const std::vector<NodeRow>& rows);

// Looks at every row of a file, given in order of instance and then parent,
// and tells the first one that cannot be trusted: a row NodeRowFault
// refuses, or the second of two rows holding the same key under one parent.
class NodeFileCheck {
public:
    // Why the row cannot be trusted, or nothing; `number` names the row (its
    // row id in the file) in the answer.
    std::optional<std::string> Add(std::string_view instance, const NodeRow& row, int64_t number);

private:
    std::string instance_;
    std::string parent_;
    // The keys seen under the current parent, and the rows holding them.
    std::map<std::string, int64_t, std::less<>> keys_;
};

}  // namespace platform::cloud
