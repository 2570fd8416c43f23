/*
 * Gives the addresses of the raid's cloud functions from two sources: one set looks each up in the
 * game configuration's constants, the other joins an emulator's address, project, region and
 * function name. A selector hands out either set by name, so callers can work through the shared
 * interface.
 */
#include "features/arena/api/RaidHttpEndPoints.h"

#include <fmt/format.h>

#include "features/arena/api/ConfiguredAddress.h"

namespace features::raid {

using config::GameConfig;

ConstantConfigHttpEndPoints::ConstantConfigHttpEndPoints(std::shared_ptr<const config::GameConfigConstant> constants)
    : constants_(std::move(constants)) {}

// Each getter names its field by a member pointer, so the lookup itself is shared; no address is
// kept here, and each call asks again.
std::string ConstantConfigHttpEndPoints::CurrentTimeInMillis() const { return ConfiguredAddress(constants_, &GameConfig::arenaCurrentTimeInMillis); }
std::string ConstantConfigHttpEndPoints::GetLeaderboard() const { return ConfiguredAddress(constants_, &GameConfig::raidGetLeaderboard); }
std::string ConstantConfigHttpEndPoints::GetRank() const { return ConfiguredAddress(constants_, &GameConfig::raidGetRank); }
std::string ConstantConfigHttpEndPoints::GetUpdateBattleResult() const {
    return ConfiguredAddress(constants_, &GameConfig::raidGetUpdateBattleResult);
}
std::string ConstantConfigHttpEndPoints::GetSeasonData() const { return ConfiguredAddress(constants_, &GameConfig::raidGetSeasonData); }
std::string ConstantConfigHttpEndPoints::FindParty() const { return ConfiguredAddress(constants_, &GameConfig::raidFindParty); }
std::string ConstantConfigHttpEndPoints::GetUserProgress() const { return ConfiguredAddress(constants_, &GameConfig::raidGetUserProgress); }
std::string ConstantConfigHttpEndPoints::JoinSeason() const { return ConfiguredAddress(constants_, &GameConfig::raidJoinSeason); }

LocalHttpEndpoints::LocalHttpEndpoints(std::string emulatorAddress, std::string projectPath, std::string regionPath)
    : emulatorAddress_(std::move(emulatorAddress)), projectPath_(std::move(projectPath)), regionPath_(std::move(regionPath)) {}

// Parts "A", "P" and "R" with "raid-findParty" give "A/P/R/raid-findParty". The slashes are added
// here, so a part that ends in one would double it.
std::string LocalHttpEndpoints::UrlOf(std::string_view functionName) const {
    return fmt::format("{0}/{1}/{2}/{3}", emulatorAddress_, projectPath_, regionPath_, functionName);
}

bool HttpEndPointSelector::Select(Name name, std::shared_ptr<HttpEndPoints>& endPoints) const {
    switch (name) {
        case Name::Local: endPoints = local_; break;
        case Name::ConfigConstant: endPoints = configConstant_; break;
        default: return false;
    }
    // A known name whose set is null also answers false, but by then the caller's pointer has been
    // overwritten with null; an unknown name leaves it untouched.
    return endPoints != nullptr;
}

}  // namespace features::raid
