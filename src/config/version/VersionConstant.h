#pragma once

#include <string>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// A table set's version ("1.23.1.0", at least four parts) and its status.
struct Vconfig {
    std::string version;
    std::string status;

    static const FieldTable<Vconfig>& JsonFields();
};

// The version of a set of tables: the built-in one, the one on disk, and
// the remote folder's.
class VersionConstant : public IConfig {
public:
    Vconfig config;

    static const TableType& Type();
    static const FieldTable<VersionConstant>& JsonFields();
};

}  // namespace config
