#pragma once

namespace platform::inject {
class CommandBinder;
class InjectionBinder;
class MediationBinder;
}  // namespace platform::inject

namespace dungeon {

// What the arena's screens bind in every battle scene beside the scene's own
// table: the mediator of the table's waiting arena health-bar row
// (ArenaCharacterHealthBarView to ArenaCharacterHealthBarMediatior), the
// duel's versus popup (ShowArenaVersusPopupSignal to its command), and the
// duel's results: the live and replayed win and loss and their popups. The
// battle scene calls it once its table is bound, when the application binds
// one; the duel's opening removes the versus popup through it.
class ArenaBattleScreens {
public:
    virtual ~ArenaBattleScreens() = default;
    virtual void MapBindings(platform::inject::InjectionBinder& battle, platform::inject::CommandBinder& commands,
                             platform::inject::MediationBinder& views) = 0;
    // Destroys the versus popup of the battle; nothing when none shows.
    virtual void DestroyVersusPopup(platform::inject::InjectionBinder& battle) = 0;
};

}  // namespace dungeon
