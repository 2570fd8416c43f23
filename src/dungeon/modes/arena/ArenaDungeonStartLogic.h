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
struct ArenaRuneInfo;
}
namespace skills {
class Modifier;
class ModifierEntity;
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
    // The opponent's card: its name, level and power, and its rank.
    std::shared_ptr<const ShowArenaOpponentInfoPopupParameter> Generate(const platform::inject::InjectionBinder& binder) const;
    // The rune step; finish runs once the runes are settled: at once without
    // runes or in a replay, after the player's pick otherwise.
    void SelectRune(platform::inject::InjectionBinder& binder, std::function<void()> finish);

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

// Applies a duel's rune pair: every fighter of the alliance group takes the
// player's rune as a modifier, then the opponent's rune is drawn from the
// arena table's runes with the menu generator (the pair's own, when it
// names one, is kept) and every fighter of the enemy group takes it; the
// choice's analytics event is sent (a failure is logged) and the pair kept
// for the duel's record. POWER is more attack, ARCANE shorter cooldowns,
// HASTE more speed, HEALTH more maximum health and a full heal, each for
// the rune's duration (a duration of 0 lasts the whole duel), none with a
// visual effect of its own.
class SelectArenaRuneCmd final : public platform::inject::Command<std::shared_ptr<const SelectArenaRuneParameter>> {
public:
    explicit SelectArenaRuneCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<const SelectArenaRuneParameter> parameter) override;

    // The rune's modifier on the fighter.
    static std::shared_ptr<skills::Modifier> RuneModifier(const config::ArenaRuneInfo& rune, float battleTime,
                                                          skills::ModifierEntity& target);

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace dungeon
