/*
 * Draws the daily quest screen from the record and table of the current logic, and sends claims
 * out as signals without changing the record itself. UpdateData is the common redraw path:
 * opening, the mediator's update signal and the delayed redraw after a reroll all end there. The
 * row views keep a copy of their table entry but ask CurrentDailyQuests again at each query, so
 * their state is as fresh as the logic registered at that moment. OnPopupAwake has to resolve the
 * links and build the parts before UpdateData can fill them.
 */
#include "features/dailyquest/DailyQuestPopup.h"

#include <fmt/format.h>

#include <any>
#include <utility>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "features/dailyquest/DailyQuestCommands.h"
#include "features/dailyquest/DailyQuestLogic.h"
#include "features/dailyquest/DailyQuestRecord.h"
#include "features/dailyquest/DailyQuestSignals.h"
#include "features/dailyquest/DailyQuestUtils.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/views/SimpleWrapContent.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollView.h"
#include "services/analytics/Metric.h"
#include "services/analytics/features/FeatureEvents.h"
#include "services/liveevents/EventSignals.h"
#include "ui/videoads/ButtonWatchAds.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/QuestRecords.h"

namespace dailyquest {

namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

// A null binder or an unbound signal drops the click silently, so a row whose `signals` was not
// set still draws but claims nothing.
template <class S, class... Args>
void DispatchFromScreen(const platform::inject::InjectionBinder* binder, Args&&... args) {
    if (binder != nullptr)
        if (const auto signal = binder->TryGet<S>()) signal->Dispatch(std::forward<Args>(args)...);
}

// The reroll's new quests are drawn two frames after the payment.
core::Routine RedrawDailyQuestsLater(platform::engine::ObjectHandle popup) {
    // The handle is looked up again only after the wait, because the popup may be destroyed during
    // those two frames; a raw pointer kept across the suspension could dangle.
    co_await core::WaitFrames{2};
    if (platform::engine::SceneObject* object = popup.Get())
        if (auto* screen = object->GetComponent<DailyQuestPopup>()) screen->UpdateData();
}

}  // namespace

std::shared_ptr<DailyQuestLogic> CurrentDailyQuests() { return core::Service::Get<DailyQuestLogic>(); }

void DailyQuestRowView::OnShow(const std::any& datum, int32_t) {
    // The pointer form of any_cast gives null instead of throwing when the datum holds another
    // type; the row then keeps its previous quest. UpdateData must therefore wrap exactly
    // config::QuestItem.
    if (const auto* quest = std::any_cast<config::QuestItem>(&datum)) questItem = *quest;
    Owner().SetActive(true);
    ui::AbsQuestRowView::Show();
}

void DailyQuestRowView::ClickClaim(platform::engine::SceneObject*) { DispatchFromScreen<ClaimDailyQuestSignal>(signals, questItem); }

bool DailyQuestRowView::HasClaimed() {
    const auto logic = CurrentDailyQuests();
    return logic && DailyQuestUtils::IsClaimedDailyQuest(questItem, logic->Data());
}

// Tells only that the quest is unlocked, which remains so after the claim; HasClaimed has to be
// asked as well to tell the two states apart.
bool DailyQuestRowView::CanClaim() {
    const auto logic = CurrentDailyQuests();
    return logic && DailyQuestUtils::CanClaimDailyQuest(questItem, logic->Data());
}

int32_t DailyQuestRowView::QuestRequire() {
    const auto logic = CurrentDailyQuests();
    // The fallback of 1 matches the lowest requirement GetDailyQuestRequire returns, so a daily
    // row never reports a requirement of zero.
    return logic ? DailyQuestUtils::GetDailyQuestRequire(questItem, logic->Config()) : 1;
}

int32_t DailyQuestRowView::CurProgress() {
    const auto logic = CurrentDailyQuests();
    return logic ? DailyQuestUtils::GetDailyQuestProgress(questItem, logic->Data()) : 0;
}

std::string DailyQuestRowView::QuestName() { return av::LocalizationText::GetString(questItem.localizationName, false); }

std::string DailyQuestRowView::QuestDesc() {
    return av::LocalizationText::GetString(questItem.localizationDescription, false);
}

void MasterQuestView::Show(const config::MasterQuestItem& masterQuestItem) {
    questItem = masterQuestItem;
    Owner().SetActive(true);
    ui::AbsQuestRowView::Show();
}

void MasterQuestView::ClickClaim(platform::engine::SceneObject*) { DispatchFromScreen<ClaimMasterQuestSignal>(signals, questItem); }

