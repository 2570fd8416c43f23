#pragma once

#include <memory>
#include <string>

#include "app/login/LoginSignals.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}
namespace services {
struct ShowErrorPopupSignal;
}
namespace ui {
class WaitResponseManager;
}

namespace app {

struct LoginGameErrorSignal;
struct LoginGameSuccessSignal;

// Signs the player in from the title screen by the chosen method. Online,
// the method's flow runs under the waiting indicator, which closes in every
// case; the player is told the first line of a failure (the log gets all
// of it). Offline, a warning, then play with the local account, which takes
// the method's kind when it never signed in.
class LoginGameCmd final : public platform::inject::Command<LoginMethod> {
public:
    static constexpr const char* kOfflineWarningKey = "LOGIN_OFFFLINE_WARNING";
    static constexpr const char* kNoFlows = "The sign-in is not set up";

    explicit LoginGameCmd(const platform::inject::InjectionBinder& binder);
    void Execute(LoginMethod method) override;

private:
    void DoLogin();
    void Login();
    void LoadLocal();
    void Finish(bool success, const std::string& message);

    LoginMethod loginMethod = LoginMethod::Guest;
    std::shared_ptr<app::LoginGameErrorSignal> loginGameErrorSignal;
    std::shared_ptr<app::LoginGameSuccessSignal> loginGameSuccessSignal;
    std::shared_ptr<services::ShowErrorPopupSignal> showErrorPopup;
    std::shared_ptr<ui::WaitResponseManager> waitResponse;
};

}  // namespace app
