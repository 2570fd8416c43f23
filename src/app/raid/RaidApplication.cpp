/*
 * Connects the raid feature to the running game: BindRaidApplication builds bundles of callbacks,
 * hands them to the raid classes and registers those in the injection binder. The callbacks look
 * up the hero, config, cloud or signal when they are called, so setup can run before those exist,
 * and a missing one usually means a null, zero or skipped action. GameRaid covers entries,
 * unlocking and the daily reset, while GameRaidBattle reports a finished battle, stores the
 * server's answer and rolls its drops. Callbacks hold the binder by reference, so it must outlive
 * everything bound here.
 */
#include "app/raid/RaidApplication.h"

#include <fmt/format.h>

#include <utility>

#include "app/arena/ArenaSnapshotServices.h"
#include "app/hub/challengemap/ChallengeMapPopup.h"
#include "app/login/CloudPlatform.h"
#include "app/raid/RaidBattleMode.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/modes/raid/RaidTeamData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ports/RaidMetric.h"
#include "dungeon/ports/RewardGrantsPort.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/api/RaidHttpEndPoints.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "features/devtools/scenes/DevSandbox.h"
#endif
#include "features/equipment/UserDataUtils.h"
#include "features/raidboss/AutoSaveRaidCharacterData.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidDataManager.h"
#include "features/raidboss/RaidEntryCommands.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "features/raidboss/RaidTypeExtends.h"
#include "features/raidboss/RaidUtils.h"
#include "features/raidboss/api/RaidCalls.h"
#include "features/raidboss/battle/RaidBattleSetupCmds.h"
#include "features/raidboss/battle/RaidDropRewardLogic.h"
#include "helpers/FeatureUtils.h"
#include "platform/cloud/CloudService.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/Metric.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/dialogs/WaitResponseManager.h"
#include "ui/popup/PopupManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"

