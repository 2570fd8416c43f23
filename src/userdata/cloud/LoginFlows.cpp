/*
 * Takes a sign-in from credential to saved account. Login has the flow's LoadData sign in and
 * fetch the cloud copy, CompareData picks that copy or the local record, and UseLocal or UseCloud
 * marks the winner with the flow's type, starts a cloud write and tells the listener.
 * SaveDataToCirrus obtains a cloud copy before Save writes, so that the device check has something
 * to compare with. The user type set at sign-in later selects the flow for auto save and sign-out.
 */
#include "userdata/cloud/LoginFlows.h"

#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Service.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/NetworkUtils.h"
#include "platform/cloud/GamesSignIn.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/cloud/CirrusCloudDataController.h"
#include "userdata/cloud/FacebookSocial.h"

namespace userdata::cloud {
namespace {

constexpr const char* kNoCloudController = "The cloud is not set up";

std::shared_ptr<CirrusCloudDataController> CloudDataController() { return core::Service::Get<CirrusCloudDataController>(); }

}  // namespace

AbsLogin::AbsLogin() {
    static const LoginCallBack kDoNothing = [](bool, std::string) {};
    action = kDoNothing;
}

void AbsLogin::Login() {
    LoadData([this](std::string message, std::shared_ptr<UserData> cloud) {
        if (!message.empty()) {
            if (action) action(false, std::move(message));
            return;
        }
        CompareData(std::move(cloud));
    });
}

bool AbsLogin::HasSingedInAnotherDevice(const UserData* localData, const UserData* cloudData) {
    (void)localData;
    // A copy with no recorded device id counts as this device's. Without a controller this
    // device's id is empty, so a recorded id then counts as another device's.
    if (cloudData == nullptr || cloudData->lastDeviceId.empty()) return false;
    const auto controller = CloudDataController();
    const std::string thisDevice = controller ? controller->DeviceId() : std::string();
    return cloudData->lastDeviceId != thisDevice;
}

void AbsLogin::CompareData(std::shared_ptr<UserData> cloud) {
    const std::shared_ptr<UserData> local = core::Service::Get<UserData>();
    if (!cloud) return UseLocal(local);
    // The cloud copy wins over a missing or Init record, after a write by another device, or when
    // it is newer. With local time 100 and cloud time 160 the cloud copy is used; with 160 on both
    // sides the local record stays.
    if (!local || local->GetUserType() == UserDataType::Init || HasSingedInAnotherDevice(local.get(), cloud.get()) ||
        local->lasTimePlayed < cloud->lasTimePlayed)
        return UseCloud(std::move(cloud));
    UseLocal(local);
}

void AbsLogin::UseLocal(const std::shared_ptr<UserData>& local) {
    if (local) {
        local->SetUserType(Type());
        local->LinkDataTo(Type());
        local->lasTimePlayed = helpers::TimeUtils::CurrentTimeInSecond();
        const auto controller = CloudDataController();
        local->cirrusUserId = controller ? controller->GetCirrusUserId() : std::string();
        local->SetUsedNewLogin();
    }
    SaveDataToCirrus(false);
    core::DLog::Log("Use local data ");
    // Success is reported whatever becomes of the cloud write, whose errors are only logged.
    if (action) action(true, "");
}

void AbsLogin::UseCloud(std::shared_ptr<UserData> cloud) {
    // The cloud record is registered first because SaveDataToCirrus and Save take the account from
    // the service locator.
    core::Service::Unset<UserData>();
    core::Service::Set<UserData>(cloud);
    cloud->SetUsedNewLogin();
    const auto controller = CloudDataController();
    cloud->cirrusUserId = controller ? controller->GetCirrusUserId() : std::string();
    cloud->SetUserType(Type());
    cloud->LinkDataTo(Type());
    if (const auto saves = core::Service::Get<SaveAndLoadDataController>()) {
        // The save controller is pointed at the new record only after its type and links are set,
        // so that the local save that follows includes them.
        saves->SetTarget(cloud);
        saves->Save();
    }
    // The device check must be off here: the chosen copy may still carry another device's id, and
    // the check would then stop the very write that records this device.
    SaveDataToCirrus(false);
    core::DLog::Log("Use cirrus data ");
    if (action) action(true, "");
}

void AbsLogin::SaveDataToCirrus(bool checkDeviceId) {
    const std::shared_ptr<UserData> d = core::Service::Get<UserData>();
    const auto controller = CloudDataController();
    if (!controller) return core::DLog::LogError(kNoCloudController);
    // The captured d keeps the account alive until the load answers. The flow is captured as a
    // bare pointer, so it must live at least as long.
    const auto saveAfterLoad = [this, d, checkDeviceId](std::string message, std::shared_ptr<UserData> cloud) {
        if (!message.empty()) return core::DLog::LogError(fmt::format("The account is not written to the cloud: {0}", message));
        Save(d, cloud, checkDeviceId);
    };
    if (controller->HasLoginCirrus()) return controller->LoadFromCloud(controller->GetCirrusUser(), saveAfterLoad);
    // LoadData is called directly, so signing in for a save neither compares records nor calls
    // action. A FacebookLogin does not get here past the test: with nobody signed in, its account
    // is not written.
    if (EnableAuthticateWhenSave()) LoadData(saveAfterLoad);
}

void AbsLogin::Save(const std::shared_ptr<UserData>& localData, const std::shared_ptr<UserData>& cloudData, bool checkDeviceId) {
    const auto notices = core::Service::Get<LoginNotices>();
    if (checkDeviceId && HasSingedInAnotherDevice(localData.get(), cloudData.get())) {
        if (notices) notices->ShowSignedInAnotherDevice();
        return;
    }
    const auto controller = CloudDataController();
    if (!controller) return core::DLog::LogError(kNoCloudController);
    if (const auto current = core::Service::Get<UserData>()) {
        current->cirrusUserId = controller->GetCirrusUserId();
        current->lastDeviceId = controller->DeviceId();
        current->lasTimePlayed = helpers::TimeUtils::CurrentTimeInSecond();
    }
    // The notice follows a completed write; a failed one is only logged.
    controller->SaveToCloud(controller->GetCirrusUser(), localData.get(), [notices](bool success, std::string message) {
        if (!success) return core::DLog::LogError(fmt::format("The account was not written to the cloud: {0}", message));
        if (notices) notices->ShowAutoSaveNotice();
    });
}

void GuestLogin::LoadData(DataCallBack callBack) {
    const auto controller = CloudDataController();
    if (!controller) return callBack(kNoCloudController, nullptr);
    controller->LoginWithEmail(controller->GuestLoginEmail(), controller->GuestLoginPassword(), std::move(callBack));
}

void FacebookLogin::LoadData(DataCallBack callBack) {
    const auto controller = CloudDataController();
    if (!controller) return callBack(kNoCloudController, nullptr);
    controller->GetCirrusFacebookData(std::move(callBack));
}

void FacebookLogin::SignOut() {
    if (const auto controller = CloudDataController(); controller && controller->Social()) controller->Social()->LogOut();
}

void GoogleLogin::LoadData(DataCallBack callBack) {
    const auto controller = CloudDataController();
    if (!controller) return callBack(kNoCloudController, nullptr);
    // Two steps: the sign-in gives a token, and the token then loads the cloud copy. A failed
    // sign-in reaches callBack as a message with a null copy, which Login turns into action(false,
    // message).
    controller->LoginGoogle(
        [callBack](std::string token) {
            if (const auto current = CloudDataController()) current->GetCirrusDataWithGoogle(callBack, token);
        },
        [callBack](std::string message) { callBack(std::move(message), nullptr); });
}

void GoogleLogin::SignOut() {
    if (const auto controller = CloudDataController(); controller && controller->Games()) controller->Games()->SignOut();
}

void LoginDataManager::LoginGuest(AbsLogin::LoginCallBack finish) {
    // Listen comes before Login because LoadData may answer at once, as it does without a
    // controller, and the result would otherwise go to the former listener.
    guestLogin.Listen(std::move(finish));
    guestLogin.Login();
}

void LoginDataManager::LoginFacebook(AbsLogin::LoginCallBack finish) {
    facebookLogin.Listen(std::move(finish));
    facebookLogin.Login();
}

void LoginDataManager::LoginGoogle(AbsLogin::LoginCallBack finish) {
    googleLogin.Listen(std::move(finish));
    googleLogin.Login();
}

// Null for no account or an Init one, which makes AutoSave and SignOut do nothing.
AbsLogin* LoginDataManager::FlowOfCurrentAccount() {
    const auto current = core::Service::Get<UserData>();
    if (!current) return nullptr;
    switch (current->GetUserType()) {
        case UserDataType::Google: return &googleLogin;
        case UserDataType::Facebook: return &facebookLogin;
        case UserDataType::Guest: return &guestLogin;
        case UserDataType::Init: break;
    }
    return nullptr;
}

void LoginDataManager::AutoSave(bool checkDevice) {
    if (AbsLogin* flow = FlowOfCurrentAccount()) flow->SaveDataToCirrus(checkDevice);
}

void LoginDataManager::SignOut() {
    if (AbsLogin* flow = FlowOfCurrentAccount()) flow->SignOut();
}

void AutoSaveCloudManager::UpdateTimeDelaySave(int32_t delayAutoSave, int32_t delaySaveToServer) {
    DELAY_AUTO_SAVE = delayAutoSave;
    DELAY_SAVE_WITH_LOCAL = delaySaveToServer;
}

void AutoSaveCloudManager::OnSaveLocal(bool forceSaveToCloud) {
    if (forceSaveToCloud)
        saveWithLocal = 0;
    else if (saveWithLocal > 0)
        return;
    saveWithLocal = static_cast<float>(DELAY_SAVE_WITH_LOCAL);
    delaySave = 0;
}

void AutoSaveCloudManager::Save() {
    helpers::Utils::CheckInternetConnection(
        [manager = loginDataManager](bool connected) {
            if (!connected) return;
            core::DLog::Log("Auto save");
            manager->AutoSave(true);
        },
        helpers::Utils::ConnectivityProbeAddress());
}

void AutoSaveCloudManager::OnSimTime(uint32_t) {}

}  // namespace userdata::cloud
