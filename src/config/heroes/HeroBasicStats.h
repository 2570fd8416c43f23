#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "config/registry/TableMaps.h"
#include "config/stats/AbsStats.h"

namespace config {

// The level-independent stats and body flags of one hero or monster kind.
class HeroBasicStats : public AbsStats {
public:
    int32_t id = 0;
    int32_t groupId = 0;
    std::string name;
    double CritChance = 0;
    double CritDamage = 0;
    double MagicResist = 0;
    double DamageReduction = 0;
    double DamageBlockPerAttack = 0;
    double MagicDamageBarrier = 0;
    double DamageAmplification = 0;
    double KnockbackWeight = 0;
    double KnockdownWeight = 0;
    double AtkSpd = 0;
    double MovSpd = 0;
    double DodgeChance = 0;
    double skillCritChance = 0;
    double skillCritDamage = 0;
    double bonusDamagePvp = 0;
    double BlockChance = 0;
    double rotateZ = 0;
    bool keepCorpseWhenDie = false;
    bool movable = true;
    bool beatable = true;
    bool clampPositionToGround = true;
    // -0.1 in single precision, widened.
    double offsetZ = static_cast<double>(-0.1f);

    static const FieldTable<HeroBasicStats>& JsonFields();

    // Registers its 16 stats as PLUS values that are not main values.
    void Properties2Map() override;
    // The stats it registers, in order.
    static std::span<const StatField<HeroBasicStats>> StatFields();
    // A copy of the same concrete type.
    virtual std::unique_ptr<HeroBasicStats> Clone() const;
};

}  // namespace config
