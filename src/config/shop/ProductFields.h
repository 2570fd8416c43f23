#pragma once

// Include from .cpp files only: it pulls in the JSON library.

#include "config/shop/IProductInfo.h"
#include "platform/json/Mapper.h"

namespace config {

// A row's member table starting with the eight shared columns in the order
// most product rows declare them (productId, price, currency, icon, sale,
// enable, sku, name); the row adds its own columns after them.
template <class Row>
FieldTable<Row> ProductFieldsInCommonOrder(const char* rowName) {
    return FieldTable<Row>(rowName)
        .Field("productId", &Row::productId)
        .Field("price", &Row::price)
        .Field("currency", &Row::currency)
        .Field("icon", &Row::icon)
        .Field("sale", &Row::sale)
        .Field("enable", &Row::enable)
        .Field("sku", &Row::sku)
        .Field("name", &Row::name);
}

}  // namespace config
