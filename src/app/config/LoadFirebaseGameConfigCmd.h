#pragma once

#include <memory>
#include <string>

#include "platform/inject/Command.h"

namespace config {
class ConfigManager;
}
namespace platform::cloud {
class CloudService;
}
namespace platform::engine {
class PersistentFolder;
}
namespace platform::inject {
class InjectionBinder;
}

namespace app {

class CachedFirebaseGameConfigLogic;
class FirebaseGameConfig;

// Asks the raid's realtime database for a newer copy of every downloadable
// table and, as each answer arrives, replaces the table with a copy that
// reads as it and caches it on the device. The chain goes on at once.
// Reads the registry and, when bound, the cloud service (the services are
// unavailable without it) and the persistent data folder (no cache without
// it) from the binder.
class LoadFirebaseGameConfigCmd final : public platform::inject::Command<> {
public:
    explicit LoadFirebaseGameConfigCmd(const platform::inject::InjectionBinder& binder);
    ~LoadFirebaseGameConfigCmd() override;

    void Execute() override;

private:
    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<platform::cloud::CloudService> cloud_;
    std::shared_ptr<platform::engine::PersistentFolder> folder_;
};

// Caches an applied cloud copy: its data, then (only when that was saved)
// its version, so a version on the device always has its data. Failures are
// logged.
void CacheConfig(const CachedFirebaseGameConfigLogic& cache, const std::string& configName, const std::string& version,
                 const std::string& configRawJson);

}  // namespace app
