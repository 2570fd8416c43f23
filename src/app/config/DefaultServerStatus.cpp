/*
 * Maps the remote version file's JSON, a "config" object holding "version" and "status", onto
 * structs through field tables built on first use.
 */
#include "app/config/DefaultServerStatus.h"

#include "platform/json/Mapper.h"

namespace app {

const platform::json::FieldTable<DefaultServerStatus::Config>& DefaultServerStatus::Config::JsonFields() {
    static const auto fields =
        platform::json::FieldTable<Config>("Config").Field("version", &Config::version).Field("status", &Config::status);
    return fields;
}

const platform::json::FieldTable<DefaultServerStatus::ServerStatusModel>& DefaultServerStatus::ServerStatusModel::JsonFields() {
    static const auto fields = platform::json::FieldTable<ServerStatusModel>("ServerStatusModel").Field("config", &ServerStatusModel::config);
    return fields;
}

// The status is only a filler for the callback's second argument; DynamicConfig ignores it when
// the first is false.
void DefaultServerStatus::Read(std::function<void(bool, ServerStatusValue)> resultCallback) {
    resultCallback(false, ServerStatusValue::TRUE);
}

}  // namespace app
