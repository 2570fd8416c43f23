/*
 * Builds the challenge map screen and the command that opens it. The command hands its work to the
 * main scene helper, whose callback fetches the popup and calls Show, which rechecks each mode
 * button and the mastery shortcut. Links, click handlers and the resource bar are set up once on
 * awaking, while music and the tutorial event belong to each enabling. Services are looked up
 * through the binder, and most steps are skipped when theirs is missing.
 */
#include "app/hub/challengemap/ChallengeMapPopup.h"

#include "app/hub/MainSceneServices.h"
#include "app/hub/challengemap/ChallengeMapButton.h"
#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "core/Service.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TutorialManager.h"
#include "features/crafting/CraftingSignals.h"
#include "features/worldmap/ShowOverMainScene.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "ui/resources/UserResourcesView.h"
#include "ui/screens/OpenScreen.h"
#include "userdata/SaveAndLoadDataController.h"

namespace ui {

namespace {

}  // namespace

void ChallengeMapPopup::OnPopupAwake() {
    // Must come first: the resource bar's container and the click handlers below use the handles
    // that this fills.
    links.Resolve(Owner());
    InitResources();
    using platform::ui::parts::OnClick;
    OnClick(btn_equipment, [this] { OpenEquipment(); });
    OnClick(btn_skill, [this] { OpenSkillManager(); });
    OnClick(btn_chest, [this] { OpenChest(); });
    OnClick(btn_mastery, [this] { OpenMastery(); });
}

void ChallengeMapPopup::InitResources() {
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    // Without a binder the resource bar is not made, and with it go the back button and the title.
    if (binder == nullptr) return;
    InstantiateUserResourcesView(
        *binder, InstantiateUserResourcesParameter(UserResourcesLeftCornerType::Back, resourcesContainer,
                                                   [this] { BackPopup(nullptr); },
                                                   av::LocalizationText::GetString(kTitleKey, true)));
}

// Music and tutorial are independent: a missing sound manager does not hold back the tutorial
// event.
void ChallengeMapPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (binder == nullptr) return;
    if (const auto sounds = binder->TryGet<av::SoundManager>()) sounds->playMusic(av::MusicScene::CHALLENGE_MAP, 0.0f);
    if (const auto tutorial = binder->TryGet<dungeon::TutorialManager>())
        tutorial->Dispatch(dungeon::TutorialKey::SHOW_CHALLENGEMAP);
}

// Locks and live events can change while the popup is hidden, so each showing checks them again
// instead of relying on the last state.
void ChallengeMapPopup::Show() {
    Owner().SetActive(true);
    for (const platform::engine::ObjectHandle* button : {&buttonBloodyTower, &buttonArena, &ButtonRaid, &buttonDailyChallenge})
        CheckButton(*button);
    CheckUnlockMastery();
}

// A slot without a button component is skipped, as with the raid's empty slot. Check is virtual,
// so the daily challenge's button can hide itself here.
void ChallengeMapPopup::CheckButton(const platform::engine::ObjectHandle& button) {
    if (auto* mode = platform::ui::parts::ComponentOf<ChallengeMapButton>(button)) mode->Check();
}

// A missing binder or unlock port counts as locked, which hides the shortcut.
void ChallengeMapPopup::CheckUnlockMastery() {
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto unlocks = binder != nullptr ? binder->TryGet<FeatureUnlocksPort>() : nullptr;
    const bool unlocked = unlocks && unlocks->IsUnlockFeature(helpers::FeatureName::Mastery);
    platform::ui::parts::SetShown(btn_mastery, unlocked);
    // Done after the visibility change, so that the table is laid out with the button's new state.
    platform::ui::parts::RelayoutTableAbove(btn_mastery);
}

void ChallengeMapPopup::OpenEquipment() { OpenScreen<dungeon::ShowEquipmentPopupSignal>(RegisteredBinder()); }

void ChallengeMapPopup::OpenSkillManager() { OpenScreen<dungeon::ShowSkillTreePopupSignal>(RegisteredBinder()); }

void ChallengeMapPopup::OpenChest() { OpenScreen<features::ShowChestPopupSignal>(RegisteredBinder()); }

void ChallengeMapPopup::OpenMastery() { OpenScreen<dungeon::ShowMasteryPopupSignal>(RegisteredBinder()); }

// The binder is kept by reference and must outlive the command; the clock may be null, which
// Execute allows for.
ShowChallengeMapPopupCmd::ShowChallengeMapPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder), clock(binder.TryGet<platform::engine::TimeSource>()) {}

void ShowChallengeMapPopupCmd::Execute() {
    features::ShowOverMainScene(*this, binder, false, "challenge map", [this] {
        // Puts out the hub's challenge badge, since the player has now reached the screen.
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY, false);
        GetInstance<ChallengeMapPopup>().Show();
        const auto hub = binder.TryGet<MainSceneServices>();
        if (ui::AnalyticsPort* port = hub ? hub->analytics.get() : nullptr) {
            // Both analytics calls get the same time, so the scene's tracking starts exactly at
            // its reported opening; without a clock that time is 0.
            const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
            port->SendGeneralScene(dungeon::SceneLocation::challenge, now);
            port->StartTrackGeneralScene(dungeon::SceneLocation::challenge, now);
        }
    });
    // Stands outside the callback, so the save request does not depend on the popup having been
    // shown.
    if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
}

}  // namespace ui
