#pragma once

#include <typeindex>
#include <utility>
#include <vector>

namespace test_support {

using BindingRow = std::pair<std::type_index, std::type_index>;

// The shop binding's requests and their commands, in binding order.
const std::vector<BindingRow>& ShopCommandRows();
// The shop binding's popups and their mediators, in binding order.
const std::vector<BindingRow>& ShopMediatorRows();

}  // namespace test_support
