#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/signals/Signal.h"
#include "features/arena/api/ArenaCloudRecords.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}
namespace services {
enum class MetricName : int32_t;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class ArenaCurrentSeasonDataManager;
class ArenaLeaderBoardCacheData;
class HttpEndPoints;
class MainCharacterDataStorage;
class PeriodicSnapshotUpload;
struct ShowArenaPreparationPopupSignal;
struct ShowStartNewSeasonPopupSignal;

// The arena's analytics events.
class ArenaMetric {
public:
    virtual ~ArenaMetric() = default;
    // The core-loop arena milestone of that name (the season's join, its
    // end reward claimed, a match) for the hero in the season.
    virtual void SendCoreLoopArena(const userdata::MainCharacterData& hero, services::MetricName metricName,
                                   int32_t seasonalCode) = 0;
    // "core_claim_pvpseason_reward".
    virtual void SendCoreLoopClaimRewardPvp(const userdata::MainCharacterData& hero, int32_t seasonalCode) = 0;
    // A new highest rank reached in a duel.
    virtual void SendCoreLoopArenaRankup(const userdata::MainCharacterData& hero) = 0;
    // A duel between two heroes' kinds, with the winner's.
    virtual void SendCoreLoopMatchup(services::MetricName metricName, const std::string& winnerName, int32_t seasonalCode) = 0;
    // A duel entered against a rival of that power: its start with the
    // hero's figures, worn relics and arena label, then the timing of its
    // end from now, which replaces a duel timed before.
    virtual void SendCoreLoopStartPvp(userdata::MainCharacterData& hero, int32_t seasonalCode, int32_t rivalPower) = 0;
    virtual void StartTrackCoreLoopEndPvp(int32_t rivalPower) = 0;
    // The timed duel's end, won or lost, with the arena label the hero has
    // before the result; nothing when no duel is timed.
    virtual void SendCoreLoopEndPvp(userdata::MainCharacterData& hero, int32_t seasonalCode, bool isLose) = 0;
    // The relics the hero wears into a duel.
    virtual void SendAncientEnterPvP(userdata::MainCharacterData& hero) = 0;
};

// What the season entry, the join and the end-season claim work with. The
// managers are made at start-up, after the bindings, so they are asked for
// when needed; a missing one ends the flow in an error.
struct ArenaOnlineServices {
    std::function<std::shared_ptr<const HttpEndPoints>()> endPoints;
    std::function<std::shared_ptr<userdata::MainCharacterData>()> hero;
    std::function<ArenaCurrentSeasonDataManager*()> season;
    std::function<ArenaLeaderBoardCacheData*()> cache;
    std::function<PeriodicSnapshotUpload*()> upload;
    // Uploads the hero's arena snapshot.
    std::function<MainCharacterDataStorage*()> storage;
    std::function<int32_t(const userdata::MainCharacterData&)> level;
    std::function<int64_t(userdata::MainCharacterData&)> power;
    // The configuration's version text, sent with the join.
    std::function<std::string()> clientVersion;
    // The "arenaAPI" wait: registered (once however often) and released.
    std::function<void()> wait;
    std::function<void()> release;
    // The error popup with the OK button, closing on click; its button runs
    // the action.
    std::function<void(const std::string& text, std::function<void()> onClick)> showError;
    std::function<void(const std::string& text)> showTooltip;
    std::function<bool()> challengeMapShown;
    std::function<void()> showChallengeMap;
    // Puts the arena's tutorial group on the suspended list.
    std::function<void()> suspendTutorial;
    std::function<void()> blockInput;
    std::function<void()> unblockInput;
    // The quests counting arena play.
    std::function<void()> updateArenaQuest;
    std::shared_ptr<ArenaMetric> metric;
};

// What a join answered.
struct ArenaJoinNewSeasonCallBack {
    ArenaJoinNewSeasonCallBack(bool success, StatusCode statusCode, std::string message, std::optional<JoinSeasonResult> result)
        : Success(success), StatusCode(statusCode), Message(std::move(message)), JoinSeasonResult(std::move(result)) {}

    bool Success;
    features::StatusCode StatusCode;
    std::string Message;
    std::optional<features::JoinSeasonResult> JoinSeasonResult;
};

struct ArenaJoinNewSeasonSignal : core::Signal<std::function<void(const ArenaJoinNewSeasonCallBack&)>> {};

// Joins the current hero to the current season: its play time of the season
// starts again, its snapshot is uploaded, then the join is sent with its
// level, power and the client version. A refused upload shows the tooltip
// of 110 and releases the wait without calling back; otherwise the callback
// hears the join's answer (after a successful join has refreshed the season
// info).
class ArenaJoinNewSeasonCmd final : public platform::inject::Command<std::function<void(const ArenaJoinNewSeasonCallBack&)>> {
public:
    explicit ArenaJoinNewSeasonCmd(std::shared_ptr<const ArenaOnlineServices> services) : services_(std::move(services)) {}
    explicit ArenaJoinNewSeasonCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::function<void(const ArenaJoinNewSeasonCallBack&)> callBack) override;

private:
    // Sends the join once the snapshot is stored.
    static void Join(const std::shared_ptr<const ArenaOnlineServices>& services, const std::shared_ptr<userdata::MainCharacterData>& hero,
                     const std::function<void(const ArenaJoinNewSeasonCallBack&)>& callBack);

    std::shared_ptr<const ArenaOnlineServices> services_;
};

// Opens the arena: makes sure the server time, the season and the hero's
// progress are known and that the hero joined the season (joining when
// needed), sends a duel interrupted in an earlier run as a loss, records the
// previous season's final rank for its reward, then shows the preparation
// popup (and, after a join, the new-season popup). Every way out releases
// the "arenaAPI" wait.
class CheckShowArenaPopupCmd final : public platform::inject::Command<> {
public:
    static constexpr int32_t kArenaTutorialGroup = 5;
    static constexpr float kBlockSeconds = 0.5f;
    static constexpr const char* kLostByDisconnectKey = "LOST_ARENA_DUE_DISCONECT";

    CheckShowArenaPopupCmd(std::shared_ptr<const ArenaOnlineServices> services, std::shared_ptr<ArenaJoinNewSeasonSignal> join,
                           std::shared_ptr<ShowArenaPreparationPopupSignal> showPreparation,
                           std::shared_ptr<ShowStartNewSeasonPopupSignal> showStartNewSeason);
    explicit CheckShowArenaPopupCmd(const platform::inject::InjectionBinder& binder);
    void Execute() override;

private:
    struct Flow;
    std::shared_ptr<Flow> flow_;
};

}  // namespace features
