#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace config {

// The kinds of battle; the three trial modes all report CostumeTest. Tables,
// the battle and the modes branch on it.
enum class BattleMode : int32_t {
    Adventure = 0,
    BloodyTower = 1,
    CostumeTest = 2,
    Arena = 3,
    RaidBoss = 4,
    DailyChallenge = 5,
    AI_Mode = 6,
};

constexpr auto EnumNames(BattleMode) {
    using E = BattleMode;
    return helpers::MakeEnumNames<E>("BattleMode", {
        {E::Adventure, "Adventure"},
        {E::BloodyTower, "BloodyTower"},
        {E::CostumeTest, "CostumeTest"},
        {E::Arena, "Arena"},
        {E::RaidBoss, "RaidBoss"},
        {E::DailyChallenge, "DailyChallenge"},
        {E::AI_Mode, "AI_Mode"},
    });
}

}  // namespace config
