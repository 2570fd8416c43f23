/*
 * Turns the hero's state into campaign metric updates, sent through one shared signal. Level and
 * stars are running totals, so their counter is moved by the difference. Tower floors, dungeons
 * and arena ranks are lists of separate targets, each credited with 1 when reached and not yet
 * counted. The logic's own counters decide what is still owed, so calling these again with the
 * same state adds nothing once the first updates were counted. The check-in instead compares the
 * saved login time with the clock.
 */
#include "features/campaign/CampaignListeners.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>
#include <exception>
#include <string>
#include <vector>

#include "config/dungeon/DungeonConfig.h"
#include "core/DLog.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/campaign/CampaignLogic.h"
#include "features/campaign/CampaignRecord.h"
#include "features/campaign/CampaignSignals.h"
#include "helpers/EnumParseUtils.h"
#include "helpers/TimeUtils.h"
#include "userdata/records/QuestRecords.h"
#include "userdata/records/WorldMapRecords.h"

namespace campaign {

namespace {

using Metrics = dungeon::CampaignMetrics;

// Only exceptions derived from std::exception stop here. One thrown in the middle of a target loop
// ends that loop, so later targets wait for the next call.
template <class Body>
void GuardCampaignListener(Body&& body) {
    try {
        body();
    } catch (const std::exception& failure) {
        core::DLog::LogException(failure);
    }
}

// The whole text must be a number that fits int32_t: "12" gives 12, while "", "12a" and " 12" give
// nothing.
std::optional<int32_t> CampaignNumberOf(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The arena's division by its member name, as the campaign table writes it.
std::optional<userdata::ArenaDivision> CampaignDivisionOf(const std::string& name) {
    using D = userdata::ArenaDivision;
    // The match is exact and case-sensitive: "TWO" is found, "two" is not.
    static constexpr std::pair<std::string_view, D> kDivisions[] = {
        {"ONE", D::ONE}, {"TWO", D::TWO}, {"THREE", D::THREE}, {"FOUR", D::FOUR}, {"FIVE", D::FIVE}};
    for (const auto& [text, division] : kDivisions)
        if (text == name) return division;
    return std::nullopt;
}

// Brings the metric's counter to `target` by the difference.
void CatchUpTo(const CampaignLogic& logic, UpdateCampaignQuestSignal& updates, int32_t metricId, int32_t target) {
    // The signal adds to the counter, so only the gap is sent: a counter of 3 and a target of 5
    // send +2. A counter above the target sends a negative value.
    const int32_t counted = logic.GetProgressValueByMetricId(metricId, {});
    if (counted != target) updates.Dispatch(UpdateCampaignQuestParameters(metricId, target - counted, {}));
}

// Credits once each target of the metric that `reached` accepts.
template <class Reached>
void CreditReachedTargets(const CampaignLogic& logic, UpdateCampaignQuestSignal& updates, int32_t metricId,
                          Reached&& reached) {
    for (const unlockable::Property* property : logic.GetPropertiesByMetricId(metricId)) {
        const std::vector<std::string> cookies = property->getCookies();
        // A counter above 0 means the target was credited before; without this test each call
        // would add 1 again.
        if (!reached(cookies) || logic.GetProgressValueByMetricId(metricId, cookies) > 0) continue;
        updates.Dispatch(UpdateCampaignQuestParameters(metricId, 1, cookies));
    }
}

}  // namespace

void CheckInListener::OnUpdateCheckIn() {
    GuardCampaignListener([&] {
        const int64_t last = data.lastLoginTime;
        const int64_t now = helpers::TimeUtils::CurrentTimeInSecond();
        // A clock that stands still or has moved back counts nothing; a later time must also have
        // crossed into a new day.
        if (now - last <= 0 || !helpers::TimeUtils::IsThroughNewDay(last, now)) return;
        // The time is saved before the dispatch, so an exception from the dispatch does not let
        // the same day count again.
        SaveLastLoginTime(data);
        updates.Dispatch(UpdateCampaignQuestParameters(Metrics::CHECK_IN, 1, {}));
    });
}

void CharacterLevelListener::OnUpdateCharacterLevel(int32_t heroLevel) {
    GuardCampaignListener([&] { CatchUpTo(logic, updates, Metrics::REACH_A_LEVEL, heroLevel); });
}

void AdventureTotalStarListener::OnUpdateTotalStars(const userdata::WorldMapData& worldMapData) {
    GuardCampaignListener([&] {
        CatchUpTo(logic, updates, Metrics::REACH_A_TOTAL_STARS_IN_ADVENTURE, worldMapData.GetTotalStarCollected());
    });
}

void HighestTowerFloorListener::OnUpdateHighestFloor() {
    GuardCampaignListener([&] {
        const int32_t highest = tower.GetHighestClearedFloor();
        CreditReachedTargets(logic, updates, Metrics::PASS_A_TOWER_FLOOR, [highest](const std::vector<std::string>& cookies) {
            const std::optional<int32_t> floor = cookies.empty() ? std::nullopt : CampaignNumberOf(cookies[0]);
            if (!floor) core::DLog::LogError("A campaign tower target names no floor");
            // With a highest floor of 12, targets 5 and 12 are credited and 15 is not. A target
            // without a readable floor is logged and not credited.
            return floor && highest >= *floor;
        });
    });
}

void AdventureProgressListener::OnUpdateMapProgress() {
    GuardCampaignListener([&] {
        CreditReachedTargets(logic, updates, Metrics::PASS_A_DUNGEON, [this](const std::vector<std::string>& cookies) {
            if (cookies.size() < 3) return false;
            const std::optional<int32_t> mapId = CampaignNumberOf(cookies[0]);
            const std::optional<int32_t> order = CampaignNumberOf(cookies[1]);
            config::ScenarioDifficulty difficulty = config::ScenarioDifficulty::NORMAL;
            // A target with an unreadable map, order or difficulty is skipped without a log.
            if (!mapId || !order ||
                !helpers::EnumParseUtils::Parse(cookies[2], config::ScenarioDifficulty::NORMAL, difficulty))
                return false;
            // The world map keeps clears by node id, so the target's map, order and difficulty are
            // first turned into a node; one the table does not hold counts as not reached.
            const config::Dungeon* node = dungeons.GetDungeonInfo(*mapId, *order, difficulty);
            return node != nullptr && worldMap.HasCleared(node->id);
        });
    });
}

void ArenaRankListener::OnUpdateRank(userdata::ArenaTier tier, userdata::ArenaDivision division, int32_t) {
    GuardCampaignListener([&] {
        CreditReachedTargets(logic, updates, Metrics::REACH_A_DIVISION_IN_ARENA, [&](const std::vector<std::string>& cookies) {
            if (cookies.size() < 2) return false;
            const auto questTier = helpers::EnumParseUtils::ParseStrict<userdata::ArenaTier>(cookies[0]);
            const std::optional<userdata::ArenaDivision> questDivision = CampaignDivisionOf(cookies[1]);
            if (!questDivision) core::DLog::LogError("A campaign arena target names no division: " + cookies[1]);
            // A higher tier passes whatever its division. Within one tier the test needs ONE to be
            // the lowest enum value: a hero in TWO is credited for TWO to FIVE, but not for ONE.
            return questDivision && (questTier < tier || (questTier == tier && *questDivision >= division));
        });
    });
}

}  // namespace campaign