namespace app {

namespace {

using features::RaidUtils;

// Runs the action half a second later, with input blocked during the wait. The parameters are
// taken by value because the coroutine outlives the call that starts it: references to the
// caller's signals or action could dangle once it suspends at the wait.
core::Routine BlockInputThen(std::shared_ptr<ui::ShowBlockInputPopupSignal> block, std::shared_ptr<ui::HideBlockInputPopupSignal> unblock,
                             std::function<void()> action) {
    // Either signal may be null, in which case only that step is skipped; the wait and the action
    // still happen.
    if (block) block->Dispatch();
    co_await core::WaitSeconds{0.5f};
    // Input is released before the action runs, so whatever the action opens does not start under
    // this block. The action must be a non-empty function, as it is called without a check.
    if (unblock) unblock->Dispatch();
    action();
}

// Builds the callbacks shared by GameRaid, GameRaidBattle and the raid screens. None of the
// lookups happens here; each is repeated on every call, so a reloaded config or a changed hero is
// picked up without rebuilding the bundle.
features::RaidServices MakeRaidServices(platform::inject::InjectionBinder& binder, std::function<std::shared_ptr<config::ConfigManager>()> configs,
                                        std::function<userdata::MainCharacterData*()> currentHero) {
    features::RaidServices services;
    // Null when there is no config source, no registry or no raid table, so callers test the
    // result before using it.
    services.table = [configs]() -> std::shared_ptr<const config::RaidBossConfig> {
        const auto registry = configs ? configs() : nullptr;
        return registry ? registry->GetConfig<config::RaidBossConfig>() : nullptr;
    };
    services.hero = [currentHero]() -> userdata::MainCharacterData* { return currentHero ? currentHero() : nullptr; };
    // Wraps the current game constants in a new end-point object on each call. Without constants
    // there is no cloud to address and the result is null, which UpdateBattleResult turns into an
    // error answer.
    services.endPoints = [configs]() -> std::shared_ptr<const features::raid::HttpEndPoints> {
        const auto registry = configs ? configs() : nullptr;
        const auto constants = registry ? registry->GetConfig<config::GameConfigConstant>() : nullptr;
        if (!constants) return nullptr;
        return std::make_shared<features::raid::ConstantConfigHttpEndPoints>(constants);
    };
    services.database = [&binder]() -> platform::cloud::Database* {
        // The source is made and called at once, so the platform bound at this moment decides the
        // database instead of one remembered from setup.
        return RaidCloudDatabaseSource(binder.TryGet<CloudPlatform>())();
    };
    services.season = [] { return core::Service::Get<features::RaidCurrentSeasonDataManager>(); };
    services.leaderboards = [] { return core::Service::Get<features::RaidLeaderboardCacheData>(); };
    // The hero is passed as a shared pointer built on an empty owner: it points at the hero but
    // owns nothing, so releasing it never deletes the account's object. Giving it a real owner
    // would delete the hero twice.
    services.startSnapshotUploads = [currentHero] {
        const auto uploads = core::Service::Get<features::AutoSaveRaidCharacterData>();
        userdata::MainCharacterData* hero = currentHero ? currentHero() : nullptr;
        // The account owns its heroes for the whole run; the upload only
        // reads the current one.
        if (uploads && hero != nullptr) uploads->Enable(std::shared_ptr<userdata::MainCharacterData>(std::shared_ptr<void>(), hero));
    };
    services.clientVersion = [configs] {
        const auto registry = configs ? configs() : nullptr;
        return registry ? registry->Version() : std::string();
    };
    services.save = [] {
        if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
    };
    // Showing and hiding use the same ARENA_API key, which is what ties an answer to its request.
    // Change the key in both callbacks or in neither, and pair each show with one hide.
    services.showWaiting = [&binder] {
        if (const auto waits = binder.TryGet<ui::WaitResponseManager>()) waits->OnSendRequest(ui::WaitResponseManager::ARENA_API);
    };
    services.hideWaiting = [&binder] {
        if (const auto waits = binder.TryGet<ui::WaitResponseManager>()) waits->OnServerResponse(ui::WaitResponseManager::ARENA_API);
    };
    services.isChallengeMapShown = [&binder] {
        const auto popups = binder.TryGet<ui::PopupManager>();
        return popups && popups->IsShowPopup<ui::ChallengeMapPopup>();
    };
    // Without a bound reward granter the items are dropped and only the log tells of it; the
    // caller gets no failure back.
    services.grant = [&binder](std::vector<userdata::ItemInfo> items, userdata::RewardReason reason) {
        const auto grants = binder.TryGet<dungeon::RewardGrants>();
        if (!grants) {
            core::DLog::LogError("The raid's rewards cannot be granted: nothing grants rewards");
            return;
        }
        dungeon::AddRewardParameter parameter;
        // The vector is this callback's own copy, so its items can be moved into the shared
        // objects without touching the caller's list.
        for (userdata::ItemInfo& item : items) parameter.ItemInfos.push_back(std::make_shared<const userdata::ItemInfo>(std::move(item)));
        parameter.finish = [] {};
        parameter.showPopup = true;
        parameter.rewardReason = reason;
        grants->AddRewardFromItemInfo(std::move(parameter));
    };
    services.afterInputBlock = [&binder](std::function<void()> action) {
        core::KRELCoroutiner::StartCoroutine(
            BlockInputThen(binder.TryGet<ui::ShowBlockInputPopupSignal>(), binder.TryGet<ui::HideBlockInputPopupSignal>(), std::move(action)),
            true);
    };
    services.metric = [&binder] { return binder.TryGet<dungeon::RaidMetric>(); };
    return services;
}

// Builds the callbacks used for entering a raid. They follow the same rule as the raid services:
// look up at call time and capture the binder by reference.
features::RaidEntryServices MakeRaidEntryServices(platform::inject::InjectionBinder& binder,
                                                 std::function<std::shared_ptr<config::ConfigManager>()> configs,
                                                 std::function<int32_t(userdata::MainCharacterData&)> heroPower) {
    features::RaidEntryServices entry;
    entry.runState = [] { return core::Service::Get<features::RaidDataManager>(); };
    entry.configs = configs;
    entry.heroPower = std::move(heroPower);
    // Companions are read through the raid's database source, whereas the arena snapshot upload
    // below goes to the default database. The two storages are not interchangeable.
    entry.readCompanion = [&binder](const std::string& userId, features::MainCharacterDataStorage::ReadCallback callback) {
        const auto storage = std::make_shared<features::RaidMainCharacterDataStorage>(
            ArenaSnapshotServices(&binder, RaidCloudDatabaseSource(binder.TryGet<CloudPlatform>())));
        // The storage lives until its answer.
        storage->Read(userId, [storage, callback = std::move(callback)](bool success, const std::string& message,
                                                                        std::shared_ptr<userdata::MainCharacterData> hero) {
            callback(success, message, std::move(hero));
        });
    };
    entry.makeMode = [&binder](const config::RaidBossConfig::Room& room, std::shared_ptr<const dungeon::RaidTeamData> team) {
        return MakeRaidBossMode(binder, room, std::move(team));
    };
    entry.battleSeed = [] { return dungeon::BattleSeed{}; };
    entry.uploadArenaSnapshot = [&binder](const userdata::MainCharacterData& hero) {
        const auto storage = std::make_shared<features::MainCharacterDataStorage>(ArenaSnapshotServices(
            &binder, CloudDatabaseSource(binder.TryGet<CloudPlatform>(), platform::cloud::CloudService::kDefaultDatabaseUrl)));
        // The completion callback does nothing but hold the storage, keeping it alive for as long
        // as the save keeps the callback. Removing the capture would let the storage go when this
        // function returns.
        features::ArenaUtilities::Save(*storage, hero, [storage] {});
    };
    entry.dailyQuests = [&binder] { return binder.TryGet<dungeon::DailyQuestLogic>(); };
    entry.equippedAncients = [](userdata::MainCharacterData& hero) { return config::AncientUtils::GetListAncientSkillEquipped(hero); };
    entry.metric = [&binder] { return binder.TryGet<dungeon::Metric>(); };
    entry.sendAncientEnterRaid = [&binder](const userdata::MainCharacterData& hero, const dungeon::AncientEquipmentMetric& ancient1,
                                           const dungeon::AncientEquipmentMetric& ancient2) {
        // This event exists on the concrete services::Metric, so the bound interface is cast down.
        // With nothing bound, or another implementation bound, the cast gives null and the event
        // is skipped.
        if (const auto metric = std::dynamic_pointer_cast<services::Metric>(binder.TryGet<dungeon::Metric>()))
            metric->SendAncientEnterRaid(services::BaseData::OfRunningGame(hero), ancient1, ancient2);
    };
    // Scaled time follows the engine's time scale, so it is not wall-clock time. With no time
    // source bound it reads 0.0.
    entry.now = [&binder] {
        const auto clock = binder.TryGet<platform::engine::TimeSource>();
        return clock ? clock->ScaledSeconds() : 0.0;
    };
    return entry;
}

}  // namespace

// Only forwards to the callback given at construction, which dispatches the entry signal; with no
// callback the value is dropped.
void GameRaid::AddCharacterRaidEntry(int32_t value) {
    if (addEntries) addEntries(value);
}

// Passes the feature's present unlock state on to the hero's raid data. Without a current hero
// there is no record to update, so nothing happens.
void GameRaid::CheckUnlockRaid() {
    userdata::MainCharacterData* hero = services.hero();
    if (hero == nullptr) return;
    RaidUtils::CheckUnlockRaid(hero->GetRaidData(), helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::Raid));
}

