/*
 * Adds battle points to the Christmas war record and turns the total into claimable milestones. A
 * battle result is matched to a configured quest and written to the hero's war record. The popup
 * reads that record together with the event table, and a tap on a milestone sends its id to the
 * claim command, which checks everything again before it marks the milestone and grants the
 * reward. Views and badge keep no copy of the total or of the claimed state, so they show a change
 * only when they are asked again. The popup builds its views once on awake, and later updates
 * refill or hide them.
 */
#include "features/liveevents/xmas/XmasWar.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <optional>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/liveops/XmasEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "features/liveevents/EventSources.h"
#include "features/liveevents/xmas/XmasEventUtilities.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "services/analytics/Metric.h"
#include "services/rewards/AddRewardParameter.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/badges/BadgeComponents.h"
#include "ui/effects/UIFx.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace features {

namespace {

using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

constexpr int kWarFxDepthOffset = -3;

// Gives a pointer into the hero's own data, or null without a hero. Callers fetch it again each
// time instead of storing it, so it cannot outlive the hero it came from.
userdata::XmasWarData* WarRecordOf(const platform::inject::InjectionBinder* binder) {
    userdata::MainCharacterData* hero = XmasEventUtilities::Hero(binder);
    return hero ? &hero->GetXmasWarData() : nullptr;
}

// A missing binder or switchboard counts as closed, so nothing glows or can be claimed until the
// switchboard is there to allow it.
bool WarClaimable(const platform::inject::InjectionBinder* binder) {
    const auto switchboard = binder ? binder->TryGet<XmasEventUtilities>() : nullptr;
    return switchboard && switchboard->IsWarClaimable();
}

// Without a table the list is empty, which lets callers loop over it without a check of their own.
std::vector<config::XmasWarMilestone> MilestonesOf(const platform::inject::InjectionBinder* binder) {
    const auto table = binder ? XmasEventUtilities::Config(EventSources::Of(*binder)) : nullptr;
    return table ? table->GetListWarMilestones() : std::vector<config::XmasWarMilestone>{};
}

// Shared by the view's glow and the button's badge, so the two agree. The threshold itself is
// enough: with a total of 100, a milestone at 100 is claimable, while NextMilestonePoint looks
// strictly above the total and passes it over.
bool IsMilestoneClaimable(const platform::inject::InjectionBinder* binder, const userdata::XmasWarData& record,
                          const config::XmasWarMilestone& milestone) {
    return WarClaimable(binder) && !record.IsClaimedMilestone(milestone.id) && record.GetTotalPoint() >= milestone.point;
}

// The smallest threshold above the total; none when the total reaches every
// one.
std::optional<int32_t> NextMilestonePoint(const std::vector<config::XmasWarMilestone>& milestones, int32_t total) {
    std::optional<int32_t> next;
    // The rows need not be sorted. With a total of 120 and thresholds 300, 100 and 200, next
    // becomes 300, 100 is skipped, and 200 replaces 300.
    for (const auto& milestone : milestones)
        if (milestone.point > total && (!next || milestone.point < *next)) next = milestone.point;
    return next;
}

}  // namespace

int32_t UpdateXmasWarQuestProgressCmd::CalculateTowerPoint(const config::XmasWarQuest& quest,
                                                           const UpdateXmasWarQuestProgressParameters& parameters) {
    // The rounded bonus is a multiplier here, not an addend. With base 10, factor 0.5, 2 units and
    // 3 bonus units, 1.5 is raised to 2 and the result is 2 * 20 = 40.
    const float bonus = std::ceil(static_cast<float>(parameters.bonusCount * quest.bonusFactor));
    return static_cast<int32_t>(bonus * static_cast<float>(quest.basePoint * parameters.baseCount));
}

int32_t UpdateXmasWarQuestProgressCmd::CalculatePoint(const config::XmasWarQuest& quest,
                                                      const UpdateXmasWarQuestProgressParameters& parameters) {
    if (quest.battleMode() == config::BattleMode::BloodyTower) return CalculateTowerPoint(quest, parameters);
    // Only the bonus part is truncated, before the sum. The numbers of the tower example give 20 +
    // 1 = 21 here.
    return quest.basePoint * parameters.baseCount + static_cast<int32_t>(quest.bonusFactor * parameters.bonusCount);
}

