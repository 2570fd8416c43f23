#pragma once

#include <functional>
#include <memory>

#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/modes/arena/ArenaModeLogic.h"
#include "dungeon/signals/ArenaSignals.h"
#include "platform/inject/Command.h"

namespace battle {
class CinematicCameraControl;
}
namespace config {
class HeroConfig;
}
namespace core {
class Entity;
class EntityWorld;
}  // namespace core
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;

// How a duel opens, with the battle's systems frozen and input and AI off:
// the versus screen for 5 s; 0.5 s later the camera flies to the opponent,
// holds there (the opponent's state machine off, both fighters cheering,
// the screen darkening) and comes back to the hero, where the screen
// clears; then the runes (none below the rune tier; a replay's recorded
// pair again, without the popup); then the start banner. The battle starts
// once the banner has played.
class ArenaDungeonStartLogic final : public IDungeonStartLogic {
public:
    static constexpr float kVersusSeconds = 5.0f;
    static constexpr float kCameraDelaySeconds = 0.5f;
    // The camera's stop over the opponent, in world units.
    static constexpr float kCameraTargetX = 13.0f;

    ArenaDungeonStartLogic(ArenaMode parameter, ArenaDuelRules rules,
                           std::shared_ptr<const SelectArenaRuneParameter> replayRunes);

    platform::engine::Routine EffectPrepare(platform::inject::InjectionBinder& injectionBinder) override;
    // Dispatches OnArenaStartBattleSignal.
    void OnDungeonStart() override;

private:
    // The cinematic over the opponent; finish runs once the screen has
    // cleared on the hero's side.
    std::unique_ptr<battle::CinematicCameraControl> Create(platform::inject::InjectionBinder& binder,
                                                           std::function<void()> finish);
    // The rune step; finish runs once the runes are settled.
    void SelectRune(platform::inject::InjectionBinder& binder);

    ArenaMode parameter;
    ArenaDuelRules rules;
    std::shared_ptr<const SelectArenaRuneParameter> replayRunes;
    std::shared_ptr<OnArenaStartBattleSignal> onArenaStart;
};

// At the duel's first moment both fighters' skills unlocked at the rule's
// level or later start cooled down by the rule's ratio and without charges,
// and their relic skills with the ratio of their duration added to their
// cooldown; the alliance group first, then the enemy group.
class OnArenaStartBattleCmd final : public platform::inject::Command<> {
public:
    explicit OnArenaStartBattleCmd(const platform::inject::InjectionBinder& binder);
    void Execute() override;

    // The step for one fighter; one without skills is left alone.
    static void StartCooldowns(core::Entity& fighter, const ArenaDuelRules& rules, const config::HeroConfig& heroes);

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace dungeon
