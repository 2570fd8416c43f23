/*
 * Draws the campaign popup and decides when it opens by itself. The popup builds a tab per day
 * when it wakes; a tab that becomes selected calls back into the popup, which has the quest
 * container sort that day's quests and hand them to its rows as raw pointers. Redrawing takes the
 * same path: showing and refreshing both push the current day through the tabs, and the selected
 * tab's callback rebuilds the list. State is read from the current campaign at each call, so a
 * missing campaign gives empty or default results. The binder has to be handed down to tabs, rows
 * and preview before they can send signals.
 */
#include "features/campaign/CampaignPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/RewardCell.h"
#include "features/campaign/CampaignCommands.h"
#include "features/campaign/CampaignListeners.h"
#include "features/campaign/CampaignLogic.h"
#include "features/campaign/CampaignMasterQuestPreview.h"
#include "features/campaign/CampaignSignals.h"
#include "features/campaign/CampaignUtils.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/TextUtils.h"
#include "helpers/views/SimpleWrapContent.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "services/analytics/Metric.h"
#include "services/state/PlayState.h"
#include "ui/badges/BadgeComponents.h"
#include "ui/rewards/RandomCardNames.h"
#include "userdata/records/QuestRecords.h"

namespace campaign {

namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

constexpr int64_t kSecondsPerDay = CampaignUtils::kSecondsPerDay;

// A time span as the popup's texts take it: days, hours, minutes, seconds.
struct CampaignSpan {
    int64_t days, hours, minutes, seconds;
    // Division and remainder bind equally and run left to right, so each unit is cut from what the
    // larger one leaves: 90061 gives 1 day, 1 hour, 1 minute, 1 second.
    static CampaignSpan Of(int64_t total) {
        // A moment already past counts as zero; without this the remainders would come out
        // negative.
        total = std::max<int64_t>(0, total);
        return {total / kSecondsPerDay, total % kSecondsPerDay / 3600, total % 3600 / 60, total % 60};
    }
};

// Under a day the short text gets three numbers, otherwise the long text gets four with the days
// first, so the localized strings must have placeholders to match. Exactly one day already takes
// the long form, as 1, 0, 0, 0.
std::string SpanText(const char* shortKey, const char* longKey, int64_t seconds) {
    const CampaignSpan span = CampaignSpan::Of(seconds);
    if (seconds < kSecondsPerDay) return av::LocalizedFormat(shortKey, span.hours, span.minutes, span.seconds);
    return av::LocalizedFormat(longKey, span.days, span.hours, span.minutes, span.seconds);
}

}  // namespace

// The day is stored before the check because IsNotify reads it.
void CampaignPopupTabNotify::Init(int32_t tabDay) {
    day = tabDay;
    CheckIconNotify();
}

// Without a running campaign the badge stays off.
bool CampaignPopupTabNotify::IsNotify() {
    const auto logic = CurrentCampaign();
    return logic && CampaignUtils::IsDayClaimable(day, logic->Data(), logic->Config());
}

bool MainSceneCampaignNotify::IsNotify() {
    const auto logic = CurrentCampaign();
    return logic && CampaignUtils::IsCampaignClaimable(logic->Data(), logic->Config());
}

void CampaignPopupTabView::Awake() {
    links.Resolve(Owner());
    OnClick(button, [this] { Tap(); });
}

// An empty callback leaves the present one in place. The member starts as a function that does
// nothing, so OnChangeTab can call it without a test.
void CampaignPopupTabView::Init(int32_t day, int32_t current, bool isUnlocked, std::function<void(int32_t)> select) {
    tabDay = day;
    currentDay = current;
    unlocked = isUnlocked;
    if (select) onSelect = std::move(select);
    if (platform::engine::SceneObject* mark = badge.Get())
        if (auto* notify = mark->GetComponent<CampaignPopupTabNotify>()) notify->Init(tabDay);
    SetText(lb_tab, av::LocalizedFormat("CAMPAIGN_TAB", tabDay));
    DrawState();
}

// Exactly one of the three looks is shown for any pair of flags: locked wins, and an unlocked tab
// is either active or inactive.
void CampaignPopupTabView::DrawState() {
    SetShown(wg_active, selected && unlocked);
    SetShown(wg_deactive, !selected && unlocked);
    SetShown(wg_lock, !unlocked);
}

