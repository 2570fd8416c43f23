#pragma once

#include <cstdint>

namespace config {
class EntityAbilities;
}

namespace features {

// A fighter's power number from its final attack, defence and health: the
// square root of attack x (health + 0.1 x defence), the 0.1 taken in single
// precision, cut toward zero. Stats that give no real root (a negative
// product, not-a-number) have power 0; a power past the 32-bit range is the
// largest 32-bit number.
class PowerCalculator {
public:
    PowerCalculator(double atk, double def, double hp) : atk(atk), def(def), hp(hp) {}
    // Over a fighter's final attack, defence and health.
    static PowerCalculator Of(const config::EntityAbilities& stats);

    int32_t Calculate() const;

    double atk;
    double def;
    double hp;
};

}  // namespace features
