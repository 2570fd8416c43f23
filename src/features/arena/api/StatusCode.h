#pragma once

#include <cstdint>
#include <string>

#include "helpers/EnumNames.h"

namespace features {

// The answers of the arena and raid cloud functions; 1 is success. The
// client reports every transport failure as ERROR.
enum class StatusCode : int32_t {
    SUCCESS = 1,
    ERROR = 100,
    ERROR_INVALID_OR_MISSING_PARAM = 101,
    ERROR_ALREADY_JOIN_CURRENT_SEASON = 102,
    ERROR_INTERNAL = 103,
    ERROR_TIER_TOO_LOW_FOR_MMR_RANKING = 104,
    ERROR_NOT_JOIN_CURRENT_SEASON = 105,
    ERROR_PREVIOUS_SEASON_NOT_EXISTED = 106,
    ERROR_NOT_JOIN_PREVIOUS_SEASON = 107,
    ERROR_ALREADY_CLAIM_REWARD = 108,
    ERROR_NOT_ELIGIBLE = 109,
    ERROR_MAIN_CHARACTER_DATA_NOT_EXISTED = 110,
    ERROR_SEASON_UNDER_TRANSITION = 111,
    ERROR_INVALID_GAME_VERSION = 112,
    ERROR_UNSUPPORTED_GAME_VERSION = 113,
};

constexpr auto EnumNames(StatusCode) {
    using E = StatusCode;
    return helpers::MakeEnumNames<E>("StatusCode", {
        {E::SUCCESS, "SUCCESS"},
        {E::ERROR, "ERROR"},
        {E::ERROR_INVALID_OR_MISSING_PARAM, "ERROR_INVALID_OR_MISSING_PARAM"},
        {E::ERROR_ALREADY_JOIN_CURRENT_SEASON, "ERROR_ALREADY_JOIN_CURRENT_SEASON"},
        {E::ERROR_INTERNAL, "ERROR_INTERNAL"},
        {E::ERROR_TIER_TOO_LOW_FOR_MMR_RANKING, "ERROR_TIER_TOO_LOW_FOR_MMR_RANKING"},
        {E::ERROR_NOT_JOIN_CURRENT_SEASON, "ERROR_NOT_JOIN_CURRENT_SEASON"},
        {E::ERROR_PREVIOUS_SEASON_NOT_EXISTED, "ERROR_PREVIOUS_SEASON_NOT_EXISTED"},
        {E::ERROR_NOT_JOIN_PREVIOUS_SEASON, "ERROR_NOT_JOIN_PREVIOUS_SEASON"},
        {E::ERROR_ALREADY_CLAIM_REWARD, "ERROR_ALREADY_CLAIM_REWARD"},
        {E::ERROR_NOT_ELIGIBLE, "ERROR_NOT_ELIGIBLE"},
        {E::ERROR_MAIN_CHARACTER_DATA_NOT_EXISTED, "ERROR_MAIN_CHARACTER_DATA_NOT_EXISTED"},
        {E::ERROR_SEASON_UNDER_TRANSITION, "ERROR_SEASON_UNDER_TRANSITION"},
        {E::ERROR_INVALID_GAME_VERSION, "ERROR_INVALID_GAME_VERSION"},
        {E::ERROR_UNSUPPORTED_GAME_VERSION, "ERROR_UNSUPPORTED_GAME_VERSION"},
    });
}

struct StatusCodeMethods {
    static int32_t IntValue(StatusCode code) { return static_cast<int32_t>(code); }
};

// The client's own failure texts: every transport failure, and a reply that
// is no valid answer (too long, not JSON, a value of the wrong kind).
inline constexpr const char* kTimeoutMessage = "Timeout";
inline constexpr const char* kInvalidReplyMessage = "Invalid reply";
// A user id that cannot name a record, refused before any request.
inline constexpr const char* kInvalidCharacterIdMessage = "Invalid character id";

}  // namespace features
