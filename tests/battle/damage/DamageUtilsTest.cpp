/*
 * Checks the damage formula against results worked out by hand. Each test fills a DamageData,
 * passes it with a source of random draws to DamageUtils::GetFinalDamage and compares the returned
 * damage and flags. ScriptedDraws makes the draws predictable and logs their kinds, so the order
 * in which the formula draws is checked along with the numbers. The last test uses SeededDraws
 * instead and expects two runs with one seed to agree hit by hit.
 */
#include "battle/damage/DamageUtils.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "skills/engine/BattleRandom.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using config::DamageType;
using skills::DamageSource;

// Answers each draw with the next scripted value (the fraction of the range
// it stands for) and records what was asked.
class ScriptedDraws final : public skills::BattleRandom {
public:
    explicit ScriptedDraws(std::deque<float> fractions = {}) : fractions_(std::move(fractions)) {}
    float RandomRange(float min, float max) override {
        // The kind of draw is told by its lower bound alone, so this works only while the formula
        // passes exactly 0.98f. With another bound the factor would count as a roll and take the
        // 0.99 fallback.
        asked.push_back(min == 0.98f ? "factor" : "roll");
        return min + (max - min) * Next(min == 0.98f ? 0.5f : 0.99f);
    }
    int32_t RandomRangeInteger(int32_t min, int32_t max) override {
        asked.push_back("floor");
        // The cast cuts off the fraction: from a lower bound of 2, a script value of 0.5 gives 4
        // whether the span is 4 or 5.
        return min + static_cast<int32_t>(Next(0.0f) * static_cast<float>(max - min));
    }
    // Draws even for a rate of 0, so each call uses up one script value and logs one roll. The
    // default roll of 0.99 fails a rate of 0 and passes a rate of 1.0, which is how the cases
    // switch an event on.
    bool RandomHit(float rate) override { return rate >= RandomRange(0.0f, 1.0f); }

    std::vector<std::string> asked;

private:
    float Next(float fallback) {
        if (fractions_.empty()) return fallback;
        const float value = fractions_.front();
        fractions_.pop_front();
        return value;
    }
    std::deque<float> fractions_;
};

DamageData Hit(DamageSource source, DamageType type, float raw) {
    DamageData d;
    d.DamageSource = source;
    d.DamageType = type;
    d.rawDamage = raw;
    d.critDamageMul = 2.0f;
    d.skillCritDamageMul = 2.0f;
    return d;
}

// Rolls above every chance and a random factor of exactly 1 by default.
TEST(DamageUtilsFormula, EdgeCases) {
    const struct {
        const char* name;
        DamageData data;
        // Worked with a factor of 1: defence 300 takes off 30 %, leaving 70; the arena bonus makes
        // that 70 * 1.2 = 84, and a crit gives 100 * 2 * 0.7 = 140. A heal comes back negative and
        // cut to a whole number, so 100.9 becomes -100.
        float expected;
        bool block = false;
    } cases[] = {
        {"physical, def 300", [] { auto d = Hit(DamageSource::Skill, DamageType::Physical, 100); d.targetDef = 300; return d; }(), 70},
        {"physical, def capped at 0.75", [] { auto d = Hit(DamageSource::Skill, DamageType::Physical, 100); d.targetDef = 1000; return d; }(), 25},
        {"physical ignoring def", [] { auto d = Hit(DamageSource::Skill, DamageType::Physical, 100); d.targetDef = 1000; d.isIgnoreDef = true; return d; }(), 100},
        {"magical, resist 200, barrier 10", [] { auto d = Hit(DamageSource::Skill, DamageType::Magical, 100); d.targetMagicResist = 200; d.targetMagicDamageBarrier = 10; return d; }(), 40},
        {"pure with base reduction", [] { auto d = Hit(DamageSource::Skill, DamageType::Pure, 100); d.targetDef = 999; d.targetMagicResist = 999; d.targetBaseDamageReduction = 0.25f; return d; }(), 75},
        {"blocked below zero is not floored", [] { auto d = Hit(DamageSource::Skill, DamageType::Physical, 100); d.targetBlockChance = 1.0f; d.targetDamageBlock = 150; return d; }(), 0, true},
        {"arena bonus", [] { auto d = Hit(DamageSource::Skill, DamageType::Physical, 100); d.targetDef = 300; d.pvpDamageBonus = 0.2f; d.SetBattleMode(config::BattleMode::Arena); return d; }(), 84},
        {"bonus outside the arena", [] { auto d = Hit(DamageSource::Skill, DamageType::Physical, 100); d.targetDef = 300; d.pvpDamageBonus = 0.2f; d.SetBattleMode(config::BattleMode::RaidBoss); return d; }(), 70},
        {"crit doubles", [] { auto d = Hit(DamageSource::BasicAttack, DamageType::Physical, 100); d.targetDef = 300; d.critRate = 1.0f; return d; }(), 140},
        {"a skill is never dodged", [] { auto d = Hit(DamageSource::Skill, DamageType::Pure, 100); d.targetDodgeChance = 1.0f; return d; }(), 100},
        {"a heal is exact", [] { auto d = Hit(DamageSource::Skill, DamageType::Pure, 100.9f); d.isHealer = true; d.targetDef = 500; return d; }(), -100},
    };
    for (const auto& c : cases) {
        DamageData data = c.data;
        ScriptedDraws draws;
        const DamageCalculateResult result = DamageUtils::GetFinalDamage(data, draws);
        EXPECT_EQ(result.damage, c.expected) << c.name;
        EXPECT_EQ(result.isBlock, c.block) << c.name;
    }
}

