/*
 * Shows and changes the device settings, with the stored preferences as the one source for the
 * switch labels. A switch's click flips its preference, passes the new value to the part
 * concerned, and calls UpdateData to read everything back into the labels. The other buttons
 * mostly send signals through the injection binder, which open further screens. Show stores a
 * close callback that Hide runs at most once, while the mediator closes the popup without it.
 */
#include "ui/settings/SettingPopup.h"

#include <utility>

#include "av/localization/LanguageSignals.h"
#include "av/localization/Localization.h"
#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/ResourceNames.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/Device.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/Mapper.h"
#include "platform/ui/Parts.h"
#include "services/dungeonui/DungeonUiSignals.h"
#include "services/heroroster/HeroRosterSignals.h"
#include "services/online/OnlineSignals.h"
#include "services/state/PlayState.h"
#include "ui/account/AccountSignals.h"
#include "ui/ports/LiveEventsPort.h"
#include "ui/prompts/PromptSignals.h"
#include "ui/settings/HUDFPS.h"
#include "ui/settings/SettingSignals.h"
#include "userdata/UserData.h"

namespace ui {
namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetText;
using helpers::PlayerPrefsX;

// The text comes from the localization table, so a switch's label follows the language in use when
// UpdateData runs.
std::string OnOff(bool on) { return av::LocalizationText::GetString(on ? "SETTING_ON" : "SETTING_OFF", true); }

}  // namespace

// The table is built on the first call and shared afterwards. The quoted keys are what the copied
// text contains, so they must stay as they are even if a member is renamed.
const platform::json::FieldTable<SettingPopup::CharacterInfo>& SettingPopup::CharacterInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<CharacterInfo>("CharacterInfo")
                                  .Field("n", &CharacterInfo::n)
                                  .Field("gid", &CharacterInfo::gid)
                                  .Field("t", &CharacterInfo::t)
                                  .Field("f", &CharacterInfo::f)
                                  .Field("d", &CharacterInfo::d);
    return table;
}

const platform::json::FieldTable<SettingPopup::UID>& SettingPopup::UID::JsonFields() {
    static const auto table = platform::json::FieldTable<UID>("UID").Field("c", &UID::c);
    return table;
}

// Null while the popup has no registered context; callers check for it before asking for a
// service.
platform::inject::InjectionBinder* SettingPopup::Binder() const {
    platform::inject::Context* context = RegisteredContext();
    return context != nullptr ? &context->Injection() : nullptr;
}

// Sends the signal if it is bound and answers whether it was. An unbound signal is no error: most
// callers ignore the answer, while Control uses a false to show a tooltip instead.
template <class S, class... Args>
bool SettingPopup::Dispatch(Args&&... args) const {
    platform::inject::InjectionBinder* binder = Binder();
    const auto signal = binder != nullptr ? binder->TryGet<S>() : nullptr;
    if (signal) signal->Dispatch(std::forward<Args>(args)...);
    return signal != nullptr;
}

void SettingPopup::OnPopupAwake() {
    // Comes first because the click handlers and texts below need the handles it resolves.
    links.Resolve(Owner());
    OnClick(btn_close, [this] { Hide(nullptr); });
    OnClick(btn_music, [this] { ClickMusic(); });
    OnClick(btn_sound, [this] { ClickSound(); });
    OnClick(btn_fps, [this] { ClickFps(); });
    OnClick(btn_language, [this] { ClickLanguage(); });
    OnClick(btn_giftCode, [this] { GiftCode(); });
    OnClick(btn_control, [this] { Control(); });
    OnClick(btn_noti, [this] { Notification(); });
    OnClick(btn_damage, [this] { ClickDamage(); });
    OnClick(btn_contact, [this] { ContactUs(); });
    OnClick(btn_load, [this] { Load(); });
    OnClick(btn_save, [this] { Save(); });
    OnClick(btn_copyUID, [this] { CopyUID(); });
    const auto configs = app::PlayState()->GetConfigManager();
    // Written once here, unlike the tables' version, which UpdateData rewrites on each refresh.
    SetText(lb_version, av::LocalizationText::GetString("VERSION", true) + ":" +
                            (configs ? configs->ApplicationVersion() : std::string()));
}

