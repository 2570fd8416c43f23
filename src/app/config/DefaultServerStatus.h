#pragma once

#include <string>

#include "app/config/DynamicConfigCollaborators.h"
#include "platform/json/FieldTable.h"

namespace app {

// The server-status reader the game uses by default: it answers at once
// that no status was read, so the check goes on with the tables in use.
class DefaultServerStatus final : public ServerStatus {
public:
    // The remote version file read as a status: its version and the name
    // of a ServerStatusValue.
    struct Config {
        std::string version;
        std::string status;
        static const platform::json::FieldTable<Config>& JsonFields();
    };
    struct ServerStatusModel {
        Config config;
        static const platform::json::FieldTable<ServerStatusModel>& JsonFields();
    };

    void Read(std::function<void(bool, ServerStatusValue)> resultCallback) override;
};

}  // namespace app
