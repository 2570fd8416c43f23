/*
 * Decides at start-up which table set the game runs on, then announces that the check is over.
 * Execute first compares the set in the data folder with the built-in one and loads it if it is
 * newer; DynamicConfig then takes over and steers the start through DefaultGame and the two popup
 * adapters. The paths that let the start continue end in Finish, which releases the command and
 * dispatches the finish signal once. The injected configManager is never replaced, so it stays the
 * set to fall back on when a disk set is refused.
 */
#include "app/config/CheckRemoteConfigVersionCommand.h"

#include <fmt/format.h>

#include "app/config/ConfigCheckSignals.h"
#include "app/config/DefaultRemoteConfig.h"
#include "app/config/DefaultServerStatus.h"
#include "app/config/DynamicConfig.h"
#include "app/context/EntryInjectionName.h"
#include "av/localization/Localization.h"
#include "config/constants/GameConfigConstant.h"
#include "config/registry/ConfigSubSystem.h"
#include "config/version/ConfigManagerWithFilesFromDisk.h"
#include "config/version/FileFromDisk.h"
#include "config/version/VersionConstant.h"
#include "core/ApplicationHandler.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/DefaultSystem.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "services/startup/StartUpSignals.h"
#include "ui/dialogs/DialogSignals.h"

namespace app {
namespace {

// Without a localization service the key itself is shown.
std::string Localized(std::string_view key) {
    const auto texts = core::Service::Get<av::Localization>();
    return texts ? texts->GetString(key, true) : std::string(key);
}

}  // namespace

CheckRemoteConfigVersionCommand::CheckRemoteConfigVersionCommand(const platform::inject::InjectionBinder& binder)
    : routineRunner(binder.Get<core::RoutineRunner>()), configManager(binder.Get<config::ConfigManager>()),
      defaultSystem(binder.Get<core::DefaultSystem>(EntryInjectionName::ENTRY_DEFAULT_SYSTEM)),
      folder_(binder.TryGet<platform::engine::PersistentFolder>()), http_(binder.TryGet<platform::http::HttpClient>()),
      serverStatus_(binder.TryGet<ServerStatus>()), finishCheckConfigSignal_(binder.Get<app::FinishCheckConfigSignal>()),
      showProgressSignal_(binder.TryGet<ShowConfigDownloadingProgressSignal>()),
      showConfirmPopupSignal_(binder.TryGet<dungeon::ShowConfirmPopupSignal>()),
      showErrorPopupSignal_(binder.TryGet<services::ShowErrorPopupSignal>()) {
    if (folder_) files_ = std::make_shared<config::FileFromDisk>(*folder_);
    if (!serverStatus_) serverStatus_ = std::make_shared<DefaultServerStatus>();
    // Without the game's client nothing leaves the process: every request
    // fails as not allowed.
    if (!http_) http_ = std::make_shared<platform::http::RoutingHttpClient>(platform::http::HttpSettings{}, nullptr);
}

CheckRemoteConfigVersionCommand::~CheckRemoteConfigVersionCommand() = default;

void CheckRemoteConfigVersionCommand::Execute() {
    // Pairs with the Release in Finish, so it must come before the early exits that call Finish.
    Retain();
    core::DLog::Log("Config version before checking: " + configManager->Version());
    const auto constants = configManager->GetConfig<config::GameConfigConstant>();
    const auto builtIn = configManager->GetConfig<config::VersionConstant>();
    if (!constants || !builtIn) {
        core::DLog::LogError("The version check needs the built-in GameConfigConstant and VersionConstant; the built-in tables stay");
        Finish();
        return;
    }
    std::optional<config::ConfigVersion> local;
    try {
        // Parsing may throw on a malformed version. The check then ends with the tables already
        // loaded.
        local.emplace(builtIn->config.version);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        Finish();
        return;
    }
    // DiskVersionIsNewer raises `local` to the disk's version. If loading that set then fails,
    // `local` returns to the built-in version, so the remote check compares against the tables
    // really in use.
    if (DiskVersionIsNewer(*local) && !ReloadConfigManager()) local.emplace(builtIn->config.version);

    const auto self = std::static_pointer_cast<CheckRemoteConfigVersionCommand>(shared_from_this());
    // A missing config record gives an empty folder URL, and files_ may be null here.
    const auto remoteConfig = std::make_shared<DefaultRemoteConfig>(constants->config ? constants->config->configFolderUrl : "", *routineRunner, http_, *local,
                                                          configManager->GetListConfigInitWhenRun(), configManager, files_);
    const auto dynamicConfig = std::make_shared<DynamicConfig>(
        serverStatus_, std::make_shared<DefaultMaintenancePopup>(showConfirmPopupSignal_),
        std::make_shared<DefaultUpdateGameClientPopup>(showErrorPopupSignal_), std::make_shared<DefaultGame>(self, showProgressSignal_),
        remoteConfig, *local);
    dynamicConfig->Read();
}

// `local` is in and out: it changes only when the result is true. The comparison is strict, so on
// equal versions the built-in set is kept.
bool CheckRemoteConfigVersionCommand::DiskVersionIsNewer(config::ConfigVersion& local) {
    config::VersionConstant disk;
    if (!files_ || !files_->TryLoadVersionConstant(disk)) return false;
    try {
        config::ConfigVersion diskVersion(disk.config.version);
        if (!diskVersion.GreaterThan(local)) return false;
        local = std::move(diskVersion);
        return true;
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format(
            "The version of the table set of the data folder cannot be compared, the shipped tables are used: {0}", error.what()));
        return false;
    }
}