void SettingPopup::Show(std::function<void()> onClose) {
    Owner().SetActive(true);
    // Zero makes the next Update refresh the load button's labels at once instead of waiting out
    // the rest of an earlier interval.
    time = 0.0f;
    // Replaces a callback left over from an earlier showing that was closed through the signal.
    onHide = std::move(onClose);
    UpdateData();
}

void SettingPopup::Hide(platform::engine::SceneObject*) {
    // Read before the base hides the popup, as the activity may have changed afterwards.
    const bool shown = Owner().ActiveSelf();
    dungeon::BasePopup::Hide();
    // Once per showing, however often the close is asked for.
    std::function<void()> run = std::exchange(onHide, nullptr);
    // The member is already empty here, so a callback that closes the popup again does not run
    // twice, and one that calls Show keeps the new callback it sets. On a popup that was not
    // shown, the callback is dropped without running.
    if (shown && run) run();
}

void SettingPopup::UpdateData() {
    // The preference says muted and the label says on, hence the negation: a stored true shows
    // SETTING_OFF. The notification and damage switches are stored the same way round; only FPS is
    // stored as shown.
    SetText(lb_music, OnOff(!PlayerPrefsX::GetBool(PlayerPrefsX::MUTE_MUSIC)));
    SetText(lb_sound, OnOff(!PlayerPrefsX::GetBool(PlayerPrefsX::MUTE_SOUND)));
    SetText(lb_fps, OnOff(PlayerPrefsX::GetBool(PlayerPrefsX::FPS)));
    SetText(lb_noti, OnOff(!PlayerPrefsX::GetBool(PlayerPrefsX::DISABLE_NOTI)));
    SetText(lb_damage, OnOff(!PlayerPrefsX::GetBool(PlayerPrefsX::DISABLE_DAMAGE_TEXT)));
    const auto texts = core::Service::Get<av::Localization>();
    // The language code completes the text's key: "en" would look up LANGUAGE_en.
    SetText(lb_language, av::LocalizationText::GetString("LANGUAGE_" + (texts ? texts->CurrentLanguage() : std::string()), true));
    const auto configs = app::PlayState()->GetConfigManager();
    SetText(lb_configVersion, av::LocalizationText::GetString("CONFIG", true) + ": " + (configs ? configs->Version() : std::string()));
    const auto account = core::Service::Get<userdata::UserData>();
    const std::string userId = account ? account->cirrusUserId : std::string();
    SetText(lb_userId, av::LocalizationText::GetString("USERID", true) + ": " +
                           (userId.empty() ? std::string(kNoUserId) : userId));
    platform::inject::InjectionBinder* binder = Binder();
    const auto remote = binder != nullptr ? binder->TryGet<platform::cloud::RemoteConfig>() : nullptr;
    // The gift-code button depends on the remote configuration, which is null when there is no
    // binder or it is not bound; the helper decides for that case too.
    platform::ui::parts::SetShown(btn_giftCode, config::FirebaseRemoteConfigUtils::IsGiftCodeEnabled(remote.get()));
}

// The value returned is the one now stored, in the key's own sense. For MUTE_MUSIC, a stored false
// becomes true, and true means muted.
bool SettingPopup::Flip(std::string_view key) {
    const bool value = !PlayerPrefsX::GetBool(key);
    PlayerPrefsX::SetBool(key, value);
    return value;
}

void SettingPopup::ClickMusic() {
    const bool muted = Flip(PlayerPrefsX::MUTE_MUSIC);
    platform::inject::InjectionBinder* binder = Binder();
    // Without a sound manager the preference has still changed, and InitSettingCmd applies it the
    // next time it runs.
    if (const auto sounds = binder != nullptr ? binder->TryGet<av::SoundManager>() : nullptr) sounds->MuteMusic(muted);
    UpdateData();
}

void SettingPopup::ClickSound() {
    const bool muted = Flip(PlayerPrefsX::MUTE_SOUND);
    platform::inject::InjectionBinder* binder = Binder();
    if (const auto sounds = binder != nullptr ? binder->TryGet<av::SoundManager>() : nullptr) sounds->MuteSound(muted);
    UpdateData();
}

void SettingPopup::ClickFps() {
    const bool shown = Flip(PlayerPrefsX::FPS);
    // Uses the popup's own scene, where Enable looks for the meter by name and makes one if there
    // is none.
    HUDFPS::Enable(Owner().OwnerScene(), shown);
    UpdateData();
}