void CampaignPopupTabView::OnChangeTab(int32_t day) {
    // An inactive tab keeps its old selection and runs no callback, which is why the popup
    // activates itself before it passes a day to its tabs.
    if (!Owner().ActiveInHierarchy()) return;
    selected = unlocked && day == tabDay;
    DrawState();
    // The callback runs even if the tab was selected before. CampaignPopup::Refresh relies on this
    // to have the quest list drawn again.
    if (selected) onSelect(day);
}

// An unlocked tab acts as if its own day had been passed in; a locked one leaves the selection
// alone and sends the waiting time as a tooltip.
void CampaignPopupTabView::Tap() {
    if (unlocked) {
        OnChangeTab(tabDay);
        return;
    }
    if (signals != nullptr)
        if (const auto tooltip = signals->TryGet<dungeon::ShowTooltipPopupSignal>())
            tooltip->Dispatch(dungeon::ShowTooltipParameter{UnlockTimeText()});
}

std::string CampaignPopupTabView::UnlockTimeText() const {
    // The time to the next day already covers the first of the days between, so one whole day is
    // taken off again. With tab 3, current day 1 and 3600 seconds left today: 2 days + 3600 s - 1
    // day = 1 day and 1 hour, the long text. Tab 2 would give 1 hour, the short text.
    const int64_t seconds =
        int64_t{tabDay - currentDay} * kSecondsPerDay + helpers::TimeUtils::TimeToNextDayInSecond() - kSecondsPerDay;
    return SpanText("CAMPAIGN_TAB_TIME_UNLOCK_SHORT", "CAMPAIGN_TAB_TIME_UNLOCK_LONG", seconds);
}

std::string CampaignRowRewardView::QuantityText(const userdata::ItemInfo& item, const std::string& cardName) {
    switch (item.type) {
        case userdata::ItemType::CraftingMaterial:
            return helpers::Utils::NumberQuantityFormat(item.quantity);
        case userdata::ItemType::RandomRune:
        case userdata::ItemType::RandomEquipment:
            // A quantity of 3 gives the card name followed by (x3); a quantity of 1 gives the bare
            // name.
            return item.quantity > 1 ? fmt::format("{0}(x{1})", cardName, item.quantity) : cardName;
        default:
            return helpers::Utils::NumberQuantityFormat(item.value);
    }
}

