/*
 * Ties a validated account to the running process and clears what belonged to the hero played
 * before. Execute first hands the account to the day and play-time managers, then sets up the
 * gallery, resets cached state, and last checks the hero's group and stamps the version. Managers
 * missing from core::Service are skipped, and so are the gallery and the group check when no hero
 * is selected.
 */
#include "app/startup/FinishValidateUserDataCmd.h"

#include <stdexcept>

#include "app/context/StartCommand.h"
#include "app/daily/PlayTimeManager.h"
#include "config/shop/ShopBundleCatalog.h"
#include "core/Service.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/companions/TrainMasteryDataManager.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/PlayState.h"
#include "userdata/CheckNewDayManager.h"
#include "userdata/UserData.h"

namespace app {

FinishValidateUserDataCmd::FinishValidateUserDataCmd(const platform::inject::InjectionBinder& injector)
    : applicationVersion_(injector.Get<SubSystemSources>()->applicationVersion) {}

void FinishValidateUserDataCmd::Execute(std::shared_ptr<userdata::UserData> userData) {
    if (!userData) throw std::invalid_argument("There is no account to validate");
    if (const auto newDay = core::Service::Get<userdata::CheckNewDayManager>()) newDay->UpdateUserData(userData);
    if (const auto playTime = core::Service::Get<PlayTimeManager>()) playTime->UpdateUserdata(userData);
    const std::shared_ptr<GameStaticData> playState = PlayState();
    const userdata::MainCharacterData* hero = userData->GetCurrentCharacterData();
    if (const auto configs = playState->GetConfigManager(); configs && hero)
        config::SetupCosmeticGallery(*configs, hero->groupId, hero->subId);
    playState->Reset();
    if (const auto training = core::Service::Get<features::TrainMasteryDataManager>()) training->Reset();
    // Written after playState->Reset(), so the reset cannot wipe the new start time.
    playState->timeStartPlayCurrentCharacter = helpers::TimeUtils::CurrentTimeInSecond();
    if (const auto arenaBoards = core::Service::Get<features::ArenaLeaderBoardCacheData>()) arenaBoards->ResetLeaderBoard();
    if (const auto raidBoards = core::Service::Get<features::RaidLeaderboardCacheData>()) raidBoards->ResetLeaderboard();
    // A throw here leaves lastVersionPlayed at its earlier value, since the version is stamped
    // after the check passes.
    if (hero != nullptr) CheckDropLogicGroup(hero->groupId);
    userData->lastVersionPlayed = applicationVersion_;
}

void FinishValidateUserDataCmd::CheckDropLogicGroup(int32_t groupId) {
    // Groups 1 and 5 pass, 0 and 6 throw.
    if (groupId < 1 || groupId > 5) throw std::runtime_error("Undifnied character generate equipment logic");
}

}  // namespace app
