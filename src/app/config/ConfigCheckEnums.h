#pragma once

namespace app {

// What the remote folder says of the servers.
enum class ServerStatusValue {
    TRUE = 0,   // servers up
    FALSE = 1,  // maintenance
};

// The player's answer to the maintenance popup.
enum class MaintenancePopupAction { Quit = 0, Retry = 1 };

}  // namespace app
