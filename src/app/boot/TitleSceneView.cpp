/*
 * Carries the title from its start to the moment the player leaves it. OnEnable waits briefly and
 * calls Init, which hands FinishInit to the boot controller or, when the play state says the
 * start-up has run, goes straight to FinishPrepare. FinishInit adds the login listeners and the
 * progress bar; the prepared signal then leads to FinishPrepare, which opens the tap. Taps and
 * successful logins meet in GoToMain. Delayed callbacks hold object handles, while the login
 * signals' listeners hold the view itself and are taken off in OnDestroy.
 */
#include "app/boot/TitleSceneView.h"

#include "app/boot/GameInitController.h"
#include "app/boot/TitleSceneProgressbarView.h"
#include "app/login/LoginSignals.h"
#include "av/localization/LanguageSignals.h"
#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "core/signals/SignalManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "services/analytics/Metric.h"
#include "services/heroroster/HeroRosterSignals.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"
#include "ui/dialogs/DialogSignals.h"
#include "userdata/UserData.h"

namespace app {

namespace {

using platform::ui::parts::SetShown;

// Waits before the view asks for the start-up; the view may be gone by then.
core::Routine InitSoon(platform::engine::ObjectHandle owner) {
    co_await core::WaitSeconds{TitleSceneView::kInitDelaySeconds};
    platform::engine::SceneObject* object = owner.Get();
    if (auto* view = object ? object->GetComponent<TitleSceneView>() : nullptr) view->Init();
}

}  // namespace

void TitleSceneView::Awake() {
    links.Resolve(Owner());
    OnClick(clickArea, [this] { Relogin(); });
    textLoading = av::LocalizationText::GetString("INIT_GAME_TEXT", true);
    textLoadingControl.emplace(lb_text, textLoading);
    SetText(textLoading);
    EnableWgLogin(false);
    OnClick(btn_loginGuest, [this] { LoginGuest(); });
    OnClick(btn_loginFacebook, [this] { LoginFacebook(); });
    OnClick(btn_loginGoogle, [this] { LoginGoogle(); });
    OnClick(btn_setting, [] {
        if (const auto signals = core::Service::Get<core::SignalManager>())
            signals->Get<dungeon::ShowSettingPopupSignal>()->Dispatch([] {});
    });
    if (const auto playState = core::Service::Get<GameStaticData>()) playState->enableAutoSave = false;
}

void TitleSceneView::OnEnable() {
    SetShown(clickArea, false);
    // Outside the running game (the content check builds the scene) the
    // title stays as it was built.
    if (!services_.instantiateGameInit) return;
    core::KRELCoroutiner::StartCoroutine(InitSoon(Owner().Handle()), true);
}

void TitleSceneView::Init() {
    const auto playState = core::Service::Get<GameStaticData>();
    if (playState && playState->hasStartInit) {
        // A later visit: the start-up has run; the sign-in still answers here.
        AddLoginListeners();
        // The boot chain does not run again, so the title is made ready by a direct call instead
        // of by the prepared signal.
        FinishPrepare();
        return;
    }
    SetText("");
    if (GameInitController::instance == nullptr) {
        core::DLog::LogError("The title has no boot controller to start the game with");
        return;
    }
    // The callback carries a handle and looks the view up when it is called, so a title destroyed
    // while the start-up runs is not touched.
    const platform::engine::ObjectHandle self = Owner().Handle();
    GameInitController::instance->Init([self] {
        platform::engine::SceneObject* object = self.Get();
        if (auto* view = object ? object->GetComponent<TitleSceneView>() : nullptr) view->FinishInit();
    });
}

void TitleSceneView::FinishInit() {
    // The listeners come before the bar: waking the bar may finish the configuration check at
    // once, and a prepared signal that followed from it would be missed if nobody listened yet.
    AddLoginListeners();
    SetShown(lb_text, true);
    InstantiateBar();
    // Raised last, so a step that throws above leaves the flag down and the next Init does not
    // take the later-visit path.
    PlayState()->hasStartInit = true;
}

void TitleSceneView::AddLoginListeners() {
    const auto signals = core::Service::Get<core::SignalManager>();
    // On a first visit FinishPrepare is reached through the listener added below, so without the
    // registry the title would never open the tap.
    if (!signals) throw std::logic_error("The title's start-up finished without the signal registry");
    // Added on every visit; this view's destruction removes them.
    const auto error = signals->Get<app::LoginGameErrorSignal>();
    const auto errorListener = error->AddListener([this](const std::string& message) { LoginError(message); });
    const auto success = signals->Get<app::LoginGameSuccessSignal>();
    const auto successListener = success->AddListener([this](const std::string&) { LoginSuccess(); });
    const auto prepared = signals->Get<FinishPrepareToLoginSignal>();
    const auto preparedListener = prepared->AddListener([this] { FinishPrepare(); });
    listenerRemovals_ = {[error, errorListener] { error->RemoveListener(errorListener); },
                         [success, successListener] { success->RemoveListener(successListener); },
                         [prepared, preparedListener] { prepared->RemoveListener(preparedListener); }};
}

// A bar that cannot be made is logged and passed over; the caller still marks the start-up as
// done.
void TitleSceneView::InstantiateBar() {
    if (services_.assets == nullptr) return;
    auto made = platform::engine::InstantiateTemplate(*services_.assets, Owner().OwnerScene(),
                                                      TitleSceneProgressbarView::kTemplatePath, &Owner());
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return;
    }
    platform::engine::SceneObject& bar = *made.Value();
    progressbarView = bar.GetComponent<TitleSceneProgressbarView>();
    if (progressbarView == nullptr) {
        core::DLog::LogError("The title progress bar's template has no TitleSceneProgressbarView");
        return;
    }
    // The hooks are in place before the bar wakes: its mediator's start may
    // finish the check at once.
    const platform::engine::ObjectHandle label = lb_text;
    // The title's own label gives way when the bar calls onDownloadConfig and returns when it
    // calls onFinish. Both hooks hold the label's handle and not this view, so they do not depend
    // on the view being alive.
    progressbarView->onFinish = [label] { SetShown(label, true); };
    progressbarView->onDownloadConfig = [label] { SetShown(label, false); };
    bar.SetActive(true);
}

