/*
 * Builds the daily quests at login and connects them to notices, analytics, saving and the request
 * event. The command creates the logic, registers it as a service and attaches its listeners;
 * while the request event is available, a second logic listens to the same metric updates. The
 * metric port is the other end: it looks up the registered service on every update and passes the
 * update on. The two meet only through that service, so updates take effect once the command has
 * run.
 */
#include "features/dailyquest/InitDailyQuestLogicCommand.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "config/liveops/DailyQuestConfig.h"
#include "config/liveops/EventConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/FormattedLog.h"
#include "core/Service.h"
#include "features/dailyquest/DailyQuestLogic.h"
#include "features/dailyquest/DoravRequestLogic.h"
#include "features/liveevents/EventUtilities.h"
#include "helpers/utils/ServiceUtils.h"
#include "platform/engine/Random.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "ui/rewards/RewardQueues.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"

namespace dailyquest {

namespace {

void RequestDailyQuestSave() {
    // Without a registered save controller the request does nothing.
    if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
}

// The logic with what it was built over, kept alive together.
struct HeldDailyQuestLogic {
    std::shared_ptr<userdata::UserData> account;
    std::shared_ptr<const config::DailyQuestConfig> table;
    std::shared_ptr<const config::EventConfig> events;
    // Declared last so that it is destroyed first: it keeps references to the event table and to a
    // record inside the account, both held above.
    std::unique_ptr<DoravRequestLogic> requests;
};

}  // namespace

// The notice queue and the metric facade may be null here; Execute tests each before using it.
InitDailyQuestLogicCommand::InitDailyQuestLogicCommand(const platform::inject::InjectionBinder& binder)
    : notices(binder.TryGet<ui::QuestUnlockNotifyManager>()),
      metric(binder.TryGet<services::Metric>()),
      events(features::EventSources::Of(binder)) {}

void InitDailyQuestLogicCommand::Execute(std::shared_ptr<userdata::UserData> userData) {
    userdata::MainCharacterData* hero = userData ? userData->GetCurrentCharacterData() : nullptr;
    const auto table = events.configs ? events.configs->GetConfig<config::DailyQuestConfig>() : nullptr;
    // Leaves before anything is registered, so a service set by an earlier login is not replaced.
    if (hero == nullptr || !table) {
        core::DLog::LogError("The daily quests need a hero and the daily quest table");
        return;
    }
    auto held = std::make_shared<HeldDailyQuestLogic>();
    held->account = userData;
    held->table = table;
    // The logic holds what it was built over, so a later account or table
    // never leaves it reading freed records.
    std::shared_ptr<DailyQuestLogic> logic(
        new DailyQuestLogic(hero->GetDailyQuestData(), *table, platform::engine::EngineRandom()),
        [held](DailyQuestLogic* built) { delete built; });
    helpers::Utils::CheckAndSetNewService(logic);
    core::DLog::Log(fmt::format("Daily quests of the day: {0}, master quest {1}", logic->Data().questIds.size(),
                                logic->Data().masterQuestId));

    // The closure holds its own shared pointers, so it depends on neither this command nor a later
    // table. An id the table lacks is logged but queues no notice.
    logic->ListenToQuestUnlockedEvent([notices = notices, table](int32_t questId) {
        core::DLog::Log(fmt::format("unlocked daily quest id {0}", questId));
        const config::QuestItem* quest = table->quests.Find(std::to_string(questId));
        if (notices && quest != nullptr) notices->AddToQueue(ui::QuestUnlockNotifyParameter::DailyQuest(*quest));
    });
    logic->ListenToMasterQuestUnlockedEvent([] { core::DLog::Log("unlocked master quest"); });

    // The daily quests are already registered and working; leaving here only omits the request
    // event's quests.
    if (!features::EventUtilities::IsEventAvailable(events, kRequestEventWindowKey)) return;
    held->events = events.configs->GetConfig<config::EventConfig>();
    if (!held->events) {
        core::DLog::LogError("The request event runs without its event table");
        return;
    }
    DoravRequestLogic::Services reports;
    reports.save = &RequestDailyQuestSave;
    // Without a metric facade both callbacks stay empty, which the request logic checks for before
    // calling them.
    if (const std::shared_ptr<services::Metric> facade = metric) {
        reports.sendPreviousCoins = [facade] { facade->SendDoravRequestPreviousCoins(); };
        reports.sendComplete = [facade](int32_t id, int32_t coins) { facade->SendDoravRequestComplete(id, coins); };
    }
    // The reports must be complete by now: this constructor may start a new day at once, which
    // sends the previous coins and asks for a save.
    held->requests = std::make_unique<DoravRequestLogic>(*held->events, hero->GetDoravRequestEventData(), reports);
    DoravRequestLogic* requests = held->requests.get();
    // A raw pointer is enough, because the request logic is owned by the held records, which
    // outlive the daily logic.
    logic->AddMetricListener([requests](int32_t metricId, int32_t value, const std::vector<std::string>& cookies) {
        requests->UpdateMetric(metricId, value, cookies);
    });
}

void DailyQuestMetricPort::UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) {
    // Qualified: inside the port the plain name is the port's base.
    const auto logic = core::Service::Get<dailyquest::DailyQuestLogic>();
    if (!logic) {
        // The flag is set as it is read, so five updates before a login log one line.
        if (!std::exchange(droppedLogged_, true))
            core::LogFormatted("Daily quest metric {0} before the quests are built: dropped, as the ones after it "
                               "until they are",
                               metricId);
        return;
    }
    // Cleared as soon as a logic is found, even if the update then fails, so a later gap is logged
    // once more.
    droppedLogged_ = false;
    try {
        logic->UpdateMetric(metricId, value, cookies);
    } catch (const std::exception& failure) {
        core::DLog::LogError(core::DescribeException(failure));
    }
}

void BindDailyQuestMetrics(platform::inject::InjectionBinder& binder) {
    // An existing binding is kept, so calling this again changes nothing. The port is bound as one
    // shared object, and its log flag with it.
    if (!binder.HasBinding<dungeon::DailyQuestLogic>())
        binder.Bind<dungeon::DailyQuestLogic>().ToValue(std::make_shared<DailyQuestMetricPort>());
}

}  // namespace dailyquest
