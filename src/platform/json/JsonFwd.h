#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform::json {

// The JSON tree the game uses everywhere: members keep their insertion order.
using Json = nlohmann::ordered_json;

}  // namespace platform::json
