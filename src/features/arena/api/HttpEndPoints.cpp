/*
 * Answers each arena function's address in one of two ways. The constants' set reads a ready
 * address from the configuration through a pointer to the matching field, while the developer sets
 * join a base address and the function's name in UrlOf. No address is checked here, so an unset
 * one reaches the caller as an empty or incomplete text.
 */
#include "features/arena/api/HttpEndPoints.h"

#include <fmt/format.h>

#include "features/arena/api/ConfiguredAddress.h"

namespace features {

// The pointer to member chooses the field, so one null check of the table and its constants serves
// every address.
std::string ConfiguredAddress(const std::shared_ptr<const config::GameConfigConstant>& constants,
                              std::string config::GameConfig::*key) {
    if (!constants || !constants->config) return {};
    return (*constants->config).*key;
}

using config::GameConfig;

ConstantConfigHttpEndPoints::ConstantConfigHttpEndPoints(std::shared_ptr<const config::GameConfigConstant> constants)
    : constants_(std::move(constants)) {}

// This getter and those below read the table at each call and return a copy; with no constants the
// caller gets an empty address, not an error.
std::string ConstantConfigHttpEndPoints::CurrentTimeInMillis() const { return ConfiguredAddress(constants_, &GameConfig::arenaCurrentTimeInMillis); }
std::string ConstantConfigHttpEndPoints::JoinSeason() const { return ConfiguredAddress(constants_, &GameConfig::arenaJoinSeason); }
std::string ConstantConfigHttpEndPoints::FindOpponent() const { return ConfiguredAddress(constants_, &GameConfig::arenaFindOpponent); }
std::string ConstantConfigHttpEndPoints::UpdateDuelResult() const { return ConfiguredAddress(constants_, &GameConfig::arenaUpdateDuelResult); }
std::string ConstantConfigHttpEndPoints::GetUserMmrRank() const { return ConfiguredAddress(constants_, &GameConfig::arenaGetUserMmrRank); }
std::string ConstantConfigHttpEndPoints::GetLeaderboard() const { return ConfiguredAddress(constants_, &GameConfig::arenaGetLeaderboard); }
std::string ConstantConfigHttpEndPoints::GetClaimReward() const { return ConfiguredAddress(constants_, &GameConfig::arenaGetClaimReward); }
std::string ConstantConfigHttpEndPoints::GetCurrentSeasonInfo() const {
    return ConfiguredAddress(constants_, &GameConfig::arenaGetCurrentSeasonInfo);
}
std::string ConstantConfigHttpEndPoints::GetUserSeasonProgress() const {
    return ConfiguredAddress(constants_, &GameConfig::arenaGetUserSeasonProgress);
}
std::string ConstantConfigHttpEndPoints::GetPreviousSeasonId() const { return ConfiguredAddress(constants_, &GameConfig::arenaGetPreviousSeasonId); }
std::string ConstantConfigHttpEndPoints::GetUserSeasonProgressesAndRewardStatus() const {
    return ConfiguredAddress(constants_, &GameConfig::arenaGetUserSeasonProgressesAndRewardStatus);
}
std::string ConstantConfigHttpEndPoints::GetDivisionLeaderboard() const {
    return ConfiguredAddress(constants_, &GameConfig::arenaGetDivisionLeaderboard);
}

LocalHttpEndPoints::LocalHttpEndPoints(std::string emulatorAddress, std::string projectPath, std::string regionPath)
    : emulatorAddress_(std::move(emulatorAddress)), projectPath_(std::move(projectPath)), regionPath_(std::move(regionPath)) {}

// The slashes are added here, so the parts should not end in one: "E", "P", "R" and
// "arena-joinSeason" give "E/P/R/arena-joinSeason".
std::string LocalHttpEndPoints::UrlOf(std::string_view functionName) const {
    return fmt::format("{0}/{1}/{2}/{3}", emulatorAddress_, projectPath_, regionPath_, functionName);
}

// The address comes from the virtual ServerAddress and not from the field, because
// ProductionHttpEndPoints leaves the base's field empty and overrides the method. Reading the
// field would give it "/arena-joinSeason".
std::string TestRemoteHttpEndPoints::UrlOf(std::string_view functionName) const {
    return fmt::format("{0}/{1}", ServerAddress(), functionName);
}

}  // namespace features
