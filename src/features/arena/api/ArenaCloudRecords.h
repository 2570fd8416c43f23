#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace features {

// One user's progress in one arena season, under the server's keys.
struct UserSeasonProgress {
    int64_t l = 0;       // losses
    int64_t ls = 0;      // current loss streak
    int64_t m = 0;       // MMR
    int64_t m_wr = 0;    // MMR combined with the win rate
    int64_t s = 0;       // stars
    int64_t s_wr = 0;    // stars combined with the win rate
    std::string t;       // tier name
    int64_t t_m_wr = 0;  // tier, MMR and win rate combined
    int64_t t_wr = 0;    // tier combined with the win rate
    int64_t w = 0;       // wins
    int64_t wr = 0;      // win rate in whole percent
    int64_t ws = 0;      // current win streak
};

// One row of an arena leaderboard as the leaderboard functions answer it.
struct UserAndRank {
    std::string userId;
    int32_t rank = 0;
    std::string displayName;
    int32_t level = 0;
    int64_t power = 0;
    int32_t stars = 0;
    // The hero group; 0 when the server has none.
    int32_t groupId = 0;
    std::string countryCode;
};

}  // namespace features
