#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "config/registry/IConfig.h"
#include "platform/json/JsonFwd.h"

namespace config {

// One table class: the name the table path asset gives it (relative to
// kTableNamespace) and how a new object of it is read from a JSON tree.
// Each table class answers its own with a static Type(), made by
// MakeTableType (config/registry/MakeTableType.h) from its field list.
struct TableType {
    std::string className;
    std::type_index id;
    std::shared_ptr<IConfig> (*create)(const platform::json::Json& tree);

    // "Scripts.Config." followed by the class name, as messages name it.
    std::string FullName() const;
};

// The namespace every table class name is relative to.
inline constexpr const char* kTableNamespace = "Scripts.Config.";

}  // namespace config
