#pragma once

// Include from a table's .cpp file only: it pulls in the JSON library.

#include <memory>
#include <string>
#include <typeindex>

#include "config/registry/TableType.h"
#include "platform/json/Mapper.h"

namespace config {

// The type of table class T, read by the JSON mapper through T::JsonFields().
// A table's text is one JSON object.
template <class T>
TableType MakeTableType(std::string className) {
    return TableType{std::move(className), std::type_index(typeid(T)),
                     [](const platform::json::Json& tree) -> std::shared_ptr<IConfig> {
                         platform::json::ReadContext context;
                         if (!tree.is_object()) context.Fail("A table's text must be one JSON object");
                         auto table = std::make_shared<T>();
                         T::JsonFields().Read(tree, *table, context);
                         return table;
                     }};
}

}  // namespace config
