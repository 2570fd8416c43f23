#pragma once

#include <memory>

namespace config {
class DailyChallengeConfig;
}

namespace skills {
class BattleRandom;
}

namespace dungeon {

class DungeonPartRegistry;
struct OnSelectChallengeBuffCompletedSignal;

// What the stage parts take from the battle besides the environment. Each
// must outlive the dungeons built with it.
struct StagePartServices {
    // The battle's seeded draws, which the spawn and wait triggers draw
    // from; a definition naming one of them fails to build without it.
    skills::BattleRandom* battleRandom = nullptr;
    // The daily challenge's table, for the round delays of the challenge
    // activators; none outside the daily challenge.
    std::shared_ptr<const config::DailyChallengeConfig> dailyChallenge;
    // The daily challenge's buff pick; a definition naming the level-up
    // activator fails to build without it.
    OnSelectChallengeBuffCompletedSignal* onSelectChallengeBuffCompleted = nullptr;
};

// Registers the stage and challenge classes, the three triggers, the goals,
// the losing conditions and the three stage activators under the full class
// names the definitions give.
void RegisterStageParts(DungeonPartRegistry& registry, const StagePartServices& services);

}  // namespace dungeon
