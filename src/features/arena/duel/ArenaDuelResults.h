#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/input/InputLogDataComponent.h"
#include "dungeon/signals/ArenaSignals.h"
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

struct ArenaDuelServices;

// What the duel's result commands do in the battle scene.
class ArenaDuelBattle {
public:
    virtual ~ArenaDuelBattle() = default;
    // Whole seconds of battle played.
    virtual int32_t PlayedSeconds() = 0;
    // The player's fighter's input log.
    virtual battle::InputLogDataComponent::InputLog PlayerInputs() = 0;
    // Plays "Victory" on the player's fighter: the clip's seconds, 0 without
    // a fighter or clip.
    virtual float PlayVictory() = 0;
    virtual void StopMusic() = 0;
    // Runs `then` that many seconds later, unless the battle has gone.
    virtual void After(float seconds, std::function<void()> then) = 0;
    virtual void PlayWinEffect(std::function<void()> onFinish) = 0;
    virtual void ShowWinPopup(const dungeon::ArenaResultData& data) = 0;
    virtual void ShowLosePopup(const dungeon::ArenaResultData& data) = 0;

    // The battle scene's own, from its binder.
    static std::shared_ptr<ArenaDuelBattle> Of(const platform::inject::InjectionBinder& battle);
};

// The standing a result shows: before and after from the stars of the two
// progresses, the stars won (win) or lost (loss). On a win whose MMR moved
// the rank before is the champions'.
dungeon::ArenaResultData ArenaResultDataOf(const userdata::UserSeasonProgress& before, const UpdateDuelResultData& after,
                                           bool isWin, int32_t battleTime);

// The matchup event of two heroes' groups: none for one kind against
// itself, or for a kind without its pair (logged).
std::optional<services::MetricName> MatchupMetricName(int32_t mainGroupId, int32_t opponentGroupId);

// A live duel's end: the result is reported to the arena service, whose
// progress the hero's record takes over; the duel goes in front of the
// records with its replay; the result popup shows. A failed report shows
// the error popup (its button goes to the arena) and keeps the duel's
// last-opponent entry, which the arena check then sends as lost. A duel the
// opponent search did not enter (a duel from a script) is not reported.
class ArenaDuelResultReport {
public:
    static constexpr float kPromotionTooltipDelay = 2.0f;
    static constexpr float kPromotionTooltipSeconds = 3.0f;

    ArenaDuelResultReport(std::shared_ptr<const ArenaDuelServices> services, std::shared_ptr<ArenaDuelBattle> battle)
        : services_(std::move(services)), battle_(std::move(battle)) {}

    void Win(const battle::ArenaModeParameter& duel);
    void Lose(const battle::ArenaModeParameter& duel);

private:
    void Report(const battle::ArenaModeParameter& duel, DuelResult result,
                std::function<void(const UpdateDuelResultData&)> onSuccess) const;
    // The duel in front of the records, with its replay: the heroes as they
    // entered it, the seed, the player's inputs, the runes and the result.
    void Record(bool isWin, const dungeon::ArenaResultData& data) const;
    void Promote(userdata::MainCharacterData& hero, const UpdateDuelResultData& returned) const;
    // The timed duel's end, with the hero's standing before the result.
    void SendDuelEnd(userdata::MainCharacterData& hero, bool isLose) const;
    void SendResultMetrics(userdata::MainCharacterData& hero, const battle::ArenaModeParameter& duel, bool isWin) const;

    std::shared_ptr<const ArenaDuelServices> services_;
    std::shared_ptr<ArenaDuelBattle> battle_;
};

class OnWinArenaCmd final : public platform::inject::Command<dungeon::ArenaMode> {
public:
    explicit OnWinArenaCmd(const platform::inject::InjectionBinder& binder);
    void Execute(dungeon::ArenaMode duel) override;

private:
    ArenaDuelResultReport report;
};

class OnLoseArenaCmd final : public platform::inject::Command<dungeon::ArenaMode> {
public:
    explicit OnLoseArenaCmd(const platform::inject::InjectionBinder& binder);
    void Execute(dungeon::ArenaMode duel) override;

private:
    ArenaDuelResultReport report;
};

// A replay's end shows the recorded result and changes nothing: the win
// popup half a second later (the fighter's "Victory" playing), the lose
// popup at once.
class ArenaReplayResult {
public:
    static constexpr float kWinPopupDelay = 0.5f;

    ArenaReplayResult(std::shared_ptr<const ArenaDuelServices> services, std::shared_ptr<ArenaDuelBattle> battle)
        : services_(std::move(services)), battle_(std::move(battle)) {}
    void Win() const;
    void Lose() const;

private:
    dungeon::ArenaResultData Recorded() const;

    std::shared_ptr<const ArenaDuelServices> services_;
    std::shared_ptr<ArenaDuelBattle> battle_;
};

class OnWinArenaInReplayModeCmd final : public platform::inject::Command<dungeon::ArenaMode> {
public:
    explicit OnWinArenaInReplayModeCmd(const platform::inject::InjectionBinder& binder);
    void Execute(dungeon::ArenaMode) override { result.Win(); }

private:
    ArenaReplayResult result;
};

class OnLoseArenaInReplayModeCmd final : public platform::inject::Command<dungeon::ArenaMode> {
public:
    explicit OnLoseArenaInReplayModeCmd(const platform::inject::InjectionBinder& binder);
    void Execute(dungeon::ArenaMode) override { result.Lose(); }

private:
    ArenaReplayResult result;
};

}  // namespace features
