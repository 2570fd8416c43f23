#pragma once

#include <memory>
#include <string>

#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "config/registry/ConfigSubSystem.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/platform/TempFolder.h"
#include "support/platform/http/ScriptedHttpClient.h"

namespace app_test {

// The built-in tables of a small game (application version 1.4.0 unless
// StartUp is told another), on the sub-systems the configuration
// check uses: a content folder with three start-up tables (the constants,
// the table-set version 1.4.0.0 and a corpse table that may have a cloud
// copy), a data folder, stepped routines and a scripted HTTP client. The
// remote folder is "https://cfg.example".
class ConfigCheckWorld {
public:
    static constexpr const char* kFolderUrl = "https://cfg.example";

    ConfigCheckWorld() {
        content.Write("tools/GameConfigPath.json", R"({"configNames": ["GameConfigConstant", "VersionConstant", "CorpseConfig"],
            "configRunModes": [{}, {}, {"allowDownload": true}],
            "dataClass": ["GameConfigConstant", "VersionConstant", "CorpseConfig"]})");
        content.Write("config/GameConfigConstant.json", Constants(1));
        content.Write("config/VersionConstant.json", Version("1.4.0.0"));
        content.Write("config/CorpseConfig.json", Corpses(1));
    }

    // Starts the sub-systems; call after changing the built-in texts.
    void StartUp(const std::string& applicationVersion = "1.4.0") {
        auto resources = std::make_unique<core::ResourcesSubSystem>(
            [this] { return std::make_unique<platform::engine::DirectoryAssetStore>(content.Path(), queue); });
        core::ResourcesSubSystem& loader = *resources;
        system->AddSubSystem(std::move(resources));
        system->AddSubSystem(std::make_unique<config::ConfigSubSystem>(*runner, loader, config::GameTableTypes(), applicationVersion));
        system->StartUp();
    }

    config::ConfigSubSystem& Configs() const { return system->GetSubSystem<config::ConfigSubSystem>(); }
    std::shared_ptr<config::ConfigManager> Registry() const { return Configs().GetConfigManager(); }

    // One 20 ms frame: the client's poll, then the routines.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            http->Poll();
            runner->Tick();
        }
    }

    // Table texts: the constants (a resurrection cost marks which copy is
    // read), a version record, a corpse table (its node minimum marks the copy).
    static std::string Constants(int mark) {
        return R"({"config": {"resurrectionCost": )" + std::to_string(mark) + R"(, "configFolderUrl": ")" + kFolderUrl +
               R"(", "firebaseDatabaseUrlOfRaid": "local://db/raid"}})";
    }
    static std::string Version(const std::string& version, const std::string& status = "TRUE") {
        return R"({"config": {"version": ")" + version + R"(", "status": ")" + status + R"("}})";
    }
    static std::string Corpses(int mark) { return R"({"info": {"1": {"minCorpsePerNode": )" + std::to_string(mark) + "}}}"; }

    test_support::LogCapture log;
    test_support::TempFolder content;
    test_support::TempFolder data;
    platform::engine::MainThreadQueue queue;
    std::shared_ptr<test_support::SteppedRoutineRunner> runner = std::make_shared<test_support::SteppedRoutineRunner>();
    std::shared_ptr<core::DefaultSystem> system = std::make_shared<core::DefaultSystem>();
    std::shared_ptr<platform::engine::PersistentFolder> folder{platform::engine::PersistentFolder::Open(data.Path()).Value()};
    std::shared_ptr<test_support::ScriptedHttpClient> http = std::make_shared<test_support::ScriptedHttpClient>();
};

}  // namespace app_test
