/*
 * Wires the bundle store into the running game. SetUpAssetBundles builds an HTTP client that
 * serves a local folder, a manager that works through that client, and the start-up control logic
 * of the load mode. It publishes the manager in the service locator and the logic in the play
 * state. The returned object owns the client and shares the manager, and its destructor withdraws
 * the registration.
 */
#include "app/assets/AssetBundleSetUp.h"

#include <fmt/format.h>

#include <string>

#include "app/assets/bundles/AssetBundleManager.h"
#include "app/assets/dynamic/AbsLoadAssetControlLogic.h"
#include "app/assets/dynamic/DynamicAssetSignals.h"
#include "av/localization/Localization.h"
#include "config/constants/AssetsVersionConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "helpers/utils/NetworkUtils.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/http/LocalFolderService.h"
#include "platform/http/RoutingHttpClient.h"
#include "services/state/PlayState.h"

namespace app {
namespace {

// The ports of the bundle build's start-up step in the running game. Run
// from its start-up command, the step shows the context's error dialog and
// progress signal instead; outside it, texts and progress go to the log.
DynamicAssetPorts GameDynamicAssetPorts(platform::engine::PersistentFolder& folder, platform::ui::AtlasLibrary& atlases,
                                        platform::engine::SceneManager& scenes) {
    DynamicAssetPorts ports;
    ports.atlases = &atlases;
    ports.scenes = &scenes;
    // Captured by reference: the folder must live as long as the control logic that receives these
    // ports can still ask.
    ports.freeBytes = [&folder] { return folder.FreeBytes(); };
    ports.checkInternet = [](std::function<void(bool)> answer) { helpers::Utils::CheckInternetConnection(std::move(answer), ""); };
    // Only the content text is used. The callback is never called here, so nothing can wait on it
    // through this port.
    ports.showErrorPopup = [](std::string content, std::string, std::function<void()>) {
        core::DLog::LogError(fmt::format("Dynamic assets: {0}", content));
    };
    ports.localize = [](std::string_view key) {
        // Looked up at each call, so a localization registered later is picked up; until then the
        // key itself serves as the text.
        const auto texts = core::Service::Get<av::Localization>();
        return texts ? texts->GetString(key, true) : std::string(key);
    };
    // Progress is a fraction of one: 0.256 is logged as "26%".
    ports.progress = [](float progress) { core::DLog::Log(fmt::format("Dynamic assets: {0:.0f}%", progress * 100.0f)); };
    return ports;
}

}  // namespace

AssetBundleSetUp::AssetBundleSetUp() = default;

AssetBundleSetUp::~AssetBundleSetUp() {
    // The comparison keeps an older set-up, destroyed late, from removing the registration of a
    // newer one.
    if (manager && core::Service::Get<AssetBundleManager>() == manager) core::Service::Unset<AssetBundleManager>();
}

std::unique_ptr<AssetBundleSetUp> SetUpAssetBundles(platform::engine::PersistentFolder& folder,
                                                    const std::filesystem::path& bundleHostFolder, config::ConfigManager& configs,
                                                    LoadAssetsMode mode, platform::ui::AtlasLibrary& atlases,
                                                    platform::engine::SceneManager& scenes) {
    auto setUp = std::make_unique<AssetBundleSetUp>();
    setUp->http = std::make_unique<platform::http::RoutingHttpClient>(platform::http::HttpSettings{}, nullptr);
    setUp->http->HandleFiles(std::string(platform::http::kBundleService), platform::http::ServeFolder(bundleHostFolder));
    // The client must exist first, as the manager gets a reference to it. In the struct the client
    // is declared before the manager, so on destruction the manager's pointer is released before
    // the client goes.
    setUp->manager = std::make_shared<AssetBundleManager>(folder, *setUp->http);
    const auto table = configs.GetConfig<config::AssetsVersionConfig>();
    // The table is set before the manager is registered, so whoever finds it in the locator finds
    // it with its table.
    setUp->manager->SetAssetBundlesData(table);
    core::Service::Set<AssetBundleManager>(setUp->manager);
    std::shared_ptr<AbsLoadAssetControlLogic> logic;
    if (mode == LoadAssetsMode::Resources) {
        logic = std::make_shared<ResourcesLoadAssetControlLogic>();
    } else {
        logic = std::make_shared<BundleLoadAssetsControlLogic>(GameDynamicAssetPorts(folder, atlases, scenes));
    }
    PlayState()->SetLoadAssetsControlLogic(logic);
    core::DLog::Log(fmt::format("Assets: {0} mode, {1} bundles in the table", mode == LoadAssetsMode::Resources ? "Resources" : "Bundle",
                                setUp->manager->Bundles().size()));
    return setUp;
}

}  // namespace app
