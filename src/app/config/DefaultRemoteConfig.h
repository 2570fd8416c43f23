#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/config/DynamicConfigCollaborators.h"
#include "config/version/ConfigVersion.h"
#include "core/routines/Routines.h"

namespace core {
class RoutineRunner;
}
namespace config {
class ConfigManager;
class FileFromDisk;
}  // namespace config
namespace platform::http {
class HttpClient;
}

namespace app {

// The remote table set in the remote folder: "VersionConstant.txt" read as
// a server-status record, and one "<table>.txt" per start-up table. Requests
// go through the game's HTTP client, so only the hosts its settings allow
// are reached. The runner must outlive the routines this starts.
class DefaultRemoteConfig final : public RemoteConfig, public std::enable_shared_from_this<DefaultRemoteConfig> {
public:
    static constexpr double timeOutInSeconds = 5.0;

    // `configManager` checks that a downloaded text reads as its table;
    // `files` is where the set is saved.
    DefaultRemoteConfig(std::string firebaseStorageUrl, core::RoutineRunner& routineRunner,
                        std::shared_ptr<platform::http::HttpClient> http, config::ConfigVersion localConfigVersion,
                        std::vector<std::string> listOfConfigs, std::shared_ptr<config::ConfigManager> configManager,
                        std::shared_ptr<const config::FileFromDisk> files);

    // Answers once: (true, the remote version), or (false, the local one)
    // on a transfer error, a text that is not a status record or the
    // time-out.
    void ReadConfigVersion(VersionCallback resultCallback) override;
    // Every table at once; a failure of one ends the download.
    void DownloadConfig(ProgressCallback progressCallback) override;
    // Saves the downloaded set when every table arrived and reads as its
    // table and the version file says `versionValue`: each file replaced
    // atomically, the version file last. Throws, with nothing saved, when
    // the set is not whole; a file that fails to save removes the disk set
    // and throws.
    void SaveAllDownloadedConfigUnderVersion(const std::string& versionValue) override;

private:
    struct ReadAction;
    struct DownloadAction;

    static core::Routine Fetch(std::shared_ptr<DefaultRemoteConfig> self, std::shared_ptr<ReadAction> action);
    static core::Routine TimeOut(std::shared_ptr<ReadAction> action, config::ConfigVersion localVersion);
    static core::Routine DownloadFile(std::shared_ptr<DefaultRemoteConfig> self, std::shared_ptr<DownloadAction> action,
                                      std::string configName);
    void StartDownload(const config::ConfigVersion& version, ProgressCallback progressCallback);
    // The checks of the save; throws naming what is wrong.
    void CheckDownloadedSet(const std::string& versionValue);

    std::string firebaseStorageUrl;
    core::RoutineRunner& routineRunner;
    std::shared_ptr<platform::http::HttpClient> http_;
    config::ConfigVersion localConfigVersion;
    std::vector<std::string> listOfConfigs;
    std::string pathToVersionConstant;
    std::shared_ptr<config::ConfigManager> configManager_;
    std::shared_ptr<const config::FileFromDisk> files_;
    std::map<std::string, std::string> configContentByConfigName;
};

}  // namespace app
