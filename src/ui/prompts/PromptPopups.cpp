/*
 * Runs the prompts for rating, saving the account, choosing a display name, contacting the makers
 * and joining the community. Waking resolves the template links and wires the buttons; showing
 * activates the object and stores the caller's callbacks. The rating and save prompts share a base
 * that tweens them in and out and guards against closing twice, while the others hide at once.
 * Effects outside a popup, such as links, tooltips, rewards and further popups, go through the
 * injection binder of the registered context.
 */
#include "ui/prompts/PromptPopups.h"

#include <chrono>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/constants/GameConfig.h"
#include "config/liveops/PromptConfigs.h"
#include "core/Service.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/tween/PlayTween.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Parts.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/state/PlayState.h"
#include "ui/account/AccountSignals.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/prompts/BinderSignals.h"
#include "ui/prompts/OutsideLinks.h"
#include "userdata/DisplayName.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/ItemInfo.h"

namespace ui {
namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetText;
using platform::ui::parts::ComponentOf;

void Tooltip(const platform::inject::InjectionBinder* binder, std::string message) {
    DispatchIfBound<dungeon::ShowTooltipPopupSignal>(binder, dungeon::ShowTooltipParameter{std::move(message)});
}

std::shared_ptr<ui::AnalyticsPort> Analytics(const platform::inject::InjectionBinder* binder) {
    return binder != nullptr ? binder->TryGet<AnalyticsPort>() : nullptr;
}

// Null without user data. The pointer does not own the hero, so use it at once rather than keep
// it.
userdata::MainCharacterData* CurrentHero() {
    const auto account = core::Service::Get<userdata::UserData>();
    return account ? account->GetCurrentCharacterData() : nullptr;
}

// Both bounds are inclusive. The hint label, the field's limit and the check in Click share them,
// so the three cannot drift apart.
constexpr int kMinNameLength = config::GameConfig::DISPLAY_NAME_LENGHT.first;
constexpr int kMaxNameLength = config::GameConfig::DISPLAY_NAME_LENGHT.second;

}  // namespace

// Looked up at each use, so a context registered after the popup woke is still found; null without
// one.
platform::inject::InjectionBinder* TweenedPrompt::Binder() const {
    platform::inject::Context* context = RegisteredContext();
    return context != nullptr ? &context->Injection() : nullptr;
}

void TweenedPrompt::OnPopupAwake() {
    links.Resolve(Owner());
    // Out of the stack once the tween out has ended, so the screens below
    // take over again.
    if (auto* play = ComponentOf<platform::tween::PlayTween>(PlayTween))
        play->AddOnFinished([this] {
            // The flag keeps the end of a tween in from hiding a prompt that has just opened.
            if (tweeningOut_) Hide();
        });
}

// Clearing tweeningOut_ allows a new close and also cancels the pending Hide when the prompt is
// reopened during its tween out.
void TweenedPrompt::TweenIn(std::function<void()> action) {
    Owner().SetActive(true);
    tweeningOut_ = false;
    onClose = std::move(action);
    if (auto* play = ComponentOf<platform::tween::PlayTween>(PlayTween)) play->Play(true);
}

// The flag stays set until the next TweenIn, so a double tap or a back key during the tween does
// nothing. The callback is moved out before it runs, so it can show this prompt again without its
// new onClose being lost. It runs as soon as the tween out has started, not when it ends.
void TweenedPrompt::TweenOutAndClose() {
    if (tweeningOut_) return;
    tweeningOut_ = true;
    std::function<void()> closed = std::exchange(onClose, nullptr);
    auto* play = ComponentOf<platform::tween::PlayTween>(PlayTween);
    // Without a tween, or when Play reports 0, no finish would come to hide the prompt, so it
    // hides here.
    if (play == nullptr || play->Play(false) == 0) Hide();
    if (closed) closed();
}

void AskForRatePopup::OnPopupAwake() {
    TweenedPrompt::OnPopupAwake();
    OnClick(button_1, [this] { Rate1Star(nullptr); });
    OnClick(btn_close, [this] { Close(nullptr); });
    OnClick(button_5, [this] { Rate5Stars(nullptr); });
}