void CampaignRowRewardView::Show(const userdata::ItemInfo& item) {
    Owner().SetActive(true);
    platform::ui::parts::SetSprite(sp_icon, dungeon::reward_cell::ItemIconSprite(item));
    if (platform::engine::SceneObject* icon = sp_icon.Get()) {
        const bool skillPoint = item.type == userdata::ItemType::SkillPoint;
        // Offset and height are written for both kinds of item because cells are reused: one that
        // last showed a skill point must return to offset 0 and height 82 for the next reward.
        icon->GetTransform().SetLocalPosition({0.0f, skillPoint ? 5.0f : 0.0f, 0.0f});
        if (auto* widget = icon->GetComponent<platform::ui::Widget>()) widget->ResizeToHeight(skillPoint ? 40.0f : 82.0f);
    }
    std::string cardName;
    // The name is looked up just for the two types whose text uses it. If there is no config
    // manager it stays empty.
    if (item.type == userdata::ItemType::RandomRune || item.type == userdata::ItemType::RandomEquipment)
        if (const auto configs = app::PlayState()->GetConfigManager()) cardName = ui::random_card::CardNameOf(*configs, item);
    SetText(lb_quantity, QuantityText(item, cardName));
    platform::ui::parts::SetTextColor(lb_quantity, platform::engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void CampaignRowView::OnShow(const std::any& datum, int32_t) {
    // The pointer form of any_cast yields null when the stored type differs, and then the row
    // keeps its earlier quest. The type named here must match exactly what
    // CampaignQuestContainer::Show puts into its data. The quest is set before the base Show
    // because the overrides below read it.
    if (const auto* shown = std::any_cast<const config::CampaignQuestItem*>(&datum)) quest = *shown;
    Owner().SetActive(true);
    ui::AbsQuestRowView::Show();
    platform::engine::SceneObject* cells = grid.Get();
    if (cells == nullptr || quest == nullptr) return;
    size_t at = 0;
    // Rewards fill the cells in child order. Children without a reward view are passed over and
    // use up no reward, surplus cells are hidden so that nothing remains from an earlier quest,
    // and rewards beyond the last cell are not drawn. Two rewards in four cells show two and hide
    // two.
    for (int child = 0; child < cells->ChildCount(); ++child) {
        auto* cell = cells->GetChild(child)->GetComponent<CampaignRowRewardView>();
        if (cell == nullptr) continue;
        if (at < quest->RewardItems.size())
            cell->Show(quest->RewardItems[at]);
        else
            cell->Hide();
        ++at;
    }
    platform::ui::parts::Relayout(grid);
}

// The row only sends the quest out and changes nothing about itself; its new look comes with a
// later redraw.
void CampaignRowView::ClickClaim(platform::engine::SceneObject*) {
    if (signals != nullptr && quest != nullptr)
        if (const auto claim = signals->TryGet<ClaimCampaignQuestSignal>()) claim->Dispatch(quest);
}

// The campaign is fetched anew at each call, here and in the next methods, so the answer follows
// the current record and not the one present when the row was filled.
bool CampaignRowView::HasClaimed() {
    const auto logic = CurrentCampaign();
    return logic && quest && CampaignUtils::IsQuestClaimed(*quest, logic->Data());
}

bool CampaignRowView::CanClaim() {
    const auto logic = CurrentCampaign();
    return logic && quest && CampaignUtils::IsQuestClaimable(*quest, logic->Data(), logic->Config());
}

int32_t CampaignRowView::QuestRequire() {
    const auto logic = CurrentCampaign();
    // The fallback is 1 while the progress falls back to 0, so a row without data reads as 0 of 1
    // and not as complete.
    return logic && quest ? CampaignUtils::GetQuestRequirement(*quest, logic->Config()) : 1;
}

int32_t CampaignRowView::CurProgress() {
    const auto logic = CurrentCampaign();
    return logic && quest ? CampaignUtils::GetQuestProgress(*quest, logic->Data()) : 0;
}

userdata::ItemInfo CampaignRowView::RewardItemInfo() {
    // The base row gets a copy of the first reward, or a default item if there is none; the full
    // set is drawn by the cells in OnShow.
    return quest && !quest->RewardItems.empty() ? quest->RewardItems.front().Clone() : userdata::ItemInfo{};
}

std::string CampaignRowView::AchivementIcon() { return quest ? quest->icon : std::string(); }

std::string CampaignRowView::QuestName() {
    return quest ? av::LocalizationText::GetString(quest->localizationName, false) : std::string();
}

// Returns pointers that own nothing and that the rows go on holding, so the config's quest items
// must outlive the rows. Disabled quests are left out.
std::vector<const config::CampaignQuestItem*> CampaignQuestContainer::SortedQuestsOfDay(int32_t day) {
    const auto logic = CurrentCampaign();
    if (!logic) return {};
    std::vector<const config::CampaignQuestItem*> listed;
    for (const config::CampaignQuestItem* quest : logic->Config().GetQuestsByDay(day))
        if (quest->enable) listed.push_back(quest);
    const auto key = [&logic](const config::CampaignQuestItem* quest) {
        const bool claimable = CampaignUtils::IsQuestClaimable(*quest, logic->Data(), logic->Config());
        const bool claimed = CampaignUtils::IsQuestClaimed(*quest, logic->Data());
        // Lower keys come first. With orders 1 (open), 2 (claimed) and 3 (claimable) the keys are
        // 1, 1002 and -97, so the claimable quest leads and the claimed one ends the list. The
        // groups stay apart as long as the order values of a day differ by less than 100.
        return -100 * int32_t{claimable} + 1000 * int32_t{claimed} + quest->order;
    };
    // A stable sort keeps quests with equal keys in the order the config gave them.
    std::stable_sort(listed.begin(), listed.end(),
                     [&key](const config::CampaignQuestItem* a, const config::CampaignQuestItem* b) { return key(a) < key(b); });
    return listed;
}

// Runs on a tab change and on a popup refresh alike, so both put the scroll position back to its
// start.
void CampaignQuestContainer::Show(int32_t day) {
    const std::vector<const config::CampaignQuestItem*> quests = SortedQuestsOfDay(day);
    if (auto* scroll = platform::ui::parts::ComponentOf<platform::ui::ScrollView>(scrollView)) scroll->ResetPosition();
    auto* list = platform::ui::parts::ComponentOf<helpers::SimpleWrapContent>(table);
    if (list == nullptr) return;
    std::vector<std::any> data(quests.begin(), quests.end());
    // A local copy lets the lambda below capture the pointer itself and not this container.
    const platform::inject::InjectionBinder* binder = signals;
    list->Setup(std::move(data), helpers::WraptContentInstantiateChild{
                                     CampaignRowView::kTemplatePath, kRowCount,
                                     [binder](const std::string& path, platform::engine::SceneObject& parent) {
                                         // Making the template may yield null, which is passed on
                                         // as it is. A row that is made needs the binder, since
                                         // ClickClaim does nothing without it.
                                         platform::engine::SceneObject* made = features::MakeTemplateUnder(binder, path, parent);
                                         if (auto* row = made ? made->GetComponent<CampaignRowView>() : nullptr)
                                             row->signals = binder;
                                         return made;
                                     }});
}

// Null if the handle leads to no such component, so callers test the result.
CampaignMasterQuestPreview* CampaignPopup::Preview() const {
    return platform::ui::parts::ComponentOf<CampaignMasterQuestPreview>(masterPreview);
}

void CampaignPopup::OnPopupAwake() {
    // Handles are resolved first because everything below reaches its objects through them.
    links.Resolve(Owner());
    OnClick(btn_close, [this] { HidePopup(); });
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (auto* quests = platform::ui::parts::ComponentOf<CampaignQuestContainer>(questContainer)) quests->signals = binder;
    if (CampaignMasterQuestPreview* preview = Preview()) preview->signals = binder;
    const auto logic = CurrentCampaign();
    platform::engine::SceneObject* holder = tabContainer.Get();
    if (!logic || holder == nullptr) return;
    int32_t current = 1;
    for (int32_t day = 1; day <= CampaignUtils::GetHighestDay(logic->Config()); ++day) {
        const int32_t today = CampaignUtils::GetCurrentDay(logic->Data());
        // Ends as the latest day already open. With today at 3 of 7 days, tabs 1 to 3 receive 1, 2
        // and 3, and tabs 4 to 7 receive 3, the day from which a locked tab counts its waiting
        // time. Before day 1 it stays at 1.
        if (day <= today) current = day;
        platform::engine::SceneObject* made = features::MakeTemplateUnder(binder, CampaignPopupTabView::kTemplatePath, *holder);
        auto* tab = made ? made->GetComponent<CampaignPopupTabView>() : nullptr;
        // A tab that could not be made is left out, so a position in tabViews need not equal the
        // day minus one; use the tab's own tabDay.
        if (tab == nullptr) continue;
        tab->signals = binder;
        // The callback holds this popup by raw pointer, so the tabs, which are made under its own
        // container, must not be used after it is gone.
        tab->Init(day, current, today >= day, [this](int32_t selected) { ShowQuestTab(selected); });
        tabViews.push_back(tab);
    }
    platform::ui::parts::Relayout(tabContainer);
}

int32_t CampaignPopup::FirstTabToShow() {
    const auto logic = CurrentCampaign();
    if (!logic) return 1;
    const int32_t days = CampaignUtils::GetHighestDay(logic->Config());
    for (int32_t day = 1; day <= days; ++day)
        if (CampaignUtils::IsDayClaimable(day, logic->Data(), logic->Config())) return day;
    // Clamping needs an upper bound no lower than the lower one, hence at least 1 even for a
    // campaign without days. With 7 days, day 9 gives 7 and day 0 gives 1.
    return std::clamp(CampaignUtils::GetCurrentDay(logic->Data()), 1, std::max(1, days));
}

// The new parameters replace the old ones, and a close callback still waiting in them is dropped
// without being run.
void CampaignPopup::Show(ui::ShowCampaignParameters shown) {
    parameters = std::move(shown);
    // Must come before the tabs are told the day, as tabs inactive in the hierarchy ignore it and
    // no quest list would be drawn.
    Owner().SetActive(true);
    currentTab = FirstTabToShow();
    for (CampaignPopupTabView* tab : tabViews) tab->OnChangeTab(currentTab);
    if (CampaignMasterQuestPreview* preview = Preview()) preview->Show();
    // Set before the countdown is drawn from it. Without a campaign the earlier value stays, which
    // is 0 at first and reads as ended.
    if (const auto logic = CurrentCampaign()) endTime = CampaignUtils::GetEndTime(logic->Data(), logic->Config());
    interval = 1.0f;
    DrawCountdown();
}

void CampaignPopup::ShowQuestTab(int32_t day) {
    // Remembered so that Refresh selects the same tab again.
    currentTab = day;
    if (auto* quests = platform::ui::parts::ComponentOf<CampaignQuestContainer>(questContainer)) quests->Show(day);
}

// The quest list is not addressed here: the selected tab's callback leads to ShowQuestTab, which
// rebuilds it with fresh claim states and order.
void CampaignPopup::Refresh() {
    for (CampaignPopupTabView* tab : tabViews) tab->OnChangeTab(currentTab);
    if (CampaignMasterQuestPreview* preview = Preview()) preview->Refresh();
    DrawCountdown();
}

std::string CampaignPopup::RemainText(int64_t secondsLeft) {
    // Zero counts as ended, so the short text never shows three zeros here.
    if (secondsLeft <= 0) return av::LocalizationText::GetString("CAMPAIGN_TIME_REMAIN_END", true);
    return SpanText("CAMPAIGN_TIME_REMAIN_SHORT", "CAMPAIGN_TIME_REMAIN_LONG", secondsLeft);
}

void CampaignPopup::DrawCountdown() {
    SetText(lb_endTime, RemainText(endTime - helpers::TimeUtils::CurrentTimeInSecond()));
}

void CampaignPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    interval -= deltaTime;
    if (interval > 0.0f) return;
    // The overshoot of a long frame is dropped. That does not make the countdown drift, because
    // the text is worked out from the end time and the clock at each draw.
    interval = 1.0f;
    DrawCountdown();
}

// The close button and the back action both arrive here. With the reward selector open, the first
// call returns to the preview and leaves the popup and its close callback untouched; the next call
// closes it.
void CampaignPopup::HidePopup() {
    CampaignMasterQuestPreview* preview = Preview();
    if (preview != nullptr && preview->CurrentMode() == CampaignMasterQuestPreview::Mode::Selector) {
        preview->BackToPreview();
        return;
    }
    if (preview != nullptr) preview->Hide();
    BasePopup::Hide();
    // The callback is taken out before it runs, so a second close cannot run it again, and a
    // callback that opens the popup anew can store fresh parameters without losing them.
    if (auto close = std::exchange(parameters.onClosePopup, nullptr)) close();
}

void CampaignPopupMediator::OnRegister() {
    CampaignPopup& view = GetView();
    // The lambda keeps a reference to the view, so the view must exist for as long as the listener
    // is registered.
    listeners.Listen(Binder().TryGet<UpdateCampaignPopupSignal>(), [&view] { view.Refresh(); });
}

ShowCampaignPopupCmd::ShowCampaignPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder) {}

