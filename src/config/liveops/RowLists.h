#pragma once

#include <algorithm>
#include <vector>

#include "config/registry/TableMaps.h"

// Row lists the live-ops tables hand out as new copies of their rows.
namespace config::row_lists {

// The rows in text order.
template <class Row>
std::vector<Row> RowsOf(const OrderedMap<Row>& map) {
    std::vector<Row> rows;
    for (const auto& [key, row] : map) rows.push_back(row);
    return rows;
}

// The rows sorted by `less`, stable: rows of equal keys keep text order.
template <class Row, class Less>
std::vector<Row> SortedRowsOf(const OrderedMap<Row>& map, Less less) {
    auto rows = RowsOf(map);
    std::stable_sort(rows.begin(), rows.end(), less);
    return rows;
}

}  // namespace config::row_lists