void TitleSceneView::FinishPrepare() {
    // Set first because it ends the loading animation in Update, which would otherwise keep
    // running on the label that is about to show the tap text. GoToMain also refuses to go on
    // without it.
    finishInit = true;
    if (platform::engine::SceneObject* tween = titleTween.Get())
        for (auto* tweener : tween->GetComponents<platform::tween::Tweener>()) tweener->PlayForward();
    if (const auto sounds = core::Service::Get<av::SoundManager>()) {
        sounds->ClearCacheBgmAndAmbience();
        sounds->playMusic(av::MusicScene::TITLE, kMusicFadeSeconds);
    }
    const std::shared_ptr<GameStaticData> playState = PlayState();
    playState->SetCurrentScene("TitleScene");
    playState->hasEnterMainScene = false;
    const auto signals = core::Service::Get<core::SignalManager>();
    if (signals) signals->Get<FinishLoadTitleSceneSignal>()->Dispatch();
    EnableTapToPlay(true);
    if (signals) signals->Get<av::CheckAndInitLanguageSignal>()->Dispatch();
    if (const auto metric = core::Service::Get<services::Metric>()) {
        metric->SendGeneralLoadingScene();
        metric->StartTrackGeneralScene(dungeon::SceneLocation::title,
                                       services_.time ? services_.time->RealtimeSinceStartup() : 0.0);
    }
}

// The text is written whether the tap is opened or closed; closing merely hides the label and the
// click area. Opening also turns on the refresh in Update, and closing leaves that flag as it is.
void TitleSceneView::EnableTapToPlay(bool enable) {
    SetText(av::LocalizationText::GetString("TAP_TO_PLAY", true));
    SetShown(clickArea, enable);
    SetShown(lb_text, enable);
    if (enable) enableAutoUpdateText = true;
}

void TitleSceneView::EnableWgLogin(bool enable) {
    SetShown(wg_loginMethod, enable);
    // Showing and hiding the login choices both close the tap; to have it back,
    // EnableTapToPlay(true) must be called afterwards.
    EnableTapToPlay(false);
}

void TitleSceneView::Update(float deltaTime) {
    if (!finishInit && textLoadingControl) textLoadingControl->Update(deltaTime);
    // Once the tap has been opened, the text is looked up again at short intervals, so a changed
    // translation reaches the label. With frames of 0.06 seconds the sum goes 0.06, 0.12, 0.18,
    // 0.24: the fourth frame passes 0.2, rewrites the text and starts again from zero, dropping
    // the extra 0.04.
    if (enableAutoUpdateText && time < kTapTextRefreshSeconds) {
        time += deltaTime;
        if (time >= kTapTextRefreshSeconds) {
            SetText(av::LocalizationText::GetString("TAP_TO_PLAY", true));
            time = 0.0f;
        }
    }
}