void ShowCampaignPopupCmd::Execute(ui::ShowCampaignParameters parameters) {
    // Check-in precedes the popup so that the tabs, claim states and first day shown are read from
    // the record as it stands afterwards.
    CampaignCheckIn();
    GetInstance<CampaignPopup>().Show(std::move(parameters));
    const auto metric = binder.TryGet<::services::Metric>();
    // Analytics are optional and come last: without the service the popup is already open and the
    // command just ends.
    if (!metric) return;
    const auto clock = binder.TryGet<platform::engine::TimeSource>();
    // One reading serves both calls, so the scene event and its tracking start at the same moment;
    // with no time source that is 0.
    const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
    metric->SendGeneralScene(dungeon::SceneLocation::event_7day, now);
    metric->StartTrackGeneralScene(dungeon::SceneLocation::event_7day, now);
}

void CampaignAutoNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    ui::ShowCampaignParameters parameters;
    // The continuation travels as the popup's close callback, so the next notice waits until
    // HidePopup really closes the popup. The break callback is not used.
    parameters.ListenOnClosePopup(std::move(onContinue));
    if (sources.signals != nullptr)
        if (const auto show = sources.signals->TryGet<ui::ShowCampaignPopupSignal>()) show->Dispatch(std::move(parameters));
}

// Opens by itself only if it has not yet been shown today, a campaign exists and has not ended,
// and the feature is enabled. The scene name plays no part.
bool CampaignAutoNotify::IsNotify(const std::string&) {
    if (CampaignUtils::TodayHasShowPopup()) return false;
    if (!CurrentCampaign() || IsCurrentCampaignEnded()) return false;
    return CampaignUtils::IsFeatureEnabled();
}

