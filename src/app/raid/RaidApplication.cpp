#include "app/raid/RaidApplication.h"

#include <fmt/format.h>

#include <utility>

#include "app/arena/ArenaSnapshotServices.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "dungeon/ports/RaidMetric.h"
#include "dungeon/ports/RewardGrantsPort.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/api/RaidHttpEndPoints.h"
#include "features/raidboss/AutoSaveRaidCharacterData.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidDataManager.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "features/raidboss/RaidTypeExtends.h"
#include "features/raidboss/RaidUtils.h"
#include "features/raidboss/api/RaidCalls.h"
#include "helpers/FeatureUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/dialogs/WaitResponseManager.h"
#include "ui/popup/PopupManager.h"
#include "app/hub/challengemap/ChallengeMapPopup.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"

namespace app {

namespace {

using features::RaidUtils;

core::Routine BlockInputThen(std::shared_ptr<ui::ShowBlockInputPopupSignal> block, std::shared_ptr<ui::HideBlockInputPopupSignal> unblock,
                             std::function<void()> action) {
    if (block) block->Dispatch();
    co_await core::WaitSeconds{0.5f};
    if (unblock) unblock->Dispatch();
    action();
}

features::RaidServices MakeRaidServices(platform::inject::InjectionBinder& binder, std::function<std::shared_ptr<config::ConfigManager>()> configs,
                                        std::function<userdata::MainCharacterData*()> currentHero) {
    features::RaidServices services;
    services.table = [configs]() -> std::shared_ptr<const config::RaidBossConfig> {
        const auto registry = configs ? configs() : nullptr;
        return registry ? registry->GetConfig<config::RaidBossConfig>() : nullptr;
    };
    services.hero = [currentHero]() -> userdata::MainCharacterData* { return currentHero ? currentHero() : nullptr; };
    services.endPoints = [configs]() -> std::shared_ptr<const features::raid::HttpEndPoints> {
        const auto registry = configs ? configs() : nullptr;
        const auto constants = registry ? registry->GetConfig<config::GameConfigConstant>() : nullptr;
        if (!constants) return nullptr;
        return std::make_shared<features::raid::ConstantConfigHttpEndPoints>(constants);
    };
    services.database = [&binder]() -> platform::cloud::Database* {
        return RaidCloudDatabaseSource(binder.TryGet<CloudPlatform>())();
    };
    services.season = [] { return core::Service::Get<features::RaidCurrentSeasonDataManager>(); };
    services.leaderboards = [] { return core::Service::Get<features::RaidLeaderboardCacheData>(); };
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
    services.grant = [&binder](std::vector<userdata::ItemInfo> items, userdata::RewardReason reason) {
        const auto grants = binder.TryGet<dungeon::RewardGrants>();
        if (!grants) {
            core::DLog::LogError("The raid's rewards cannot be granted: nothing grants rewards");
            return;
        }
        dungeon::AddRewardParameter parameter;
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

}  // namespace

void GameRaid::AddCharacterRaidEntry(int32_t value) {
    if (addEntries) addEntries(value);
}

void GameRaid::CheckUnlockRaid() {
    userdata::MainCharacterData* hero = services.hero();
    if (hero == nullptr) return;
    RaidUtils::CheckUnlockRaid(hero->GetRaidData(), helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::Raid));
}

void GameRaid::NewDay(userdata::MainCharacterData& hero) {
    hero.GetRaidData().ResetDailyData();
    if (const auto table = services.table()) RaidUtils::ValidateRaidEntry(*table, hero);
}

void GameRaid::ValidateRaidEntries(userdata::MainCharacterData& hero) {
    const auto table = services.table();
    if (table && RaidUtils::IsEnableLimitedEntries(*table)) RaidUtils::ValidateRaidEntry(*table, hero);
}

void GameRaidBattle::UpdateBattleResult(config::ScenarioDifficulty roomDifficulty, bool bossDefeated,
                                        std::function<void(const dungeon::UpdateBattleResultAnswer&)> answered) {
    userdata::MainCharacterData* hero = services.hero();
    const auto endPoints = services.endPoints();
    if (hero == nullptr || !endPoints) {
        answered({false, static_cast<int64_t>(features::StatusCode::ERROR), "No hero or raid cloud"});
        return;
    }
    services.showWaiting();
    features::raid::UpdateBattleResult(endPoints, features::RaidTypeExtends::ConvertToRaidDifficulty(roomDifficulty),
                                       RaidUtils::GetUserId(*hero), bossDefeated)
        .Update([hideWaiting = services.hideWaiting, answered = std::move(answered)](
                    bool success, features::StatusCode status, const std::string& message,
                    const features::raid::UpdateBattleResultResponse* result) {
            hideWaiting();
            dungeon::UpdateBattleResultAnswer answer{success && result != nullptr,
                                                     features::StatusCodeMethods::IntValue(status), message};
            if (result != nullptr) {
                answer.battleCount = result->battleCount;
                answer.bossKill = result->bossKill;
                answer.totalPlayTime = result->totalPlayTime;
                answer.rank = result->rank;
            }
            answered(answer);
        });
}

void GameRaidBattle::UpdateRaidProgress(config::ScenarioDifficulty roomDifficulty, const dungeon::UpdateBattleResultAnswer& answer) {
    userdata::MainCharacterData* hero = services.hero();
    if (hero == nullptr) return;
    userdata::RaidProgress& progress = hero->GetRaidData().GetProgress(features::RaidTypeExtends::ConvertToRaidDifficulty(roomDifficulty));
    progress.BattleCount(answer.battleCount);
    progress.BossKilled(answer.bossKill);
    progress.TotalPlayTime(answer.totalPlayTime);
    progress.Rank(answer.rank);
}

std::string GameRaidBattle::GetArenaErrorMessage(const dungeon::UpdateBattleResultAnswer& answer) {
    return features::ArenaUtilities::GetArenaErrorMessage(static_cast<features::StatusCode>(answer.statusCode), answer.message);
}

bool GameRaidBattle::IsResultReported() {
    const auto table = services.table();
    return (isOnlineMode && isOnlineMode()) || (table && !table->GetConfigConstants().disableSingleModeReward);
}

void GameRaidBattle::AddLocalBattleTime(const std::string& difficulty, int32_t seconds) {
    userdata::MainCharacterData* hero = services.hero();
    const auto season = services.season();
    if (hero == nullptr) return;
    hero->GetRaidData().AddLocalBattleTime(season ? season->GetSeasonId() : 0, difficulty, seconds);
}

void BindRaidApplication(platform::inject::InjectionBinder& binder, std::function<std::shared_ptr<config::ConfigManager>()> configs,
                         std::function<userdata::MainCharacterData*()> currentHero) {
    features::RaidServices services = MakeRaidServices(binder, std::move(configs), std::move(currentHero));
    binder.Bind<features::RaidServices>().ToValue(std::make_shared<features::RaidServices>(services));
    binder.Bind<RaidPort>().ToValue(std::make_shared<GameRaid>(services, [&binder](int32_t value) {
        if (const auto signal = binder.TryGet<features::AddCharacterRaidEntrySignal>()) signal->Dispatch(value);
    }));
    const auto battle = std::make_shared<GameRaidBattle>(services, [] {
        const auto raid = core::Service::Get<features::RaidDataManager>();
        return raid && raid->IsOnlineMode();
    });
    binder.Bind<dungeon::RaidBattleResults>().ToValue(battle);
    binder.Bind<dungeon::RaidSession>().ToValue(battle);
}

}  // namespace app
