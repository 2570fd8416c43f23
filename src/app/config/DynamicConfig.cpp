/*
 * Decides, one callback at a time, whether the game goes on with its local tables, downloads newer
 * ones, waits for maintenance to end or stops for a client update. Each step either starts the
 * next or ends in a call on the game, and failures along the way fall back to the local tables.
 * The object must be owned by a shared_ptr, since the callbacks capture shared_from_this().
 */
#include "app/config/DynamicConfig.h"

#include "core/DLog.h"
#include "core/Errors.h"

namespace app {

DynamicConfig::DynamicConfig(std::shared_ptr<ServerStatus> serverStatus, std::shared_ptr<MaintenancePopup> maintenancePopup,
                             std::shared_ptr<UpdateGameClientPopup> updateGameClientPopup, std::shared_ptr<Game> game,
                             std::shared_ptr<RemoteConfig> remoteConfig, config::ConfigVersion localConfigVersion)
    : serverStatus(std::move(serverStatus)), maintenancePopup(std::move(maintenancePopup)),
      updateGameClientPopup(std::move(updateGameClientPopup)), game(std::move(game)), remoteConfig(std::move(remoteConfig)),
      localConfigVersion(std::move(localConfigVersion)) {}

bool DynamicConfig::MustUpdateClient(const config::ConfigVersion& local, const config::ConfigVersion& remote) {
    // Compares only the second parts: local 1, 2, 0, 5 against remote 1, 3, 0, 0 gives 2 < 3, so
    // the client must be updated. A remote version with a single part never asks for that.
    if (local.Length() < 4) throw core::InvalidOperationError("Config version length is less than 4");
    return remote.Length() > 1 && local.Split()[1] < remote.Split()[1];
}

void DynamicConfig::Read() {
    serverStatus->Read([self = shared_from_this()](bool success, ServerStatusValue status) { self->OnServerStatus(success, status); });
}

void DynamicConfig::OnServerStatus(bool success, ServerStatusValue status) {
    if (!success) {
        game->ContinueUsingLocalConfig();
        return;
    }
    if (status == ServerStatusValue::FALSE) {
        game->PauseLoading();
        maintenancePopup->Show([self = shared_from_this()](MaintenancePopupAction action) {
            // Retry goes back to the server status, so the popup shows again while maintenance
            // lasts.
            if (action == MaintenancePopupAction::Retry) {
                self->Read();
            } else {
                self->game->Quit();
            }
        });
        return;
    }
    remoteConfig->ReadConfigVersion(
        [self = shared_from_this()](bool read, const config::ConfigVersion& remote) { self->OnRemoteVersion(read, remote); });
}

void DynamicConfig::OnRemoteVersion(bool success, const config::ConfigVersion& remote) {
    try {
        // An equal or older remote version keeps the local tables. So does the exception for a
        // local version that is too short, once it is logged below.
        if (success && !localConfigVersion.GreaterThanOrEqualTo(remote)) {
            if (MustUpdateClient(localConfigVersion, remote)) {
                game->StopLoading();
                updateGameClientPopup->Show();
                return;
            }
            // Kept for OnVersionAfterDownload, which accepts the downloaded set only if the remote
            // version is still this one.
            remoteConfigVersionBeforeDownloading = remote;
            Download();
            return;
        }
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
    game->ContinueUsingLocalConfig();
}

void DynamicConfig::Download() {
    remoteConfig->DownloadConfig([self = shared_from_this()](bool success, const config::ConfigVersion& version,
                                                             const std::string& configName, int percent) {
        self->OnDownloadProgress(success, version, configName, percent);
    });
}

void DynamicConfig::OnDownloadProgress(bool success, const config::ConfigVersion& version, const std::string& configName,
                                       int percent) {
    if (!success) {
        game->ContinueUsingLocalConfig();
        return;
    }
    // 100 comes only with the completion call, after the last table; lower values are progress to
    // show.
    if (percent < 100) {
        game->ShowConfigDownloadingProgress(version.RawValue(), configName, percent);
        return;
    }
    remoteConfig->ReadConfigVersion(
        [self = shared_from_this()](bool read, const config::ConfigVersion& remote) { self->OnVersionAfterDownload(read, remote); });
}

void DynamicConfig::OnVersionAfterDownload(bool success, const config::ConfigVersion& remote) {
    try {
        // A different version means the remote set changed during the download, so nothing is
        // saved. An exception from the save or the reload also ends with the local tables.
        if (success && remoteConfigVersionBeforeDownloading && remote.EqualTo(*remoteConfigVersionBeforeDownloading)) {
            remoteConfig->SaveAllDownloadedConfigUnderVersion(remote.RawValue());
            game->ReloadLocalConfigThenContinue();
            return;
        }
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
    game->ContinueUsingLocalConfig();
}

}  // namespace app