bool MasterQuestView::HasClaimed() {
    const auto logic = CurrentDailyQuests();
    return logic && DailyQuestUtils::IsClaimedMasterQuest(logic->Data());
}

bool MasterQuestView::CanClaim() {
    const auto logic = CurrentDailyQuests();
    return logic && DailyQuestUtils::CanClaimMasterQuest(logic->Data());
}

// Requirement and progress both come from the record, not from questItem: the first is the number
// of drawn quests, the second the number unlocked. With 7 drawn and 3 unlocked the view gets 3 of
// 7.
int32_t MasterQuestView::QuestRequire() {
    const auto logic = CurrentDailyQuests();
    return logic ? DailyQuestUtils::GetMasterQuestRequire(logic->Data()) : 0;
}

int32_t MasterQuestView::CurProgress() {
    const auto logic = CurrentDailyQuests();
    return logic ? DailyQuestUtils::GetMasterQuestProgress(logic->Data()) : 0;
}

std::string MasterQuestView::QuestName() { return av::LocalizationText::GetString("MASTER_QUEST_NAME", true); }

std::string MasterQuestView::QuestDesc() { return av::LocalizationText::GetString("MASTER_QUEST_DESC", true); }

void DailyQuestPopup::OnPopupAwake() {
    // Must run first: the labels, buttons and holders used below are handles filled from the
    // popup's object tree.
    links.Resolve(Owner());
    SetText(lb_title, av::LocalizationText::GetString("DAILY_QUEST_POPUP_TITLE", true));
    OnClick(btn_close, [this] { Hide(); });
    OnClick(btn_unavailableReset, [this] {
        DispatchFromScreen<dungeon::ShowTooltipPopupSignal>(
            features::ViewBinder(*this), dungeon::ShowTooltipParameter{av::LocalizationText::GetString("DAILYQUEST_RESET_UNAVAILABLE", true)});
    });
    const platform::inject::InjectionBinder* binder = features::ViewBinder(*this);
    if (binder == nullptr) return;
    // A standard exception while building either part is logged and the popup still opens. The
    // reset button comes first, so if it throws, the master quest view is not made either;
    // masterQuestView then stays null, which UpdateData checks.
    try {
        if (platform::engine::SceneObject* holder = wg_reset.Get())
            buttonWatchAds = &ui::InstantiateButtonWatchAds(*binder, *holder,
                                                            av::LocalizationText::GetString("BTN_RESET", true),
                                                            kResetPrice, helpers::Reason::RefreshDailyQuest,
                                                            [this] { ResetQuests(); });
        if (platform::engine::SceneObject* holder = masterQuestContainer.Get())
            if (platform::engine::SceneObject* made = features::MakeTemplateUnder(binder, MasterQuestView::kTemplatePath, *holder))
                if ((masterQuestView = made->GetComponent<MasterQuestView>())) masterQuestView->signals = binder;
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The daily quest screen lacks its parts: {0}", failure.what()));
    }
}

void DailyQuestPopup::Show(std::function<void()> close) {
    Owner().SetActive(true);
    onClose = std::move(close);
    UpdateData();
}