// The reset comes first so that the entry check works on the new day's data. It also happens
// without a raid table: the daily data is then cleared and only the check is skipped.
void GameRaid::NewDay(userdata::MainCharacterData& hero) {
    hero.GetRaidData().ResetDailyData();
    if (const auto table = services.table()) RaidUtils::ValidateRaidEntry(*table, hero);
}

// Unlike NewDay, this checks entries only when the table turns limited entries on, and it resets
// nothing.
void GameRaid::ValidateRaidEntries(userdata::MainCharacterData& hero) {
    const auto table = services.table();
    if (table && RaidUtils::IsEnableLimitedEntries(*table)) RaidUtils::ValidateRaidEntry(*table, hero);
}

// True unless a test-account source is set and says yes. That source is set only in builds with
// GAME_DEVELOPER_TOOLS, so elsewhere the answer is always true.
bool GameRaidBattle::TakesResults() { return !(sources.isTestAccount && sources.isTestAccount()); }

// Reports the battle to the raid cloud and passes the outcome to answered. A missing hero or end
// point is answered before this method returns, so callers must be ready for the callback to run
// during the call as well as later.
void GameRaidBattle::UpdateBattleResult(config::ScenarioDifficulty roomDifficulty, bool bossDefeated,
                                        std::function<void(const dungeon::UpdateBattleResultAnswer&)> answered) {
    userdata::MainCharacterData* hero = services.hero();
    const auto endPoints = services.endPoints();
    if (hero == nullptr || !endPoints) {
        answered({false, static_cast<int64_t>(features::StatusCode::ERROR), "No hero or raid cloud"});
        return;
    }
    // The waiting display starts only after the checks above, so the early return never leaves it
    // showing without a request to end it.
    services.showWaiting();
    features::raid::UpdateBattleResult(endPoints, features::RaidTypeExtends::ConvertToRaidDifficulty(roomDifficulty),
                                       RaidUtils::GetUserId(*hero), bossDefeated)
        .Update([hideWaiting = services.hideWaiting, answered = std::move(answered)](
                    bool success, features::StatusCode status, const std::string& message,
                    const features::raid::UpdateBattleResultResponse* result) {
            hideWaiting();
            // A reply counts as successful only if it also carries a result. For example, success
            // with a null result becomes a failed answer that still keeps the status code and
            // message for the error text.
            dungeon::UpdateBattleResultAnswer answer{success && result != nullptr,
                                                     features::StatusCodeMethods::IntValue(status), message};
            // The counts are copied whenever a result is present, even if success is false; the
            // flag and the counts are therefore to be read separately.
            if (result != nullptr) {
                answer.battleCount = result->battleCount;
                answer.bossKill = result->bossKill;
                answer.totalPlayTime = result->totalPlayTime;
                answer.rank = result->rank;
            }
            answered(answer);
        });
}

