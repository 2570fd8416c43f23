/*
 * Joins namespace and class name: "HeroConfig" gives "Scripts.Config.HeroConfig".
 */
#include "config/registry/TableType.h"

namespace config {

std::string TableType::FullName() const { return kTableNamespace + className; }

}  // namespace config
