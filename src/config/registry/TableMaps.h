#pragma once

#include <string_view>

#include "config/registry/MissingKeyError.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"

namespace config {

// Tables are records of the JSON mapper: their row collections are maps in
// text order, their keys listed in a FieldTable.
using platform::json::FieldTable;
using platform::json::OrderedMap;

// The value under the key; a missing key is a MissingKeyError, for the
// lookups that leave a missing row to their caller.
template <class V>
V& At(OrderedMap<V>& map, std::string_view key) {
    if (V* value = map.Find(key)) return *value;
    throw MissingKeyError(key);
}

template <class V>
const V& At(const OrderedMap<V>& map, std::string_view key) {
    if (const V* value = map.Find(key)) return *value;
    throw MissingKeyError(key);
}

// The first value in text order that satisfies the predicate, or null.
template <class V, class Predicate>
const V* FindFirst(const OrderedMap<V>& map, Predicate predicate) {
    for (const auto& [key, value] : map) {
        if (predicate(value)) return &value;
    }
    return nullptr;
}

}  // namespace config