// Puts the server's counts and rank on the hero's progress for this difficulty. The answer's
// success flag is not looked at here, so the caller decides whether the answer is fit to store.
void GameRaidBattle::UpdateRaidProgress(config::ScenarioDifficulty roomDifficulty, const dungeon::UpdateBattleResultAnswer& answer) {
    userdata::MainCharacterData* hero = services.hero();
    if (hero == nullptr) return;
    userdata::RaidProgress& progress = hero->GetRaidData().GetProgress(features::RaidTypeExtends::ConvertToRaidDifficulty(roomDifficulty));
    progress.BattleCount(answer.battleCount);
    progress.BossKilled(answer.bossKill);
    progress.TotalPlayTime(answer.totalPlayTime);
    progress.Rank(answer.rank);
}

// Turns the stored number back into the status enum, reversing the conversion made when the answer
// was built, and uses the arena's wording for raid errors.
std::string GameRaidBattle::GetArenaErrorMessage(const dungeon::UpdateBattleResultAnswer& answer) {
    return features::ArenaUtilities::GetArenaErrorMessage(static_cast<features::StatusCode>(answer.statusCode), answer.message);
}

// An online battle is reported even when no raid table is loaded. A single-player battle needs the
// table and disableSingleModeReward off: offline with no table gives false, as does offline with
// the flag on.
bool GameRaidBattle::IsResultReported() {
    const auto table = services.table();
    return (sources.isOnlineMode && sources.isOnlineMode()) || (table && !table->GetConfigConstants().disableSingleModeReward);
}

void GameRaidBattle::AddLocalBattleTime(const std::string& difficulty, int32_t seconds) {
    userdata::MainCharacterData* hero = services.hero();
    const auto season = services.season();
    if (hero == nullptr) return;
    // The time is filed under season, difficulty and seconds played; while no season manager
    // exists, season id 0 is used so the time is still recorded.
    hero->GetRaidData().AddLocalBattleTime(season ? season->GetSeasonId() : 0, difficulty, seconds);
}

// Gathers the facts of a finished battle and sends either the win or the lose event. The lose
// reason is used only for a loss. Without a metric or a team hero nothing is sent.
void GameRaidBattle::SendBattleEnd(const dungeon::RaidBossModeLogic& mode, bool won, int32_t loseReason, int32_t battleDurationInMinutes) {
    const auto metric = services.metric ? services.metric() : nullptr;
    // The hero comes from the battle's team and not from the current-hero source, so the event
    // describes the hero who fought even if the selection has changed since.
    userdata::MainCharacterData* hero = mode.TeamData().MainCharacterData.get();
    if (!metric || hero == nullptr) return;
    dungeon::RaidBattleFacts facts;
    facts.characterPower = sources.heroPower ? sources.heroPower(*hero) : 0;
    facts.bossPower = RaidUtils::GetBossPower(mode);
    facts.difficulty = features::RaidTypeExtends::ConvertToRaidDifficulty(mode.Room().GetDifficulty());
    facts.online = sources.isOnlineMode && sources.isOnlineMode();
    facts.seasonalCode = services.SeasonalCode();
    if (won)
        metric->SendCoreLoopWinRaid(*hero, facts, battleDurationInMinutes);
    else
        metric->SendCoreLoopLoseRaid(*hero, facts, loseReason, battleDurationInMinutes);
}

