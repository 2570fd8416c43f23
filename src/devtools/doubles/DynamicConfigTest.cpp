/*
 * Runs the startup decision of app::DynamicConfig against scripted stubs and logs True or False
 * for each expectation. A scenario picks a server status, a popup answer and a remote config, and
 * the game stub remembers the last action it was told to take, which is then compared with the
 * expected one. What is settled at once is checked when Read returns. What depends on a download
 * or a delayed answer is checked later from a callback, with the same game object. Download steps
 * and delays run as routines, so those later results need a running routine runner.
 */
#include "devtools/doubles/DynamicConfigTest.h"

#include <string_view>
#include <utility>

#include "app/config/DynamicConfig.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/RoutineRunner.h"

namespace devtools {
namespace {

using app::MaintenancePopupAction;
using app::ServerStatusValue;
using GameAction = DynamicConfigTest::GameAction;

// Label("LoadNewConfig", "Pass#1") gives "----LoadNewConfig----Pass#1: ", to which LogCheck adds
// True or False.
std::string Label(std::string_view scenario, std::string_view pass) {
    return "----" + std::string(scenario) + "----" + std::string(pass) + ": ";
}

// A failed check is only logged and nothing is thrown, so the scenarios after it still run.
void LogCheck(const std::string& label, bool passed) { core::DLog::Log(label + (passed ? "True" : "False")); }

config::ConfigVersion Version(const char* text) { return config::ConfigVersion(text); }

// Used where a scenario has no later check. The download calls its listener without testing it, so
// a real function is needed; an empty std::function would throw.
void Ignore(bool, int) {}

}  // namespace

// Answers before returning, which lets RunCheck look at the result right after Read. The value is
// passed on even when success is false.
void DynamicConfigTest::DefaultServerStatus::Read(std::function<void(bool, ServerStatusValue)> resultCallback) {
    resultCallback(success, serverStatusValue);
}

// Like the other actions, this overwrites the one before, so a check sees only the latest call and
// not the whole sequence.
void DynamicConfigTest::DefaultGame::ContinueUsingLocalConfig() {
    core::DLog::Log("DefaultGame:ContinueUsingLocalConfig()");
    currentAction = GameAction::ContinueUsingLocalConfig;
}

void DynamicConfigTest::DefaultGame::ReloadLocalConfigThenContinue() {
    core::DLog::Log("DefaultGame:ReloadLocalConfigThenContinue()");
    currentAction = GameAction::ReloadLocalConfigThenContinue;
}

void DynamicConfigTest::DefaultGame::StopLoading() {
    core::DLog::Log("DefaultGame:StopLoading()");
    currentAction = GameAction::StopLoading;
}

void DynamicConfigTest::DefaultGame::PauseLoading() {
    core::DLog::Log("DefaultGame:PauseLoading()");
    currentAction = GameAction::PauseLoading;
}

void DynamicConfigTest::DefaultGame::Quit() {
    core::DLog::Log("DefaultGame:Quit()");
    currentAction = GameAction::Quit;
}

void DynamicConfigTest::DefaultGame::ShowConfigDownloadingProgress(const std::string&, const std::string&,
                                                                   int percent) {
    core::DLog::Log("DefaultGame:ShowConfigDownloadingProgress(): " + std::to_string(percent));
    // Progress counts as an action too. A check made after a download therefore passes only if a
    // decision followed the last progress call and replaced this value.
    currentAction = GameAction::ShowConfigDownloadingProgress;
}

void DynamicConfigTest::DefaultMaintenancePopup::Show(std::function<void(MaintenancePopupAction)> resultCallback) {
    resultCallback(maintenancePopupAction);
}

// Leaves no trace in the game stub, so a scenario that needs a client update is judged by the
// game's own action.
void DynamicConfigTest::DefaultUpdateGameClientPopup::Show() { core::DLog::Log("DefaultUpdateGameClientPopup:Show()"); }

DynamicConfigTest::DefaultRemoteConfig::DefaultRemoteConfig(core::RoutineRunner& host, bool success,
                                                            config::ConfigVersion configVersion, bool downloadSuccess,
                                                            OtherProgressCallback otherProgressCallback)
    : success(success), configVersion(std::move(configVersion)), host(host), downloadSuccess(downloadSuccess),
      otherProgressCallback(std::move(otherProgressCallback)) {}

// Gives the same answer on every call; the derived stubs change what a second read returns.
void DynamicConfigTest::DefaultRemoteConfig::ReadConfigVersion(VersionCallback resultCallback) {
    resultCallback(success, configVersion);
}

void DynamicConfigTest::DefaultRemoteConfig::DownloadConfig(ProgressCallback progressCallback) {
    // Returns while the download is still under way, so its outcome is not known when the caller
    // goes on.
    downloading = host.StartRoutine(Download(std::move(progressCallback)), true);
}

// Nothing is stored; the log line is the only sign that saving was requested.
void DynamicConfigTest::DefaultRemoteConfig::SaveAllDownloadedConfigUnderVersion(const std::string& versionValue) {
    core::DLog::Log("DefaultRemoteConfig:SaveAllDownloadedConfigUnderVersion(): " + versionValue);
}

core::Routine DynamicConfigTest::DefaultRemoteConfig::Download(ProgressCallback progressCallback) {
    // The stub stays alive while its download runs, whoever else lets go of it.
    const std::shared_ptr<DefaultRemoteConfig> self = shared_from_this();
    // Waiting before the first report keeps the progress callback from running before the first
    // pause is over.
    co_await core::WaitSeconds{kStepSeconds};
    while (true) {
        // The count is a member and is not reset, so a stub is good for one download; every
        // scenario makes its own.
        ++progress;
        // A failing download reports 1 to 49 as successes. At the next step the count is 50, which
        // is above 49, so it reports failure at 50 and ends.
        if (!downloadSuccess && progress > 49) {
            // The config reader is told first and the scenario's listener second. The order
            // matters because the listener may check the game's action at once, and the reader
            // must have had its chance to react.
            progressCallback(false, configVersion, kConfigName, 50);
            otherProgressCallback(false, progress);
            co_return;
        }
        progressCallback(true, configVersion, kConfigName, progress);
        otherProgressCallback(true, progress);
        // The test follows the report, so 100 is still delivered: 99 goes on to another wait, 100
        // ends the routine.
        if (progress > 99) co_return;
        co_await core::WaitSeconds{kStepSeconds};
    }
}

// Only the first read can succeed. Every later one fails, though the version is still passed along
// with the failure.
void DynamicConfigTest::RemoteConfigFailedAt2nd::ReadConfigVersion(VersionCallback resultCallback) {
    ++counter;
    resultCallback(counter == 1 && success, configVersion);
}

DynamicConfigTest::DifferentRemoteConfigVersionAt2nd::DifferentRemoteConfigVersionAt2nd(
    core::RoutineRunner& host, config::ConfigVersion configVersion, config::ConfigVersion configVersion2nd,
    OtherProgressCallback otherProgressCallback)
    : DefaultRemoteConfig(host, true, std::move(configVersion), true, std::move(otherProgressCallback)),
      configVersion2nd(std::move(configVersion2nd)) {}

// The first read gives one version and every later read the other, as if the server's config had
// changed during the download.
void DynamicConfigTest::DifferentRemoteConfigVersionAt2nd::ReadConfigVersion(VersionCallback resultCallback) {
    ++counter;
    if (counter == 1) {
        resultCallback(success, configVersion);
    } else {
        resultCallback(true, configVersion2nd);
    }
}

void DynamicConfigTest::TwoRetriesThenQuitMaintenancePopup::Show(
    std::function<void(MaintenancePopupAction)> resultCallback) {
    core::DLog::Log("Show, counter: " + std::to_string(counter));
    // The first Show finds the counter at 0 and leads to a retry; the next finds 1 and quits. The
    // counter goes up before any answer is given, so a Show caused by that answer already sees the
    // new count.
    const bool retry = counter <= 0;
    ++counter;
    if (!retry) {
        resultCallback(MaintenancePopupAction::Quit);
        // Runs after the quit answer has been delivered, so a check made here sees what the game
        // was told in response.
        if (afterQuit) afterQuit();
        return;
    }
    // The answer comes after this method has returned, so the callback is moved into the routine's
    // action instead of being referred to.
    core::KRELCoroutiner::StartCoroutine(WaitThenInvoke(kRetrySeconds,
                                                        [resultCallback = std::move(resultCallback)] {
                                                            resultCallback(MaintenancePopupAction::Retry);
                                                            core::DLog::Log("a");
                                                        }),
                                         true);
}

// The action is taken by value so that it lives in the coroutine's frame during the wait. A
// reference to the caller's temporary lambda would dangle once the routine is suspended.
core::Routine DynamicConfigTest::WaitThenInvoke(float seconds, std::function<void()> action) {
    co_await core::WaitSeconds{seconds};
    action();
}

// Compares as soon as Read returns, so it covers only what the stubs answered at once. For a
// scenario with a download this is the state while the download is still pending.
void DynamicConfigTest::RunCheck(const std::string& label, std::shared_ptr<app::ServerStatus> serverStatus,
                                 std::shared_ptr<app::MaintenancePopup> maintenancePopup,
                                 const std::shared_ptr<DefaultGame>& game,
                                 std::shared_ptr<app::RemoteConfig> remoteConfig, GameAction expected) {
    auto check = std::make_shared<app::DynamicConfig>(std::move(serverStatus), std::move(maintenancePopup),
                                                      std::make_shared<DefaultUpdateGameClientPopup>(), game,
                                                      std::move(remoteConfig), Version(kLocalVersion));
    check->Read();
    LogCheck(label, game->CurrentAction() == expected);
}

// Makes a download listener that ignores every report but 100 and then checks the game one second
// later. The delay leaves time for the steps that follow the last progress report. A download that
// fails stops at 50, so it would log no second pass. The label and game are captured by value
// because both are used long after the scenario has returned.
DynamicConfigTest::DefaultRemoteConfig::OtherProgressCallback DynamicConfigTest::PassTwoAfterFullDownload(
    std::string label, std::shared_ptr<DefaultGame> game, GameAction expected) {
    return [label = std::move(label), game = std::move(game), expected](bool, int progress) {
        if (progress != 100) return;
        core::KRELCoroutiner::StartCoroutine(
            WaitThenInvoke(1.0f, [label, game, expected] { LogCheck(label, game->CurrentAction() == expected); }),
            true);
    };
}

namespace {

// The server that most scenarios start from: its status is read successfully and it is available.
std::shared_ptr<DynamicConfigTest::DefaultServerStatus> Up() {
    return std::make_shared<DynamicConfigTest::DefaultServerStatus>(true, ServerStatusValue::TRUE);
}

// Where the server is up this popup is only a filler; its answer matters in the maintenance
// scenario.
std::shared_ptr<DynamicConfigTest::DefaultMaintenancePopup> QuitPopup() {
    return std::make_shared<DynamicConfigTest::DefaultMaintenancePopup>(MaintenancePopupAction::Quit);
}

}  // namespace

// Each scenario builds its own stubs, so none depends on the one before. The first-pass lines are
// logged during this call, while the Pass#2 lines come later from the downloads and may mix; their
// labels tell them apart.
void DynamicConfigTest::Start() {
    TestFailureOfServerStatusReading();
    ServerStatusIsMaintenanceAndQuit();
    ServerAvailable_ReadRemoteConfigVersionFail();
    ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigUpToDate();
    ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_RequireToUpdateClient();
    ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_NotRequireToUpdateClient_ErrorWhenDownloading();
    ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_NotRequireToUpdateClient_SuccessDownloading_FailedReadRemoteConfigVersion2nd();
    DifferentRemoteConfigVersion();
    LoadNewConfig();
}

// The value says the server is up but the read itself fails, and the failure is what should count.
// No remote config is supplied, because the decision is expected before one is needed.
void DynamicConfigTest::TestFailureOfServerStatusReading() {
    RunCheck(Label("TestFailureOfServerStatusReading", "Pass"),
             std::make_shared<DefaultServerStatus>(false, ServerStatusValue::TRUE), QuitPopup(),
             std::make_shared<DefaultGame>(), nullptr, GameAction::ContinueUsingLocalConfig);
}

// The read succeeds with FALSE, which leads to the maintenance popup, and its Quit answer should
// reach the game. Again no remote config is needed.
void DynamicConfigTest::ServerStatusIsMaintenanceAndQuit() {
    RunCheck(Label("ServerStatusIsMaintenanceAndQuit", "Pass"),
             std::make_shared<DefaultServerStatus>(true, ServerStatusValue::FALSE), QuitPopup(),
             std::make_shared<DefaultGame>(), nullptr, GameAction::Quit);
}

// The server is up but the version read fails, so the version passed with the failure should have
// no effect.
void DynamicConfigTest::ServerAvailable_ReadRemoteConfigVersionFail() {
    RunCheck(Label("ServerAvailable_ReadRemoteConfigVersionFail", "Pass"), Up(), QuitPopup(),
             std::make_shared<DefaultGame>(),
             std::make_shared<DefaultRemoteConfig>(host, false, Version("1.23.0.0"), true, Ignore),
             GameAction::ContinueUsingLocalConfig);
}

void DynamicConfigTest::ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigUpToDate() {
    RunCheck(Label("ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigUpToDate", "Pass"), Up(), QuitPopup(),
             std::make_shared<DefaultGame>(),
             std::make_shared<DefaultRemoteConfig>(host, true, Version("1.23.0.0"), true, Ignore),
             GameAction::ContinueUsingLocalConfig);
}

void DynamicConfigTest::ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_RequireToUpdateClient() {
    RunCheck(Label("ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_RequireToUpdateClient", "Pass"),
             Up(), QuitPopup(), std::make_shared<DefaultGame>(),
             std::make_shared<DefaultRemoteConfig>(host, true, Version("1.24.0.0"), true, Ignore),
             GameAction::StopLoading);
}

void DynamicConfigTest::
    ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_NotRequireToUpdateClient_ErrorWhenDownloading() {
    constexpr std::string_view kName =
        "ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_NotRequireToUpdateClient";
    auto game = std::make_shared<DefaultGame>();
    // Skips the 49 successful reports and logs once, at the failure. It checks without delay,
    // since the config reader has been told of the failure just before.
    auto onFailure = [label = Label(kName, "Pass#2"), game](bool success, int) {
        if (!success) LogCheck(label, game->CurrentAction() == GameAction::ContinueUsingLocalConfig);
    };
    // The first pass expects the game to carry on with its local config while the download has yet
    // to finish.
    RunCheck(Label(kName, "Pass#1"), Up(), QuitPopup(), game,
             std::make_shared<DefaultRemoteConfig>(host, true, Version("1.23.1.0"), false, onFailure),
             GameAction::ContinueUsingLocalConfig);
}

void DynamicConfigTest::
    ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_NotRequireToUpdateClient_SuccessDownloading_FailedReadRemoteConfigVersion2nd() {
    constexpr std::string_view kName =
        "ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_NotRequireToUpdateClient_"
        "SuccessDownloading_FailedReadRemoteConfigVersion2nd";
    // Both passes share this object: the second one has to see the action recorded after the
    // first.
    auto game = std::make_shared<DefaultGame>();
    // The first version read starts the download, and the read after it fails. The downloaded
    // config should then not be used, so the second pass again expects the local one.
    RunCheck(Label(kName, "Pass#1"), Up(), QuitPopup(), game,
             std::make_shared<RemoteConfigFailedAt2nd>(
                 host, true, Version("1.23.1.0"), true,
                 PassTwoAfterFullDownload(Label(kName, "Pass#2"), game, GameAction::ContinueUsingLocalConfig)),
             GameAction::ContinueUsingLocalConfig);
}

void DynamicConfigTest::DifferentRemoteConfigVersion() {
    auto game = std::make_shared<DefaultGame>();
    RunCheck(Label("DifferentRemoteConfigVersion", "Pass#1"), Up(), QuitPopup(), game,
             std::make_shared<DifferentRemoteConfigVersionAt2nd>(
                 host, Version("1.23.1.0"), Version("1.23.1.1"),
                 PassTwoAfterFullDownload(Label("DifferentRemoteConfigVersion", "Pass#2"), game,
                                          GameAction::ContinueUsingLocalConfig)),
             GameAction::ContinueUsingLocalConfig);
}

void DynamicConfigTest::LoadNewConfig() {
    auto game = std::make_shared<DefaultGame>();
    RunCheck(Label("LoadNewConfig", "Pass#1"), Up(), QuitPopup(), game,
             std::make_shared<DefaultRemoteConfig>(
                 host, true, Version("1.23.1.0"), true,
                 PassTwoAfterFullDownload(Label("LoadNewConfig", "Pass#2"), game,
                                          GameAction::ReloadLocalConfigThenContinue)),
             GameAction::ContinueUsingLocalConfig);
}

// Does not go through RunCheck, because the popup answers only after a delay and the game's action
// is not final when Read returns. The check is handed to the popup instead, which runs it after
// its quit answer.
void DynamicConfigTest::ServerMaintenanceWithTwoRetriesThenQuit() {
    auto game = std::make_shared<DefaultGame>();
    auto popup = std::make_shared<TwoRetriesThenQuitMaintenancePopup>(
        [label = Label("ServerMaintenanceWithTwoRetriesThenQuit", "Pass"), game] {
            LogCheck(label, game->CurrentAction() == GameAction::Quit);
        });
    auto check = std::make_shared<app::DynamicConfig>(
        std::make_shared<DefaultServerStatus>(true, ServerStatusValue::FALSE), std::move(popup),
        std::make_shared<DefaultUpdateGameClientPopup>(), game, nullptr, Version(kLocalVersion));
    check->Read();
}

}  // namespace devtools