void TitleSceneView::GoToMain() {
    if (!Owner().ActiveInHierarchy() || !finishInit || hasStartTapToplay) return;
    // Raised before the dispatch, so a listener that leads back here within the same call cannot
    // send a second signal.
    hasStartTapToplay = true;
    const auto signals = core::Service::Get<core::SignalManager>();
    if (!signals) return;
    const auto account = core::Service::Get<userdata::UserData>();
    // A missing account service and an account without a current character are treated alike: both
    // lead to the character selection.
    if (account && account->GetCurrentCharacterData() != nullptr)
        signals->Get<TapToPlaySignal>()->Dispatch();
    else
        signals->Get<features::LoadCharacerSelectionScreenSignal>()->Dispatch();
}

void TitleSceneView::LoginError(const std::string& message) {
    const auto signals = core::Service::Get<core::SignalManager>();
    if (!signals) return;
    services::ShowErrorPopupParameter parameter;
    parameter.content = message;
    parameter.btnText = av::LocalizationText::GetString("BTN_CLOSE", true);
    parameter.onClick = nullptr;
    parameter.hidePopupAfterClick = true;
    signals->Get<services::ShowErrorPopupSignal>()->Dispatch(parameter);
}

// A successful login leaves the title without another tap. If an accepted tap has already gone on,
// GoToMain returns early and just the hiding takes effect.
void TitleSceneView::LoginSuccess() {
    EnableWgLogin(false);
    GoToMain();
}

void TitleSceneView::LoginGuest() {
    const auto signals = core::Service::Get<core::SignalManager>();
    if (!signals) return;
    ui::ShowConfirmWithTitlePopupParameter parameter;
    parameter.title = av::LocalizationText::GetString("WARNING", true);
    parameter.content = av::LocalizationText::GetString("LOGIN_GUEST_WARNING", true);
    parameter.btnLeftText = av::LocalizationText::GetString("BTN_CANCEL", true);
    parameter.btnRightText = av::LocalizationText::GetString("BTN_OK", true);
    const auto login = signals->Get<LoginGameSignal>();
    // The guest login waits for the right button. Its action holds the signal and not the view, so
    // it does not depend on the title still being there when the popup is answered.
    parameter.BtnRightAction = [login](platform::engine::SceneObject*) { login->Dispatch(LoginMethod::Guest); };
    signals->Get<ui::ShowConfirmWithTitlePopupSignal>()->Dispatch(parameter);
}

void TitleSceneView::LoginFacebook() {
    // This machine has no social-network sign-in: the player is told so.
    const auto signals = core::Service::Get<core::SignalManager>();
    if (!signals) return;
    signals->Get<dungeon::ShowTooltipPopupSignal>()->Dispatch(
        dungeon::ShowTooltipParameter{"The social network cannot be reached", 0.0f});
}

void TitleSceneView::LoginGoogle() {
    if (const auto signals = core::Service::Get<core::SignalManager>())
        signals->Get<LoginGameSignal>()->Dispatch(LoginMethod::Google);
}

void TitleSceneView::OnDestroy() {
    for (const auto& remove : listenerRemovals_) {
        // Each removal is guarded by itself, so one that throws does not keep the others from
        // running; a listener left behind would call into a destroyed view.
        try {
            remove();
        } catch (const std::exception&) {
            // The registry may already be gone; nothing is left to undo.
        }
    }
    listenerRemovals_.clear();
}

void TitleSceneView::SetText(std::string text) {
    platform::engine::SceneObject* object = lb_text.Get();
    if (auto* label = object ? object->GetComponent<platform::ui::Label>() : nullptr) label->text = std::move(text);
}

void TitleSceneView::OnClick(const platform::engine::ObjectHandle& handle, std::function<void()> action) {
    platform::engine::SceneObject* object = handle.Get();
    if (object == nullptr) return;
    // An object with a Button reports through it, and one without goes through an EventListener.
    // Actions are added, not replaced, so wiring the same control twice would run both.
    if (auto* button = object->GetComponent<platform::ui::Button>())
        button->onClick.Add(std::move(action));
    else
        platform::ui::EventListener::Get(*object).onClick.Add(std::move(action));
}

}  // namespace app
