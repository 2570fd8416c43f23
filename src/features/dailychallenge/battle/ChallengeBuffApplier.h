#pragma once

#include "config/dungeon/daily/DailyChallengeConfig.h"

namespace core {
class Entity;
class EntityWorld;
}  // namespace core
namespace skills {
class ModifierWorld;
}

namespace features {

// Puts a daily-challenge buff on the run's hero (the entity tagged "m"): its
// status effect on the hero's fighter, and its icon in the hero's status
// icons, counted once more when the icon is already shown. Nothing without
// a hero or a fighter.
class ChallengeBuffApplier {
public:
    ChallengeBuffApplier(core::EntityWorld& world, skills::ModifierWorld& fighters) : world(world), fighters(fighters) {}

    // False when there was no hero or fighter to take it.
    bool Apply(const config::DailyChallengeConfig::Buff& buff);

    static void ShowBuffIcon(core::Entity& hero, const config::DailyChallengeConfig::Buff& buff);

private:
    core::EntityWorld& world;
    skills::ModifierWorld& fighters;
};

}  // namespace features
