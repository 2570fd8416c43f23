/*
 * Keeps one current configuration registry and replaces it on request. StartUp makes a registry
 * whose texts come through the resources loader, lets Init register them and only then has the
 * start-up tables read, since a table needs its text first. The reload path stops after Init, so
 * this code does not force the new registry's tables to be read.
 */
#include "config/registry/ConfigSubSystem.h"

#include "config/registry/BuiltInTexts.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/subsystems/ResourcesLoader.h"

namespace config {

ConfigSubSystem::ConfigSubSystem(core::RoutineRunner& routineRunner, core::ResourcesLoader& resources,
                                 const TableTypes& types, std::string applicationVersion)
    : routineRunner_(routineRunner), resources_(resources), types_(types),
      applicationVersion_(std::move(applicationVersion)) {}

std::shared_ptr<ConfigManager> ConfigSubSystem::CreateConfigManagerUsingConfigFromResources() const {
    // The lambda captures the loader itself, not this object, because a registry may still be held
    // elsewhere and load texts later.
    core::ResourcesLoader& resources = resources_;
    return std::make_shared<ConfigManager>(
        types_,
        [&resources](const std::string& resourcePath) -> std::optional<std::string> {
            try {
                return LoadBuiltInText(resources.Assets(), resourcePath);
            } catch (const std::exception& error) {
                // A failed load is logged and then looks to the registry like an asset that does
                // not exist.
                core::DLog::LogException(error);
                return std::nullopt;
            }
        },
        applicationVersion_);
}

void ConfigSubSystem::StartUp() {
    configManager_ = CreateConfigManagerUsingConfigFromResources();
    configManager_->Init();
    configManager_->ReadStartUpTables();
}

void ConfigSubSystem::ReloadWithNewConfigManager(std::shared_ptr<ConfigManager> newConfigManager) {
    core::NotNullReference::Check(newConfigManager.get(), "newConfigManager");
    // The swap comes before Init, so GetConfigManager already answers with the new registry while
    // Init runs.
    configManager_ = std::move(newConfigManager);
    configManager_->Init();
}

}  // namespace config