// In battle the hero comes from the battle mode, otherwise from the account. Group 4 gives
// "Avatar_Max"; group 5, or no hero (group 0), gives "arrow".
void AskForRatePopup::Show(std::function<void()> action) {
    const auto mode = app::PlayState()->GetBattleModeLogic();
    const userdata::MainCharacterData* hero = mode ? &mode->MainCharacterData() : CurrentHero();
    const int32_t group = hero != nullptr ? hero->groupId : 0;
    platform::ui::parts::SetSprite(avatar, group >= 1 && group <= 4 ? "Avatar_Max" : "arrow");
    TweenIn(std::move(action));
}

void AskForRatePopup::Close(platform::engine::SceneObject*) {
    TweenOutAndClose();
    SendMetric(VoteResult::rate_close);
}

void AskForRatePopup::CloseWithoutSendMetric(platform::engine::SceneObject*) { TweenOutAndClose(); }

// The vote is sent at once, but the prompt stays open until the error popup's callback runs. That
// callback closes without a metric, so a rate_1_4 is not followed by a rate_close.
void AskForRatePopup::Rate1Star(platform::engine::SceneObject*) {
    DispatchIfBound<services::ShowErrorPopupSignal>(Binder(), services::ShowErrorPopupParameter{
        av::LocalizationText::GetString("RATING_1_STAR_DESC", true), av::LocalizationText::GetString("BTN_OK", true),
        [this] { CloseWithoutSendMetric(nullptr); }});
    SendMetric(VoteResult::rate_1_4);
}

void AskForRatePopup::Rate5Stars(platform::engine::SceneObject*) {
    if (const auto account = core::Service::Get<userdata::UserData>()) account->RateApp();
    Close(nullptr);
    OpenOutsideLink(Binder(), OutsideLinks::kAppPage);
    SendMetric(VoteResult::rate_5);
}

// Sends nothing without analytics or an account hero, even if Show found a hero in the battle
// mode. A rate_5 sends two events: its own one with the current adventure dungeon, then the
// general one with the value 1. The enum's numbers are what analytics receives, so keep them
// stable.
void AskForRatePopup::SendMetric(VoteResult result) {
    const auto analytics = Analytics(Binder());
    const userdata::MainCharacterData* hero = CurrentHero();
    if (!analytics || hero == nullptr) return;
    if (result == VoteResult::rate_5)
        analytics->SendSocialAskForRateRate5Star(*hero, app::PlayState()->GetCurrentAdventureDungeonEnter());
    analytics->SendSocialAskForRateRateComplete(*hero, static_cast<int32_t>(result));
}

void AskForSavePopup::OnPopupAwake() {
    TweenedPrompt::OnPopupAwake();
    OnClick(btn_remindMeLater, [this] { Close(nullptr); });
    OnClick(btn_close, [this] { Close(nullptr); });
    OnClick(btn_rate5Star, [this] { Rate(nullptr); });
}

void AskForSavePopup::Show(std::function<void()> action) {
    TweenIn(std::move(action));
    // Read from the same config entry that GrantReward pays from, so label and payout agree. The
    // config must be available, as the result is not tested.
    SetText(lb_reward, std::to_string(app::PlayState()->GetConfig<config::AskForSaveConfig>()->GetInfo().reward));
}

void AskForSavePopup::Close(platform::engine::SceneObject*) { TweenOutAndClose(); }

// The prompt stays open behind the link popup and closes only in GrantReward. The callback holds
// this, so the prompt must still exist when it is called.
void AskForSavePopup::Rate(platform::engine::SceneObject*) {
    DispatchIfBound<ShowLinkAccountPopupSignal>(Binder(), ShowLinkAccountPopupParameter([this] { GrantReward(); }, true));
}

// Closing comes first, so the caller's close callback runs before the reward is dispatched.
void AskForSavePopup::GrantReward() {
    Close(nullptr);
    const int32_t reward = app::PlayState()->GetConfig<config::AskForSaveConfig>()->GetInfo().reward;
    const std::vector<std::shared_ptr<const userdata::ItemInfo>> items{
        std::make_shared<userdata::ItemInfo>(userdata::ItemType::Crystal, reward, 1)};
    DispatchIfBound<app::AddRewardFromItemInfoSignal>(
        Binder(), std::make_shared<app::AddRewardParameter>(items, [] {}, true, "", userdata::RewardReason::AskForSave));
}

