/*
 * Shows the war's milestones against the token balance and passes claims on by signal. Rows are
 * made once from the configured count, and each data update fills them again from the current
 * table, balance and claim records. A claim changes nothing on screen by itself: the row
 * dispatches its reward id, and the mediator redraws the popup when a success signal comes back.
 * The countdown runs separately, from an end time taken when the popup is shown and compared with
 * the clock on each update.
 */
#include "features/liveevents/screens/EventWarPopup.h"

#include <fmt/format.h>

#include <exception>

#include "core/DLog.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "dungeon/ui/win/DungeonWinRewardContainer.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "features/liveevents/EventCountdown.h"
#include "features/liveevents/EventWarUtils.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "services/liveevents/EventSignals.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/badges/BadgeComponents.h"
#include "ui/effects/UIFx.h"
#include "userdata/records/EventRecords.h"

namespace features {

namespace {

using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

constexpr int kEffectDepthOffset = 7;

}  // namespace

void EventWarRewardView::OnViewAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(box, [this] { Claim(); });
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    platform::engine::SceneObject* holder = container.Get();
    if (binder == nullptr || holder == nullptr) return;
    // A failure while making the item is logged and the milestone goes on without it: its pointer
    // stays null, which Show tests, and the glow below is still created.
    try {
        platform::engine::SceneObject& item =
            InstantiateUnder(*binder, dungeon::DungeonWinRewardContainer::kItemTemplatePath, *holder);
        rewardView = &dungeon::InventoryTools::MapClassValue<dungeon::DungeonRewardView>(item);
        // The item's own touch area is switched off, leaving taps to the box, whose click makes
        // the claim.
        if (auto* touch = item.GetComponent<platform::ui::TouchArea>()) touch->SetEnabled(false);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("A war milestone lacks its item: {0}", failure.what()));
    }
    effect = ui::InstantiateUIFx(*binder, static_cast<int>(skills::EffectPathIndex::EventItemCard), *holder,
                                 kEffectDepthOffset, true);
    if (effect) ui::KeepWithHolder(*effect);
}

// Takes a milestone through its states. With thresholds 10, 20 and 30, a balance of 15 and nothing
// claimed, 10 is claimable: it glows, takes taps and hides its token group. 20 is next: no glow
// and no masks, but it takes taps and shows its tokens. 30 is neither: both masks are on and taps
// are off. Once 10 is claimed it has the tick and the first mask, without the second mask or the
// tokens.
void EventWarRewardView::Show(const config::EventWarReward& shown, bool isNext, int32_t balance, bool claimed) {
    reward = shown;
    Owner().SetActive(true);
    const bool claimable = !claimed && balance >= reward.token;
    SetText(lb_token, helpers::Utils::NumberQuantityFormat(reward.token));
    if (rewardView) rewardView->Show(reward.ParseToItemInfo());
    // The next milestone takes taps before its threshold is reached, so a claim may be dispatched
    // for a reward that is not claimable yet.
    if (auto* touch = platform::ui::parts::ComponentOf<platform::ui::TouchArea>(box)) touch->SetEnabled(isNext || claimable);
    if (effect) effect->SetActive(claimable);
    SetShown(mask1, !isNext && !claimable);
    SetShown(mask2, !isNext && !claimable && !claimed);
    SetShown(tick, claimed);
    SetShown(tokenGroup, !claimed && !claimable);
}

// Reads the state back from the touch area that Show sets; a box without one counts as not
// clickable.
bool EventWarRewardView::IsClickable() const {
    const auto* touch = platform::ui::parts::ComponentOf<platform::ui::TouchArea>(box);
    return touch != nullptr && touch->Enabled();
}

// Reads the effect's own active flag, so it can be true while a parent is hidden.
bool EventWarRewardView::IsGlowing() const { return effect != nullptr && effect->ActiveSelf(); }

void EventWarRewardView::Claim() {
    if (const platform::inject::InjectionBinder* binder = ViewBinder(*this))
        if (const auto signal = binder->TryGet<ClaimEventWarRewardSignal>()) signal->Dispatch(reward.id);
}

// Finds the smallest threshold strictly above the balance, whatever the list's order. With 10, 20,
// 30 a balance of 20 gives 30, since 20 itself is already reached. An empty list or a balance at
// or above the last threshold gives no value, and then no milestone is marked as next.
std::optional<int32_t> EventWarPopup::NextThreshold(const std::vector<config::EventWarReward>& rewards, int32_t balance) {
    std::optional<int32_t> next;
    for (const auto& reward : rewards)
        if (reward.token > balance && (!next || reward.token < *next)) next = reward.token;
    return next;
}

void EventWarPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_close, [this] { Close(); });
    platform::ui::parts::OnClick(btn_tower, [this] { Owner().SetActive(false); });
    platform::ui::parts::OnClick(btn_shop, [this] { OpenShop(); });
    platform::ui::parts::OnClick(btn_challenge, [this] {
        if (const platform::inject::InjectionBinder* binder = ViewBinder(*this))
            if (const auto signal = binder->TryGet<dungeon::ShowDailyChallengePopupSignal>()) signal->Dispatch();
    });
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    platform::engine::SceneObject* grid = rewardGrid.Get();
    const auto table = binder ? EventWarUtils::Of(*binder).GetConfig() : nullptr;
    // The clicks above are already wired, so a missing grid or table leaves a popup without
    // milestones whose buttons still respond.
    if (grid == nullptr || !table) return;
    for (int32_t i = 0; i < table->GetWarRewardCount(); ++i) {
        platform::engine::SceneObject* made = MakeTemplateUnder(binder, kRewardTemplatePath, *grid);
        auto* view = made ? made->GetComponent<EventWarRewardView>() : nullptr;
        // A milestone that could not be made is left out, and UpdateData then assigns rewards by
        // position among those that were.
        if (view == nullptr) continue;
        made->SetName("Milestone" + std::to_string(i + 1));
        views.push_back(view);
    }
}

