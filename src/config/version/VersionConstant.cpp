#include "config/version/VersionConstant.h"

#include "config/registry/MakeTableType.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<Vconfig>& Vconfig::JsonFields() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const auto fields = FieldTable<Vconfig>("Vconfig").Field("version", &Vconfig::version).Field("status", &Vconfig::status);
    return fields;
}

const TableType& VersionConstant::Type() {
    static const TableType type = MakeTableType<VersionConstant>("VersionConstant");
    return type;
}

const FieldTable<VersionConstant>& VersionConstant::JsonFields() {
    static const auto fields = FieldTable<VersionConstant>("VersionConstant").Field("config", &VersionConstant::config);
    return fields;
}

}  // namespace config
