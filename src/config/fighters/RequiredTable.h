#pragma once

#include <memory>

#include "config/registry/ConfigManager.h"
#include "core/Errors.h"

namespace config {

// A table the fighter records cannot do without: one that does not load
// throws core::InvalidOperationError "The table {class} is not loaded".
template <class T>
std::shared_ptr<const T> RequiredTable(ConfigManager& configs) {
    auto table = configs.GetConfig<T>();
    if (!table) throw core::InvalidOperationError("The table " + T::Type().className + " is not loaded");
    return table;
}

}  // namespace config
