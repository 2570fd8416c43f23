/*
 * Runs one sign-in as a chain of callbacks: a connectivity check, then either the chosen login
 * flow or play with the local account. Execute retains the command, and the two endings, Finish
 * and LoadLocal, each release it. The callbacks hold a shared pointer to the command, so it
 * survives while the probe, the popup or the flow is pending. Signals and the waiting indicator
 * are optional, and a missing one is skipped.
 */
#include "app/login/LoginGameCmd.h"

#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "helpers/utils/NetworkUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/startup/StartUpSignals.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/dialogs/WaitResponseManager.h"
#include "userdata/UserData.h"
#include "userdata/cloud/LoginFlows.h"

namespace app {
namespace {

// Without a line break, find gives npos and substr returns the whole text. "Wrong password\nat
// Login" becomes "Wrong password".
std::string FirstLineOf(const std::string& message) { return message.substr(0, message.find('\n')); }

userdata::UserDataType AccountKindOf(LoginMethod method) {
    switch (method) {
        case LoginMethod::Facebook: return userdata::UserDataType::Facebook;
        case LoginMethod::Google: return userdata::UserDataType::Google;
        // Guest shares the return below the switch, which also covers a value outside the enum's
        // names.
        case LoginMethod::Guest: break;
    }
    return userdata::UserDataType::Guest;
}

}  // namespace

LoginGameCmd::LoginGameCmd(const platform::inject::InjectionBinder& binder)
    : loginGameErrorSignal(binder.TryGet<app::LoginGameErrorSignal>()),
      loginGameSuccessSignal(binder.TryGet<app::LoginGameSuccessSignal>()),
      showErrorPopup(binder.TryGet<services::ShowErrorPopupSignal>()),
      waitResponse(binder.TryGet<ui::WaitResponseManager>()) {}

void LoginGameCmd::Execute(LoginMethod method) {
    loginMethod = method;
    Retain();
    DoLogin();
}

void LoginGameCmd::DoLogin() {
    auto self = std::static_pointer_cast<LoginGameCmd>(shared_from_this());
    helpers::Utils::CheckInternetConnection(
        [self](bool connected) {
            if (connected) return self->Login();
            // With no popup to confirm, local play starts at once; otherwise it waits for the
            // player's OK, and the command stays retained until then.
            if (!self->showErrorPopup) return self->LoadLocal();
            self->showErrorPopup->Dispatch(services::ShowErrorPopupParameter{
                av::LocalizationText::GetString(kOfflineWarningKey, true), av::LocalizationText::BTN_OK(),
                [self] { self->LoadLocal(); }, true});
        },
        helpers::Utils::ConnectivityProbeAddress());
}

void LoginGameCmd::Login() {
    // Shown before the flows are looked up, so that Finish has an indicator to close on each path,
    // including the one where no flows are registered.
    if (waitResponse) waitResponse->OnSendRequest(ui::WaitResponseManager::LOAD_CLOUD_DATA);
    auto self = std::static_pointer_cast<LoginGameCmd>(shared_from_this());
    // The flows get this callback by value together with its shared pointer, so they may answer
    // long after Login has returned.
    const auto finish = [self](bool success, std::string message) { self->Finish(success, message); };
    const auto flows = core::Service::Get<userdata::cloud::LoginDataManager>();
    if (!flows) return finish(false, kNoFlows);
    try {
        switch (loginMethod) {
            case LoginMethod::Guest: return flows->LoginGuest(finish);
            case LoginMethod::Facebook: return flows->LoginFacebook(finish);
            case LoginMethod::Google: return flows->LoginGoogle(finish);
        }
    } catch (const std::exception& error) {
        // Covers a flow that throws while starting. Without it, the indicator would stay open and
        // the command would never be released.
        finish(false, error.what());
    }
}

void LoginGameCmd::Finish(bool success, const std::string& message) {
    // A failed login is an error; a successful one is progress.
    const std::string line = fmt::format("Login success {0} {1}", success, message);
    if (success) {
        core::DLog::Log(line);
    } else {
        core::DLog::LogError(line);
    }
    // The indicator is closed before the result is dispatched, so listeners that open a popup or
    // change the screen don't do so beneath it.
    if (waitResponse) waitResponse->OnServerResponse(ui::WaitResponseManager::LOAD_CLOUD_DATA);
    if (success) {
        if (loginGameSuccessSignal) loginGameSuccessSignal->Dispatch("");
    } else if (loginGameErrorSignal) {
        loginGameErrorSignal->Dispatch(FirstLineOf(message));
    }
    Release();
}

void LoginGameCmd::LoadLocal() {
    // An account still of type Init takes the kind of the chosen method: choosing Google offline
    // makes it Google. An account that already has a kind keeps it, whatever was chosen.
    if (const auto account = core::Service::Get<userdata::UserData>();
        account && account->GetUserType() == userdata::UserDataType::Init)
        account->SetUserType(AccountKindOf(loginMethod));
    // Local play is reported as a success, so listeners go on just as they do after an online
    // login.
    if (loginGameSuccessSignal) loginGameSuccessSignal->Dispatch("");
    Release();
}

}  // namespace app
