#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "config/registry/ConfigManager.h"

namespace features {

// A table a developer panel cannot work without; the tables live as long as
// the manager. Throws std::logic_error naming the panel and the table.
template <class T>
const T& RequiredDevTable(config::ConfigManager& configs, std::string_view panel, std::string_view table) {
    const auto loaded = configs.GetConfig<T>();
    if (!loaded) throw std::logic_error(fmt::format("The {0} needs the {1} table", panel, table));
    return *loaded;
}

}  // namespace features
