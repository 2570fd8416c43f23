/*
 * Starts a cloud load for each downloadable table and does not wait for the answers. Execute makes
 * the loader and the device cache as locals, and the callbacks hold what they need by shared
 * pointer, so an answer may come after the command itself is gone. A successful answer is applied
 * to the registry first and cached second, while a record that is switched off has its cached copy
 * removed.
 */
#include "app/config/LoadFirebaseGameConfigCmd.h"

#include <fmt/format.h>

#include "app/config/CachedFirebaseGameConfigLogic.h"
#include "app/config/FirebaseGameConfig.h"
#include "config/constants/GameConfigConstant.h"
#include "config/registry/ConfigManager.h"
#include "config/version/ConfigVersion.h"
#include "core/DLog.h"
#include "platform/cloud/CloudService.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/inject/InjectionBinder.h"

namespace app {
namespace {

// The raid's database, which holds the table copies; null when the cloud
// does not serve it.
platform::cloud::Database* RaidDatabase(platform::cloud::CloudService* cloud, config::ConfigManager& configs) {
    if (!cloud) return nullptr;
    const auto constants = configs.GetConfig<config::GameConfigConstant>();
    if (!constants || !constants->config) return nullptr;
    try {
        // A failure arrives as an exception and becomes null here, which makes each later Load log
        // a line and give up.
        return &cloud->Database(constants->config->firebaseDatabaseUrlOfRaid);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        return nullptr;
    }
}

}  // namespace

void CacheConfig(const CachedFirebaseGameConfigLogic& cache, const std::string& configName, const std::string& version,
                 const std::string& configRawJson) {
    if (cache.SaveConfigData(configName, configRawJson) && cache.SaveConfigVersion(configName, version)) return;
    core::DLog::LogError(fmt::format("The cloud copy of {0} could not be cached", configName));
}

LoadFirebaseGameConfigCmd::LoadFirebaseGameConfigCmd(const platform::inject::InjectionBinder& binder)
    : configManager(binder.Get<config::ConfigManager>()), cloud_(binder.TryGet<platform::cloud::CloudService>()),
      folder_(binder.TryGet<platform::engine::PersistentFolder>()) {}

LoadFirebaseGameConfigCmd::~LoadFirebaseGameConfigCmd() = default;

void LoadFirebaseGameConfigCmd::Execute() {
    const config::ConfigVersion version(configManager->Version());
    // It has to be a shared object because Load calls shared_from_this. Once Execute returns, the
    // pending reads are what keep it alive.
    const auto firebase = std::make_shared<FirebaseGameConfig>(RaidDatabase(cloud_.get(), *configManager));
    std::shared_ptr<const CachedFirebaseGameConfigLogic> cache;
    if (folder_) cache = std::make_shared<CachedFirebaseGameConfigLogic>(*folder_);
    // A switched-off copy is not put back at the next start either.
    firebase->OnMetaSwitchedOff([cache, folder = folder_](const std::string& name) {
        if (cache) cache->RemoveCachedConfig(name);
    });
    for (const auto& name : configManager->GetSetup()->GetListDownloadFromFirebase()) {
        // The lambda copies folder_ along with the cache, so the folder the cache was built on
        // lasts until the answer. The version compared is the one the registry reported, not that
        // of a cached copy.
        firebase->Load(name, version,
                       [configs = configManager, cache, folder = folder_](bool success, const std::string& message,
                                                                          const std::string& metaVersion, const std::string& rawJson) {
                           core::DLog::Log(fmt::format("LoadFirebaseGameConfigCmd: {0} {1} {2} {3}", success, message, metaVersion, rawJson));
                           // On success message is the table name; otherwise it is a reason such
                           // as "Unsupported", so success must be tested first. Returning here
                           // also keeps a copy that failed its check out of the cache.
                           if (!success || !ApplyCloudConfigCopy(*configs, message, rawJson)) return;
                           if (cache) CacheConfig(*cache, message, metaVersion, rawJson);
                       });
    }
}

}  // namespace app
