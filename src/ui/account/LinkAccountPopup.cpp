/*
 * Links the player's account to a cloud sign-in and saves the device's account there or loads the
 * cloud's back. A button click builds a method object for its provider, and Invoke starts the wait
 * and runs Save or Load on it. LoadData, which differs by provider, fetches the cloud's account;
 * the shared flow then asks the player where needed and goes on to SaveStep or LoadStep. The
 * outcome returns through one callback to SaveResult or LoadResult. Method objects keep themselves
 * alive through shared_from_this while answers are pending, so they must be held by shared_ptr.
 */
#include "ui/account/LinkAccountPopup.h"

#include <utility>

#include "av/localization/LocalizationText.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/Auth.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/dialogs/WaitResponseManager.h"
#include "ui/prompts/BinderSignals.h"
#include "ui/settings/SettingSignals.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CirrusCloudDataController.h"

namespace ui {
namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetText;
using Result = LinkAccountPopup::AbsMethod::Result;

constexpr const char* kTitleScene = "TitleScene";

// An account without a current character counts as empty, the same as no account at all.
bool HasHero(const userdata::UserData* account) { return account != nullptr && account->GetCurrentCharacterData() != nullptr; }

// The flow's result, passed on the first time only.
Result Once(Result result) {
    // The flag is shared because copies of the returned function travel through several callbacks.
    // If one copy reports a failure and another later reports success, only the failure gets
    // through.
    auto reported = std::make_shared<bool>(false);
    return [reported, result = std::move(result)](bool success, std::string message) {
        if (*reported) return;
        *reported = true;
        if (result) result(success, std::move(message));
    };
}

}  // namespace

void LinkAccountPopup::AbsMethod::BlockInput(bool blocked) const {
    if (blocked)
        DispatchIfBound<ShowBlockInputPopupSignal>(signals);
    else
        DispatchIfBound<HideBlockInputPopupSignal>(signals);
}

void LinkAccountPopup::AbsMethod::Select(std::shared_ptr<userdata::UserData> local, std::shared_ptr<userdata::UserData> cloud,
                                         std::function<void()> confirmed, bool isSave) const {
    // Cancelling runs an empty function, so the flow ends there without a result. The wait was
    // already ended by the command that opens the selection popup.
    DispatchIfBound<ShowFacebookDataSelectionPopupSignal>(
        signals, ShowFacebookDataSelectionParameter(std::move(local), std::move(cloud), std::move(confirmed), [] {}, isSave));
}

void LinkAccountPopup::AbsMethod::Save(Result result) {
    result = Once(std::move(result));
    auto self = shared_from_this();
    LoadData([self, result](std::string error, std::shared_ptr<userdata::UserData> cloud) {
        if (!error.empty()) return result(false, std::move(error));
        // With no character in the cloud there is nothing to overwrite, so the save goes ahead
        // without asking.
        if (!HasHero(cloud.get())) return self->SaveStep(result);
        const auto local = core::Service::Get<userdata::UserData>();
        // An existing cloud account is not replaced by a device account that has no character.
        if (!HasHero(local.get())) return result(false, Localized("NEED_CREATE_CHARACTER"));
        self->Select(local, cloud, [self, result] { self->SaveStep(result); }, true);
    });
}

// The cloud's two load counters are read first and kept on the device's
// account, so the one write that follows carries them back unchanged; the
// save then reports once, whatever happens.
void LinkAccountPopup::AbsMethod::SaveStep(const Result& result) {
    const auto account = core::Service::Get<userdata::UserData>();
    if (!account || !controller) return result(false, Localized("NO_DATA_ON_CLOUD"));
    BlockInput(true);
    account->SetCirrusUID(controller->GetCirrusUserId());
    auto self = shared_from_this();
    // Failures after the block go through here, so that input is released before the result is
    // reported.
    auto fail = [self, result](std::string message) {
        self->BlockInput(false);
        result(false, std::move(message));
    };
    const platform::cloud::AuthUser* user = controller->GetCirrusUser();
    controller->LoadFromCloud(user, "/lastTimeLoaded", [self, account, result, fail](bool ok, std::string message, auto, int32_t value) {
        if (!ok) return fail(std::move(message));
        account->lastTimeLoaded = value;
        // The user is asked for again at each step rather than kept from the first one, since time
        // passes between the answers.
        const platform::cloud::AuthUser* signedIn = self->controller->GetCirrusUser();
        self->controller->LoadFromCloud(signedIn, "/todayLoadAvailable", [self, account, result, fail](bool ok, std::string message, auto, int32_t value) {
            if (!ok) return fail(std::move(message));
            account->todayLoadAvailable = value;
            // Reached only when both counters have been read. The captured account stays alive
            // until the write is answered.
            self->controller->SaveToCloud(self->controller->GetCirrusUser(), account.get(), [self, result](bool saved, std::string message) {
                self->BlockInput(false);
                result(saved, saved ? std::string() : std::move(message));
            });
        });
    });
}

