#pragma once

namespace platform::inject {
class CommandBinder;
class InjectionBinder;
}  // namespace platform::inject

namespace dungeon {

// What the daily challenge's screens bind in every battle scene beside the
// scene's own table: the result commands of the table's last two rows
// (ShowChallengeWinCmd, ShowChallengeWinPopupCmd) and the run's
// DailyChallengeResults the end logics read. The battle scene calls it once
// its table is bound, when the application binds one.
class DailyChallengeBattleScreens {
public:
    virtual ~DailyChallengeBattleScreens() = default;
    virtual void MapBindings(platform::inject::InjectionBinder& battle, platform::inject::CommandBinder& commands) = 0;
};

}  // namespace dungeon
