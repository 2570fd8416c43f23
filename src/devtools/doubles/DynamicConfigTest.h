#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/config/DynamicConfigCollaborators.h"
#include "config/version/ConfigVersion.h"
#include "core/routines/Routines.h"

namespace core {
class RoutineRunner;
}

namespace devtools {

// Runs the configuration version check through scripted scenarios on stubs
// of every collaborator and logs one line per expectation: the scenario's
// label ("----<name>----Pass: ", or "Pass#1: " right after Read and "Pass#2: "
// once its download is over) followed by True or False. Downloads run on
// the host's routines, the later checks and the retrying popup on the shared
// runner (KRELCoroutiner); nothing touches a server, a file or a table.
class DynamicConfigTest {
public:
    static constexpr const char* kLocalVersion = "1.23.0.0";

    // One value per operation of the game, in its order.
    enum class GameAction {
        ContinueUsingLocalConfig = 0,
        ReloadLocalConfigThenContinue = 1,
        StopLoading = 2,
        PauseLoading = 3,
        Quit = 4,
        ShowConfigDownloadingProgress = 5,
    };

    class DefaultServerStatus final : public app::ServerStatus {
    public:
        DefaultServerStatus(bool success, app::ServerStatusValue serverStatusValue)
            : success(success), serverStatusValue(serverStatusValue) {}
        void Read(std::function<void(bool, app::ServerStatusValue)> resultCallback) override;

    private:
        bool success;
        app::ServerStatusValue serverStatusValue;
    };

    // Logs every call of the check and keeps the last one.
    class DefaultGame final : public app::Game {
    public:
        GameAction CurrentAction() const { return currentAction; }
        void ContinueUsingLocalConfig() override;
        void ReloadLocalConfigThenContinue() override;
        void StopLoading() override;
        void PauseLoading() override;
        void Quit() override;
        void ShowConfigDownloadingProgress(const std::string& version, const std::string& configName,
                                           int percent) override;

    private:
        GameAction currentAction = GameAction::ContinueUsingLocalConfig;
    };

    class DefaultMaintenancePopup final : public app::MaintenancePopup {
    public:
        explicit DefaultMaintenancePopup(app::MaintenancePopupAction maintenancePopupAction)
            : maintenancePopupAction(maintenancePopupAction) {}
        void Show(std::function<void(app::MaintenancePopupAction)> resultCallback) override;

    private:
        app::MaintenancePopupAction maintenancePopupAction;
    };

    class DefaultUpdateGameClientPopup final : public app::UpdateGameClientPopup {
    public:
        void Show() override;
    };

    // Answers its version at once; its download reports one percent every
    // 0.1 s on the host, up to 100, or fails at 50 without downloadSuccess.
    // Every report also reaches the scenario's own callback.
    class DefaultRemoteConfig : public app::RemoteConfig,
                                public std::enable_shared_from_this<DefaultRemoteConfig> {
    public:
        using OtherProgressCallback = std::function<void(bool success, int progress)>;
        static constexpr float kStepSeconds = 0.1f;
        static constexpr const char* kConfigName = "blah";

        DefaultRemoteConfig(core::RoutineRunner& host, bool success, config::ConfigVersion configVersion,
                            bool downloadSuccess, OtherProgressCallback otherProgressCallback);
        void ReadConfigVersion(VersionCallback resultCallback) override;
        void DownloadConfig(ProgressCallback progressCallback) override;
        void SaveAllDownloadedConfigUnderVersion(const std::string& versionValue) override;

    protected:
        bool success;
        config::ConfigVersion configVersion;

    private:
        core::Routine Download(ProgressCallback progressCallback);

        core::RoutineHandle downloading;
        core::RoutineRunner& host;
        bool downloadSuccess;
        OtherProgressCallback otherProgressCallback;
        int progress = 0;
    };

    // The second and every later version read fails.
    class RemoteConfigFailedAt2nd final : public DefaultRemoteConfig {
    public:
        using DefaultRemoteConfig::DefaultRemoteConfig;
        void ReadConfigVersion(VersionCallback resultCallback) override;

    private:
        int counter = 0;
    };

    // The second and every later version read answers another version.
    class DifferentRemoteConfigVersionAt2nd final : public DefaultRemoteConfig {
    public:
        DifferentRemoteConfigVersionAt2nd(core::RoutineRunner& host, config::ConfigVersion configVersion,
                                          config::ConfigVersion configVersion2nd,
                                          OtherProgressCallback otherProgressCallback);
        void ReadConfigVersion(VersionCallback resultCallback) override;

    private:
        config::ConfigVersion configVersion2nd;
        int counter = 0;
    };

    // The first showing answers Retry a second later, every later one Quit
    // at once, then runs afterQuit.
    class TwoRetriesThenQuitMaintenancePopup final : public app::MaintenancePopup {
    public:
        static constexpr float kRetrySeconds = 1.0f;
        explicit TwoRetriesThenQuitMaintenancePopup(std::function<void()> afterQuit)
            : afterQuit(std::move(afterQuit)) {}
        void Show(std::function<void(app::MaintenancePopupAction)> resultCallback) override;

    private:
        std::function<void()> afterQuit;
        int counter = 0;
    };

    // host runs the downloads; it must outlive the scenarios' routines.
    explicit DynamicConfigTest(core::RoutineRunner& host) : host(host) {}

    // The start of the scene: scenarios 1 to 9, each right after the last one's Read.
    void Start();

    void TestFailureOfServerStatusReading();
    void ServerStatusIsMaintenanceAndQuit();
    void ServerAvailable_ReadRemoteConfigVersionFail();
    void ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigUpToDate();
    void ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_RequireToUpdateClient();
    void ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_NotRequireToUpdateClient_ErrorWhenDownloading();
    void ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_NotRequireToUpdateClient_SuccessDownloading_FailedReadRemoteConfigVersion2nd();
    void DifferentRemoteConfigVersion();
    void LoadNewConfig();
    // Not run by Start: the developer runs it on its own. Its line comes
    // when the popup quits, a second after Read, once the retry ran.
    void ServerMaintenanceWithTwoRetriesThenQuit();

    // Waits, then runs the action, on the shared runner (a scene clear stops it).
    static core::Routine WaitThenInvoke(float seconds, std::function<void()> action);

private:
    // Builds the check over the stubs, reads, and logs the immediate check.
    void RunCheck(const std::string& label, std::shared_ptr<app::ServerStatus> serverStatus,
                  std::shared_ptr<app::MaintenancePopup> maintenancePopup, const std::shared_ptr<DefaultGame>& game,
                  std::shared_ptr<app::RemoteConfig> remoteConfig, GameAction expected);
    // The scenario callback of a download that should reach 100: a second
    // after 100, logs whether the game's last action is the expected one.
    static DefaultRemoteConfig::OtherProgressCallback PassTwoAfterFullDownload(std::string label,
                                                                               std::shared_ptr<DefaultGame> game,
                                                                               GameAction expected);

    core::RoutineRunner& host;
};

}  // namespace devtools