void UpdateXmasWarQuestProgressCmd::Execute(UpdateXmasWarQuestProgressParameters Parameters) {
    const auto table = XmasEventUtilities::Config(EventSources::Of(binder));
    // The row pointer comes from the table, so the table stays in a local variable for as long as
    // the row is used.
    const config::XmasWarQuest* quest =
        table ? table->GetWarQuest(Parameters.type, Parameters.mode, Parameters.difficulty) : nullptr;
    userdata::XmasWarData* record = WarRecordOf(&binder);
    // Both are checked before anything is written, so a battle without a matching quest leaves the
    // record untouched.
    if (quest == nullptr || record == nullptr) return;
    record->UpdateQuestProgress(quest->id, CalculatePoint(*quest, Parameters), Parameters.baseCount);
}

void ClaimXmasWarMilestoneCmd::Tooltip(const char* key) const {
    if (const auto tooltip = binder.TryGet<dungeon::ShowTooltipPopupSignal>())
        tooltip->Dispatch(dungeon::ShowTooltipParameter{av::LocalizationText::GetString(key, true)});
}

// The checks run from general to particular: hero, switchboard, earlier claim, row, total. Only
// the earlier claim and the missing points are told to the player by a tooltip; a missing hero or
// a closed war is only logged.
void ClaimXmasWarMilestoneCmd::Execute(int32_t milestoneId) {
    userdata::MainCharacterData* hero = XmasEventUtilities::Hero(&binder);
    if (hero == nullptr) {
        core::DLog::LogError("No hero to claim the Christmas war's milestone for");
        return;
    }
    // Comes before the look at the record, so while the war is closed even a claimed milestone
    // gives a log line and no tooltip.
    if (!WarClaimable(&binder)) {
        core::DLog::LogError(fmt::format("Christmas war milestone {0} cannot be claimed now", milestoneId));
        return;
    }
    userdata::XmasWarData& record = hero->GetXmasWarData();
    if (record.IsClaimedMilestone(milestoneId)) {
        Tooltip("XMAS_WAR_MILESTONE_CLAIMED");
        return;
    }
    const EventSources sources = EventSources::Of(binder);
    const auto table = XmasEventUtilities::Config(sources);
    const config::XmasWarMilestone* milestone = table ? table->GetWarMilestone(milestoneId) : nullptr;
    if (milestone == nullptr) return;
    // Repeats the view's test on purpose of the next milestone: that one stays tappable below its
    // threshold, and its tap ends here.
    if (record.GetTotalPoint() < milestone->point) {
        Tooltip("XMAS_WAR_NOT_ENOUGH_POINT");
        return;
    }
    // Marked before any signal goes out, so whoever reacts to the grant or to the success signal
    // already finds the milestone claimed, and a second claim stops at the check above.
    record.ClaimMilestone(milestoneId);
    if (const auto grant = binder.TryGet<app::AddRewardFromItemInfoSignal>())
        grant->Dispatch(std::make_shared<app::AddRewardParameter>(
            std::vector<std::shared_ptr<const userdata::ItemInfo>>{
                std::make_shared<userdata::ItemInfo>(milestone->ParseToItemInfo())},
            [] {}, true, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::XmasWar),
            userdata::RewardReason::XmasWar));
    else
        core::DLog::LogError("The Christmas war's milestone cannot be granted: nothing grants rewards");
    // Sent after the record has changed, because the popup's redraw reads the claimed state from
    // it.
    if (const auto success = binder.TryGet<OnClaimXmasWarMilestoneSuccessSignal>()) success->Dispatch();
    core::DLog::Log(fmt::format("ClaimXmasWarReward Mile:{0}", milestoneId));
    // The claim is complete by now, so a failure while reading the configuration or sending the
    // metric is logged and goes no further. Without a hero table the level is reported as 0.
    try {
        const auto heroes = sources.configs ? sources.configs->GetConfig<config::HeroConfig>() : nullptr;
        const int32_t level = heroes ? config::SkillDataUtils::GetCharacterLevel(*hero, *heroes) : 0;
        if (const auto metric = binder.TryGet<services::Metric>())
            metric->SendFeatureXmas(services::MetricName::FeatureXmasWar, level, milestoneId);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The Christmas war's milestone was not reported: {0}", failure.what()));
    }
}

// The links are resolved first, since the click handler and the reward card both work on the
// handles they fill. The card is made only when there is a binder and a container to put it in.
void XmasWarMilestoneView::OnViewAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(collider, [this] { Claim(); });
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (binder != nullptr && container.Get() != nullptr) card.Make(*binder, *container.Get());
}

