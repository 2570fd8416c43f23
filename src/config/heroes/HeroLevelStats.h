#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "config/registry/TableMaps.h"
#include "config/stats/AbsStats.h"

namespace config {

// The level-dependent stats and the experience curve of one hero or monster
// kind at one level.
class HeroLevelStats : public AbsStats {
public:
    int32_t level = 0;
    int32_t id = 0;
    int32_t groupId = 0;
    // Kind of fighter; the game tests for "mob" and "boss".
    std::string type;
    // AI behaviour tag; its part before the first "_" is the AI category.
    std::string aiTag;
    double HP = 0;
    double Def = 0;
    double Atk = 0;
    double MagicResist = 0;
    double DamageReduction = 0;
    double DamageBlockPerAttack = 0;
    double MagicDamageBarrier = 0;
    double KnockbackWeight = 0;
    double KnockdownWeight = 0;
    double MoveSpeed = 0;
    int32_t expToNextLevel = 0;
    int32_t expNeededToReachLevel = 0;

    static const FieldTable<HeroLevelStats>& JsonFields();

    // Registers its 9 stats as PLUS values that are not main values
    // (MoveSpeed is read by the battle directly).
    void Properties2Map() override;
    // The stats it registers, in order.
    static std::span<const StatField<HeroLevelStats>> StatFields();
    // Copies the 17 properties of `other` into this row; the stat maps are
    // not copied.
    void Clone(const HeroLevelStats& other);
};

}  // namespace config