void EventWarPopup::Show(ui::ShowPopupNotifyParameter shown) {
    // Kept for Close, which calls its continuation.
    parameter = std::move(shown);
    Owner().SetActive(true);
    UpdateTime();
    UpdateData();
}

void EventWarPopup::UpdateTime() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto end = binder ? EventWarUtils::Of(*binder).GetEventEndTime() : std::nullopt;
    // With no known end the current time stands in, so the countdown starts at zero and not from
    // an unset date.
    endTime = end.value_or(helpers::TimeUtils::CurrentTime());
    // Writes the countdown at once instead of leaving the old text until the next frame; zero
    // elapsed time keeps the base update from advancing.
    Update(0.0f);
}

// Each missing source has a fallback: no event data means a balance of 0 with nothing claimed, and
// no table means an empty reward list, which hides the milestones.
void EventWarPopup::UpdateData() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const userdata::EventWarData* data = binder ? EventWarUtils::GetEventData(*binder) : nullptr;
    const int32_t balance = data ? data->Token() : 0;
    SetText(lb_token, helpers::Utils::NumberQuantityFormat(balance));
    const auto table = binder ? EventWarUtils::Of(*binder).GetConfig() : nullptr;
    const std::vector<config::EventWarReward> rewards = table ? table->GetListWarRewards() : std::vector<config::EventWarReward>{};
    const std::optional<int32_t> next = NextThreshold(rewards, balance);
    for (std::size_t i = 0; i < views.size(); ++i) {
        // The views were counted on awake and the table is read again here, so any beyond the
        // current list are hidden.
        if (i >= rewards.size()) {
            views[i]->Owner().SetActive(false);
            continue;
        }
        const bool claimed = data != nullptr && data->rewardData.IsClaimedReward(rewards[i].id);
        // The comparison is by threshold and not by index, so milestones that share the next
        // threshold are all marked as next.
        views[i]->Show(rewards[i], next && rewards[i].token == *next, balance, claimed);
    }
    // The layout comes last because the loop may have shown or hidden milestones.
    platform::ui::parts::Relayout(rewardGrid);
}

void EventWarPopup::OpenShop() {
    if (const platform::inject::InjectionBinder* binder = ViewBinder(*this))
        if (const auto signal = binder->TryGet<dungeon::ShowShopPopupSignal>()) signal->Dispatch(dungeon::ShopTabType::LimitedTime);
}

void EventWarPopup::Close() {
    // The popup hides before the queue goes on, so whatever the continuation opens does not find
    // this one still showing.
    Hide();
    if (parameter.onContinueQueue) parameter.onContinueQueue();
}

void EventWarPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    // Whole seconds, with the fraction dropped toward zero: 59,999 ms left gives 59, and 500 ms
    // past the end gives 0. Later than that the value turns negative and is passed on as it is.
    const int64_t left = (endTime.MillisecondsSince1970() - helpers::TimeUtils::CurrentTime().MillisecondsSince1970()) / 1000;
    SetText(lb_countdown, EventCountdownText(left, "XMAS_LOGIN_TIME_REMAIN_END"));
}

void EventWarPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onClaimed = binder.TryGet<OnClaimEventWarRewardSuccessSignal>();
    onTokens = binder.TryGet<OnAddEventWarTokenSuccessSignal>();
}

void EventWarPopupMediator::OnRegister() {
    EventWarPopup& view = GetView();
    if (onClaimed) {
        // Claims and new tokens both need a full refresh, since either can change which milestones
        // glow, are ticked or come next. The view is held by reference, so OnRemove has to run
        // before it is destroyed.
        const core::ListenerHandle handle = onClaimed->AddListener([&view] { view.Refresh(); });
        removals.push_back([signal = onClaimed, handle] { signal->RemoveListener(handle); });
    }
    if (onTokens) {
        const core::ListenerHandle handle = onTokens->AddListener([&view] { view.Refresh(); });
        removals.push_back([signal = onTokens, handle] { signal->RemoveListener(handle); });
    }
}

void EventWarPopupMediator::OnRemove() {
    // Each stored removal owns its signal, so the listeners can be taken off even if the binder
    // has let the signal go.
    for (const auto& remove : removals) remove();
    removals.clear();
}

// Without a binder there is nothing to ask, and the badge reports no notice.
bool MainSceneEventWarNotify::IsNotify() {
    const platform::inject::InjectionBinder* binder = Binder();
    return binder != nullptr && EventWarUtils::HasClaimableReward(*binder);
}

void RegisterEventWarComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("EventWarRewardView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<EventWarRewardView>();
        dungeon::LinkAll(view.links, fields,
                         {{"container", &view.container}, {"lb_token", &view.lb_token}, {"mask1", &view.mask1},
                          {"mask2", &view.mask2}, {"tick", &view.tick}, {"tokenGroup", &view.tokenGroup}, {"box", &view.box}});
    });
    registry.Register("EventWarPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<EventWarPopup>();
        dungeon::LinkAll(p.links, fields,
                         {{"lb_token", &p.lb_token}, {"lb_countdown", &p.lb_countdown}, {"rewardGrid", &p.rewardGrid},
                          {"btn_close", &p.btn_close}, {"btn_tower", &p.btn_tower}, {"btn_shop", &p.btn_shop},
                          {"btn_challenge", &p.btn_challenge}});
        // Without this field in the template the tween setting is false.
        p.smoothTween = fields.Bool("smoothTween", false);
    });
    ui::RegisterBadge<MainSceneEventWarNotify>(registry, "MainSceneEventWarNotify");
}

}  // namespace features