void SettingPopup::Notification() {
    const bool disabled = Flip(PlayerPrefsX::DISABLE_NOTI);
    platform::inject::InjectionBinder* binder = Binder();
    // The port takes the disabled sense, so the flipped value is passed on without negation.
    if (const auto events = binder != nullptr ? binder->TryGet<LiveEventsPort>() : nullptr)
        events->SetDisableNotification(disabled);
    UpdateData();
}

void SettingPopup::ClickDamage() {
    Flip(PlayerPrefsX::DISABLE_DAMAGE_TEXT);
    UpdateData();
    // Sent after the flip, so the new value is already stored when listeners run. Outside the
    // dungeon scene only the preference changes.
    if (app::PlayState()->GetCurrentScene() == helpers::SceneName::DUNGEON)
        Dispatch<features::UpdateDisplayDamageTextSignal>();
}

void SettingPopup::ClickLanguage() { Dispatch<av::ShowChangeLanguagePopupSignal>(); }
void SettingPopup::GiftCode() { Dispatch<features::ShowGiftCodePopupSignal>(); }
void SettingPopup::Control() {
    // The control layouts come with the skill screens; until then the
    // player hears that they are coming.
    if (!Dispatch<features::ShowControlLayoutPopupSignal>())
        Dispatch<dungeon::ShowTooltipPopupSignal>(dungeon::ShowTooltipParameter{av::LocalizationText::COMING_SOON()});
}
void SettingPopup::ContactUs() { Dispatch<ShowContactUsPopupSignal>(); }
// Load and Save open the same popup with a callback that does nothing; the flag alone tells them
// apart, false here and true for Save.
void SettingPopup::Load() { Dispatch<ShowLinkAccountPopupSignal>(ShowLinkAccountPopupParameter([] {}, false)); }
void SettingPopup::Save() { Dispatch<ShowLinkAccountPopupSignal>(ShowLinkAccountPopupParameter([] {}, true)); }

// Empty entries in the account's list are skipped, so the copy can hold fewer heroes than the list
// has entries. With no heroes, the list in the written text is empty.
std::string SettingPopup::CopyText(const userdata::UserData& account) {
    UID uid;
    for (const auto& hero : account.MainCharacterCollectDatas) {
        if (!hero) continue;
        // The values fill CharacterInfo by position, so their order must match its members: n,
        // gid, t, f, d. A hero without a cloud id gets an empty string for f.
        uid.c.push_back({hero->GetDisplayName(), hero->groupId, hero->GetTimeCreateCharacter(),
                         hero->cirrusUID.value_or(""), hero->GetDeviceId()});
    }
    return platform::json::Write(uid);
}

void SettingPopup::CopyUID() {
    const auto account = core::Service::Get<userdata::UserData>();
    platform::inject::InjectionBinder* binder = Binder();
    const auto device = binder != nullptr ? binder->TryGet<platform::engine::Device>() : nullptr;
    // The ids go to the clipboard only here, at the player's asking, and
    // never to the log.
    if (account && device) device->SetClipboardText(CopyText(*account));
    Dispatch<dungeon::ShowTooltipPopupSignal>(
        dungeon::ShowTooltipParameter{av::LocalizationText::GetString("UID_HAS_BEEN_COPY", true)});
}

// Refreshes on the first update after Show, then about once a minute. With steps of 0.5 the first
// update sets 60 and leaves 59.5, the 120th leaves 0, and the 121st refreshes again.
void SettingPopup::Update(float deltaTime) {
    dungeon::BasePopup::Update(deltaTime);
    if (time <= 0.0f) {
        platform::ui::parts::SetShown(lb_cooldown, false);
        platform::ui::parts::SetShown(lb_buttonLoad, true);
        time = DELAY_UIPATE;
    }
    time -= deltaTime;
}

void SettingPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    // Null when the signal is not bound; both methods below then do nothing.
    hideSettingPopupSIgnal = binder.TryGet<HideSettingPopupSIgnal>();
}

void SettingPopupMediator::OnRegister() {
    if (hideSettingPopupSIgnal)
        hideHandle = hideSettingPopupSIgnal->AddListener([this] { GetView().dungeon::BasePopup::Hide(); });
}

void SettingPopupMediator::OnRemove() {
    // The listener captures this mediator, so it must be gone before the mediator is.
    if (hideSettingPopupSIgnal) hideSettingPopupSIgnal->RemoveListener(hideHandle);
}

}  // namespace ui
