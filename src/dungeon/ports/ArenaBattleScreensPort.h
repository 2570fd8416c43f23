#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace config {
struct ArenaRuneInfo;
}
namespace platform::engine {
class SceneObject;
}
namespace userdata {
class MainCharacterData;
}
namespace platform::inject {
class CommandBinder;
class InjectionBinder;
class MediationBinder;
}  // namespace platform::inject

namespace dungeon {

// What the arena's screens bind in every battle scene beside the scene's own
// table: the commands and mediators of the table's waiting arena rows (the
// duel's interface, its health bars, the opponent's card, the versus popup,
// the rune pair's command) and the duel's results: the live and replayed
// win and loss and their popups. The battle scene calls it once its table
// is bound, when the application binds one; the duel's opening reaches the
// interface, removes the versus popup and shows the rune choice through it.
class ArenaBattleScreens {
public:
    virtual ~ArenaBattleScreens() = default;
    virtual void MapBindings(platform::inject::InjectionBinder& battle, platform::inject::CommandBinder& commands,
                             platform::inject::MediationBinder& views) = 0;
    // The root object of the duel's interface; null before it is shown.
    virtual platform::engine::SceneObject* Interface(const platform::inject::InjectionBinder& battle) = 0;
    // A replay's interface: its controls hidden, the replay's banner shown.
    virtual void InitReplayUI(const platform::inject::InjectionBinder& battle) = 0;
    // The hero's total power, as its card shows it.
    virtual int32_t TotalPower(const platform::inject::InjectionBinder& battle, userdata::MainCharacterData& hero) = 0;
    // Destroys the versus popup of the battle; nothing when none shows.
    virtual void DestroyVersusPopup(platform::inject::InjectionBinder& battle) = 0;
    // Shows the rune choice under the parent: three of the runes offered,
    // the automatic pick once the seconds have run out; onFinish hears the
    // pick, once. False, after logging, when it cannot be shown (onFinish is
    // then never called).
    virtual bool ShowRuneChoice(platform::inject::InjectionBinder& battle, platform::engine::SceneObject& parent,
                                std::vector<config::ArenaRuneInfo> runes, double seconds,
                                std::function<void(const config::ArenaRuneInfo&)> onFinish) = 0;
};

}  // namespace dungeon
