#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/loop/TimeObservers.h"
#include "userdata/UserData.h"

namespace userdata::cloud {

// What the login flows show the player; the game's screens implement it
// and register it in the service locator.
class LoginNotices {
public:
    virtual ~LoginNotices() = default;
    // The account was last used on another device: nothing was written, and
    // the player is offered to sign in again.
    virtual void ShowSignedInAnotherDevice() = 0;
    // The account was written to the cloud.
    virtual void ShowAutoSaveNotice() = 0;
};

// A way to sign in: it signs in with its credential and loads the cloud
// copy, chooses between the local record and that copy, makes the choice
// the current account and writes it back to the cloud. It reaches the cloud
// data controller, the account, the local save controller and the notices
// through the service locator.
class AbsLogin {
public:
    // (success, error message).
    using LoginCallBack = std::function<void(bool, std::string)>;
    using DataCallBack = std::function<void(std::string, std::shared_ptr<UserData>)>;

    AbsLogin();
    virtual ~AbsLogin() = default;

    // Signs in and loads: (message, cloud copy), the message empty on
    // success and the copy null when the cloud has none.
    virtual void LoadData(DataCallBack callBack) = 0;
    virtual UserDataType Type() const = 0;
    // Whether a cloud write may sign in first when nobody is signed in.
    virtual bool EnableAuthticateWhenSave() const = 0;
    virtual void SignOut() = 0;

    void Listen(LoginCallBack loginCallBack) { action = std::move(loginCallBack); }
    void Login();
    void CompareData(std::shared_ptr<UserData> userData);
    void SaveDataToCirrus(bool checkDeviceId);
    void Save(const std::shared_ptr<UserData>& localData, const std::shared_ptr<UserData>& cloudData, bool checkDeviceId);
    // Whether the cloud copy was last written on a device other than this one.
    static bool HasSingedInAnotherDevice(const UserData* localData, const UserData* cloudData);

protected:
    LoginCallBack action;

private:
    void UseLocal(const std::shared_ptr<UserData>& local);
    void UseCloud(std::shared_ptr<UserData> cloud);
};

// Signs in with this install's guest e-mail and password, creating the
// account the first time.
class GuestLogin final : public AbsLogin {
public:
    void LoadData(DataCallBack callBack) override;
    UserDataType Type() const override { return UserDataType::Guest; }
    bool EnableAuthticateWhenSave() const override { return true; }
    void SignOut() override {}
};

class FacebookLogin final : public AbsLogin {
public:
    void LoadData(DataCallBack callBack) override;
    UserDataType Type() const override { return UserDataType::Facebook; }
    bool EnableAuthticateWhenSave() const override { return false; }
    void SignOut() override;
};

class GoogleLogin final : public AbsLogin {
public:
    void LoadData(DataCallBack callBack) override;
    UserDataType Type() const override { return UserDataType::Google; }
    bool EnableAuthticateWhenSave() const override { return true; }
    void SignOut() override;
};

// The three flows, for the start-up login and the account screen.
class LoginDataManager {
public:
    // finish(success, error message).
    void LoginGuest(AbsLogin::LoginCallBack finish);
    void LoginFacebook(AbsLogin::LoginCallBack finish);
    void LoginGoogle(AbsLogin::LoginCallBack finish);
    // Writes the current account to the cloud with the flow of its kind;
    // an account that never signed in (Init) is not written.
    void AutoSave(bool checkDevice);
    void SignOut();

    FacebookLogin facebookLogin;
    GuestLogin guestLogin;
    GoogleLogin googleLogin;

private:
    AbsLogin* FlowOfCurrentAccount();
};

// The delays of the timed cloud saves. Nothing starts a timed save, so the
// delays have no effect; the simulation step does nothing.
class AutoSaveCloudManager final : public core::SimTimeObserver {
public:
    explicit AutoSaveCloudManager(LoginDataManager& loginDataManager) : loginDataManager(&loginDataManager) {}

    void UpdateTimeDelaySave(int32_t delayAutoSave, int32_t delaySaveToServer);
    void OnSaveLocal(bool forceSaveToCloud);
    // Probes the connection; when it is up, writes the account with the device check.
    void Save();
    void OnSimTime(uint32_t dt) override;

    int32_t DELAY_AUTO_SAVE = 3600;
    int32_t DELAY_SAVE_WITH_LOCAL = 600;
    float saveWithLocal = 0;
    float delaySave = 0;
    LoginDataManager* loginDataManager;
};

}  // namespace userdata::cloud
