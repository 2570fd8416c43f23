#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"

namespace userdata {

enum class ValueName : int32_t { Attack = 0, Def = 1, Soul = 2, Hp = 3 };

constexpr auto EnumNames(ValueName) {
    using E = ValueName;
    return helpers::MakeEnumNames<E>("ValueName", {
        {E::Attack, "Attack"},
        {E::Def, "Def"},
        {E::Soul, "Soul"},
        {E::Hp, "Hp"},
    });
}

// The highest values a hero ever reached, keyed by the ValueName name; a
// stored value never decreases.
class HighestValueData {
public:
    platform::json::OrderedMap<double> highestValues;

    // Stores the value when none is stored or when it is strictly greater.
    void PutValue(ValueName name, double value);
    // The stored value in single precision, 0 when none.
    float GetValue(ValueName name) const;
    HighestValueData Clone() const { return *this; }

    static const platform::json::FieldTable<HighestValueData>& JsonFields();
};

}  // namespace userdata
