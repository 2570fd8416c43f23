/*
 * Keeps a hero's record values under the text name of each kind, raising them when beaten and
 * reading them back as floats.
 */
#include "userdata/HighestValueData.h"

#include "platform/json/Mapper.h"

namespace userdata {

void HighestValueData::PutValue(ValueName name, double value) {
    const std::string key = helpers::EnumToString(name);
    double* stored = highestValues.Find(key);
    // After 120 is stored, 90 changes nothing and 150 replaces it. A first value is stored
    // whatever it is, even a negative one.
    if (stored == nullptr) {
        highestValues.Set(key, value);
    } else if (value > *stored) {
        *stored = value;
    }
}

float HighestValueData::GetValue(ValueName name) const {
    const double* stored = highestValues.Find(helpers::EnumToString(name));
    return stored ? static_cast<float>(*stored) : 0.0f;
}

const platform::json::FieldTable<HighestValueData>& HighestValueData::JsonFields() {
    static const auto table =
        platform::json::FieldTable<HighestValueData>("HighestValueData").Field("highestValues", &HighestValueData::highestValues);
    return table;
}

}  // namespace userdata
