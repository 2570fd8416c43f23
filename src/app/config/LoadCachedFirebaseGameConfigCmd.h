#pragma once

#include <memory>
#include <string>

#include "platform/inject/Command.h"

namespace config {
class ConfigManager;
class ConfigVersion;
}  // namespace config
namespace platform::engine {
class PersistentFolder;
}
namespace platform::inject {
class InjectionBinder;
}

namespace app {

class CachedFirebaseGameConfigLogic;

// Puts back the cloud table copies an earlier run saved on the device, for
// each downloadable table whose cached version is not below the
// configuration version. Reads the registry and, when bound, the
// persistent data folder from the binder (without it there is no cache).
class LoadCachedFirebaseGameConfigCmd final : public platform::inject::Command<> {
public:
    explicit LoadCachedFirebaseGameConfigCmd(const platform::inject::InjectionBinder& binder);
    ~LoadCachedFirebaseGameConfigCmd() override;

    void Execute() override;
    // Whether the cached copy's version is at least `localVersion`; a
    // missing or unreadable version is not valid (logged).
    bool IsValidVersion(const std::string& configName, const config::ConfigVersion& localVersion) const;
    // The cached copy's text; empty when there is none (logged).
    std::string LoadData(const std::string& configName) const;

private:
    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<platform::engine::PersistentFolder> folder_;
    std::unique_ptr<CachedFirebaseGameConfigLogic> cache_;
};

}  // namespace app
