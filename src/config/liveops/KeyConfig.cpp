/*
 * Ties the regenerating-key table to its JSON form: "keys" fills an ordered map, and each row's
 * values go through the element's own field table. The field tables and the table type are
 * function-local statics, built on first use and shared by later calls.
 */
#include "config/liveops/KeyConfig.h"

#include "config/registry/MakeTableType.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<KeyConfigElement>& KeyConfigElement::JsonFields() {
    using S = KeyConfigElement;
    // The strings must match the names in the data; the member names may change freely.
    static const auto fields = FieldTable<S>("KeyConfigElement")
                                   .Field("id", &S::id)
                                   .Field("name", &S::name)
                                   .Field("max", &S::max)
                                   .Field("intervalInSeconds", &S::intervalInSeconds)
                                   .Field("enableDailyMode", &S::enableDailyMode);
    return fields;
}

KeyConfig::KeyConfig() = default;
KeyConfig::~KeyConfig() = default;

const TableType& KeyConfig::Type() {
    static const TableType type = MakeTableType<KeyConfig>("KeyConfig");
    return type;
}

const FieldTable<KeyConfig>& KeyConfig::JsonFields() {
    static const auto fields = FieldTable<KeyConfig>("KeyConfig").Field("keys", &KeyConfig::keys);
    return fields;
}

}  // namespace config
