#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "config/enums/ScenarioDifficulty.h"
#include "helpers/EnumNames.h"
#include "platform/cloud/RemoteConfig.h"

namespace userdata {
struct DailyChalllengeData;
}

namespace config {

class DailyChallengeConfig;

// The buffs offered between daily-challenge rounds.
enum class BuffType : int32_t { ATTACK = 1, DEFENSE = 2, BERSERK = 3, BLOODLUST = 4, SURVIVAL = 5, SACRIFICE = 6 };

constexpr auto EnumNames(BuffType) {
    using E = BuffType;
    return helpers::MakeEnumNames<E>("BuffType", {
        {E::ATTACK, "ATTACK"},
        {E::DEFENSE, "DEFENSE"},
        {E::BERSERK, "BERSERK"},
        {E::BLOODLUST, "BLOODLUST"},
        {E::SURVIVAL, "SURVIVAL"},
        {E::SACRIFICE, "SACRIFICE"},
    });
}

// How many of a buff row's powers its type's modifier reads (the challenge's
// buff generator builds them in this order); survival reads none and changes
// nothing when taken.
constexpr size_t BuffPowersUsed(BuffType type) {
    switch (type) {
        case BuffType::ATTACK:
        case BuffType::DEFENSE:
            return 1;
        case BuffType::BERSERK:
        case BuffType::BLOODLUST:
        case BuffType::SACRIFICE:
            return 2;
        case BuffType::SURVIVAL:
            break;
    }
    return 0;
}

// The daily challenge's rules over its tables, its record and the remote
// configuration.
struct DailyChallengeUtils {
    // The pause before the next round, in seconds, when the round sets no
    // delay of its own; a level-up round's pause.
    static constexpr float DEFAULT_STAGE_ACTIVATION_DURATION = 5.0f;
    static constexpr float DEFAULT_LEVEL_UP_STAGE_ACTIVATION_DURATION = 15.0f;

    // The remote configuration's daily maximum of entries; 0 or less is no
    // maximum.
    static constexpr std::string_view MAX_ENTRY_KEY = "dc_max_entry";
    static constexpr int64_t MAX_ENTRY_DEFAULT = 2;

    // The remote value, clamped to 32 bits; the default without a remote
    // configuration.
    static int32_t GetMaxEntryPerDay(const platform::cloud::RemoteConfig* remoteConfig);
    static int32_t GetFreeEntriesPerDay(const DailyChallengeConfig& config);
    // The cost of the entries row chosen for that entry of the day (from 1):
    // the row of the greatest entry not above it, 0 without one.
    static int32_t GetConfigEntryCost(int32_t entryCount, const DailyChallengeConfig& config);
    // Whether a maximum above 0 is reached by today's entries.
    static bool IsMaxEntryToday(const userdata::DailyChalllengeData& record, int32_t maxEntryPerDay);
    // True with cost 0 while today's entries are below the free ones; else
    // false with the cost of the next entry.
    static bool GetCurrentEntryCost(const userdata::DailyChalllengeData& record, const DailyChallengeConfig& config,
                                    int32_t& cost);
    // NORMAL, logged, for a name that does not parse.
    static ScenarioDifficulty GetHighestDifficulty(const DailyChallengeConfig& config);
    // The power suggested at a difficulty; 0 without its dungeon row.
    static int32_t GetPowerRecommend(ScenarioDifficulty difficulty, const DailyChallengeConfig& config);
    // How many copies of a monster the challenge prepares; 1 when no pool
    // names it.
    static int32_t GetInitCount(int32_t groupId, int32_t id, const DailyChallengeConfig& config);
    // The reward pool of a round order at a difficulty, or null.
    static const DailyChallengeRewardConfig::Pool* GetRewardPool(ScenarioDifficulty difficulty, int32_t stageOrder,
                                                                 const DailyChallengeRewardConfig& rewards);

    // The buff type of a name, parsed once per text; a name that does not
    // parse is logged once and answers defaultValue.
    static BuffType ParseBuffType(std::string_view text, BuffType defaultValue);
};

}  // namespace config
