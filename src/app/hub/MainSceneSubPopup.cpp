/*
 * Runs the list popup that serves both the quest and the event button of the hub. Awakening
 * resolves the controls, copies the bound services and attaches the click handlers once; each Show
 * then picks the title and sets every button's visibility from the mode and the ports. The
 * handlers do not look at the mode, since a button hidden by Show cannot be tapped. Taps open
 * other screens through the binder kept in signals.
 */
#include "app/hub/MainSceneSubPopup.h"

#include "av/localization/LocalizationText.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "services/liveevents/EventSignals.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "ui/ports/LiveEventsPort.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "ui/screens/OpenScreen.h"

namespace ui {

namespace {

// The double-package-value event's banner.
constexpr const char* kDoublePackageValueTitle = "DOUBLE_PACKAGE_VALUE_EVENT";
constexpr const char* kDoublePackageValueBanner = "GUITextures/Shop/banner_doublePackageValue";

}  // namespace

// Without a registered context, or without bound services, the ports stay null and signals may
// too. Show copes with null ports by hiding the buttons that depend on them.
void MainSceneSubPopup::OnPopupAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext()) {
        signals = &context->Injection();
        if (const auto bound = signals->TryGet<MainSceneServices>()) services = *bound;
    }
    using platform::ui::parts::OnClick;
    // A tap on the mask closes the list, just as the back key does.
    OnClick(mask, [this] { Hide(); });
    OnClick(btn_dailyQuest, [this] { OpenScreen<features::ShowDailyQuestPopupSignal>(signals, std::function<void()>{}); });
    OnClick(btn_dailyLogin, [this] { OpenScreen<ShowDailyLoginPopupSignal>(signals, ShowPopupNotifyParameter{nullptr, nullptr}); });
    OnClick(btn_achievement, [this] { OpenScreen<ShowAchievementPopupSignal>(signals); });
    OnClick(btn_firstAnniversaryQuest, [this] { OpenScreen<ShowFirstAnniversaryQuestPopupSignal>(signals); });
    OnClick(btn_firstanniversaryLogin, [this] { OpenScreen<ShowFirstAnniversaryLoginPopupSignal>(signals); });
    OnClick(btn_xmasLogin, [this] { OpenScreen<ShowXmasLoginPopupSignal>(signals); });
    OnClick(btn_xmasWar, [this] { OpenScreen<ShowXmasWarPopupSignal>(signals); });
    // The title is looked up at the tap rather than on awakening, so it comes from the
    // localization as it stands then.
    OnClick(btn_x2PackageValue, [this] {
        ShowBannerParameter banner;
        banner.title = av::LocalizationText::GetString(kDoublePackageValueTitle, true);
        banner.Texture = kDoublePackageValueBanner;
        OpenScreen<ShowBannerPopupSignal>(signals, std::move(banner));
    });
    OnClick(btn_eventWar, [this] { OpenScreen<ShowEventWarPopupSignal>(signals, ShowPopupNotifyParameter{nullptr, nullptr}); });
    OnClick(btn_eventLogin, [this] { OpenScreen<ShowEventLoginPopupSignal>(signals); });
    // Unlike the other entries, this one closes the list itself before it opens its screen.
    // HideByOpenAnotherPopup runs ahead of Hide so that the hide is already marked as making way
    // for another popup.
    OnClick(btn_7dayCampaign, [this] {
        HideByOpenAnotherPopup();
        Hide();
        OpenScreen<ShowCampaignPopupSignal>(signals, ShowCampaignParameters{});
    });
}

// A handle with no live object is skipped, so a template may lack a button. The table is laid out
// after the active state changes, because the layout has to see the new state.
void MainSceneSubPopup::SetVisible(const platform::engine::ObjectHandle& button, bool visible) {
    if (platform::engine::SceneObject* object = button.Get()) {
        object->SetActive(visible);
        platform::ui::parts::RelayoutTableAbove(button);
    }
}

// One instance is shown again in either mode, so every button is set both ways, not just switched
// on. After an event showing, a quest showing passes false for btn_xmasWar and so clears what the
// earlier one left.
void MainSceneSubPopup::Show(Mode shownMode) {
    mode = shownMode;
    Owner().SetActive(true);
    const bool quest = mode == Mode::Quest;
    const bool event = mode == Mode::Event;
    platform::ui::parts::SetText(lb_title, av::LocalizationText::GetString(quest ? kQuestTitle : kEventTitle, true));
    ui::FeatureUnlocksPort* unlocks = services.unlocks.get();
    ui::LiveEventsPort* events = services.events.get();
    // A missing unlocks port counts as locked.
    const auto unlocked = [unlocks](helpers::FeatureName feature) { return unlocks && unlocks->IsUnlockFeature(feature); };
    SetVisible(btn_dailyQuest, quest && unlocked(helpers::FeatureName::Mission));
    SetVisible(btn_dailyLogin, quest && unlocked(helpers::FeatureName::DailyLogin));
    SetVisible(btn_achievement, quest && unlocked(helpers::FeatureName::Achivement));
    SetVisible(btn_firstAnniversaryQuest, event && events && events->IsAnniversaryQuestEventOn());
    SetVisible(btn_firstanniversaryLogin, event && events && events->IsAnniversaryLoginEventOn());
    // The two Xmas queries tell whether the event is over, so they are negated, unlike the others.
    // The test of events must stay in front: it guards the call and keeps the button hidden when
    // there is no port.
    SetVisible(btn_xmasLogin, event && events && !events->IsXmasLoginOver());
    SetVisible(btn_xmasWar, event && events && !events->IsXmasWarOver());
    SetVisible(btn_x2PackageValue, event && events && events->IsDoublePackageValueEventOn());
    SetVisible(btn_flashSale, false);
    // The campaign entry follows the hub's campaign rule in event mode.
    SetVisible(btn_7dayCampaign, event && events && events->IsCampaignFeatureEnabled() && !events->IsCampaignEventEnd());
    SetVisible(btn_eventWar, event && events && events->IsEventWarAvailable());
    SetVisible(btn_eventLogin, event && events && events->IsEventLoginAvailable());
}


}  // namespace ui
