/*
 * Checks, against the shipped hero table, at which level each move of hero 1_1 opens. Each case
 * pairs a move with a pointer to its check method, and a single loop asks that method on both
 * sides of the unlock level.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/run/SignatureMoveUnlocks.h"
#include "config/heroes/HeroConfig.h"
#include "config/fighters/FighterFixture.h"

namespace GAME_FILE_LOCAL {

// The registry is handed out through keep, so it lives on in the caller together with the table
// taken from it.
std::shared_ptr<const config::HeroConfig> ShippedHeroes(std::shared_ptr<config::ConfigManager>& keep) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/HeroConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    keep = fighter_test::RegistryOf({{&config::HeroConfig::Type(), text.str()}});
    return keep->GetConfig<config::HeroConfig>();
}

// Hero 1_1 of the shipped table opens Attack2 and Attack3 and the dash at
// level 1, JumpAttack1 at 2, DashAttack at 3, Attack4 at 5, JumpAttack2 at 8.
TEST(SignatureMoveUnlocksTest, EachMoveOpensAtItsSignatureRowsUnlockLevel) {
    std::shared_ptr<config::ConfigManager> configs;
    const app::SignatureMoveUnlocks unlocks(ShippedHeroes(configs));
    using Check = bool (app::SignatureMoveUnlocks::*)(int32_t, int32_t, int32_t) const;
    struct Case {
        const char* move;
        Check check;
        int32_t lastClosedLevel;  // 0: open from level 1
    };
    const Case cases[] = {
        {"Attack2", &app::SignatureMoveUnlocks::IsComboAttack2Available, 0},
        {"Attack3", &app::SignatureMoveUnlocks::IsComboAttack3Available, 0},
        {"Attack4", &app::SignatureMoveUnlocks::IsComboAttack4Available, 4},
        {"DashAttack", &app::SignatureMoveUnlocks::IsDashAttackAvailable, 2},
        {"JumpAttack1", &app::SignatureMoveUnlocks::IsJumpAttack1Available, 1},
        {"JumpAttack2", &app::SignatureMoveUnlocks::IsJumpAttack2Available, 7},
        {"Dash", &app::SignatureMoveUnlocks::IsDashAvailable, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        // A move open from level 1 has no closed level to try. For Attack4 the value 4 means
        // refused at 4 and allowed at 5.
        if (c.lastClosedLevel > 0) {
            EXPECT_FALSE((unlocks.*c.check)(1, 1, c.lastClosedLevel));
        }
        EXPECT_TRUE((unlocks.*c.check)(1, 1, c.lastClosedLevel + 1));
        // Level 50 is above every unlock level listed here, so the refusal must come from the
        // missing rows and not from a low level.
        EXPECT_FALSE((unlocks.*c.check)(99, 1, 50)) << "a hero without rows has no moves";
    }
}

}  // namespace GAME_FILE_LOCAL