// Rolls the battle's drops from the given pool, weighing in the hero's power, the difficulty and
// the global kill record for that difficulty. The draws are passed by reference, so rolls advance
// the caller's sequence, and the order of calls on it affects later results.
std::vector<config::RaidBossConfig::BattleReward> GameRaidBattle::DropRewards(
    config::ScenarioDifficulty roomDifficulty, int32_t rank, const std::vector<const config::RaidBossConfig::BattleReward*>& pool,
    battle::SeededDraws& draws) {
    userdata::MainCharacterData* hero = services.hero();
    const auto table = services.table();
    // Both are needed to build the drop logic. An empty list is returned with a log entry, so a
    // caller cannot tell this case from a roll that gave nothing by the result alone.
    if (hero == nullptr || !table) {
        core::DLog::LogError("The raid battle's drops need the hero and the raid table: none dropped");
        return {};
    }
    const userdata::RaidDifficulty difficulty = features::RaidTypeExtends::ConvertToRaidDifficulty(roomDifficulty);
    const features::RaidDropRewardLogic logic(*table, sources.heroPower ? sources.heroPower(*hero) : 0, difficulty,
                                              hero->GetRaidData().GetGlobalKill(difficulty));
    return logic.DropRewards(rank, pool, draws);
}

// Without a source of rolls an empty set is passed, and the result may hold no item, so callers
// must check it before granting.
std::optional<userdata::ItemInfo> GameRaidBattle::ConvertBattleRewardToItemInfo(const config::RaidBossConfig::BattleReward& reward) {
    return RaidUtils::ConvertBattleRewardToItemInfo(sources.rolls ? sources.rolls() : features::RandomRewardRolls{}, reward);
}

// Call this once the binder exists; the config and hero sources may still return null at that
// time. The configs function is copied, not moved, into the first bundle because the entry
// services at the end need it too.
void BindRaidApplication(platform::inject::InjectionBinder& binder, std::function<std::shared_ptr<config::ConfigManager>()> configs,
                         std::function<userdata::MainCharacterData*()> currentHero) {
    features::RaidServices services = MakeRaidServices(binder, configs, std::move(currentHero));
    binder.Bind<features::RaidServices>().ToValue(std::make_shared<features::RaidServices>(services));
    // New entries travel as a signal, found when the value arrives. If the signal is not bound by
    // then, the entries are not added and nothing is logged.
    binder.Bind<RaidPort>().ToValue(std::make_shared<GameRaid>(services, [&binder](int32_t value) {
        if (const auto signal = binder.TryGet<features::AddCharacterRaidEntrySignal>()) signal->Dispatch(value);
    }));
    GameRaidBattle::Sources sources;
    sources.isOnlineMode = [] {
        const auto raid = core::Service::Get<features::RaidDataManager>();
        return raid && raid->IsOnlineMode();
    };
    // Shared by the battle's sources and the entry services, so both measure a hero's power the
    // same way. The return type is deduced, so both return statements must keep the same type.
    const auto heroPower = [&binder](userdata::MainCharacterData& hero) {
        const auto progress = binder.TryGet<dungeon::HeroProgress>();
        if (progress) return UserDataUtils::GetCharacterTotalPower(hero, *progress);
        core::DLog::LogError("The hero's power needs the heroes' progress: it counts as 0");
        return 0;
    };
    sources.heroPower = heroPower;
    sources.rolls = [&binder] { return features::RandomRewardRolls::Of(binder); };
#ifdef GAME_DEVELOPER_TOOLS
    // The developer scene's test scenes play on test accounts.
    sources.isTestAccount = [] { return features::DevSandbox::InUse(); };
#endif
    // One object is bound under three interfaces, so the results, session and rewards sides of a
    // battle work from the same services and sources.
    const auto battle = std::make_shared<GameRaidBattle>(services, std::move(sources));
    binder.Bind<dungeon::RaidBattleResults>().ToValue(battle);
    binder.Bind<dungeon::RaidSession>().ToValue(battle);
    binder.Bind<dungeon::RaidBattleRewards>().ToValue(battle);
    features::BindRaidBattle(binder);
    // A raid battle left for the raid's screens asks for the preparation
    // screen through the battle's own signal.
    if (!binder.HasBinding<dungeon::ShowRaidPreparationPopupSignal>()) {
        // The binding is a singleton so that a later dispatch reaches the instance the listener is
        // added to; a fresh instance per request would have no listener. The check above also
        // keeps a repeated call from adding a second listener, which would ask for the screen
        // twice.
        binder.Bind<dungeon::ShowRaidPreparationPopupSignal>().ToSingleton().CrossContext();
        binder.Get<dungeon::ShowRaidPreparationPopupSignal>()->AddListener([&binder] {
            // Two signal types share this name: the battle's in dungeon and the screens' in
            // features. This passes the first on to the second, and does nothing while the second
            // is unbound.
            if (const auto preparation = binder.TryGet<features::ShowRaidPreparationPopupSignal>()) preparation->Dispatch();
        });
    }
    binder.Bind<features::RaidEntryServices>().ToValue(std::make_shared<features::RaidEntryServices>(MakeRaidEntryServices(binder, configs, heroPower)));
}

}  // namespace app
