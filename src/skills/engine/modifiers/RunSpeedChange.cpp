/*
 * Adds a share of the base run speed and the same share of animation speed, and later takes both
 * back. With a base of 5 and a bonus of 0.2, the speed change is 1 and the animation change 0.2.
 */
#include "skills/engine/modifiers/RunSpeedChange.h"

#include <string>

#include "skills/engine/Character.h"
#include "skills/engine/modifiers/ModifierEntity.h"

namespace skills {

namespace {

const std::string kRunAnimation = "Run";

}  // namespace

void RunSpeedChange::Apply(ModifierEntity& target, Character& character, float bonus) {
    GiveBack(target, character);
    FighterStats& stats = target.Stats();
    runSpeed.Apply(stats, FighterStat::RunSpeed, stats.Base(FighterStat::RunSpeed) * bonus);
    animationBonus = bonus;
    character.AddAnimationSpeed(kRunAnimation, animationBonus);
}

void RunSpeedChange::GiveBack(ModifierEntity& target, Character& character) {
    // The held stat change stands for the animation change too, so the two must be applied and
    // given back together.
    if (!runSpeed.IsHeld()) return;
    character.AddAnimationSpeed(kRunAnimation, -animationBonus);
    animationBonus = 0.0f;
    runSpeed.GiveBack(target.Stats());
}

}  // namespace skills
