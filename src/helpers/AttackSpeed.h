#pragma once

namespace helpers {

// The play rate that fits an attack animation into its time scale.
struct AttackSpeed {
    AttackSpeed(float timeScale, float animationDuration) : Value(timeScale / animationDuration) {}

    float Value;
};

// How much an attack-speed bonus (in percent) raises an animation's rate
// above its base time scale.
struct BonusTimeScale {
    BonusTimeScale(float baseAttackSpeed, float bonusAttackSpeed, float animationDuration, float baseTimeScale)
        : Value((bonusAttackSpeed / 100.0f + baseAttackSpeed) * animationDuration - baseTimeScale) {}

    float Value;
};

}  // namespace helpers