const userdata::XmasWarData* XmasWarMilestoneView::Record() const { return WarRecordOf(ViewBinder(*this)); }

// Draws one of four states. With a total of 120 and thresholds 100 (claimed), 200 and 300, the
// first gets the tick and mask without mask2, the second is open and shows its points, and the
// third gets both masks and its points. A reached but unclaimed milestone is open, glows and hides
// its points.
void XmasWarMilestoneView::Show(const config::XmasWarMilestone& shown, bool isNext) {
    // Copied because the caller's list is a local one, and because IsClaimed, IsClaimable and a
    // later tap all read this member. It has to be set before they are asked below.
    milestone = shown;
    Owner().SetActive(true);
    SetText(lbPoint, helpers::Utils::NumberQuantityFormat(milestone.point));
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto configs = binder ? EventSources::Of(*binder).configs : nullptr;
    // A reward that cannot be parsed or drawn is logged for this milestone alone; its masks, tick
    // and touch area are still set below.
    try {
        card.Show(configs.get(), milestone.ParseToItemInfo());
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("Christmas war milestone {0}: {1}", milestone.id, failure.what()));
    }
    const bool claimed = IsClaimed();
    const bool claimable = IsClaimable();
    // The next milestone is open although it cannot be claimed yet; the glow below follows
    // claimable alone.
    const bool open = isNext || claimable;
    if (auto* touch = platform::ui::parts::ComponentOf<platform::ui::TouchArea>(collider)) touch->SetEnabled(open);
    card.SetGlow(claimable);
    SetShown(mask, !open);
    SetShown(mask2, !open && !claimed);
    SetShown(tick, claimed);
    SetShown(pointContainer, !claimed && !claimable);
}

bool XmasWarMilestoneView::IsClaimed() const {
    const userdata::XmasWarData* record = Record();
    return record != nullptr && record->IsClaimedMilestone(milestone.id);
}

bool XmasWarMilestoneView::IsClaimable() const {
    const userdata::XmasWarData* record = Record();
    return record != nullptr && IsMilestoneClaimable(ViewBinder(*this), *record, milestone);
}

// Reads back what the last Show set on the touch area, without working it out again from the
// record.
bool XmasWarMilestoneView::IsTappable() const {
    const auto* touch = platform::ui::parts::ComponentOf<platform::ui::TouchArea>(collider);
    return touch != nullptr && touch->Enabled();
}

// Sends the id with no check of its own, since the state may have changed after the last Show; the
// command decides.
void XmasWarMilestoneView::Claim() {
    if (const platform::inject::InjectionBinder* binder = ViewBinder(*this))
        if (const auto signal = binder->TryGet<ClaimXmasWarMilestoneSignal>()) signal->Dispatch(milestone.id);
}

void XmasWarMilestoneView::Hide() { Owner().SetActive(false); }

// The row's name and pointDesc are both localization keys; the second one's text is a format that
// takes the points.
void XmasWarQuestView::Show(const config::XmasWarDesc& row) {
    Owner().SetActive(true);
    SetText(lbName, av::LocalizationText::GetString(row.name, true));
    SetText(lbPoint, av::LocalizedFormat(row.pointDesc, row.point));
}

void XmasWarQuestView::Hide() { Owner().SetActive(false); }

// Makes one view per configured row, once. The close button is wired before the binder is needed,
// so it works even when the rest cannot be built.
void XmasWarPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btnClose, [this] { Hide(); });
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (binder == nullptr) return;
    ui::InstantiateUIFx(*binder, static_cast<int>(skills::EffectPathIndex::XmasWarFx), Owner(), kWarFxDepthOffset, false);
    const auto table = XmasEventUtilities::Config(EventSources::Of(*binder));
    if (!table) return;
    if (platform::engine::SceneObject* grid = milestoneContainer.Get())
        for (int32_t i = 0; i < table->GetWarMilestoneCount(); ++i) {
            platform::engine::SceneObject* made = MakeTemplateUnder(binder, XmasWarMilestoneView::kTemplatePath, *grid);
            auto* view = made ? made->GetComponent<XmasWarMilestoneView>() : nullptr;
            // A template that could not be made is skipped, so the list holds no null and the
            // update methods can call its views unchecked.
            if (view == nullptr) continue;
            made->SetName("Milestone" + std::to_string(i + 1));
            milestoneViews.push_back(view);
        }
    if (platform::engine::SceneObject* grid = questContainer.Get())
        for (int32_t i = 0; i < table->GetWarDescCount(); ++i) {
            platform::engine::SceneObject* made = MakeTemplateUnder(binder, XmasWarQuestView::kTemplatePath, *grid);
            auto* view = made ? made->GetComponent<XmasWarQuestView>() : nullptr;
            if (view == nullptr) continue;
            made->SetName("Quest" + std::to_string(i + 1));
            questViews.push_back(view);
        }
}

