/*
 * Draws the quest chain from the main character's stored quest record. The popup's awake step
 * makes a progress bar and a reward strip from templates, and its UpdateData hands both the same
 * record, so they redraw from one state. The strip remembers the quest it drew as current, and a
 * click on the claim button dispatches that quest in a signal; the record itself is only read
 * here. Template parts and injected services may be absent, in which case the piece that needs
 * them is left out and the rest still draws. The registration at the end ties template field names
 * to the handles that the awake steps resolve.
 */
#include "features/liveevents/anniversary/FirstAnniversaryQuestPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "av/localization/LocalizationText.h"
#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/liveops/FirstAnniversaryEventConfig.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "features/liveevents/anniversary/FirstAnniversaryEventUtilities.h"
#include "features/liveevents/anniversary/FirstAnniversaryQuest.h"
#include "features/liveevents/anniversary/FirstAnniversarySignals.h"
#include "features/liveevents/calendar/CountdownText.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Widget.h"
#include "ui/rewards/RewardViews.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

// Null when the binder, the inventory or the main character is missing. The pointer is borrowed
// from the character's data, so UpdateData fetches it again on every redraw instead of keeping it.
userdata::FirstAnniversaryQuestData* AnniversaryQuestsOf(const platform::inject::InjectionBinder* binder) {
    const auto heroes = binder ? binder->TryGet<dungeon::HeroInventory>() : nullptr;
    userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
    return hero ? &hero->GetFirstAnniversaryQuestData() : nullptr;
}

// "RESET_IN", a space and the hours and minutes to the next 00:00 UTC.
std::string AnniversaryResetText() {
    return av::LocalizationText::GetString("RESET_IN", true) + " " +
           helpers::TimeUtils::TimeToStringHmFormat(helpers::TimeUtils::TimeToNextDayInSecond(), true);
}

// Moves only x, in the parent's space; y and z stay as the template laid them out.
void PlaceAtX(platform::engine::SceneObject& object, float x) {
    platform::engine::Vector3 position = object.GetTransform().LocalPosition();
    position.x = x;
    object.GetTransform().SetLocalPosition(position);
}

}  // namespace

void FirstAnniversaryQuestMilestoneView::Awake() { links.Resolve(Owner()); }

// Must run before Show, which fills the reward view only if one was made here. If the
// instantiation throws, the failure is logged and the pointer stays null, so the milestone still
// shows its number and its place on the bar.
void FirstAnniversaryQuestMilestoneView::Make(const platform::inject::InjectionBinder& binder) {
    platform::engine::SceneObject* holder = rewardHolder.Get();
    if (holder == nullptr) return;
    try {
        rewardReceiveView = &InstantiateViewUnder<ui::RewardReceiveView>(binder, ui::RewardReceiveView::kTemplatePath, *holder);
        rewardReceiveView->EnableBg2();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("An anniversary milestone lacks its reward view: {0}", failure.what()));
    }
}

// Places and fills one milestone. The parent holder is what moves along the bar, while Hide
// switches off only this view's own object.
void FirstAnniversaryQuestMilestoneView::Show(const config::MilestoneInfo& milestone, int32_t questCount, float barWidth) {
    Owner().SetActive(true);
    if (platform::engine::SceneObject* holder = Owner().Parent()) {
        // An empty chain gives share 0, which avoids a division by zero and puts the holder at the
        // bar's left end.
        const float share = questCount > 0 ? static_cast<float>(milestone.questCount) / static_cast<float>(questCount) : 0.0f;
        // Subtracting a half measures x from the bar's centre. Milestone 5 of 20 quests on a bar
        // 400 wide has share 0.25 and lands at -100; the last quest has share 1 and lands at 200.
        PlaceAtX(*holder, (share - 0.5f) * barWidth);
    }
    // The milestone's reward value goes in as the item's config id, with a fixed quantity of one.
    if (rewardReceiveView) rewardReceiveView->Show(config::ParseItemInfo2(milestone.rewardType, milestone.rewardValue, 1));
    SetText(lb_count, std::to_string(milestone.questCount));
}

void FirstAnniversaryQuestMilestoneView::Hide() { Owner().SetActive(false); }