// Saves the time of showing, the counterpart of the once-a-day check in IsNotify.
void CampaignAutoNotify::OnShow() { CampaignUtils::SaveTimeShowPopup(); }

// Ties component names in the scene data to factories. A factory adds the component and notes in
// its links which field belongs to which handle; the handles are usable once Awake has resolved
// those links. The quoted names must match the scene data, so renaming a member here does not call
// for renaming its string.
void RegisterCampaignComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CampaignPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<CampaignPopup>();
        dungeon::LinkAll(p.links, fields,
                         {{"lb_endTime", &p.lb_endTime}, {"btn_close", &p.btn_close}, {"tabContainer", &p.tabContainer},
                          {"questContainer", &p.questContainer}, {"masterPreview", &p.masterPreview}});
    });
    registry.Register("CampaignPopupTabView", [](SceneObject& object, const ComponentFields& fields) {
        auto& tab = object.AddComponent<CampaignPopupTabView>();
        dungeon::LinkAll(tab.links, fields,
                         {{"button", &tab.button}, {"wg_active", &tab.wg_active}, {"wg_deactive", &tab.wg_deactive},
                          {"wg_lock", &tab.wg_lock}, {"lb_tab", &tab.lb_tab}, {"badge", &tab.badge}});
    });
    registry.Register("CampaignQuestContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& list = object.AddComponent<CampaignQuestContainer>();
        dungeon::LinkAll(list.links, fields, {{"scrollView", &list.scrollView}, {"table", &list.table}});
    });
    registry.Register("CampaignRowView", [](SceneObject& object, const ComponentFields& fields) {
        auto& row = object.AddComponent<CampaignRowView>();
        // The parts inherited from the base row are linked by their own helper; just the reward
        // grid is added here.
        ui::LinkQuestRowParts(row, fields);
        dungeon::LinkAll(row.links, fields, {{"grid", &row.grid}});
    });
    registry.Register("CampaignRowRewardView", [](SceneObject& object, const ComponentFields& fields) {
        auto& cell = object.AddComponent<CampaignRowRewardView>();
        dungeon::LinkAll(cell.links, fields, {{"sp_icon", &cell.sp_icon}, {"lb_quantity", &cell.lb_quantity}});
    });
    registry.Register("CampaignMasterQuestPreview", [](SceneObject& object, const ComponentFields& fields) {
        auto& preview = object.AddComponent<CampaignMasterQuestPreview>();
        dungeon::LinkAll(preview.links, fields,
                         {{"lbName", &preview.lbName}, {"lbProgress", &preview.lbProgress},
                          {"progressBar", &preview.progressBar}, {"btnChoose", &preview.btnChoose},
                          {"notiObj", &preview.notiObj}, {"receivedObj", &preview.receivedObj},
                          {"modelRoot", &preview.modelRoot}, {"selector", &preview.selector}});
        // The member's present value, 3 seconds by default, is handed in as the fallback for data
        // without this field; unitGap below works the same way with 220.
        preview.refreshInterval = fields.Float("refreshInterval", preview.refreshInterval);
    });
    registry.Register("CampaignMasterRewardSelector", [](SceneObject& object, const ComponentFields& fields) {
        auto& selector = object.AddComponent<CampaignMasterRewardSelector>();
        dungeon::LinkAll(selector.links, fields, {{"grid", &selector.grid}});
    });
    registry.Register("CampaignMasterQuestRewardView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<CampaignMasterQuestRewardView>();
        dungeon::LinkAll(view.links, fields,
                         {{"lbName", &view.lbName}, {"btnChoose", &view.btnChoose}, {"modelRoot", &view.modelRoot}});
        // The skill labels are a list of handles, so they are linked apart from the single ones.
        dungeon::LinkList(view.links, fields, "lbSkillNames", view.lbSkillNames);
        view.unitGap = fields.Float("unitGap", view.unitGap);
    });
    // The badges have no handles of their own to link here, so the shared badge helper registers
    // them.
    ui::RegisterBadge<CampaignPopupTabNotify>(registry, "CampaignPopupTabNotify");
    ui::RegisterBadge<MainSceneCampaignNotify>(registry, "MainSceneCampaignNotify");
}

}  // namespace campaign
