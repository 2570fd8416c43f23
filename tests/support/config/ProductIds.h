#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/economy/Sku.h"

namespace test_support {

// The productId of each row, in the list's order.
template <class Row>
std::vector<int32_t> ProductIds(const std::vector<const Row*>& rows) {
    std::vector<int32_t> ids;
    for (const auto* row : rows) ids.push_back(row->productId);
    return ids;
}

// The store product id of a sku.
inline std::string FinalSku(const std::string& sku) { return config::Sku::PREFIX() + sku; }

}  // namespace test_support
