#pragma once

#include <memory>
#include <string>

#include "config/registry/ConfigManager.h"
#include "core/subsystems/SubSystem.h"

namespace core {
class ResourcesLoader;
class RoutineRunner;
}  // namespace core

namespace config {

class TableTypes;

// The start-up part that owns the current configuration registry. It makes
// the registry from the built-in tables when the application starts and
// swaps in a replacement when the version check brings newer tables. The
// registry is shared: whoever still holds the old one after a swap keeps a
// valid registry, and tables fetched from it stay valid for their holders.
class ConfigSubSystem final : public core::SubSystem {
public:
    // The resources sub-system gives the built-in texts; it starts before
    // this one and must outlive it, as must `types`.
    ConfigSubSystem(core::RoutineRunner& routineRunner, core::ResourcesLoader& resources, const TableTypes& types,
                    std::string applicationVersion);

    // Makes the registry from the built-in texts and reads every start-up
    // table; throws ConfigDataError naming a table that is missing or cannot
    // be read, which stops the start.
    void StartUp() override;
    void ShutDown() override {}

    // Makes `newConfigManager` the current registry and runs its Init.
    void ReloadWithNewConfigManager(std::shared_ptr<ConfigManager> newConfigManager);

    // The current registry; null before StartUp.
    std::shared_ptr<ConfigManager> GetConfigManager() const { return configManager_; }

    core::RoutineRunner& RoutineRunner() const { return routineRunner_; }

private:
    std::shared_ptr<ConfigManager> CreateConfigManagerUsingConfigFromResources() const;

    core::RoutineRunner& routineRunner_;
    core::ResourcesLoader& resources_;
    const TableTypes& types_;
    std::string applicationVersion_;
    std::shared_ptr<ConfigManager> configManager_;
};

}  // namespace config