// Swaps the running tables for the set on disk. On failure it returns false with the injected
// manager loaded again.
bool CheckRemoteConfigVersionCommand::ReloadConfigManager() {
    auto& configs = defaultSystem->GetSubSystem<config::ConfigSubSystem>();
    try {
        // Thrown so that a missing folder takes the same fallback as a refused set.
        if (!files_) throw core::InvalidOperationError("There is no data folder to read the tables from");
        auto disk = std::make_shared<config::ConfigManagerWithFilesFromDisk>(configManager->Types(), nullptr,
                                                                             configManager->ApplicationVersion(), files_);
        disk->SetFileSetup(configManager->GetSetup());
        // Comes before the rebinding: if the reload throws, neither the root context nor the
        // service has been pointed at the refused set.
        configs.ReloadWithNewConfigManager(disk);
        if (platform::inject::Context* root = platform::inject::Context::Root())
            root->Injection().Bind<config::ConfigManager>().ToValue(disk).CrossContext();
        // Replaces the service only where one is already registered; it does not introduce one.
        if (core::Service::IsSet<config::ConfigManager>()) core::Service::Set<config::ConfigManager>(disk);
        core::DLog::Log("Config version after checking: " + disk->Version());
        return true;
    } catch (const std::exception& error) {
        // The start goes on with the shipped tables, so this is an error of
        // the log and not an exception, which would stop the start with the
        // start-up error dialog.
        KeepDiskSetAside(error.what());
        // The failed reload may already have reached the subsystem, so the injected manager is
        // loaded over it.
        configs.ReloadWithNewConfigManager(configManager);
        return false;
    }
}

void CheckRemoteConfigVersionCommand::KeepDiskSetAside(std::string_view reason) {
    if (!files_) {
        core::DLog::LogError(fmt::format("The table set of the data folder was refused, the shipped tables are used: {0}", reason));
        return;
    }
    config::VersionConstant disk;
    // The version is read first, while the set still lies where TryLoadVersionConstant looks for
    // it.
    const std::string version = files_->TryLoadVersionConstant(disk) ? disk.config.version : "of an unreadable version";
    const auto kept = files_->KeepSetAside();
    core::DLog::LogError(fmt::format("The table set {0} of the data folder was refused, the shipped tables are used{1}: {2}",
                                     version, kept ? fmt::format(" (the set was kept as {0})", *kept) : "", reason));
}