// Can be called repeatedly while the popup is open. It rereads everything from the logic and keeps
// no state of its own, apart from what the views store.
void DailyQuestPopup::UpdateData() {
    const auto logic = CurrentDailyQuests();
    if (!logic) {
        core::DLog::LogError("The daily quests are shown before they were built");
        return;
    }
    const userdata::DailyQuestData& record = logic->Data();
    std::vector<config::QuestItem> rows = logic->Config().GetAllDailyQuest(record.questIds);
    // `rows` is a local list, so sorting it leaves the day's order in the record untouched.
    DailyQuestUtils::SortDailyQuest(rows);
    if (auto* list = platform::ui::parts::ComponentOf<helpers::SimpleWrapContent>(table)) {
        // Each quest is copied into its own std::any, the form in which DailyQuestRowView::OnShow
        // receives it.
        std::vector<std::any> data(rows.begin(), rows.end());
        const platform::inject::InjectionBinder* binder = features::ViewBinder(*this);
        list->Setup(std::move(data), helpers::WraptContentInstantiateChild{
                                         DailyQuestRowView::kTemplatePath, kRowCount,
                                         [binder](const std::string& path, platform::engine::SceneObject& parent) {
                                             // The template may fail to be made; the null is
                                             // handed on to the list, and only a real row gets its
                                             // binder. The binder is captured by value, as the
                                             // callback is handed over to the list and must not
                                             // refer to this function's locals.
                                             platform::engine::SceneObject* made =
                                                 features::MakeTemplateUnder(binder, path, parent);
                                             if (auto* row = made ? made->GetComponent<DailyQuestRowView>() : nullptr)
                                                 row->signals = binder;
                                             return made;
                                         }});
    }
    if (masterQuestView != nullptr) {
        // Master quests are keyed by the id's decimal text, so id 12 is looked up as "12". An id
        // the table no longer has hides the view rather than leaving an older quest on it.
        const config::MasterQuestItem* master = logic->Config().masterQuests.Find(std::to_string(record.masterQuestId));
        if (master != nullptr)
            masterQuestView->Show(*master);
        else
            masterQuestView->Hide();
    }
    // Exactly one of the two is meant to show: the paid reset before the first claim, the button
    // with the explaining tooltip after it. Claiming the master quest alone does not switch them.
    const bool claimedAny = HasClaimAnyQuest(record);
    SetShown(wg_reset, !claimedAny);
    SetShown(btn_unavailableReset, claimedAny);
    // Every redraw returns the list to its start, including one caused by the update signal while
    // the player is scrolled down.
    if (auto* scroll = platform::ui::parts::ComponentOf<platform::ui::ScrollView>(ScrollView)) scroll->ResetPosition();
}

// Runs as the reset button's callback; the price is given to that button in OnPopupAwake, and
// nothing is charged here.
void DailyQuestPopup::ResetQuests() {
    const auto logic = CurrentDailyQuests();
    if (!logic) return;
    // The button is offered only before the first claim; a payment that
    // lands after one (a video still playing) draws nothing.
    if (HasClaimAnyQuest(logic->Data())) {
        core::DLog::LogError("The daily quests cannot be drawn again after a claim");
        return;
    }
    logic->ManualResetQuest();
    core::KRELCoroutiner::StartCoroutine(RedrawDailyQuestsLater(Owner().Handle()), true);
}

void DailyQuestPopup::Hide() {
    BasePopup::Hide();
    // The new-set notice shown over the screen goes with it.
    if (const platform::inject::InjectionBinder* binder = features::ViewBinder(*this))
        if (const auto notice = binder->TryGet<dungeon::PopupBinding<NewDailyQuestNotifyPopup>>(""))
            if (NewDailyQuestNotifyPopup* popup = notice->Get()) popup->Hide();
    // The callback is taken out of onClose before it is called, so a second Hide, or one made from
    // inside the callback, does not run it twice.
    if (auto close = std::exchange(onClose, nullptr)) close();
}

void DailyQuestPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    updateUi = binder.TryGet<UpdateDailyQuestUISignal>();
}

// The listener holds a plain reference to the view, so OnRemove has to run before the view goes
// away.
void DailyQuestPopupMediator::OnRegister() {
    if (!updateUi) return;
    DailyQuestPopup& view = GetView();
    const core::ListenerHandle handle = updateUi->AddListener([&view] { view.UpdateData(); });
    // The closure shares ownership of the signal, which keeps it alive until the listener has been
    // removed.
    removal = [signal = updateUi, handle] { signal->RemoveListener(handle); };
}

void DailyQuestPopupMediator::OnRemove() {
    if (removal) removal();
    // Dropping the closure releases the signal and makes a repeated OnRemove do nothing.
    removal = nullptr;
}

ShowDailyQuestPopupCmd::ShowDailyQuestPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder) {}

void ShowDailyQuestPopupCmd::Execute(std::function<void()> onClose) {
    // The screen opens before any analytics, so a missing metric service, clock or hero costs only
    // the events and never the popup.
    GetInstance<DailyQuestPopup>().Show(std::move(onClose));
    const auto metric = binder.TryGet<::services::Metric>();
    if (!metric) return;
    const auto clock = binder.TryGet<platform::engine::TimeSource>();
    // One reading serves both calls below, so the scene's show and the start of its timing carry
    // the same time; without a clock it is 0.
    const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
    metric->SendGeneralScene(dungeon::SceneLocation::mission_quest, now);
    metric->StartTrackGeneralScene(dungeon::SceneLocation::mission_quest, now);
    if (const auto heroes = binder.TryGet<dungeon::HeroInventory>())
        if (const userdata::MainCharacterData* hero = heroes->GetMainCharacterData())
            metric->SendFeatureDailyMissionShow(FeatureDataOf(*hero));
}

}  // namespace dailyquest