TEST(DamageUtilsFormula, SmallResultsMissesAndImmunitiesAreFloored) {
    DamageData small = Hit(DamageSource::Skill, DamageType::Pure, 1.9f);
    // A damage of 1.9 lies below the smallest result of 2, so a fourth draw is made, and its 0.5
    // picks 4.
    ScriptedDraws draws({0.99f, 0.99f, 0.5f, 0.5f});
    const DamageCalculateResult floored = DamageUtils::GetFinalDamage(small, draws);
    EXPECT_EQ(floored.damage, 4.0f) << "an integer from 2 to 6";
    EXPECT_EQ(draws.asked, (std::vector<std::string>{"roll", "roll", "factor", "floor"}));

    DamageData missed = Hit(DamageSource::BasicAttack, DamageType::Physical, 100);
    missed.targetMissChance = 1.0f;
    // The second roll decides the miss, as 0.5 lies under the chance of 1.0. The later draws are
    // still made and the hit ends at the floor, so a miss carries 2 to 6 damage although it does
    // not count as dealt.
    ScriptedDraws missDraws({0.99f, 0.5f, 0.99f, 0.5f, 0.99f, 0.99f});
    const DamageCalculateResult miss = DamageUtils::GetFinalDamage(missed, missDraws);
    EXPECT_TRUE(miss.isMiss);
    EXPECT_FALSE(miss.IsDamageDealtSuccessfully());
    EXPECT_GE(miss.damage, 2.0f);
    EXPECT_LE(miss.damage, 6.0f);
    EXPECT_EQ(missDraws.asked, (std::vector<std::string>{"roll", "roll", "roll", "factor", "roll", "floor"}));

    DamageData immune = Hit(DamageSource::Skill, DamageType::Magical, 100);
    immune.ImmuneTypes = {ImmuneType::Magical};
    ScriptedDraws immuneDraws;
    const DamageCalculateResult immuneResult = DamageUtils::GetFinalDamage(immune, immuneDraws);
    EXPECT_TRUE(immuneResult.isImmune);
    EXPECT_GE(immuneResult.damage, 2.0f);
    EXPECT_LE(immuneResult.damage, 6.0f);

    // The same data turned into a heal is no longer held off by the immunity.
    immune.isHealer = true;
    ScriptedDraws healDraws;
    EXPECT_FALSE(DamageUtils::GetFinalDamage(immune, healDraws).isImmune);

    DamageData heal = Hit(DamageSource::BasicAttack, DamageType::Pure, 100);
    heal.isHealer = true;
    // A certain miss does not stop a heal, yet its roll is still made. The factor and the floor
    // are not drawn, which keeps the -100 exact.
    heal.targetMissChance = 1.0f;
    ScriptedDraws healMiss;
    const DamageCalculateResult healed = DamageUtils::GetFinalDamage(heal, healMiss);
    EXPECT_EQ(healed.damage, -100.0f);
    EXPECT_FALSE(healed.isMiss);
    EXPECT_EQ(healMiss.asked, (std::vector<std::string>{"roll", "roll", "roll"})) << "crit, miss, dodge only";

    DamageData physicalImmune = Hit(DamageSource::Skill, DamageType::Physical, 100);
    physicalImmune.ImmuneTypes = {ImmuneType::Physical};
    physicalImmune.targetBlockChance = 1.0f;
    physicalImmune.targetDamageBlock = 10;
    // The immune hit above ended between 2 and 6; with a block on top the result stays at 0.
    ScriptedDraws blockDraws;
    const DamageCalculateResult blocked = DamageUtils::GetFinalDamage(physicalImmune, blockDraws);
    EXPECT_TRUE(blocked.isBlock);
    EXPECT_EQ(blocked.damage, 0.0f) << "immune and blocked: no floor";
}

TEST(DamageUtilsFormula, OneSeedAndHitListGiveTheSameTraceTwice) {
    // Each call starts its own SeededDraws from the same seed, so both runs see the same series of
    // draws.
    const auto trace = [] {
        SeededDraws draws(424242);
        std::vector<float> health;
        float hp = 100000.0f;
        for (int i = 0; i < 500; ++i) {
            // The source repeats every two hits and the type every three, so six hits in a row
            // cover each pairing of the two sources with the type values 0 to 2.
            DamageData d = Hit(i % 2 ? DamageSource::Skill : DamageSource::BasicAttack,
                               static_cast<DamageType>(i % 3), 50.0f + static_cast<float>(i % 17));
            d.critRate = 0.3f;
            d.skillCritRate = 0.2f;
            d.targetBlockChance = 0.2f;
            d.targetDamageBlock = 20.0f;
            d.targetDodgeChance = 0.1f;
            d.targetMissChance = 0.05f;
            d.targetDef = 100.0f;
            hp -= DamageUtils::GetFinalDamage(d, draws).damage;
            health.push_back(hp);
        }
        return health;
    };
    EXPECT_EQ(trace(), trace());
}

}  // namespace
}  // namespace battle
