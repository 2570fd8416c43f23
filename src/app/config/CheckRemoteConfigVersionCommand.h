#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/config/DynamicConfigCollaborators.h"
#include "platform/inject/Command.h"

namespace core {
class DefaultSystem;
class RoutineRunner;
}  // namespace core
namespace config {
class ConfigManager;
class FileFromDisk;
}  // namespace config
namespace platform::engine {
class PersistentFolder;
}
namespace platform::http {
class HttpClient;
}
namespace platform::inject {
class InjectionBinder;
}
namespace dungeon {
struct ShowConfirmPopupSignal;
}
namespace services {
struct ShowErrorPopupSignal;
}

namespace app {

struct FinishCheckConfigSignal;

struct ShowConfigDownloadingProgressSignal;

// The check of which table set the game plays with, once per process
// before the title screen is left: the set on disk when it is newer than
// the built-in one, then the remote check (DynamicConfig), which may bring
// a newer set. It ends by dispatching FinishCheckConfigSignal, once, and
// stays retained while a popup waits for the player.
//
// It reads from the binder the routine runner, the registry, the default
// system and the finish signal; the persistent data folder (without it
// there are no disk copies), the HTTP client (the remote folder is reached
// only through it), a ServerStatus (DefaultServerStatus when none), the
// progress signal and the two popup signals when bound.
class CheckRemoteConfigVersionCommand final : public platform::inject::Command<> {
public:
    class DefaultMaintenancePopup;
    class DefaultUpdateGameClientPopup;
    class DefaultGame;

    explicit CheckRemoteConfigVersionCommand(const platform::inject::InjectionBinder& binder);
    ~CheckRemoteConfigVersionCommand() override;

    void Execute() override;

    // Replaces the registry with one that reads every table from disk; when
    // that fails, the received registry comes back and the disk set is kept
    // aside (it would fail at every start), the log naming its version, what
    // it was kept as and why. Answers whether the disk registry is in use.
    bool ReloadConfigManager();

private:
    void KeepDiskSetAside(std::string_view reason);
    // Releases the command and dispatches the finish signal, once.
    void Finish();
    bool DiskVersionIsNewer(config::ConfigVersion& local);

    std::shared_ptr<core::RoutineRunner> routineRunner;
    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<core::DefaultSystem> defaultSystem;
    std::shared_ptr<platform::engine::PersistentFolder> folder_;
    std::shared_ptr<platform::http::HttpClient> http_;
    std::shared_ptr<ServerStatus> serverStatus_;
    std::shared_ptr<app::FinishCheckConfigSignal> finishCheckConfigSignal_;
    std::shared_ptr<ShowConfigDownloadingProgressSignal> showProgressSignal_;
    std::shared_ptr<dungeon::ShowConfirmPopupSignal> showConfirmPopupSignal_;
    std::shared_ptr<services::ShowErrorPopupSignal> showErrorPopupSignal_;
    std::shared_ptr<config::FileFromDisk> files_;
    bool finished_ = false;
};

// Asks "retry or quit" with the confirmation popup.
class CheckRemoteConfigVersionCommand::DefaultMaintenancePopup final : public MaintenancePopup {
public:
    explicit DefaultMaintenancePopup(std::shared_ptr<dungeon::ShowConfirmPopupSignal> signal) : signal_(std::move(signal)) {}
    void Show(std::function<void(MaintenancePopupAction)> resultCallback) override;

private:
    std::shared_ptr<dungeon::ShowConfirmPopupSignal> signal_;
};

// Tells the player to update, with one button to the store page.
class CheckRemoteConfigVersionCommand::DefaultUpdateGameClientPopup final : public UpdateGameClientPopup {
public:
    explicit DefaultUpdateGameClientPopup(std::shared_ptr<services::ShowErrorPopupSignal> signal) : signal_(std::move(signal)) {}
    void Show() override;

private:
    std::shared_ptr<services::ShowErrorPopupSignal> signal_;
};

// The game around the check: each operation logs "DefaultGame:" and its
// name, then acts on the command (which it does not keep alive).
class CheckRemoteConfigVersionCommand::DefaultGame final : public Game {
public:
    DefaultGame(std::weak_ptr<CheckRemoteConfigVersionCommand> command,
                std::shared_ptr<ShowConfigDownloadingProgressSignal> progressSignal)
        : command_(std::move(command)), progressSignal_(std::move(progressSignal)) {}

    void ContinueUsingLocalConfig() override;
    void ReloadLocalConfigThenContinue() override;
    void StopLoading() override;
    void PauseLoading() override;
    void Quit() override;
    void ShowConfigDownloadingProgress(const std::string& version, const std::string& configName, int percent) override;

private:
    std::weak_ptr<CheckRemoteConfigVersionCommand> command_;
    std::shared_ptr<ShowConfigDownloadingProgressSignal> progressSignal_;
};

}  // namespace app
