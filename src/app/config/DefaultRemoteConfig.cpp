/*
 * Reads the version and the tables of the remote folder with routines that poll HTTP transfers
 * once a frame, and writes a downloaded set to disk. A version read is a race between a fetch and
 * a timer that share one action object. A download first reads the version, then runs one routine
 * per table, all of them sharing another action. The texts reach the object itself only when the
 * last table has arrived, so a save needs a completed download before it, and it checks the whole
 * set before it writes the first file.
 */
#include "app/config/DefaultRemoteConfig.h"

#include <fmt/format.h>

#include "app/config/DefaultServerStatus.h"
#include "config/registry/ConfigManager.h"
#include "config/version/Constants.h"
#include "config/version/FileFromDisk.h"
#include "config/version/VersionConstant.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/routines/RoutineRunner.h"
#include "platform/http/HttpClient.h"
#include "platform/json/JsonOperations.h"

namespace app {
namespace {

// The table whose file carries the set's version.
constexpr std::string_view kVersionConstantName = "VersionConstant";

}  // namespace

// One read of the remote version; it answers once, from the fetch or the
// time-out, whichever comes first.
struct DefaultRemoteConfig::ReadAction {
    RemoteConfig::VersionCallback callback;
    bool isTimeout = false;
    // Set once the transfer has ended, with an error or without; from then on the answer is
    // Fetch's to give and TimeOut stays silent.
    bool isRead = false;
};

// One download of every table.
struct DefaultRemoteConfig::DownloadAction {
    config::ConfigVersion version;
    RemoteConfig::ProgressCallback callback;
    std::map<std::string, std::string> configContentByConfigName;
    std::size_t finished = 0;
    bool errorDownloading = false;
};

// The path is formatted from this->firebaseStorageUrl because the parameter of the same name has
// already been moved from. This relies on the header declaring firebaseStorageUrl before
// pathToVersionConstant, as members are initialised in declaration order.
DefaultRemoteConfig::DefaultRemoteConfig(std::string firebaseStorageUrl, core::RoutineRunner& routineRunner,
                                         std::shared_ptr<platform::http::HttpClient> http, config::ConfigVersion localConfigVersion,
                                         std::vector<std::string> listOfConfigs, std::shared_ptr<config::ConfigManager> configManager,
                                         std::shared_ptr<const config::FileFromDisk> files)
    : firebaseStorageUrl(std::move(firebaseStorageUrl)), routineRunner(routineRunner), http_(std::move(http)),
      localConfigVersion(std::move(localConfigVersion)), listOfConfigs(std::move(listOfConfigs)),
      pathToVersionConstant(fmt::format(fmt::runtime(config::Constants::formatOfPathToRemoteVersionConstant), this->firebaseStorageUrl)),
      configManager_(std::move(configManager)), files_(std::move(files)) {}

void DefaultRemoteConfig::ReadConfigVersion(VersionCallback resultCallback) {
    auto action = std::make_shared<ReadAction>();
    action->callback = std::move(resultCallback);
    routineRunner.StartRoutine(Fetch(shared_from_this(), action), false);
    routineRunner.StartRoutine(TimeOut(action, localConfigVersion), false);
}

// Static, with its arguments taken by value, so that the suspended routine holds its own
// references to the object and the action while it waits between frames.
core::Routine DefaultRemoteConfig::Fetch(std::shared_ptr<DefaultRemoteConfig> self,
                                                             std::shared_ptr<ReadAction> action) {
    const auto transfer = self->http_->Send({self->pathToVersionConstant});
    while (!transfer->IsDone() && !action->isTimeout) co_await core::WaitFrames{1};
    // TimeOut has already called the callback with the local version, so a late transfer is
    // dropped without a second answer.
    if (action->isTimeout) {
        core::DLog::Log("Time out, reject server status result");
        co_return;
    }
    action->isRead = true;
    if (!transfer->Error().empty()) {
        core::DLog::LogWarning(fmt::format("The remote config version was not read: {0}", transfer->Error()));
        action->callback(false, self->localConfigVersion);
        co_return;
    }
    // The optional lets the version be built inside the try for malformed text and still be used
    // after it, which keeps a parse failure apart from an exception thrown by the callback.
    std::optional<config::ConfigVersion> remote;
    try {
        const auto model = platform::json::JsonDeserializationOperation(transfer->Text()).Act<DefaultServerStatus::ServerStatusModel>();
        remote.emplace(model.config.version);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        action->callback(false, self->localConfigVersion);
        co_return;
    }
    try {
        action->callback(true, *remote);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        action->callback(false, self->localConfigVersion);
    }
}

core::Routine DefaultRemoteConfig::TimeOut(std::shared_ptr<ReadAction> action,
                                                               config::ConfigVersion localVersion) {
    co_await core::WaitSeconds{timeOutInSeconds};
    action->isTimeout = true;
    // After the five seconds, a transfer that has already ended leaves nothing to do; otherwise
    // the flag set above ends the polling in Fetch and the answer is given here.
    if (action->isRead) {
        core::DLog::Log("Remote config version is read within timeout");
        co_return;
    }
    core::DLog::Log("time out");
    action->callback(false, localVersion);
}

void DefaultRemoteConfig::DownloadConfig(ProgressCallback progressCallback) {
    // The version read here accompanies the progress calls of this download. When the read fails,
    // no table is requested and the single answer carries the local version, an empty name and 0.
    ReadConfigVersion([self = shared_from_this(), progressCallback](bool read, const config::ConfigVersion& version) {
        if (!read) {
            core::DLog::Log("Failed to read config version");
            progressCallback(false, version, "", 0);
            return;
        }
        self->StartDownload(version, progressCallback);
    });
}

void DefaultRemoteConfig::StartDownload(const config::ConfigVersion& version, ProgressCallback progressCallback) {
    auto action = std::make_shared<DownloadAction>(DownloadAction{version, std::move(progressCallback), {}, 0, false});
    for (const auto& name : listOfConfigs) routineRunner.StartRoutine(DownloadFile(shared_from_this(), action, name), false);
}

core::Routine DefaultRemoteConfig::DownloadFile(std::shared_ptr<DefaultRemoteConfig> self,
                                                                    std::shared_ptr<DownloadAction> action, std::string configName) {
    const std::string url = fmt::format(fmt::runtime(config::Constants::formatOfPathToRemoteConfigFiles), self->firebaseStorageUrl, configName);
    core::DLog::Log("start download file " + url);
    const auto transfer = self->http_->Send({url});
    while (!transfer->IsDone()) co_await core::WaitFrames{1};
    // The first failure has already been reported for the whole download. The other routines still
    // wait for their transfers to end, then discard the result here.
    if (action->errorDownloading) co_return;
    const std::size_t count = self->listOfConfigs.size();
    // Counts the tables finished before this one: with four tables, the third to arrive reports 2
    // * 100 / 4 = 50 and the last 75. A table's own call therefore stays below 100, which is left
    // for the completion call. The count is at least 1, since this routine runs for a name from
    // the list.
    const int progress = static_cast<int>(action->finished * 100 / count);
    if (!transfer->Error().empty()) {
        core::DLog::LogWarning(fmt::format("Config {0} was not downloaded: {1}", configName, transfer->Error()));
        action->errorDownloading = true;
        action->callback(false, action->version, configName, progress);
        co_return;
    }
    try {
        action->configContentByConfigName[configName] = transfer->Text();
        ++action->finished;
        action->callback(true, action->version, configName, progress);
        if (action->finished == count) {
            core::DLog::Log("Download completed.");
            std::string names;
            for (const auto& [name, text] : action->configContentByConfigName) names += " " + name;
            core::DLog::Log("Downloaded config: " + names);
            // Must come before the call with 100, because the save that follows from it reads this
            // member. A failed download never gets here, so it leaves the member as it was.
            self->configContentByConfigName = action->configContentByConfigName;
            action->callback(true, action->version, "", 100);
        }
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        action->errorDownloading = true;
        action->callback(false, action->version, "", progress);
    }
}

// Throws at the first problem found: a listed table without text, a text that does not read as its
// table, or a version other than the expected one. It writes nothing, so the files on disk are
// untouched when it throws.
void DefaultRemoteConfig::CheckDownloadedSet(const std::string& versionValue) {
    for (const auto& name : listOfConfigs) {
        const auto found = configContentByConfigName.find(name);
        if (found == configContentByConfigName.end())
            throw core::InvalidOperationError(fmt::format("The downloaded config has no {0}", name));
        try {
            configManager_->CheckTableText(name, found->second);
        } catch (const std::exception& error) {
            throw core::InvalidOperationError(fmt::format("The downloaded {0} cannot be read: {1}", name, error.what()));
        }
    }
    const std::string versionName(kVersionConstantName);
    const auto versionText = configContentByConfigName.find(versionName);
    if (versionText == configContentByConfigName.end())
        throw core::InvalidOperationError(fmt::format("The downloaded config has no {0}", versionName));
    const auto downloaded = platform::json::JsonDeserializationOperation(versionText->second).Act<config::VersionConstant>();
    // Compares the raw text exactly. It catches a version file that changed between the version
    // read and the download of the tables.
    if (downloaded.config.version != versionValue)
        throw core::InvalidOperationError(fmt::format("The downloaded {0} says {1}, not {2}", versionName, downloaded.config.version, versionValue));
}

void DefaultRemoteConfig::SaveAllDownloadedConfigUnderVersion(const std::string& versionValue) {
    core::DLog::Log("DefaultRemoteConfig:SaveAllDownloadedConfigUnderVersion(): " + versionValue);
    CheckDownloadedSet(versionValue);
    const std::string versionName(kVersionConstantName);
    std::vector<std::string> order;
    // Moves the version table to the end: A, VersionConstant, B is saved as A, B, VersionConstant.
    // If the save is interrupted midway, the new version is not yet on disk to vouch for a partly
    // replaced set.
    for (const auto& name : listOfConfigs)
        if (name != versionName) order.push_back(name);
    order.push_back(versionName);
    for (const auto& name : order) {
        // The at() finds every name because the check above has passed. After a failed write the
        // folder may mix new and earlier tables, so the whole disk set is deleted before throwing.
        if (files_->SaveTextToFile(configContentByConfigName.at(name), files_->PathOfConfigFile(name))) continue;
        files_->DeleteAllConfigFiles();
        throw core::InvalidOperationError(fmt::format("Config {0} could not be saved; the disk copies are removed", name));
    }
}

}  // namespace app
