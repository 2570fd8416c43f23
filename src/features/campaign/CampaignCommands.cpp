/*
 * Builds the seven-day campaign at login and runs its updates and claims. The init command gathers
 * record, table, logic and notices in one session and registers it as a service; the commands and
 * free functions here look that session up when called, and do without it when there is none.
 * Progress travels as update signals to UpdateCampaignQuestCmd, which passes it to the logic. A
 * claim marks the record first, then reports, grants the reward and asks for a redraw.
 */
#include "features/campaign/CampaignCommands.h"

#include <fmt/format.h>

#include <exception>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/arena/ArenaUtilities.h"
#include "features/campaign/CampaignListeners.h"
#include "features/campaign/CampaignLogic.h"
#include "features/campaign/CampaignQuestUnlockNotifyManager.h"
#include "features/campaign/CampaignRecord.h"
#include "features/campaign/CampaignUtils.h"
#include "helpers/utils/ServiceUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/Metric.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "services/rewards/AddRewardParameter.h"
#include "ui/rewards/RewardQueues.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/UserData.h"
#include "userdata/records/QuestRecords.h"
#include "userdata/records/WorldMapRecords.h"

namespace campaign {

namespace {

// One login's campaign with what it was built over, kept alive together.
struct CampaignSession {
    std::shared_ptr<userdata::UserData> account;
    std::shared_ptr<const config::CampaignConfig> table;
    // Points into the hero's data, which the session does not own by itself; holding the account
    // is what keeps it valid.
    userdata::CampaignData* data = nullptr;
    std::shared_ptr<CampaignLogic> logic;
    std::shared_ptr<CampaignQuestUnlockNotifyManager> notices;
    // Where the listeners report; the game's bound signal when there is one.
    std::shared_ptr<UpdateCampaignQuestSignal> updates;
};

std::shared_ptr<CampaignSession> CurrentCampaignSession() { return core::Service::Get<CampaignSession>(); }

// Runs the sending code and logs a standard exception instead of passing it on, so failing
// analytics cannot break off a claim that is already made.
template <class Send>
void SendCampaignAnalytics(Send&& send) {
    try {
        send();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The campaign analytics failed: {0}", core::DescribeException(failure)));
    }
}

}  // namespace

// Null until a session has been registered, so callers have to check.
std::shared_ptr<CampaignLogic> CurrentCampaign() {
    const auto session = CurrentCampaignSession();
    return session ? session->logic : nullptr;
}

std::shared_ptr<UpdateCampaignQuestSignal> CurrentCampaignUpdates() {
    const auto session = CurrentCampaignSession();
    return session ? session->updates : nullptr;
}

// Not the opposite of IsCurrentCampaignEnded: without a session both are false, and so they are
// when the feature is switched off before the event's end.
bool IsCampaignRunning() {
    const auto session = CurrentCampaignSession();
    return session && CampaignUtils::IsFeatureEnabled() && !CampaignUtils::IsEventEnd(*session->data, *session->table);
}

bool IsCurrentCampaignEnded() {
    const auto session = CurrentCampaignSession();
    return session && CampaignUtils::IsEventEnd(*session->data, *session->table);
}

void CampaignCheckIn() {
    if (const auto session = CurrentCampaignSession()) CheckInListener(*session->data, *session->updates).OnUpdateCheckIn();
}

void CampaignLevel(int32_t level) {
    if (const auto session = CurrentCampaignSession())
        CharacterLevelListener(*session->logic, *session->updates).OnUpdateCharacterLevel(level);
}

InitSevenDaysCampaignLogicCmd::InitSevenDaysCampaignLogicCmd(const platform::inject::InjectionBinder& binder)
    : configs(binder.TryGet<config::ConfigManager>()),
      notices(binder.TryGet<ui::QuestUnlockNotifyManager>()),
      progress(binder.TryGet<dungeon::HeroProgress>()) {
    updates = binder.TryGet<UpdateCampaignQuestSignal>();
}

// Builds the session in dependency order, registers it, and then catches up on progress the hero
// already has. Without a hero or a table nothing is registered, and a session from before stays in
// place.
void InitSevenDaysCampaignLogicCmd::Execute(std::shared_ptr<userdata::UserData> userData) {
    userdata::MainCharacterData* hero = userData ? userData->GetCurrentCharacterData() : nullptr;
    const auto table = configs ? configs->GetConfig<config::CampaignConfig>() : nullptr;
    if (hero == nullptr || !table) {
        core::DLog::LogError("The seven-day campaign needs a hero and the campaign table");
        return;
    }
    auto session = std::make_shared<CampaignSession>();
    session->account = userData;
    session->table = table;
    session->data = &hero->GetSevenDayCampaignData();
    userdata::CampaignData& record = *session->data;
    // The logic gets its running check as a function, so the end of the event is judged at the
    // time of each call and not once at login.
    session->logic = std::make_shared<CampaignLogic>(*table, record, [&record, table] {
        return CampaignUtils::IsFeatureEnabled() && !CampaignUtils::IsEventEnd(record, *table);
    });
    session->notices = std::make_shared<CampaignQuestUnlockNotifyManager>(&record, *table, notices);
    // The raw pointer relies on the session, which holds the logic and the notice manager
    // together.
    session->logic->ListenOnUpdateMetric(
        [manager = session->notices.get()](int32_t metricId) { manager->OnUpdateMetricProgress(metricId); });
    session->updates = updates;
    if (!session->updates) {
        // Without the game's bindings (a bare login) the updates count at once.
        session->updates = std::make_shared<UpdateCampaignQuestSignal>();
        // Stands in for the command binding: no UpdateCampaignQuestCmd would answer this private
        // signal, so its listener feeds the logic itself.
        session->updates->AddListener([logic = session->logic.get()](UpdateCampaignQuestParameters update) {
            logic->UpdateMetric(update.metricId, update.value, update.cookies);
        });
    }
    // Registered before the listeners below run. Their updates reach the logic through
    // UpdateCampaignQuestCmd, which finds it by this service; registered later, the updates would
    // be dropped or go to an earlier session.
    helpers::Utils::CheckAndSetNewService(session);
    helpers::Utils::CheckAndSetNewService(session->notices);

    // An ended or disabled campaign keeps its registered session, so its state can still be asked
    // for, but takes no catch-up progress.
    if (!CampaignUtils::IsFeatureEnabled() || CampaignUtils::IsEventEnd(record, *table)) return;
    CheckInListener(record, *session->updates).OnUpdateCheckIn();
    // From here on the hero's present state is reported, so quests also count what was reached
    // before this login. Each source is optional, and a missing one skips only its own listener.
    if (progress) CharacterLevelListener(*session->logic, *session->updates).OnUpdateCharacterLevel(progress->Level(*hero));
    const userdata::WorldMapData* worldMap = hero->GetWorldMapData();
    if (worldMap) AdventureTotalStarListener(*session->logic, *session->updates).OnUpdateTotalStars(*worldMap);
    HighestTowerFloorListener(hero->GetBloodyTowerProgressData(), *session->logic, *session->updates).OnUpdateHighestFloor();
    // The config manager needs no check here, since the table fetched from it above was found.
    const auto dungeons = configs->GetConfig<config::DungeonConfig>();
    if (worldMap && dungeons)
        AdventureProgressListener(*worldMap, *dungeons, *session->logic, *session->updates).OnUpdateMapProgress();
}

// The receiving end of the update signal. Updates that arrive before a session exists are dropped
// without a log entry.
void UpdateCampaignQuestCmd::Execute(UpdateCampaignQuestParameters parameters) {
    if (const auto logic = CurrentCampaign()) logic->UpdateMetric(parameters.metricId, parameters.value, parameters.cookies);
}

UpdateCampaignArenaQuestCmd::UpdateCampaignArenaQuestCmd(const platform::inject::InjectionBinder& binder)
    : heroes(binder.TryGet<dungeon::HeroInventory>()), updates(binder.TryGet<UpdateCampaignQuestSignal>()) {}

// Reports the hero's present arena rank to the campaign. It takes no argument and reads the stored
// season progress, so that has to be up to date before the signal is sent.
void UpdateCampaignArenaQuestCmd::Execute() {
    const auto logic = CurrentCampaign();
    userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
    if (!logic || !updates || hero == nullptr) return;
    const userdata::UserSeasonProgress* season = hero->GetDuelArenaData().GetUserSeasonProgress();
    if (season == nullptr) return;
    int64_t tier = 0;
    int32_t division = 0;
    // Tier and division are not read as fields but worked out from the season's raw stars and
    // returned through the two variables.
    features::ArenaUtilities::ParseFromRawStars(*season, tier, division);
    ArenaRankListener(*logic, *updates)
        .OnUpdateRank(static_cast<userdata::ArenaTier>(tier), static_cast<userdata::ArenaDivision>(division), 0);
}

ClaimCampaignQuestCmd::ClaimCampaignQuestCmd(const platform::inject::InjectionBinder& binder)
    : heroes(binder.TryGet<dungeon::HeroInventory>()),
      addReward(binder.TryGet<app::AddRewardFromItemInfoSignal>()),
      updates(binder.TryGet<UpdateCampaignQuestSignal>()),
      updatePopup(binder.TryGet<UpdateCampaignPopupSignal>()),
      showError(binder.TryGet<services::ShowErrorPopupSignal>()),
      metric(binder.TryGet<services::Metric>()) {}

// Checks come first and change nothing; after them the order matters. The quest is marked as
// claimed before any signal goes out, so a listener that reacts to the claim, or a second click,
// already finds it taken.
void ClaimCampaignQuestCmd::Execute(const config::CampaignQuestItem* questItem) {
    const auto session = CurrentCampaignSession();
    userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
    if (questItem == nullptr || !session || hero == nullptr) {
        core::DLog::LogError("No campaign quest to claim");
        return;
    }
    userdata::CampaignData& record = *session->data;
    const config::CampaignConfig& table = *session->table;
    // Tested before claimability, so a repeated claim gets its own message on screen, while other
    // refusals are only logged.
    if (IsClaimed(record, questItem->id)) {
        if (showError)
            showError->Dispatch(services::ShowErrorPopupParameter{
                av::LocalizationText::GetString("CAMPAIGN_ALREADY_CLAIMED", true),
                av::LocalizationText::GetString("BTN_OK", true), {}, true});
        return;
    }
    // The screen offers only claimable quests; a claim that reaches here
    // otherwise (a stale screen after the end) grants nothing.
    if (CampaignUtils::IsEventEnd(record, table) || !CampaignUtils::IsQuestClaimable(*questItem, record, table)) {
        core::DLog::LogError(fmt::format("Campaign quest {0} cannot be claimed now", questItem->id));
        return;
    }
    const bool master = CampaignUtils::IsMasterQuest(*questItem, table);
    if (master) {
        // Claiming one master quest closes all of them, but only the chosen quest's items are
        // granted. With three master quests A, B and C, claiming B marks all three and gives B's
        // items; a later claim of A ends at the already-claimed check.
        for (const config::CampaignQuestItem* each : table.GetMasterQuests()) ClaimQuest(record, each->id);
    } else {
        ClaimQuest(record, questItem->id);
    }
    (updates ? *updates : *session->updates).Dispatch(UpdateCampaignQuestParameters(dungeon::CampaignMetrics::CLAIM_ANY_QUEST, 1, {}));
    if (addReward) {
        // The items are cloned so that the receiver gets its own objects and cannot change the
        // quest table through them.
        std::vector<std::shared_ptr<const userdata::ItemInfo>> items;
        for (const userdata::ItemInfo& reward : questItem->RewardItems)
            items.push_back(std::make_shared<userdata::ItemInfo>(reward.Clone()));
        addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
            items, [] {}, true, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::Campaign),
            userdata::RewardReason::ClaimCampaignQuest));
    }
    // Sent after the record is marked and the reward dispatched, so the redraw shows the quest as
    // claimed.
    if (updatePopup) updatePopup->Dispatch();
    if (!metric) return;
    // Last, as nothing in the game depends on it. The master progress is worked out from the
    // record after this claim.
    SendCampaignAnalytics([&] {
        const services::BaseData heroData = services::BaseData::OfRunningGame(*hero);
        if (master)
            metric->SendCampaignClaimMaster(heroData, questItem->id, questItem->localizationName);
        else
            metric->SendCampaignClaim(heroData, questItem->id, CampaignUtils::GetMasterProgress(record, table));
    });
}

// Looks the logic up on each call, so the port can be bound before login and follows a change of
// session. Metrics that come too early are logged and lost, not queued.
void CampaignMetricPort::UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) {
    const auto logic = CurrentCampaign();
    if (!logic) {
        core::DLog::Log(fmt::format("Campaign metric {0} before the campaign is built", metricId));
        return;
    }
    logic->UpdateMetric(metricId, value, cookies);
}

void BindCampaignMetrics(platform::inject::InjectionBinder& binder) {
    // An existing binding is kept, so calling this again does no harm. The bound type is the
    // dungeon's interface, not the campaign's own class of the same name.
    if (!binder.HasBinding<dungeon::CampaignLogic>())
        binder.Bind<dungeon::CampaignLogic>().ToValue(std::make_shared<CampaignMetricPort>());
}

}  // namespace campaign
