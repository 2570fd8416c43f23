#pragma once

#include <cstdint>
#include <string>

#include "helpers/EnumNames.h"
#include "platform/json/JsonFwd.h"

namespace userdata {

// The arena tiers as the cloud functions name them; `ArenaTier` is the same
// ladder as the game's own records and texts number it.
enum class TierName : int32_t { Undefined = -1, Bronze = 0, Silver = 1, Gold = 2, Platinum = 3, Diamond = 4, GrandChampion = 5 };

constexpr auto EnumNames(TierName) {
    using E = TierName;
    return helpers::MakeEnumNames<E>("TierName", {
        {E::Undefined, "Undefined"},
        {E::Bronze, "Bronze"},
        {E::Silver, "Silver"},
        {E::Gold, "Gold"},
        {E::Platinum, "Platinum"},
        {E::Diamond, "Diamond"},
        {E::GrandChampion, "GrandChampion"},
    });
}

// One user's progress in one arena season, under the server's keys.
struct UserSeasonProgress {
    int64_t l = 0;       // losses
    int64_t ls = 0;      // current loss streak
    int64_t m = 0;       // MMR
    int64_t m_wr = 0;    // MMR combined with the win rate
    int64_t s = 0;       // stars
    int64_t s_wr = 0;    // stars combined with the win rate
    std::string t;       // tier, as a TierName name
    int64_t t_m_wr = 0;  // tier, MMR and win rate combined
    int64_t t_wr = 0;    // tier combined with the win rate
    int64_t w = 0;       // wins
    int64_t wr = 0;      // win rate in whole percent
    int64_t ws = 0;      // current win streak

    UserSeasonProgress() = default;
    // A progress with its combined values worked out as the server does.
    UserSeasonProgress(int64_t l, int64_t ls, int64_t m, int64_t s, TierName t, int64_t w, int64_t ws);

    // The tier named by `t`; Undefined when it names none.
    TierName ShowTier() const;
    // The win rate as a fraction.
    float ShowWinRate() const { return static_cast<float>(wr) / 100.0f; }

    static const platform::json::FieldTable<UserSeasonProgress>& JsonFields();
};

}  // namespace userdata