void XmasWarPopup::Show() {
    Owner().SetActive(true);
    UpdateData();
}

// Redraws everything from the current record and table, and can be called any number of times.
// Without a record the total reads 0.
void XmasWarPopup::UpdateData() {
    const userdata::XmasWarData* record = WarRecordOf(ViewBinder(*this));
    SetText(lbPoint, av::LocalizedFormat("XMAS_WAR_POINT", helpers::Utils::NumberQuantityFormat(record ? record->GetTotalPoint() : 0)));
    UpdateMilestone();
    UpdateQuestDesc();
}

void XmasWarPopup::UpdateMilestone() {
    const userdata::XmasWarData* record = WarRecordOf(ViewBinder(*this));
    const std::vector<config::XmasWarMilestone> milestones = MilestonesOf(ViewBinder(*this));
    // Worked out once for the whole list; it is empty when the total has reached the last
    // threshold, and then no view is marked as next.
    const std::optional<int32_t> next = NextMilestonePoint(milestones, record ? record->GetTotalPoint() : 0);
    for (std::size_t i = 0; i < milestoneViews.size(); ++i) {
        // Compared by points, not by position, so milestones that share the next threshold are all
        // open. Views beyond the table's rows are hidden, not destroyed, and can be filled again
        // by a later update.
        if (i < milestones.size())
            milestoneViews[i]->Show(milestones[i], next && milestones[i].point == *next);
        else
            milestoneViews[i]->Hide();
    }
    // Runs after the loop because showing and hiding views changes what the container has to lay
    // out.
    platform::ui::parts::Relayout(milestoneContainer);
}

void XmasWarPopup::UpdateQuestDesc() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto table = binder ? XmasEventUtilities::Config(EventSources::Of(*binder)) : nullptr;
    const std::vector<config::XmasWarDesc> rows = table ? table->GetListWarDescs() : std::vector<config::XmasWarDesc>{};
    // Driven by the views made on awake: rows beyond their number are not drawn, and spare views
    // are hidden.
    for (std::size_t i = 0; i < questViews.size(); ++i) {
        if (i < rows.size())
            questViews[i]->Show(rows[i]);
        else
            questViews[i]->Hide();
    }
    platform::ui::parts::Relayout(questContainer);
}

// Stops at the first claimable milestone. No record or an empty table means no mark.
bool MainSceneXmasWarNotify::IsNotify() {
    const platform::inject::InjectionBinder* binder = Binder();
    const userdata::XmasWarData* record = WarRecordOf(binder);
    if (record == nullptr) return false;
    for (const auto& milestone : MilestonesOf(binder))
        if (IsMilestoneClaimable(binder, *record, milestone)) return true;
    return false;
}

// Makes the components known by name. Each factory only pairs the field names with the component's
// handles; the handles are resolved later, when the component awakes, so they must not be used
// here.
void RegisterXmasWarComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("XmasWarMilestoneView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<XmasWarMilestoneView>();
        dungeon::LinkAll(view.links, fields,
                         {{"container", &view.container}, {"lbPoint", &view.lbPoint}, {"mask", &view.mask}, {"mask2", &view.mask2},
                          {"tick", &view.tick}, {"pointContainer", &view.pointContainer}, {"collider", &view.collider}});
    });
    registry.Register("XmasWarQuestView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<XmasWarQuestView>();
        dungeon::LinkAll(view.links, fields, {{"lbName", &view.lbName}, {"lbPoint", &view.lbPoint}});
    });
    registry.Register("XmasWarPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<XmasWarPopup>();
        dungeon::LinkAll(popup.links, fields,
                         {{"lbPoint", &popup.lbPoint}, {"milestoneContainer", &popup.milestoneContainer},
                          {"questContainer", &popup.questContainer}, {"btnClose", &popup.btnClose}});
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    ui::RegisterBadge<MainSceneXmasWarNotify>(registry, "MainSceneXmasWarNotify");
}

}  // namespace features
