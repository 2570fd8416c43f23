#pragma once

namespace battle {
class DamageCalculationSystem;
}

namespace dungeon {

class IBattleModeLogic;

// The achievements' and daily quests' listeners of a battle's deaths:
// monster kills and hero deaths feed them. Each listener subscribes to the
// battle's own damage system, so it hears only that battle.
class BattleDeathQuests {
public:
    virtual ~BattleDeathQuests() = default;

    // Kills of monsters, counted with the mode being played.
    virtual void ListenToMonsterDeaths(battle::DamageCalculationSystem& damageCalculationSystem,
                                       IBattleModeLogic& battleModeLogic) = 0;
    virtual void ListenToHeroDeaths(battle::DamageCalculationSystem& damageCalculationSystem) = 0;
};

}  // namespace dungeon
