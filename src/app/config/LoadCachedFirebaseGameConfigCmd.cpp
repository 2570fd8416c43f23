/*
 * Puts saved cloud copies back into the configuration registry without asking the cloud. For each
 * downloadable table it compares the saved version first, reads the saved text only if that
 * passes, and hands the text to ApplyCloudConfigCopy, which checks it before use. A table whose
 * version or data cannot be used is skipped, and the loop goes on with the next one.
 */
#include "app/config/LoadCachedFirebaseGameConfigCmd.h"

#include <fmt/format.h>

#include "app/config/CachedFirebaseGameConfigLogic.h"
#include "app/config/FirebaseGameConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/version/ConfigVersion.h"
#include "core/DLog.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

LoadCachedFirebaseGameConfigCmd::LoadCachedFirebaseGameConfigCmd(const platform::inject::InjectionBinder& binder)
    : configManager(binder.Get<config::ConfigManager>()), folder_(binder.TryGet<platform::engine::PersistentFolder>()) {
    // The cache is built on *folder_ and its member is declared after folder_, so it is destroyed
    // before the folder is released.
    if (folder_) cache_ = std::make_unique<CachedFirebaseGameConfigLogic>(*folder_);
}

// Defined here because unique_ptr needs the complete CachedFirebaseGameConfigLogic to delete it,
// and the header only declares that class.
LoadCachedFirebaseGameConfigCmd::~LoadCachedFirebaseGameConfigCmd() = default;

void LoadCachedFirebaseGameConfigCmd::Execute() {
    if (!cache_) {
        core::DLog::LogWarning("There is no data folder: no cached cloud config is put back");
        return;
    }
    const config::ConfigVersion localVersion(configManager->Version());
    for (const auto& name : configManager->GetSetup()->GetListDownloadFromFirebase()) {
        if (!IsValidVersion(name, localVersion)) continue;
        const std::string data = LoadData(name);
        if (!data.empty()) ApplyCloudConfigCopy(*configManager, name, data);
    }
}

bool LoadCachedFirebaseGameConfigCmd::IsValidVersion(const std::string& configName, const config::ConfigVersion& localVersion) const {
    try {
        std::string version;
        if (!cache_->GetConfigVersion(configName, version)) return false;
        // An equal version is enough: against a local 1.4.0, a cached 1.4.0 or 1.4.1 passes and
        // 1.3.9 does not.
        return config::ConfigVersion(version).GreaterThanOrEqualTo(localVersion);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The cached version of {0} is not valid: {1}", configName, error.what()));
        return false;
    }
}

std::string LoadCachedFirebaseGameConfigCmd::LoadData(const std::string& configName) const {
    std::string data;
    if (!cache_->GetConfigData(configName, data)) {
        core::DLog::LogError(fmt::format("The cached data of {0} cannot be read", configName));
        return "";
    }
    return data;
}

}  // namespace app