void ChangeDisplayNamePopup::OnPopupAwake() {
    links.Resolve(Owner());
    // Without a config manager the name lists stay empty, and the dice then leaves the field as it
    // is.
    if (const auto configs = app::PlayState()->GetConfigManager()) {
        const auto names = configs->GetConfig<config::RandomDisplayNameConfig>();
        firstNames = names->GetFirstNames();
        lastNames = names->GetLastName();
    }
    OnClick(btn_confirm, [this] { Click(nullptr); });
    OnClick(btn_dice, [this] { RandomName(nullptr); });
    SetText(nameArray, dungeon::FormatLocalized("CHANGE_DISPLAYNAME_LENGHT_FORMAT", kMinNameLength, kMaxNameLength));
    if (auto* field = ComponentOf<platform::ui::InputField>(input)) field->characterLimit = kMaxNameLength;
}

// Activation comes before RandomName, which needs the input link and the names that OnPopupAwake
// loads.
void ChangeDisplayNamePopup::Show(ShowChangeDisplayNameParameter p) {
    Owner().SetActive(true);
    parameter = std::move(p);
    RandomName(nullptr);
}

void ChangeDisplayNamePopup::RandomName(platform::engine::SceneObject*) {
    auto* field = ComponentOf<platform::ui::InputField>(input);
    if (firstNames.empty() || field == nullptr) return;
    // A generator of its own, seeded from the clock: the names are not a
    // game outcome.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    platform::engine::Random random(static_cast<int32_t>(now));
    const auto& first = firstNames[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(firstNames.size())))];
    // Range(0, size) serves as an index above, so its upper end must be exclusive and the suffix
    // runs from 1 to 99: "Ann" may become "Ann57".
    field->SetValue(first.firstName + std::to_string(random.Range(1, 100)));
}

// Validates and hands over the name. A failed check returns before Hide, so the popup stays open
// with the typed text. Length is counted in UTF-16 units, so an emoji outside the basic plane
// counts as two.
void ChangeDisplayNamePopup::Click(platform::engine::SceneObject*) {
    auto* field = ComponentOf<platform::ui::InputField>(input);
    const std::string name = field != nullptr ? field->Value() : std::string();
    const std::size_t length = platform::ui::InputField::Utf16Length(name);
    if (length < static_cast<std::size_t>(kMinNameLength) || length > static_cast<std::size_t>(kMaxNameLength)) {
        platform::inject::Context* context = RegisteredContext();
        Tooltip(context != nullptr ? &context->Injection() : nullptr,
                dungeon::FormatLocalized("NAME_LENGHT_INVALID_FORMAT", kMinNameLength, kMaxNameLength));
        return;
    }
    if (userdata::DisplayName::HasRefusedCharacter(name)) {
        platform::inject::Context* context = RegisteredContext();
        Tooltip(context != nullptr ? &context->Injection() : nullptr, av::LocalizationText::GetString("NAME_CHARACTER_INVALID", true));
        return;
    }
    // Copied first, so that hiding or a callback that shows the popup again with a new parameter
    // cannot change the callbacks still to run.
    const ShowChangeDisplayNameParameter done = parameter;
    Hide();
    if (done.OnHide) done.OnHide();
    if (done.Output) done.Output(name);
}

// The binder is fetched once here and captured by the buttons, unlike in TweenedPrompt. The
// context must be registered before the popup wakes, and its binder must outlive the popup.
void ContactUsPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    const platform::inject::InjectionBinder* binder = context != nullptr ? &context->Injection() : nullptr;
    OnClick(btn_exit, [this] { Hide(); });
    OnClick(btn_fanPage, [binder] { OpenOutsideLink(binder, OutsideLinks::kMessenger); });
    OnClick(btn_feedback, [binder] { OpenOutsideLink(binder, OutsideLinks::kFeedback); });
}

void ContactUsPopup::Show() { Owner().SetActive(true); }

// Takes its binder once, as ContactUsPopup does. Only btn_exit hides the popup; the links and the
// rewards leave it open.
void CommunityPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    const platform::inject::InjectionBinder* binder = context != nullptr ? &context->Injection() : nullptr;
    OnClick(btn_exit, [this] { Hide(); });
    OnClick(btn_fanPage, [binder] { OpenOutsideLink(binder, OutsideLinks::kFanPage); });
    OnClick(btn_group, [binder] { OpenOutsideLink(binder, OutsideLinks::kGroup); });
    OnClick(btn_discord, [binder] { OpenOutsideLink(binder, OutsideLinks::kDiscord); });
    OnClick(btn_rewards, [binder] { DispatchIfBound<ShowFacebookCommunityPopupSignal>(binder); });
}

void CommunityPopup::Show() { Owner().SetActive(true); }

}  // namespace ui
