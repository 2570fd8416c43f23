#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "config/registry/ConfigManager.h"
#include "features/equipment/IItem.h"

namespace features {

// An item logic that reads the current tables on every call, so a table
// reload reaches the next answer.
class TableItemLogic : public IItemLogic {
public:
    // The source answers the current tables (null when there are none).
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    explicit TableItemLogic(ConfigSource configs) : configs(std::move(configs)) {}

protected:
    // The current table of that type; null without tables.
    template <class T>
    std::shared_ptr<const T> Table() const {
        const std::shared_ptr<config::ConfigManager> tables = configs ? configs() : nullptr;
        return tables ? tables->GetConfig<T>() : nullptr;
    }

private:
    ConfigSource configs;
};

}  // namespace features
