#pragma once

#include <memory>
#include <string>

#include "platform/json/Json.h"

namespace config_test {

// A table of class T read from JSON text the way the registry reads it: the
// mapper, then the post-load step (whose failure propagates).
template <class T>
std::shared_ptr<T> LoadTable(const std::string& text) {
    auto table = std::static_pointer_cast<T>(T::Type().create(platform::json::Parse(text)));
    table->OnMapValue(text);
    return table;
}

}  // namespace config_test
