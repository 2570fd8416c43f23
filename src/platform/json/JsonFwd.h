#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform::json {

// The JSON tree the game uses everywhere: members keep their insertion order.
using Json = nlohmann::ordered_json;

// The member table of a saved record type (see FieldTable.h). A record
// declares `static const platform::json::FieldTable<Record>& JsonFields();`
// in its header and builds the table in its .cpp file.
template <typename T>
class FieldTable;

}  // namespace platform::json
