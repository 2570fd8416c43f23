#pragma once

#include <functional>
#include <string>

#include "app/config/ConfigCheckEnums.h"
#include "config/version/ConfigVersion.h"

namespace app {

// Reads whether the servers are up: (read, status).
class ServerStatus {
public:
    virtual ~ServerStatus() = default;
    virtual void Read(std::function<void(bool, ServerStatusValue)> resultCallback) = 0;
};

// The remote table set: its version, the download of every table and the
// saving of the downloaded set.
class RemoteConfig {
public:
    using VersionCallback = std::function<void(bool, const config::ConfigVersion&)>;
    // (success, remote version, table name or "" , percent); 100 once every
    // table arrived.
    using ProgressCallback = std::function<void(bool, const config::ConfigVersion&, const std::string&, int)>;

    virtual ~RemoteConfig() = default;
    virtual void ReadConfigVersion(VersionCallback resultCallback) = 0;
    virtual void DownloadConfig(ProgressCallback progressCallback) = 0;
    // Throws when the downloaded set cannot be saved whole.
    virtual void SaveAllDownloadedConfigUnderVersion(const std::string& versionValue) = 0;
};

class MaintenancePopup {
public:
    virtual ~MaintenancePopup() = default;
    virtual void Show(std::function<void(MaintenancePopupAction)> resultCallback) = 0;
};

class UpdateGameClientPopup {
public:
    virtual ~UpdateGameClientPopup() = default;
    virtual void Show() = 0;
};

// What the check asks of the game around it.
class Game {
public:
    virtual ~Game() = default;
    virtual void ContinueUsingLocalConfig() = 0;
    // Throws when the tables on disk cannot be used.
    virtual void ReloadLocalConfigThenContinue() = 0;
    virtual void StopLoading() = 0;
    virtual void PauseLoading() = 0;
    virtual void Quit() = 0;
    virtual void ShowConfigDownloadingProgress(const std::string& version, const std::string& configName, int percent) = 0;
};

}  // namespace app
