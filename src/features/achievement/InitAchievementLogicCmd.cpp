/*
 * Builds the achievement logic and its unlock notifier at login, publishes both as services and
 * connects them to notices and analytics. Metric updates from the game then enter through a port
 * that looks up the current logic at each call, so the port can be bound before any login. Inside
 * the logic, each update reaches the notifier first and the analytics listener second. The same
 * flags the notifier sets answer whether something can be claimed.
 */
#include "features/achievement/InitAchievementLogicCmd.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "config/liveops/JsonAchievementConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/FormattedLog.h"
#include "core/Service.h"
#include "features/achievement/AchievementLogic.h"
#include "features/achievement/AchievementTools.h"
#include "features/achievement/AchievementUnlockNotifyManager.h"
#include "features/achievement/DungeonCompleteListener.h"
#include "helpers/utils/ServiceUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/EventData.h"
#include "services/analytics/Metric.h"
#include "services/analytics/Sender.h"
#include "ui/rewards/RewardQueues.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/QuestRecords.h"

namespace achievement {

namespace {

// The logic with what it was built over, kept alive together.
struct HeldAchievementLogic {
    // Owns the hero whose achievement record the logic refers to by reference.
    std::shared_ptr<userdata::UserData> account;
    std::shared_ptr<const config::JsonAchievementConfig> table;
};

void SendUnlockedAchievements(services::Metric& metric, const AchievementLogic::UnlockedEntities& unlocked) {
    for (const unlockable::Entity* entity : unlocked) {
        // Caught for each entity, so one failed send neither skips the rest nor escapes into the
        // logic's UpdateMetric, which would then answer an empty list.
        try {
            services::CustomEventData bag;
            bag.Add("achievement_id", entity->Id());
            metric.GetSender().SendToHostedOnly("unlock_achievement", bag);
        } catch (const std::exception& failure) {
            core::DLog::LogError(core::DescribeException(failure));
        }
    }
}

}  // namespace

InitAchievementLogicCmd::InitAchievementLogicCmd(const platform::inject::InjectionBinder& binder)
    : configs(binder.TryGet<config::ConfigManager>()),
      notices(binder.TryGet<ui::QuestUnlockNotifyManager>()),
      metric(binder.TryGet<services::Metric>()) {}

void InitAchievementLogicCmd::Execute(std::shared_ptr<userdata::UserData> userData) {
    userdata::MainCharacterData* hero = userData ? userData->GetCurrentCharacterData() : nullptr;
    const auto table = configs ? configs->GetConfig<config::JsonAchievementConfig>() : nullptr;
    if (hero == nullptr || !table) {
        core::DLog::LogError("The achievements need a hero and the achievement table");
        return;
    }
    // The logic and the notifier keep only references and pointers to the record and table.
    // Sharing this holder through their deleters keeps both alive until the last of the two is
    // destroyed.
    auto held = std::make_shared<HeldAchievementLogic>(HeldAchievementLogic{userData, table});
    userdata::AchievementData& record = hero->GetAchievementData();
    // The deleter owns a copy of the holder, so the logic is deleted first and the account and
    // table can be released only afterwards.
    std::shared_ptr<AchievementLogic> logic(new AchievementLogic(*table, record),
                                            [held](AchievementLogic* built) { delete built; });
    helpers::Utils::CheckAndSetNewService(logic);

    // Has its own share of the holder, because as a service it may outlive the logic.
    auto unlockNotices = std::shared_ptr<AchievementUnlockNotifyManager>(
        new AchievementUnlockNotifyManager(&record, *table, notices),
        [held](AchievementUnlockNotifyManager* built) { delete built; });
    // The returned handle is not kept, so the listener stays for the life of the logic. The
    // capture shares ownership of the notifier, which holds no pointer back to the logic, so no
    // ownership cycle forms.
    logic->ListenOnUpdateMetric([unlockNotices](int32_t metricId) { unlockNotices->OnUpdateMetricProgress(metricId); });
    helpers::Utils::CheckAndSetNewService(unlockNotices);
    // Copied to a local so that the listener captures the service itself and not this command,
    // which may be gone when an achievement unlocks.
    if (const std::shared_ptr<services::Metric> facade = metric)
        logic->ListenToUnlockedEntities(
            [facade](const AchievementLogic::UnlockedEntities& unlocked) { SendUnlockedAchievements(*facade, unlocked); });
}

// Null until Execute has published a logic, so callers test the result.
std::shared_ptr<AchievementLogic> CurrentAchievements() { return core::Service::Get<AchievementLogic>(); }

void AchievementMetricPort::UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) {
    const auto logic = CurrentAchievements();
    if (!logic) {
        // Logs only the first dropped update of a run: three updates before login give one line.
        // The flag is cleared once a logic is found, so a later gap is logged again.
        if (!std::exchange(droppedLogged_, true))
            core::LogFormatted("Achievement metric {0} before the achievements are built: dropped, as the ones after "
                               "it until they are",
                               metricId);
        return;
    }
    droppedLogged_ = false;
    logic->UpdateMetric(metricId, value, cookies);
}

int32_t AchievementMetricPort::GetValueByMetricId(int32_t metricId, const std::vector<std::string>& cookies) const {
    const auto logic = CurrentAchievements();
    // A read before the logic is built answers 0 and logs nothing, the same value as a metric
    // without a matching rule.
    return logic ? logic->GetValueByMetricId(metricId, cookies) : 0;
}

bool AchievementQuests::IsAchievementClaimable(userdata::MainCharacterData& hero) {
    const auto logic = CurrentAchievements();
    if (!logic) return false;
    // Takes the record from the hero passed in but the item list from the current logic.
    return AchievementTools::HasAchievementCanClaim(hero.GetAchievementData(), logic->Config().GetListAllAchievementItems());
}

void BindAchievementPorts(platform::inject::InjectionBinder& binder,
                          std::function<userdata::MainCharacterData*()> currentHero,
                          std::function<std::shared_ptr<config::ConfigManager>()> configs) {
    // Each port is bound only if nothing else has claimed it, so an earlier binding wins and
    // calling this twice is harmless to the first result.
    if (!binder.HasBinding<dungeon::AchievementLogic>())
        binder.Bind<dungeon::AchievementLogic>().ToValue(std::make_shared<AchievementMetricPort>());
    if (!binder.HasBinding<dungeon::DungeonCompleteListener>())
        binder.Bind<dungeon::DungeonCompleteListener>().ToValue(std::make_shared<DungeonCompleteListener>(
            binder.Get<dungeon::AchievementLogic>(), std::move(currentHero), std::move(configs)));
    if (!binder.HasBinding<ui::QuestsPort>()) binder.Bind<ui::QuestsPort>().ToValue(std::make_shared<AchievementQuests>());
}

}  // namespace achievement