// Builds the milestone views once, pairing the holder at index i with milestone i. The places are
// fixed here from the chain length and the bar width, and UpdateData does not move them.
void FirstAnniversaryQuestProgressContainer::OnViewAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    platform::engine::SceneObject* holders = mileStones.Get();
    const auto table = binder ? FirstAnniversaryEventUtilities::Config(EventSources::Of(*binder)) : nullptr;
    if (holders == nullptr || binder == nullptr) return;
    // Without a config table the list is empty, so every view made below is hidden instead of
    // being filled.
    const std::vector<config::MilestoneInfo> milestones = table ? table->GetMilestoneInfos() : std::vector<config::MilestoneInfo>{};
    const int32_t questCount = FirstAnniversaryQuestChain::MaxQuestCount(EventSources::Of(*binder));
    const auto* bar = platform::ui::parts::ComponentOf<platform::ui::Widget>(progress);
    // A bar without a widget counts as width 0, which puts all the milestones at x 0.
    const float barWidth = bar ? bar->width : 0.0f;
    for (int i = 0; i < holders->ChildCount(); ++i) {
        platform::engine::SceneObject* made = MakeTemplateUnder(binder, FirstAnniversaryQuestMilestoneView::kTemplatePath, *holders->GetChild(i));
        auto* view = made ? made->GetComponent<FirstAnniversaryQuestMilestoneView>() : nullptr;
        // A holder whose template could not be made is skipped, so positions in milestoneViews can
        // differ from the holder indices.
        if (view == nullptr) continue;
        view->Make(*binder);
        if (static_cast<size_t>(i) < milestones.size())
            view->Show(milestones[static_cast<size_t>(i)], questCount, barWidth);
        else
            view->Hide();
        milestoneViews.push_back(view);
    }
}

// Quest ids count from 1 along the chain, so with quest 4 active three are done, and a chain of 10
// fills the bar to 0.3. A finished chain has to be asked for separately, because the id less one
// would leave its last quest uncounted.
void FirstAnniversaryQuestProgressContainer::UpdateData(const userdata::FirstAnniversaryQuestData& data) {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const int32_t questCount = binder ? FirstAnniversaryQuestChain::MaxQuestCount(EventSources::Of(*binder)) : 0;
    const int32_t done = FirstAnniversaryEventUtilities::HasFinishedAllQuest(data) ? questCount : FirstAnniversaryEventUtilities::ActiveProgress(data).id - 1;
    SetText(lb_count, std::to_string(done));
    if (auto* bar = platform::ui::parts::ComponentOf<platform::ui::ProgressBar>(progress))
        bar->SetValue(questCount > 0 ? static_cast<float>(done) / static_cast<float>(questCount) : 0.0f);
}

// Cuts a window of at most five quests out of the chain, clamped at both ends.
std::vector<userdata::QuestInfo> FirstAnniversaryQuestRewardContainer::pickQuestInfos(const userdata::FirstAnniversaryQuestData& data,
                                                                                        int32_t currentQuestId) {
    const auto& chain = data.questInfos;
    const auto current = std::find_if(chain.begin(), chain.end(),
                                      [currentQuestId](const userdata::QuestInfo& quest) { return quest.id == currentQuestId; });
    if (current == chain.end()) return {};
    const auto index = current - chain.begin();
    // In a chain of 8, index 5 gives positions 3 to 7, index 0 gives 0 to 2 and index 7 gives 5 to
    // 7. The end is exclusive, hence index + 3 for two quests after the current one. The clamping
    // is done on signed offsets, so no iterator is formed outside the chain.
    const auto first = chain.begin() + std::max<std::ptrdiff_t>(index - 2, 0);
    const auto last = chain.begin() + std::min<std::ptrdiff_t>(index + 3, static_cast<std::ptrdiff_t>(chain.size()));
    return {first, last};
}

// Wires the claim button and fills the strip's places. The button is wired before the early
// return, so it works even when the strip cannot be built.
void FirstAnniversaryQuestRewardContainer::OnViewAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_claim, [this] { ClaimReward(); });
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    platform::engine::SceneObject* strip = table.Get();
    if (binder == nullptr || strip == nullptr) return;
    // Five places match the largest window pickQuestInfos returns. A table with fewer children
    // leaves the window's tail undrawn.
    for (int i = 0; i < kViews && i < strip->ChildCount(); ++i) {
        platform::engine::SceneObject* cell = strip->GetChild(i);
        platform::engine::SceneObject* holder = cell->FindChild("Holder");
        // The try is inside the loop so that one failed place does not stop the others. The three
        // vectors grow together and only after the view exists, which keeps index i meaning the
        // same place in all of them; UpdateData relies on that.
        try {
            auto& view = InstantiateViewUnder<ui::RewardReceiveView>(*binder, ui::RewardReceiveView::kTemplatePath,
                                                                     holder ? *holder : *cell);
            view.EnableBg2();
            cells.push_back(cell);
            rewardReceiveViews.push_back(&view);
            // May be null when the place has no label. It is stored all the same to keep the
            // indices aligned, and UpdateData tests it before use.
            labels.push_back(cell->FindChild("Label"));
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("The anniversary quest strip lacks its reward view: {0}", failure.what()));
        }
    }
}

