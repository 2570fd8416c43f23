#pragma once

namespace platform::inject {
class InjectionBinder;
class MediationBinder;
}  // namespace platform::inject

namespace dungeon {

// What the arena's screens bind in every battle scene beside the scene's own
// table: the mediator of the table's waiting arena health-bar row
// (ArenaCharacterHealthBarView to ArenaCharacterHealthBarMediatior). The
// battle scene calls it once its table is bound, when the application binds
// one.
class ArenaBattleScreens {
public:
    virtual ~ArenaBattleScreens() = default;
    virtual void MapBindings(platform::inject::InjectionBinder& battle, platform::inject::MediationBinder& views) = 0;
};

}  // namespace dungeon