void LinkAccountPopup::AbsMethod::Load(Result result) {
    result = Once(std::move(result));
    auto self = shared_from_this();
    LoadData([self, result](std::string error, std::shared_ptr<userdata::UserData> cloud) {
        if (!error.empty()) return result(false, std::move(error));
        if (!HasHero(cloud.get())) return result(false, Localized("NO_DATA_ON_CLOUD"));
        const auto local = core::Service::Get<userdata::UserData>();
        if (!HasHero(local.get())) {
            // A device without a character has nothing to lose, so no question is asked, and the
            // allowance is filled up first. LoadStep then takes one, which leaves kLoadsADay - 1.
            cloud->todayLoadAvailable = kLoadsADay;
            return self->LoadStep(cloud, result);
        }
        // The server's time is refreshed before the day is compared, and without it the load
        // fails. The allowance has to be renewed before Select, because the selection popup reads
        // it to decide whether a load is available.
        helpers::TimeUtils::UpdateServerTimeInSecond([self, local, cloud, result](bool success) {
            if (!success) return result(false, kCantConnect);
            if (helpers::TimeUtils::IsServerThroughNewDay(cloud->lastTimeLoaded)) cloud->todayLoadAvailable = kLoadsADay;
            self->Select(local, cloud, [self, cloud, result] { self->LoadStep(cloud, result); }, false);
        });
    });
}

void LinkAccountPopup::AbsMethod::LoadStep(std::shared_ptr<userdata::UserData> cloud, const Result& result) {
    if (!controller) return result(false, Localized("NO_DATA_ON_CLOUD"));
    BlockInput(true);
    // The time and the lowered count go to the cloud before the device's account is touched. If
    // the count cannot be written, the flow ends with the current account still in place.
    cloud->lastTimeLoaded = helpers::TimeUtils::GetServerTimeInSecond();
    cloud->todayLoadAvailable -= 1;
    // This answer is not waited for; the write of the count below decides how the flow goes on.
    controller->SaveToCloud(controller->GetCirrusUser(), "/lastTimeLoaded", cloud->lastTimeLoaded, [](bool, std::string) {});
    auto self = shared_from_this();
    controller->SaveToCloud(controller->GetCirrusUser(), "/todayLoadAvailable", cloud->todayLoadAvailable,
                            [self, cloud, result](bool saved, std::string message) {
        self->BlockInput(false);
        if (!saved) return result(false, std::move(message));
        // The loaded account replaces the device's everywhere: the service
        // locator holds the only current account.
        core::Service::Unset<userdata::UserData>();
        core::Service::Set<userdata::UserData>(cloud);
        cloud->SetCirrusUID(self->controller->GetCirrusUserId());
        if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) {
            // The save controller is pointed at the new account first, so that the forced save
            // writes that one and not the account just replaced.
            saves->SetTarget(cloud);
            saves->ForceSave();
        }
        result(true, "");
    });
}

// The callback takes an error text and an account: a text that is not empty means failure, and the
// account is then null.
void LinkAccountPopup::FacebookMethod::LoadData(DataCallback callBack) {
    if (!controller) return callBack(userdata::cloud::CirrusCloudDataController::kSocialUnavailable, nullptr);
    controller->GetCirrusFacebookData(std::move(callBack));
}

void LinkAccountPopup::GoogleMethod::LoadData(DataCallback callBack) {
    if (!controller) return callBack(userdata::cloud::CirrusCloudDataController::kGamesUnavailable, nullptr);
    // Both the success and the error handler need the callback, and it can be moved only once, so
    // they share it.
    auto shared = std::make_shared<DataCallback>(std::move(callBack));
    controller->LoginGoogle([games = controller, shared](std::string token) { games->GetCirrusDataWithGoogle(*shared, token); },
                            [shared](std::string error) { (*shared)(std::move(error), nullptr); });
}

void LinkAccountPopup::GameCenterMethod::LoadData(DataCallback callBack) {
    // Answers at once with an error and contacts no service, so the result arrives before Invoke
    // has returned.
    callBack(userdata::cloud::CirrusCloudDataController::kLoginGameCenterFailed1, nullptr);
}

platform::inject::InjectionBinder* LinkAccountPopup::Binder() const {
    platform::inject::Context* context = RegisteredContext();
    return context != nullptr ? &context->Injection() : nullptr;
}

void LinkAccountPopup::OnPopupAwake() {
    links.Resolve(Owner());
    OnClick(btn_linkFb, [this] { LinkToFb(nullptr); });
    OnClick(btn_linkGG, [this] { LinkToGoogle(nullptr); });
    OnClick(btn_linkGC, [this] { LinkToGameCenter(nullptr); });
    OnClick(btn_close, [this] { Hide(); });
}

void LinkAccountPopup::Show(ShowLinkAccountPopupParameter p) {
    Owner().SetActive(true);
    // Stored before UpdateData, which takes the title from IsSave.
    parameter = std::move(p);
    UpdateData();
}