void CheckRemoteConfigVersionCommand::Finish() {
    // Several callbacks can lead here; later calls do nothing, so Release and the signal happen
    // once.
    if (finished_) return;
    finished_ = true;
    // Release may drop the last other owner, and the signal is a member used after it.
    const auto keepAlive = shared_from_this();
    Release();
    finishCheckConfigSignal_->Dispatch();
}

void CheckRemoteConfigVersionCommand::DefaultMaintenancePopup::Show(std::function<void(MaintenancePopupAction)> resultCallback) {
    if (!signal_) {
        core::DLog::LogError("The maintenance popup cannot be shown: there is no confirmation popup");
        return;
    }
    dungeon::ShowConfirmPopupParameter popup;
    popup.content = Localized("MAINTENANCE_MESSAGE");
    popup.btnLefttext = Localized("BTN_RETRY");
    popup.btnRightText = Localized("BTN_QUIT");
    // Each button holds its own copy of the callback, since the popup is answered after Show has
    // returned.
    popup.btnLeftAction = [resultCallback] { resultCallback(MaintenancePopupAction::Retry); };
    popup.btnRightAction = [resultCallback] { resultCallback(MaintenancePopupAction::Quit); };
    signal_->Dispatch(popup);
}

void CheckRemoteConfigVersionCommand::DefaultUpdateGameClientPopup::Show() {
    if (!signal_) {
        core::DLog::LogError("The update popup cannot be shown: there is no error popup");
        return;
    }
    // The game has no store page to open on this platform; the button says
    // where the player would go.
    signal_->Dispatch(services::ShowErrorPopupParameter{Localized("GAME_OUTDATE_MESSAGE"), Localized("BTN_UPDATE"),
                                                  [] { core::DLog::Log("The player asked for the store page"); }, false});
}

void CheckRemoteConfigVersionCommand::DefaultGame::ContinueUsingLocalConfig() {
    core::DLog::Log("DefaultGame:ContinueUsingLocalConfig");
    // The command is held weakly, so an answer that arrives after it is gone does nothing.
    if (const auto command = command_.lock()) command->Finish();
}

void CheckRemoteConfigVersionCommand::DefaultGame::ReloadLocalConfigThenContinue() {
    core::DLog::Log("DefaultGame:ReloadLocalConfigThenContinue");
    const auto command = command_.lock();
    if (!command) return;
    // The result is ignored on purpose of flow: after a refused set the fallback tables are
    // loaded, and the start continues either way.
    command->ReloadConfigManager();
    command->Finish();
}

void CheckRemoteConfigVersionCommand::DefaultGame::StopLoading() {
    core::DLog::Log("DefaultGame:StopLoading");
    // Does not call Finish, so the finish signal stays unsent and the start keeps waiting.
    if (const auto command = command_.lock()) command->Retain();
}

void CheckRemoteConfigVersionCommand::DefaultGame::PauseLoading() {
    core::DLog::Log("DefaultGame:PauseLoading");
    if (const auto command = command_.lock()) command->Retain();
}

void CheckRemoteConfigVersionCommand::DefaultGame::Quit() {
    core::DLog::Log("DefaultGame:Quit");
    // Without an application handler the request is only logged.
    if (core::ApplicationHandler* application = core::ApplicationHandler::instance()) application->OnQuit();
}

void CheckRemoteConfigVersionCommand::DefaultGame::ShowConfigDownloadingProgress(const std::string& version,
                                                                                 const std::string& configName, int percent) {
    core::DLog::Log(fmt::format("DefaultGame:ShowConfigDownloadingProgress: {0}", percent));
    // Progress is optional: without the signal it goes to the log alone.
    if (progressSignal_) progressSignal_->Dispatch(version, configName, percent);
}

}  // namespace app
