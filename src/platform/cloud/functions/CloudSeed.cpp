/*
 * Turns the operator's JSON seed into rows of the cloud's file and settles when each feature's
 * season 0 began. LoadSeed goes through the seed's seasons first, because the players' progress
 * rows need the season ids worked out there, then through the bots and the players, writing it all
 * through the FunctionStore. It opens no transaction of its own, so undoing a half-loaded seed is
 * up to the caller's. The schedules are changed in place in options_, where the later season
 * lookups find them.
 */
#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/cloud/functions/CloudFunctions.h"
#include "platform/cloud/functions/FunctionCall.h"
#include "platform/cloud/functions/FunctionStore.h"
#include "platform/json/Json.h"

// The operator's seed: bot copies under the four bot paths, players with
// snapshots and progress, and the seasons already played.
namespace platform::cloud::functions {

namespace cloud_seed {

using json::Json;

// The seed's players belong to no one who signs in.
constexpr const char* kSeedOwner = "seed-operator";

const Json& Member(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw Error(fmt::format("The cloud seed lacks \"{0}\"", key));
    return object.at(key);
}

// An absent count reads as 0, while a negative, fractional or non-numeric one stops the load.
int64_t Number(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return 0;
    if (!found->is_number_integer() || found->get<int64_t>() < 0) throw Error(fmt::format("The cloud seed's \"{0}\" is not a count", key));
    return found->get<int64_t>();
}

// Runs before the id is joined into node paths, so an unfit key stops the load with the id named
// in the message.
std::string CheckedId(const std::string& id) {
    if (!IsCharacterIdKey(id)) throw Error(fmt::format("The cloud seed's id '{0}' is no character id", id));
    return id;
}

}  // namespace cloud_seed

using namespace cloud_seed;

void CloudFunctions::LoadSeed(const Json& seed) {
    const int64_t now = clock_.Now();
    const Json& seasons = Member(seed, "seasons");
    int32_t arenaSeason = 0;
    int32_t raidSeason = 0;
    for (const auto& [feature, schedule, current] :
         {std::tuple{"arena", &options_.arena, &arenaSeason}, std::tuple{"raid", &options_.raid, &raidSeason}}) {
        const Json& played = Member(seasons, feature);
        const int64_t ended = Number(played, "ended");
        const int64_t daysIn = Number(played, "daysIn");
        if (ended > 1000 || daysIn * SeasonSchedule::kDayMs >= schedule->seasonMs)
            throw Error(fmt::format("The cloud seed's {0} seasons do not fit the schedule", feature));
        // Counts back from now so that the wanted number of seasons is over. With ended 2, daysIn
        // 3, seasons of 28 days and gaps of 2, the first start is 2 * 30 + 3 = 63 days ago. A
        // start that is already set wins, and the two counts are then only checked.
        if (schedule->firstStartMs == 0)
            schedule->firstStartMs = now - ended * (schedule->seasonMs + schedule->gapMs) - daysIn * SeasonSchedule::kDayMs;
        const SeasonSchedule::Moment moment = schedule->At(now);
        for (int32_t id = 0; id <= moment.seasonId; ++id)
            store_->KeepSeason(feature, id, schedule->StartOf(id), schedule->StartOf(id) + schedule->seasonMs);
        *current = moment.seasonId;
    }
    const Json& bots = Member(seed, "bots");
    for (const auto& [id, bot] : bots.items()) {
        CheckedId(id);
        store_->PutTree("default", "arena/config/bots/mainCharactersData/" + id, Member(bot, "snapshot"));
        store_->PutTree("default", "arena/config/bots/progress/" + id, Member(bot, "arena"));
        store_->PutTree("raid", "raid/config/bots/mainCharactersData/" + id, Member(bot, "snapshot"));
        // The seed groups raid progress by bot and the store by difficulty: bot X's entry "2"
        // lands at progresses/2/X.
        for (const auto& [di, progress] : Member(bot, "raid").items())
            store_->PutTree("raid", fmt::format("raid/config/bots/ranking/progresses/{0}/{1}", di, id), progress);
    }
    for (const auto& [id, player] : Member(seed, "players").items()) {
        CheckedId(id);
        store_->ClaimOwner(id, kSeedOwner);
        store_->PutTree("default", "arena/usersData/mainCharactersData/" + id, Member(player, "snapshot"));
        store_->PutTree("raid", "raid/usersData/mainCharactersData/" + id, Member(player, "snapshot"));
        const Json& arena = Member(player, "arena");
        ArenaProgressRow row{id};
        row.s = std::min(Number(arena, "s"), kMaxStars);
        row.w = Number(arena, "w");
        row.l = Number(arena, "l");
        // Number would give 0 for a missing rating, so the starting one is chosen here.
        row.m = arena.contains("m") ? Number(arena, "m") : kStartMmr;
        row.level = Number(Member(player, "snapshot"), "level");
        row.power = Number(Member(player, "snapshot"), "power");
        store_->PutArenaProgress(arenaSeason, row);
        for (const auto& [di, progress] : Member(player, "raid").items()) {
            const int64_t difficulty = std::stoll(di);
            if (difficulty < 1 || difficulty > 4) throw Error("The cloud seed names a difficulty outside 1 to 4");
            store_->PutRaidProgress(raidSeason, RaidProgressRow{id, static_cast<int32_t>(difficulty), Number(progress, "bc"),
                                                                Number(progress, "bk"), Number(progress, "tpt")});
        }
    }
}

// A configured start wins, then the one kept in the file. Only when both are missing does now
// become the start, and it is kept at once, as otherwise season 0 would begin anew at each
// opening.
void CloudFunctions::SettleFirstStart(const char* feature, SeasonSchedule& schedule) {
    if (schedule.firstStartMs != 0) return;
    if (const auto kept = store_->SeasonStart(feature, 0)) {
        schedule.firstStartMs = *kept;
        return;
    }
    schedule.firstStartMs = clock_.Now();
    store_->KeepSeason(feature, 0, schedule.firstStartMs, schedule.firstStartMs + schedule.seasonMs);
}

}  // namespace platform::cloud::functions
