#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "dungeon/commands/DungeonWinEffectEditor.h"
#include "platform/inject/Command.h"

namespace av {
class SoundManager;
}
namespace core {
class BlackBoard;
class RoutineRunner;
}  // namespace core
namespace platform::inject {
class InjectionBinder;
}
namespace platform::ui {
class Panel;
}

namespace dungeon {

class BattleField;
class TimeScaleRequests;
struct DisableInputAndAISignal;

// A won duel's slow motion before its result is reported: the duel's
// interface fades out at once, input and AI stop, the game runs at the settings' time scale for their duration, then
// at normal speed the win sound plays and, after the settings' delay, the
// player's fighter idles and `onFinish` runs. The routine stops with the
// battle.
class PlayArenaWinEffectCmd final : public platform::inject::Command<std::function<void()>> {
public:
    struct Services {
        DisableInputAndAISignal* disableInputAndAi = nullptr;
        TimeScaleRequests* timeScale = nullptr;
        core::BlackBoard* board = nullptr;
        core::RoutineRunner* routines = nullptr;
        // May be null: no sound.
        av::SoundManager* sounds = nullptr;
        // May be null: no interface shown.
        platform::ui::Panel* interfacePanel = nullptr;
        DungeonWinEffectEditor settings;
        std::weak_ptr<const BattleField> battleField{};
    };

    // A missing service throws "{0} is null".
    explicit PlayArenaWinEffectCmd(Services services);
    explicit PlayArenaWinEffectCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::function<void()> onFinish) override;

    const Services& GetServices() const { return services; }
    bool BattleGone() const { return battleBound && services.battleField.expired(); }

private:
    Services services;
    bool battleBound = false;
};

// The panel of the duel's interface; null before it is shown or without
// the arena's screens.
platform::ui::Panel* ArenaInterfacePanel(const platform::inject::InjectionBinder& battle);

// Plays the clip on the player's fighter (its model or below): the clip's
// seconds, 0 without the fighter or the clip.
float PlayArenaFighterClip(const core::BlackBoard& board, std::string_view clip);

}  // namespace dungeon
