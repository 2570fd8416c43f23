#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "config/registry/TableMaps.h"

// The lookups every product table shares, over rows derived from
// IProductInfo kept in text order.
namespace config::product_lookups {

// The rows whose `enable` is set, in text order.
template <class Row>
std::vector<const Row*> EnabledRows(const OrderedMap<Row>& rows) {
    std::vector<const Row*> enabled;
    for (const auto& [key, row] : rows) {
        if (row.enable) enabled.push_back(&row);
    }
    return enabled;
}

template <class Row>
std::vector<const Row*> AllRows(const OrderedMap<Row>& rows) {
    std::vector<const Row*> all;
    for (const auto& [key, row] : rows) all.push_back(&row);
    return all;
}

// Stable: rows of one id keep their order.
template <class Row>
void SortByProductId(std::vector<const Row*>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->productId < b->productId; });
}

// The first row in text order whose final SKU is exactly `sku`, or null.
template <class Row>
const Row* FindBySku(const OrderedMap<Row>& rows, std::string_view sku) {
    return FindFirst(rows, [&](const Row& row) { return row.GetFinalSku() == sku; });
}

// The same among the enabled rows.
template <class Row>
const Row* FindEnabledBySku(const OrderedMap<Row>& rows, std::string_view sku) {
    return FindFirst(rows, [&](const Row& row) { return row.enable && row.GetFinalSku() == sku; });
}

template <class Row>
const Row* FirstRow(const OrderedMap<Row>& rows) {
    return rows.Empty() ? nullptr : &rows.begin()->second;
}

// The final SKUs of the rows, in text order, appended.
template <class Row>
void AppendSkus(const std::vector<const Row*>& rows, std::vector<std::string>& skus) {
    for (const auto* row : rows) skus.push_back(row->GetFinalSku());
}

template <class Row>
std::vector<std::string> Skus(const std::vector<const Row*>& rows) {
    std::vector<std::string> skus;
    AppendSkus(rows, skus);
    return skus;
}

}  // namespace config::product_lookups
