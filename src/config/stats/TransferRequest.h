#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "helpers/TransferType.h"

namespace config {

// One stat a record offers as a merge source: its stat key and how its value
// combines with the target's. Equal when both parts are equal.
struct TransferRequest {
    std::string attributeName;
    helpers::TransferType type = helpers::TransferType::PLUS;

    friend bool operator==(const TransferRequest&, const TransferRequest&) = default;
};

struct TransferRequestHash {
    std::size_t operator()(const TransferRequest& request) const {
        const std::size_t name = std::hash<std::string>{}(request.attributeName);
        return name ^ (static_cast<std::size_t>(request.type) * 0x9E3779B97F4A7C15ull);
    }
};

}  // namespace config