// Redraws the strip around the active quest and picks the controls to show. Ticks and locks
// compare quest ids, so ids have to rise along the chain.
void FirstAnniversaryQuestRewardContainer::UpdateData(const userdata::FirstAnniversaryQuestData& data) {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const userdata::FirstAnniversaryQuestProgress active = FirstAnniversaryEventUtilities::ActiveProgress(data);
    const std::vector<userdata::QuestInfo> window = pickQuestInfos(data, active.id);
    const auto current = std::find_if(window.begin(), window.end(),
                                      [&active](const userdata::QuestInfo& quest) { return quest.id == active.id; });
    // Kept for ClaimReward, which sends this copy later. When the active quest is not in the chain
    // it falls back to an empty record.
    questInfo = current == window.end() ? userdata::QuestInfo{} : *current;
    // Minus the active quest's position in the window, so that the active quest sits at x 0
    // whatever precedes it. With two quests before it and delta 160, the places run -320, -160, 0,
    // 160, 320; for the first quest of the chain they run 0, 160, 320.
    const int offset = -static_cast<int>(current - window.begin());
    for (size_t i = 0; i < rewardReceiveViews.size(); ++i) {
        ui::RewardReceiveView& view = *rewardReceiveViews[i];
        platform::engine::SceneObject& cell = *cells[i];
        cell.SetActive(i < window.size());
        // Places beyond the window were just switched off and have no quest to read.
        if (i >= window.size()) continue;
        const userdata::QuestInfo& quest = window[i];
        PlaceAtX(cell, static_cast<float>(static_cast<int>(i) + offset) * delta);
        view.Show(FirstAnniversaryQuestRecord::GetReward(quest));
        // Earlier quests are ticked, and the active one only once its reward has been claimed.
        view.EnableWgTick(quest.id < questInfo.id || (quest.id == questInfo.id && active.hasClaimed));
        if (labels[i] != nullptr) SetText(labels[i]->Handle(), fmt::format("[B4B4B4FF]{0}", quest.id));
        // Runs after view.Show so that the lock and the blank name have the last word over the
        // reward for quests still ahead.
        if (quest.id > questInfo.id) {
            platform::ui::parts::SetSprite(view.sp_icon, "icon_lock");
            SetText(view.lb_name, "");
        }
    }
    const bool finished = FirstAnniversaryEventUtilities::HasFinishedAllQuest(data);
    const bool reached = FirstAnniversaryEventUtilities::CanClaim(data, active);
    SetText(lb_desc, binder ? FirstAnniversaryQuestChain::GetQuestDesc(EventSources::Of(*binder), questInfo, active.progress) : "");
    // The description button and the claim button exclude each other. After a claim, while the
    // chain is still unfinished, reached holds and hasClaimed is set, so neither is shown; a
    // finished chain hides both and shows the reset countdown.
    SetShown(btn_desc, !reached && !finished);
    SetShown(btn_claim, reached && !active.hasClaimed && !finished);
    SetShown(lb_nextDay, finished);
    SetShown(sp_arrow, !finished);
}

void FirstAnniversaryQuestRewardContainer::Update(float) {
    // The text changes with the clock, so it is rebuilt each frame, but only while the label is
    // visible.
    if (platform::engine::SceneObject* label = lb_nextDay.Get(); label && label->ActiveInHierarchy()) SetText(lb_nextDay, AnniversaryResetText());
}

// Sends the quest stored by the last UpdateData. Whether it may be claimed is decided there,
// through the visibility of btn_claim, and not again here.
void FirstAnniversaryQuestRewardContainer::ClaimReward() {
    if (const platform::inject::InjectionBinder* binder = ViewBinder(*this))
        if (const auto signal = binder->TryGet<ClaimFirstAnniversaryQuestRewardSignal>()) signal->Dispatch(questInfo);
}

