/*
 * Draws the reward track from two sources read afresh on each redraw, the configured milestones
 * and the player's event data, and times the pass's unlock sequence. Rows are built once on awake
 * and then refilled by position, so a redraw creates no objects. The remaining unlock time doubles
 * as the state flag: above zero, input is held and the slowdown is on, and the timer, a disable or
 * a hide all finish it through the same method. The mediator connects the service signals to these
 * redraws for as long as it is registered.
 */
#include "features/liveevents/screens/DemonRewardPopup.h"

#include <utility>

#include "core/DLog.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "features/liveevents/DemonItemPartView.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "services/liveevents/EventSignals.h"
#include "userdata/records/EventRecords.h"

namespace features {

namespace {

using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

// A missing part or child is skipped, so a template may leave either out.
void ShowChild(const platform::engine::ObjectHandle& part, const char* child, bool shown) {
    if (platform::engine::SceneObject* object = part.Get())
        if (platform::engine::SceneObject* found = object->FindChild(child)) found->SetActive(shown);
}

void EnableTouch(const platform::engine::ObjectHandle& part, bool enabled) {
    if (platform::engine::SceneObject* object = part.Get())
        if (auto* touch = object->GetComponent<platform::ui::TouchArea>()) touch->SetEnabled(enabled);
}

}  // namespace

// The result can be null, so callers test it before use.
DemonItemPartView* DemonRewardItemView::Part(bool demon) const {
    return ComponentOf<DemonItemPartView>(demon ? item_demon : item_normal);
}

// The two sides are judged separately. With a threshold of 50 and a balance of 50 the milestone is
// reached, since equality counts: the free part gets true at once, while the pass part gets true
// only if the pass is unlocked as well. A side the reward does not have is hidden and its part is
// left unfilled.
void DemonRewardItemView::Show(const config::DemonInvasionReward& shown, bool tracked, const userdata::DemonInvasionData& data) {
    // Copied, because the argument is an element of a list local to ShowRows, which is gone by the
    // time Reward() is read.
    reward = shown;
    Owner().SetActive(true);
    const int32_t balance = data.Token();
    const bool pass = data.GetUnlockDemonPass();
    const bool reached = balance >= reward.token;
    const bool hasDemon = reward.HasSide(true);
    const bool hasFree = reward.HasSide(false);
    SetShown(item_demon, hasDemon);
    if (DemonItemPartView* part = Part(true); part && hasDemon) {
        part->ShowReward(DemonItemType::DemonPass, reward.ParseToItemInfo(true), reward.id, pass && reached,
                         data.rewardData.IsClaimedReward(reward.id, true));
        part->PlayEffect(tracked && pass);
    }
    SetShown(item_normal, hasFree);
    if (DemonItemPartView* part = Part(false); part && hasFree) {
        part->ShowReward(DemonItemType::Normal, reward.ParseToItemInfo(false), reward.id, reached,
                         data.rewardData.IsClaimedReward(reward.id, false));
        part->PlayEffect(tracked);
    }
    SetText(lb_token, std::to_string(reward.token));
    // The bar is a sibling of the label, so it is reached through the label's parent and not
    // through a link of its own.
    if (platform::engine::SceneObject* label = lb_token.Get())
        if (platform::engine::SceneObject* parent = label->Parent())
            if (platform::engine::SceneObject* bar = parent->FindChild("bar")) bar->SetActive(balance < reward.token);
    SetShown(tracker, tracked);
    // The tracker's upper half needs both an owned pass and a pass reward here; the lower half
    // follows the free reward alone.
    ShowChild(tracker, "top", pass && hasDemon);
    ShowChild(tracker, "bottom", hasFree);
}

// The scan does not stop at the first miss and the last match wins, so the result is the highest
// milestone reached only while the list is in ascending token order. Thresholds 10, 20, 30 with a
// balance of 25 give index 1; a balance of 5 or an empty list gives -1, which matches no row in
// ShowRows.
int DemonRewardPopup::TrackedIndex(const std::vector<config::DemonInvasionReward>& rewards, int32_t balance) {
    int tracked = -1;
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i].token <= balance) tracked = static_cast<int>(i);
    return tracked;
}

// Without a binder or a bound signal this does nothing, and the caller carries on with its next
// step.
template <class S, class... Args>
void DemonRewardPopup::Dispatch(Args&&... args) {
    if (const platform::inject::InjectionBinder* binder = ViewBinder(*this))
        if (const auto signal = binder->TryGet<S>()) signal->Dispatch(std::forward<Args>(args)...);
}

void DemonRewardPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_main, [this] { BackToMain(); });
    platform::ui::parts::OnClick(btn_exit, [this] { BackToMain(); });
    // The track stays open beneath the popup this asks for and just its sprite layer is hidden.
    // Show and UpdateFirstUnlockDemon turn the layer on again.
    platform::ui::parts::OnClick(btn_pass, [this] {
        Dispatch<ShowDemonPassPopupSignal>();
        SetShown(spriteLayer, false);
    });
    platform::ui::parts::OnClick(btn_shop, [this] {
        Dispatch<dungeon::ShowShopPopupSignal>(dungeon::ShopTabType::LimitedTime);
        SetShown(spriteLayer, false);
    });
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    // The clicks are wired before this return, so they exist even without a binder. The time
    // scale, the lock clips and the rows then stay empty, which the later methods allow for.
    if (binder == nullptr) return;
    if (const auto scale = binder->TryGet<core::ScaleGameTimeSignal>())
        timeScale = std::make_unique<dungeon::TimeScaleRequests>(*scale);
    if (platform::engine::SceneObject* lock = lockModel.Get()) {
        platform::engine::SceneObject* model = MakeTemplateUnder(binder, kLockModelPath, *lock);
        // Stays null when the model or its animation is missing; the unlock then runs on its hold
        // time alone.
        lockClips = model ? model->GetComponent<platform::anim::ClipAnimation>() : nullptr;
    }
    platform::engine::SceneObject* grid = rowGrid.Get();
    if (grid == nullptr) return;
    const std::vector<config::DemonInvasionReward> rewards = DemonInvasionUtils::Of(*binder).GetRewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        platform::engine::SceneObject* made = MakeTemplateUnder(binder, kRowTemplatePath, *grid);
        auto* row = made ? made->GetComponent<DemonRewardItemView>() : nullptr;
        // A row that could not be made is left out of the list. ShowRows pairs rewards with rows
        // by position in that list, not by the number in the object's name.
        if (row == nullptr) continue;
        made->SetName("Row" + std::to_string(i + 1));
        rows.push_back(row);
    }
    platform::ui::parts::Relayout(rowGrid);
    // The sprite layer stays off from awake until the first showing.
    SetShown(spriteLayer, false);
}

// Also the redraw after a claim, so it restores everything a showing depends on: the idle clip,
// live input, the lock, the balance and the rows.
void DemonRewardPopup::Show() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    userdata::DemonInvasionData* data = binder ? DemonInvasionUtils::GetData(*binder) : nullptr;
    if (lockClips) lockClips->Play("Idle");
    EnableInput(true);
    ShowLock(data != nullptr && data->GetUnlockDemonPass());
    UpdateToken();
    ShowRows();
    Owner().SetActive(true);
    SetShown(spriteLayer, true);
}

void DemonRewardPopup::ShowLock(bool passOwned) {
    SetShown(lockModel, !passOwned);
    SetShown(btn_pass, !passOwned);
}

void DemonRewardPopup::UpdateToken() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    userdata::DemonInvasionData* data = binder ? DemonInvasionUtils::GetData(*binder) : nullptr;
    // Missing event data reads as a balance of 0.
    SetText(lb_token, std::to_string(data ? data->Token() : 0));
}

void DemonRewardPopup::ShowRows() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    userdata::DemonInvasionData* data = binder ? DemonInvasionUtils::GetData(*binder) : nullptr;
    // Without event data the rows keep whatever they showed before.
    if (data == nullptr) return;
    const std::vector<config::DemonInvasionReward> rewards = DemonInvasionUtils::Of(*binder).GetRewards();
    const int tracked = TrackedIndex(rewards, data->Token());
    // The rows were counted on awake but the rewards are read now, so the two sizes may differ;
    // surplus rows are hidden.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < rewards.size())
            rows[i]->Show(rewards[i], static_cast<int>(i) == tracked, *data);
        else
            rows[i]->Owner().SetActive(false);
    }
}

// Buttons are held through their touch areas and reward parts through their own flag, so both have
// to be switched together. The rows must already exist for their parts to be reached.
void DemonRewardPopup::EnableInput(bool enabled) {
    for (const auto* button : {&btn_main, &btn_pass, &btn_exit, &btn_shop, &btn_info}) EnableTouch(*button, enabled);
    for (DemonRewardItemView* row : rows)
        for (bool demon : {true, false})
            if (DemonItemPartView* part = row->Part(demon)) part->enableBox = enabled;
}

void DemonRewardPopup::UpdateFirstUnlockDemon() {
    // A track not on screen plays nothing: its next showing reads the pass,
    // and a slowdown nobody would end must not reach the next battle.
    if (!Owner().ActiveInHierarchy()) return;
    // The returned scope carries the slowdown and is kept in a member so that it outlives this
    // call. It has to be ended on each way out of the unlock, or the game would stay slowed.
    if (timeScale) slowed = timeScale->Request(kUnlockTimeScale);
    EnableInput(false);
    float clipLength = 0.0f;
    if (lockClips) {
        lockClips->Play("action");
        if (const auto* clip = lockClips->State("action")) clipLength = clip->Length();
    }
    UpdateToken();
    // The rows are redrawn at the start of the sequence, so the pass side already shows its new
    // state while the clip plays. The lock and the pass button stay until EndUnlock hides them.
    ShowRows();
    SetShown(spriteLayer, true);
    // Starts the countdown that Update runs. A clip of 1.5 s gives 1.5 + 2.0 = 3.5 s; without the
    // clip the length is 0 and the hold of 2.0 s remains. The sum is above zero either way, so
    // IsUnlocking() turns true.
    unlockLeft = clipLength + kUnlockHoldSeconds;
}

void DemonRewardPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    // Keeps EndUnlock from running on each frame once the countdown is over or when none was
    // started.
    if (unlockLeft <= 0.0f) return;
    unlockLeft -= deltaTime;
    if (unlockLeft <= 0.0f) EndUnlock();
}

// Shared by the timer, the disable and the hide. Zeroing the time first makes IsUnlocking() false,
// so a later caller does not finish the same unlock again.
void DemonRewardPopup::EndUnlock() {
    unlockLeft = 0.0f;
    EnableInput(true);
    slowed.End();
    SetShown(btn_pass, false);
    SetShown(lockModel, false);
}

void DemonRewardPopup::OnPopupDisable() {
    if (IsUnlocking()) EndUnlock();
}

// Releases the slowdown without touching buttons or rows, which may be on their way out along with
// the popup. It may follow an EndUnlock that has already ended the scope.
void DemonRewardPopup::OnPopupDestroy() { slowed.End(); }

void DemonRewardPopup::Hide() {
    // The unlock is finished before the base class hides the popup, so input and game speed are
    // restored first and a disable that follows finds nothing left to end.
    if (IsUnlocking()) EndUnlock();
    BasePopup::Hide();
}

void DemonRewardPopup::BackToMain() {
    // Both callbacks are empty functions rather than unset ones, so the main popup can call them
    // without any effect.
    Dispatch<dungeon::ShowMainDemonPopupSignal>(dungeon::ShowPopupNotifyParameter{[] {}, [] {}});
    Hide();
}

// A signal that is not bound stays null, and OnRegister skips it.
void DemonRewardPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onClaimed = binder.TryGet<OnClaimRewardSuccessSignal>();
    onTokens = binder.TryGet<AddEventDemonTokenSuccessSignal>();
    onUnlocked = binder.TryGet<UnlockDemonPassSuccessSignal>();
}

void DemonRewardPopupMediator::OnRegister() {
    DemonRewardPopup& view = GetView();
    if (onClaimed) {
        // The listener holds the view by reference, so it must be removed before the view is
        // destroyed.
        const core::ListenerHandle handle = onClaimed->AddListener([&view] { view.Show(); });
        // The removal owns a copy of the signal's shared pointer, which keeps the signal alive
        // until its listener has been taken off.
        removals.push_back([signal = onClaimed, handle] { signal->RemoveListener(handle); });
    }
    if (onTokens) {
        const core::ListenerHandle handle = onTokens->AddListener([&view] { view.UpdateToken(); });
        removals.push_back([signal = onTokens, handle] { signal->RemoveListener(handle); });
    }
    if (onUnlocked) {
        const core::ListenerHandle handle = onUnlocked->AddListener([&view] { view.UpdateFirstUnlockDemon(); });
        removals.push_back([signal = onUnlocked, handle] { signal->RemoveListener(handle); });
    }
}

void DemonRewardPopupMediator::OnRemove() {
    for (const auto& remove : removals) remove();
    // Cleared so that a second removal does nothing and a new registration starts from an empty
    // list.
    removals.clear();
}

void RegisterDemonRewardComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("DemonRewardItemView", [](SceneObject& object, const ComponentFields& fields) {
        auto& row = object.AddComponent<DemonRewardItemView>();
        // The quoted names are the keys looked up in the template's fields. They must match the
        // template, while the members beside them can be renamed freely.
        dungeon::LinkAll(row.links, fields,
                         {{"lb_token", &row.lb_token}, {"tracker", &row.tracker}, {"item_demon", &row.item_demon},
                          {"item_normal", &row.item_normal}});
    });
    registry.Register("DemonRewardPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<DemonRewardPopup>();
        dungeon::LinkAll(p.links, fields,
                         {{"btn_main", &p.btn_main}, {"btn_pass", &p.btn_pass}, {"btn_exit", &p.btn_exit},
                          {"btn_shop", &p.btn_shop}, {"btn_info", &p.btn_info}, {"lb_token", &p.lb_token},
                          {"rowGrid", &p.rowGrid}, {"lockModel", &p.lockModel}, {"spriteLayer", &p.spriteLayer}});
        p.smoothTween = fields.Bool("smoothTween", false);
    });
}

}  // namespace features
