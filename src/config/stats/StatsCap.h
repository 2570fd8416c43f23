#pragma once

#include <cstdint>

#include "config/registry/TableMaps.h"

namespace config {

// The caps of one hero's stats: a row of the hero table's statsCaps.
struct StatsCap {
    int32_t groupId = 0;
    int32_t subId = 0;
    double atkSpeed = 0;
    double moveSpeed = 0;
    double runAnimationTimeScale = 0;
    double critRate = 0;
    double dmgReduction = 0;
    double magicResistance = 0;
    double cooldownReduction = 0;
    double lifeSteal = 0;

    static const FieldTable<StatsCap>& JsonFields();

    // The hero's maximum run speed: moveSpeed / 100.
    double MoveSpeed() const { return moveSpeed / 100.0; }
};

}  // namespace config