// Builds the two child views. Either pointer stays null if its holder or template is missing, and
// UpdateData then skips that part.
void FirstAnniversaryQuestPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_close, [this] { Hide(); });
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (platform::engine::SceneObject* holder = wg_progress.Get()) {
        platform::engine::SceneObject* made = MakeTemplateUnder(binder, FirstAnniversaryQuestProgressContainer::kTemplatePath, *holder);
        progressContainer = made ? made->GetComponent<FirstAnniversaryQuestProgressContainer>() : nullptr;
    }
    if (platform::engine::SceneObject* holder = wg_reward.Get()) {
        platform::engine::SceneObject* made = MakeTemplateUnder(binder, FirstAnniversaryQuestRewardContainer::kTemplatePath, *holder);
        rewardContainer = made ? made->GetComponent<FirstAnniversaryQuestRewardContainer>() : nullptr;
    }
}

// Reads the quest period's end once per opening; UpdateData does not refresh it.
void FirstAnniversaryQuestPopup::Show() {
    Owner().SetActive(true);
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto end = binder ? FirstAnniversaryEventUtilities::GetQuestEndTime(EventSources::Of(*binder)) : std::nullopt;
    // Without an end time the minimum date makes the remaining time negative, so Update shows the
    // ended text.
    endTime = end ? *end : helpers::DateTime::MinValue();
    UpdateData();
}

void FirstAnniversaryQuestPopup::UpdateData() {
    const userdata::FirstAnniversaryQuestData* data = AnniversaryQuestsOf(ViewBinder(*this));
    if (data == nullptr) return;
    if (progressContainer) progressContainer->UpdateData(*data);
    if (rewardContainer) rewardContainer->UpdateData(*data);
    // The reverse of the strip's own lb_nextDay, which appears only when the chain is finished, so
    // just one of the two countdowns is shown at a time.
    SetShown(lb_nextDay, !FirstAnniversaryEventUtilities::HasFinishedAllQuest(*data));
}

// Refreshes both countdowns every frame. The base update is called explicitly because this
// override replaces it.
void FirstAnniversaryQuestPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    // Counts against the current time instead of summing deltaTime, so a pause or a slow frame
    // cannot make the countdown drift.
    const int64_t remaining = endTime.SecondsSince1970() - helpers::TimeUtils::CurrentTime().SecondsSince1970();
    SetText(lb_eventRemaining,
            RemainingTimeText(remaining, av::LocalizationText::GetString("FIRST_ANNIVERSARY_LOGIN_TIME_REMAIN_END", true),
                              "FIRST_ANNIVERSARY_LOGIN_TIME_REMAIN_SHORT", "FIRST_ANNIVERSARY_LOGIN_TIME_REMAIN_LONG"));
    SetText(lb_nextDay, AnniversaryResetText());
}

// Registers a factory for each component name. The field names in each list must match those in
// the templates, or the handle has nothing to resolve to.
void RegisterFirstAnniversaryQuestComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("FirstAnniversaryQuestPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<FirstAnniversaryQuestPopup>();
        dungeon::LinkAll(popup.links, fields,
                         {{"wg_progress", &popup.wg_progress}, {"wg_reward", &popup.wg_reward}, {"btn_close", &popup.btn_close},
                          {"lb_eventRemaining", &popup.lb_eventRemaining}, {"lb_nextDay", &popup.lb_nextDay}});
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("FirstAnniversaryQuestProgressContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& bar = object.AddComponent<FirstAnniversaryQuestProgressContainer>();
        dungeon::LinkAll(bar.links, fields,
                         {{"lb_count", &bar.lb_count}, {"progress", &bar.progress}, {"mileStones", &bar.mileStones}});
    });
    registry.Register("FirstAnniversaryQuestMilestoneView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<FirstAnniversaryQuestMilestoneView>();
        dungeon::LinkAll(view.links, fields, {{"lb_count", &view.lb_count}, {"rewardHolder", &view.rewardHolder}});
    });
    // The strip's delta is not among the linked fields, so it starts at its default of 160.
    registry.Register("FirstAnniversaryQuestRewardContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& strip = object.AddComponent<FirstAnniversaryQuestRewardContainer>();
        dungeon::LinkAll(strip.links, fields,
                         {{"table", &strip.table}, {"lb_desc", &strip.lb_desc}, {"btn_desc", &strip.btn_desc},
                          {"btn_claim", &strip.btn_claim}, {"lb_nextDay", &strip.lb_nextDay}, {"sp_arrow", &strip.sp_arrow}});
    });
}

}  // namespace features
