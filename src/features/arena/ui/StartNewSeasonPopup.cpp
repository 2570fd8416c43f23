/*
 * Fills the shared season greeting with arena data and steers its steps by the claim of the last
 * season's reward. Show stores the parameter and starts the steps, and the greeting then calls
 * back for season names, art and ranks. ClaimReward only sends the claim; the mediator hears the
 * answer and moves the popup on. Enabling and disabling the popup are reported to the arena
 * tutorial.
 */
#include "features/arena/ui/StartNewSeasonPopup.h"

#include <utility>

#include "core/ListenerHandle.h"
#include "core/Service.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaUtilities.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

// A claim's answer moves the popup on while the mediator is registered.
template <class S>
void ListenToClaimAnswer(const std::shared_ptr<S>& signal, StartNewSeasonPopup& view,
                         std::vector<std::function<void()>>& removals) {
    // A signal that is not bound is skipped, and then no answer of that kind can move the popup
    // on.
    if (!signal) return;
    // The listener holds the view by reference, so it has to be removed before the view goes; the
    // matching entry in removals exists for that.
    const core::ListenerHandle handle = signal->AddListener([&view] { view.ClaimRewardFinish(); });
    // The closure owns a share of the signal, so the signal still exists when the removal runs,
    // whatever the binder has dropped by then.
    removals.push_back([signal, handle] { signal->RemoveListener(handle); });
}

}  // namespace

void StartNewSeasonPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    FireTutorial(true);
}

void StartNewSeasonPopup::OnPopupDisable() { FireTutorial(false); }

// Tells the tutorial which way the popup went. It does nothing while the popup has no binder or no
// tutorial manager is bound, so the popup also works without a tutorial.
void StartNewSeasonPopup::FireTutorial(bool shown) const {
    if (Binder() == nullptr) return;
    if (const auto tutorial = Binder()->TryGet<dungeon::TutorialManager>())
        tutorial->Dispatch(shown ? dungeon::TutorialKey::SHOW_ARENA_JOIN_SEASON_POPUP
                                 : dungeon::TutorialKey::HIDE_JOIN_SEASON_POPUP);
}

void StartNewSeasonPopup::Show(const ShowStartNewSeasonParameter& shown) {
    // Stored before the steps start, because ShowRank and ClaimReward read it. The flag given to
    // StartSteps says whether there is an ended season to look back on.
    parameter = shown;
    StartSteps(parameter.previousRank.has_value());
}

// A claim needs a binder, a previous rank and a bound signal. If one of them is missing, no answer
// will come, so the popup steps on at once instead of waiting.
void StartNewSeasonPopup::ClaimReward() {
    const auto claim = Binder() && parameter.previousRank ? Binder()->TryGet<ClaimEndSeasonRewardSignal>() : nullptr;
    if (!claim) {
        NextStep();
        return;
    }
    // No NextStep here: the success or failure answer calls ClaimRewardFinish through the
    // mediator, and stepping here too would advance the popup twice for one claim.
    claim->Dispatch(*parameter.previousRank);
}

// Falls back to season code 1 while the season manager is not registered, so names and art can
// still be looked up.
int32_t StartNewSeasonPopup::SeasonCode() const {
    const auto season = core::Service::Get<ArenaCurrentSeasonDataManager>();
    return season ? season->GetSeasonalCode() : 1;
}

std::string StartNewSeasonPopup::PreviousSeasonName(int32_t seasonCode) const {
    return ArenaUtilities::GetPreviousSeasonName(seasonCode);
}

std::string StartNewSeasonPopup::CurrentSeasonName(int32_t seasonCode) const {
    return ArenaUtilities::GetCurrentSeasonName(seasonCode);
}

// Icon and background are handled separately, so a template that lacks one of the sprites still
// shows the other.
void StartNewSeasonPopup::ShowSeasonArt(int32_t seasonCode) {
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_season)) ArenaUtilities::GetSeasonIcon(*icon, seasonCode);
    if (auto* bg = parts::ComponentOf<platform::ui::Sprite>(sp_seasonBg)) ArenaUtilities::GetSeasonBg(*bg, seasonCode);
}

void StartNewSeasonPopup::ShowRank(bool previous) {
    // Asking for the previous rank requires that Show received one, since the optional is
    // dereferenced unchecked. StartSteps is told beforehand whether it exists.
    const userdata::RankData& rank = previous ? *parameter.previousRank : parameter.currentRank;
    if (auto* label = parts::ComponentOf<platform::ui::Label>(lb_end)) {
        label->text = ArenaUtilities::GetTierName(rank.ArenaTier);
        ArenaUtilities::UpdateTierTextColor(*label, rank.ArenaTier, false, nullptr);
    }
    auto* inIcon = parts::ComponentOf<platform::ui::Label>(lb_inIcon);
    auto* division = parts::ComponentOf<platform::ui::Sprite>(sp_division);
    // UpdateDivision takes both parts by reference, so the division is drawn only when the label
    // and the sprite are both there.
    if (inIcon != nullptr && division != nullptr)
        ArenaUtilities::UpdateDivision(*inIcon, rank.ArenaTier, rank.Division, rank.rank, *division);
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_icon)) ArenaUtilities::GetArenaTierIcon(rank.ArenaTier, *icon);
}

// Has to run before OnRegister, which listens to the signals fetched here. Either may be null.
void StartNewSeasonPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onClaimed = binder.TryGet<OnClaimEndSeasonRewardSuccessSignal>();
    onClaimFailed = binder.TryGet<OnClaimEndSeasonRewardFailedSignal>();
}

void StartNewSeasonPopupMediator::OnRegister() {
    StartNewSeasonPopup& view = GetView();
    ListenToClaimAnswer(onClaimed, view, removals);
    // A failed claim moves the popup on just as a successful one does, so the player is not held
    // at the reward step by an error.
    ListenToClaimAnswer(onClaimFailed, view, removals);
}

void StartNewSeasonPopupMediator::OnRemove() {
    for (const auto& remove : removals) remove();
    // Emptied so that registering again starts afresh and no listener is removed twice.
    removals.clear();
}

void RegisterStartNewSeasonComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("StartNewSeasonPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<StartNewSeasonPopup>();
        // Links the template's fields to the component's handles by name. A new handle needs its
        // own entry here, with the key the template uses.
        dungeon::LinkAll(popup.links, f,
                         {{"lb_title", &popup.lb_title}, {"lb_welcome", &popup.lb_welcome}, {"lb_end", &popup.lb_end},
                          {"sp_season", &popup.sp_season}, {"sp_seasonBg", &popup.sp_seasonBg}, {"sp_icon", &popup.sp_icon},
                          {"sp_division", &popup.sp_division}, {"lb_inIcon", &popup.lb_inIcon}, {"wgSeason", &popup.wgSeason},
                          {"wgTier", &popup.wgTier}, {"btn_close", &popup.btn_close}, {"btn_start", &popup.btn_start},
                          {"fxContainer", &popup.fxContainer}});
        popup.colorDefault = dungeon::ColorField(f, "colorDefault", popup.colorDefault);
    });
}

}  // namespace features