void LinkAccountPopup::UpdateData() {
    SetText(lb_linkFb, Localized("FACEBOOK_ACCOUNT"));
    SetText(lb_linkGG, Localized("GOOGLE_ACCOUNT"));
    SetText(lb_linkGC, Localized("GAME_CENTER_ACCOUNT"));
    SetText(lb_title, Localized(parameter.IsSave ? "SAVE_GAME" : "LOAD_GAME"));
    platform::ui::parts::SetShown(btn_linkGG, false);
    platform::ui::parts::SetShown(btn_linkGC, false);
    // The last call for a button counts: Google's ends up shown and Game Center's stays hidden.
    // The table is laid out afterwards, so that the hidden button leaves no gap.
    platform::ui::parts::SetShown(btn_linkGG, true);
    platform::ui::parts::Relayout(table);
}

// Builds a fresh method for every click from the services of that moment. The controller may be
// null, and the methods check for it before use.
template <class M>
void LinkAccountPopup::InvokeWith() {
    Invoke(std::make_shared<M>(core::Service::Get<userdata::cloud::CirrusCloudDataController>(), Binder()));
}

void LinkAccountPopup::LinkToFb(platform::engine::SceneObject*) { InvokeWith<FacebookMethod>(); }
void LinkAccountPopup::LinkToGoogle(platform::engine::SceneObject*) { InvokeWith<GoogleMethod>(); }
void LinkAccountPopup::LinkToGameCenter(platform::engine::SceneObject*) { InvokeWith<GameCenterMethod>(); }

void LinkAccountPopup::Invoke(std::shared_ptr<AbsMethod> method) {
    platform::inject::InjectionBinder* binder = Binder();
    if (const auto waits = binder != nullptr ? binder->TryGet<WaitResponseManager>() : nullptr)
        waits->OnSendRequest(WaitResponseManager::LOAD_CLOUD_DATA);
    // Kept before the method starts, since an answer may come at once and clear it; set
    // afterwards, a finished method would stay behind.
    running_ = method;
    // The popup may be gone when the answer comes.
    const platform::engine::ObjectHandle self = Owner().Handle();
    auto report = [this, self](bool isSave) {
        return [this, self, isSave](bool success, std::string message) {
            // Only the handle, held by value, is looked at until the popup is known to exist;
            // `this` must not be touched before that.
            if (!self.Alive()) return;
            running_.reset();
            isSave ? SaveResult(success, message) : LoadResult(success, message);
        };
    };
    if (parameter.IsSave)
        method->Save(report(true));
    else
        method->Load(report(false));
}

// The common end of both flows. It closes the wait on success and failure alike, and only a
// failure shows its message.
bool LinkAccountPopup::Answered(bool success, const std::string& message) {
    platform::inject::InjectionBinder* binder = Binder();
    if (const auto waits = binder != nullptr ? binder->TryGet<WaitResponseManager>() : nullptr)
        waits->OnServerResponse(WaitResponseManager::LOAD_CLOUD_DATA);
    if (!success) DispatchIfBound<dungeon::ShowTooltipPopupSignal>(binder, dungeon::ShowTooltipParameter{message});
    return success;
}

void LinkAccountPopup::SaveResult(bool success, const std::string& message) {
    if (!Answered(success, message)) return;
    platform::inject::InjectionBinder* binder = Binder();
    const auto account = core::Service::Get<userdata::UserData>();
    // The quest metric counts only saves of an account that has a character.
    if (HasHero(account.get()))
        if (const auto quests = binder != nullptr ? binder->TryGet<dungeon::DailyQuestLogic>() : nullptr)
            quests->UpdateMetric(kSaveGameMetric, 1, {});
    // Copied before Hide, as the callback runs after this popup and the settings popup have been
    // told to close.
    const std::function<void()> onSuccess = parameter.OnSuccess;
    Hide();
    DispatchIfBound<HideSettingPopupSIgnal>(binder);
    if (onSuccess) onSuccess();
    DispatchIfBound<dungeon::ShowTooltipPopupSignal>(binder, dungeon::ShowTooltipParameter{Localized("SAVE_DATA_SUCCESS")});
}

void LinkAccountPopup::LoadResult(bool success, const std::string& message) {
    if (!Answered(success, message)) return;
    platform::inject::InjectionBinder* binder = Binder();
    const std::function<void()> onSuccess = parameter.OnSuccess;
    Hide();
    // The time of the load is kept in the player preferences, taken from CurrentTimeInSecond and
    // not from the server time used for the daily limit.
    helpers::PlayerPrefsX::SetInt(helpers::PlayerPrefsX::LAST_TIME_LOAD_DATA, helpers::TimeUtils::CurrentTimeInSecond());
    DispatchIfBound<HideSettingPopupSIgnal>(binder);
    if (onSuccess) onSuccess();
    DispatchIfBound<dungeon::ShowTooltipPopupSignal>(binder, dungeon::ShowTooltipParameter{Localized("LOAD_DATA_SUCCESS")});
    // The account behind the running scene has been replaced, so the game goes back to the title
    // scene unless it is already there.
    if (app::PlayState()->GetCurrentScene() != kTitleScene) DispatchIfBound<app::LoadTitleSceneSignal>(binder);
}

}  // namespace ui
