#pragma once

#include <memory>
#include <optional>

#include "app/config/DynamicConfigCollaborators.h"
#include "config/version/ConfigVersion.h"

namespace app {

// The remote check of the table set: the server status, then the remote
// version, then (when only the tables are older) the download, a second
// look at the remote version, the save and the reload from disk. Every
// step answers through callbacks, which keep the check alive while they
// are pending.
class DynamicConfig : public std::enable_shared_from_this<DynamicConfig> {
public:
    DynamicConfig(std::shared_ptr<ServerStatus> serverStatus, std::shared_ptr<MaintenancePopup> maintenancePopup,
                  std::shared_ptr<UpdateGameClientPopup> updateGameClientPopup, std::shared_ptr<Game> game,
                  std::shared_ptr<RemoteConfig> remoteConfig, config::ConfigVersion localConfigVersion);

    // Starts, or starts again, at the server status.
    void Read();

    // Whether the client must be updated to use the remote version: its
    // second part is greater than the local one's. Throws
    // core::InvalidOperationError "Config version length is less than 4"
    // for a local version of fewer parts.
    static bool MustUpdateClient(const config::ConfigVersion& local, const config::ConfigVersion& remote);

private:
    void OnServerStatus(bool success, ServerStatusValue status);
    void OnRemoteVersion(bool success, const config::ConfigVersion& remote);
    void Download();
    void OnDownloadProgress(bool success, const config::ConfigVersion& version, const std::string& configName, int percent);
    void OnVersionAfterDownload(bool success, const config::ConfigVersion& remote);

    std::shared_ptr<ServerStatus> serverStatus;
    std::shared_ptr<MaintenancePopup> maintenancePopup;
    std::shared_ptr<UpdateGameClientPopup> updateGameClientPopup;
    std::shared_ptr<Game> game;
    std::shared_ptr<RemoteConfig> remoteConfig;
    config::ConfigVersion localConfigVersion;
    std::optional<config::ConfigVersion> remoteConfigVersionBeforeDownloading;
};

}  // namespace app
