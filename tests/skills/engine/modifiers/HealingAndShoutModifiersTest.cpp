/*
 * Attaches healing and shout modifiers to a fighter and checks the health, stats, hits and effects
 * that result. A test builds a record, wraps it in a modifier aimed at target, hands it to
 * fighter.AddModifier and, where time matters, advances it with Step. Results are read back
 * through the fixture: target.hits for heals delivered as damage records, Stat for current values,
 * LiveEffects and the log for visuals. Much happens inside AddModifier itself, so checks placed
 * before the first Step cover the attach and later ones cover updates and expiry.
 */
#include "ModifierTest.h"

namespace skills::testing {
namespace GAME_FILE_LOCAL {

class HealingModifiersTest : public ModifierTest {
protected:
    // Collects the amounts of the recorded hits in order and checks on the way that each is a Pure
    // self-heal, with fighter 1 as both caster and target. A damaging hit in the list therefore
    // fails the calling test even if its amount matches. The checks are EXPECT because ASSERT
    // needs a function returning void.
    std::vector<float> Heals() const {
        std::vector<float> amounts;
        for (const DamageInfo& hit : target.hits) {
            EXPECT_TRUE(hit.isHealer);
            EXPECT_EQ(hit.damageType, config::DamageType::Pure);
            EXPECT_EQ(hit.casterId, 1);
            EXPECT_EQ(hit.targetId, 1);
            EXPECT_FALSE(hit.playBeHitVfx);
            amounts.push_back(hit.damage);
        }
        return amounts;
    }
    static std::unique_ptr<InstantHpModifierWithText::HpModiferInfo> TextHeal(float percent, float point,
                                                                              std::string path = "sparkle") {
        auto record = std::make_unique<InstantHpModifierWithText::HpModiferInfo>();
        record->SetPercent(percent).SetPoint(point).SetEffectPath(std::move(path));
        return record;
    }
};

// --- Instant heals --------------------------------------------------------------------------

struct PotionCase {
    float percentage;
    float point;
    // Health before and after the attach, on a maximum of 1000: a percentage of 0.1 is worth 100.
    float before;
    float after;
    // One refresh for each part that is not zero, so a potion with both a percentage and points
    // refreshes twice.
    int barRefreshes;
};

class PotionTest : public HealingModifiersTest, public ::testing::WithParamInterface<PotionCase> {};

TEST_P(PotionTest, WritesHealthStraightInClampedAndRefreshesTheBarWithoutANumber) {
    const PotionCase& c = GetParam();
    // Health has to be set before AddModifier, since the potion changes it during that call.
    target.health = c.before;
    InstantHpRecord record;
    record.percentage = c.percentage;
    record.point = c.point;
    record.effectPath = "potion";
    fighter.AddModifier(std::make_shared<InstantHpModifier>(Make(record), target));
    EXPECT_FLOAT_EQ(target.health, c.after);
    EXPECT_EQ(static_cast<int>(Logs("1 health bar").size()), c.barRefreshes);
    // A potion bypasses the hit list, so no healing number can come from it.
    EXPECT_TRUE(target.hits.empty());
    EXPECT_TRUE(Logged("1 spawn potion at (0,1.5)"));
    Step();
    EXPECT_TRUE(fighter.GetListModifiers().empty());
    // The modifier has already left the list here, yet its effect is still live: the modifier's
    // end does not take it back.
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{"potion"}) << "a one-shot effect returns itself";
}

// The first row shows the clamp: 900 + 0.3 * 1000 would be 1200 and stops at 1000. The fourth adds
// both parts, 500 + 100 + 50 = 650. The last changes nothing and leaves the bar alone.
INSTANTIATE_TEST_SUITE_P(Potions, PotionTest,
                         ::testing::Values(PotionCase{0.3f, 0.0f, 900.0f, 1000.0f, 1},
                                           PotionCase{0.1f, 0.0f, 500.0f, 600.0f, 1},
                                           PotionCase{0.0f, 50.0f, 500.0f, 550.0f, 1},
                                           PotionCase{0.1f, 50.0f, 500.0f, 650.0f, 2},
                                           PotionCase{0.0f, 0.0f, 500.0f, 500.0f, 0}));

struct TextHealCase {
    const char* name;
    float percent;
    float point;
    bool playFx;
    bool enableHud;
    bool beatable;
    // Expected amounts in order, the percentage part before the points.
    std::vector<float> heals;
    bool showsEffect;
};

class TextHealTest : public HealingModifiersTest, public ::testing::WithParamInterface<TextHealCase> {};

TEST_P(TextHealTest, MakesOneHealingHitPerPartWithItsNumber) {
    const TextHealCase& c = GetParam();
    target.beatable = c.beatable;
    fighter.AddModifier(
        std::make_shared<InstantHpModifierWithText>(TextHeal(c.percent, c.point), target, c.playFx, c.enableHud));
    EXPECT_EQ(Heals(), c.heals);
    for (const DamageInfo& hit : target.hits) EXPECT_EQ(hit.enableHud, c.enableHud);
    // The effect follows playFx and not the amount healed, which is why a heal of nothing can
    // still show it.
    EXPECT_EQ(target.LiveEffects().size(), c.showsEffect ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Heals, TextHealTest,
    ::testing::Values(TextHealCase{"ShareOfTheMaximum", 0.25f, 0.0f, true, true, true, {250.0f}, true},
                      TextHealCase{"PointsWithoutNumber", 0.0f, 40.0f, false, false, true, {40.0f}, false},
                      TextHealCase{"BothMakeTwoHits", 0.1f, 40.0f, true, true, true, {100.0f, 40.0f}, true},
                      TextHealCase{"NothingToHealStillShowsItsEffect", 0.0f, 0.0f, true, true, true, {}, true},
                      TextHealCase{"AFighterThatCannotBeHitHealsNothing", 0.25f, 0.0f, false, true, false, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// No Step runs between the attaches, so the three heals share one tick. Each is made while its
// modifier is being added; a later one takes the earlier one's place in the list without
// cancelling or merging its heal, which leaves three hits but one modifier.
TEST_F(HealingModifiersTest, InstantHealsArrivingInOneTickEachHealInFull) {
    for (int i = 0; i < 3; ++i) {
        fighter.AddModifier(std::make_shared<InstantHpModifierWithText>(TextHeal(0.0f, 10.0f), target, false, true));
    }
    EXPECT_EQ(Heals(), (std::vector<float>{10.0f, 10.0f, 10.0f}));
    EXPECT_EQ(fighter.GetListModifiers().size(), 1u);
}

// --- Heal over time ----------------------------------------------------------------------------

struct HealOverTimeCase {
    const char* name;
    float maxHealth;
    float percent;
    float interval;
    float duration;
    // A heal due after 1 s, which is 50 steps, is expected at step 51, and the following ones 50
    // steps apart.
    std::vector<int> steps;  // of 20 ms at which the heals arrive, over 6 s
    float heal;
};

class HealOverTimeTest : public HealingModifiersTest, public ::testing::WithParamInterface<HealOverTimeCase> {};

TEST_P(HealOverTimeTest, HealsAWholeShareOfTheMaximumEveryInterval) {
    const HealOverTimeCase& c = GetParam();
    target.stats.SetBase(FighterStat::MaxHealth, c.maxHealth);
    HpRecord record;
    record.percent = c.percent;
    record.interval = c.interval;
    record.duration = c.duration;
    fighter.AddModifier(std::make_shared<HpModifier>(Make(record), target));
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::HpLoop)});

    std::vector<int> steps;
    // 300 steps reach past the 5 s duration, so a heal arriving after the end would show up as an
    // extra entry.
    for (int step = 1; step <= 300; ++step) {
        const std::size_t before = target.hits.size();
        Step();
        // Hits are recorded inside Step, so growth of the list marks the step in which a heal
        // arrived.
        if (target.hits.size() > before) steps.push_back(step);
    }
    EXPECT_EQ(steps, c.steps);
    for (float heal : Heals()) EXPECT_EQ(heal, c.heal);
    for (const DamageInfo& hit : target.hits) EXPECT_TRUE(hit.enableHud);
    EXPECT_TRUE(target.LiveEffects().empty());
}

// In the first row 999 * 0.015 is 14.985, which is cut to 14 and not rounded to 15. In the second
// the 2 s duration ends before the 3 s interval does, so no heal comes and the amount of 0 is
// never compared.
INSTANTIATE_TEST_SUITE_P(Heals, HealOverTimeTest,
                         ::testing::Values(HealOverTimeCase{"CutTowardZero", 999.0f, 0.015f, 1.0f, 5.0f,
                                                            {51, 101, 151, 201, 251}, 14.0f},
                                           HealOverTimeCase{"IntervalBeyondDuration", 1000.0f, 0.1f, 3.0f, 2.0f, {},
                                                            0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Shouts and blessings ---------------------------------------------------------------------------

class ShoutModifiersTest : public HealingModifiersTest {};

// Attack starts at 100 and Def at 50, so the cry adds 30 and 7.5. The deltas it reports are the
// amounts it must return, whatever happens to the stats meanwhile.
TEST_F(ShoutModifiersTest, AWarCryRaisesByItsScaledBonusAndGivesExactlyThatBack) {
    auto cry = std::make_shared<WarcryModifier>(Make(WarcryRecord{}), target);
    fighter.AddModifier(cry);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 130.0f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 57.5f);
    EXPECT_FLOAT_EQ(cry->DeltaAtk(), 30.0f);
    EXPECT_FLOAT_EQ(cry->DeltaDef(), 7.5f);
    Step(10);
    EXPECT_EQ(target.LiveEffects(),
              (std::vector<std::string>{FxPath(EffectPathIndex::WarcryStartup), FxPath(EffectPathIndex::WarcryActive),
                                        FxPath(EffectPathIndex::WarcryRecovery)}));

    // A different cry class still replaces the first one. Were the old bonus kept, Attack would
    // end above 130; the exact 130 shows that removal comes before the new bonus is worked out.
    fighter.AddModifier(std::make_shared<WarcryFxModifier>(Make(WarcryFxRecord{}), target));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 130.0f) << "the replaced cry gave its 30 back first";
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 57.5f);
    EXPECT_EQ(target.LiveEffects(), (std::vector<std::string>{"cry startup", "cry active"}));
    EXPECT_TRUE(Logged("1 spawn cry active at (0.5,0.25)"));

    fighter.Place({2.0f, 0.0f, 0.0f});
    Step();
    for (const auto* effect : target.LiveObjects()) {
        // The effects keep their offset of (0.5, 0.25) from the fighter, so after the move to x =
        // 2 they stand at x = 2.5.
        EXPECT_EQ(target.PlaceOf(*effect), (Vector3{2.5f, 0.25f, 0.0f}));
        EXPECT_EQ(target.ScaleOf(*effect), (Vector3{2.0f, 2.0f, 1.0f}));
    }
    // With the single step above this makes 101 steps, or 2.02 s, by which time the cry has ended.
    Step(100);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 100.0f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 50.0f);
    EXPECT_TRUE(target.LiveEffects().empty());
}

// A negative bonus runs through the same give-back: 100 - 40 = 60 while it lasts, then 40 is added
// again.
TEST_F(ShoutModifiersTest, AShoutThatLowersAStatGivesTheLossBack) {
    WarcryRecord record;
    record.atkBonus = -0.4f;
    record.scalePower = 1.0f;
    fighter.AddModifier(std::make_shared<WarcryModifier>(Make(record), target));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 60.0f);
    Step(101);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 100.0f);
}

TEST_F(ShoutModifiersTest, AWildHowlReplacedEndsItsEffectsAtOnce) {
    fighter.AddModifier(std::make_shared<WildHowlModifier>(Make(WildHowlRecord{}), target));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 130.0f);
    Step(5);
    EXPECT_EQ(target.LiveEffects().size(), 3u);
    fighter.AddModifier(std::make_shared<WildHowlModifier>(Make(WildHowlRecord{}), target));
    // Checked without a Step: the old howl's three effects go during the replacement, and the new
    // howl has not shown its own yet.
    EXPECT_TRUE(target.LiveEffects().empty());
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 130.0f);
}

TEST_F(ShoutModifiersTest, ABlessMakesOneHealingHitOfItsScaledShareWithoutAnEffectForIt) {
    fighter.AddModifier(std::make_shared<BlessModifier>(Make(BlessRecord{}), target));
    EXPECT_EQ(Heals(), std::vector<float>{200.0f});
    EXPECT_TRUE(target.hits.front().enableHud);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 120.0f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 60.0f);
    EXPECT_TRUE(target.LiveEffects().empty());
    // The heal is a hit made by the bless itself and not a second modifier added beside it.
    EXPECT_EQ(fighter.GetListModifiers().size(), 1u) << "its heal is its own";
    Step(101);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 100.0f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 50.0f);
}

// Burn, curse and slow are attached first so that holy has something to remove. The order inside
// holy shows in the numbers: the heal is 50, half of the 100 Attack before its own raise, where
// half of the raised 120 would give 60.
TEST_F(ShoutModifiersTest, HolyCleansesFirstThenHealsFromTheAttackBeforeItsOwnChange) {
    caster.stats.SetBase(FighterStat::Attack, 100.0f);
    fighter.AddModifier(std::make_shared<BurnModifier>(Make(BurnRecord{}), caster, target));
    fighter.AddModifier(
        std::make_shared<CurseModifier>(std::make_unique<DefaultCursedInfo>(5.0f, 1.0f, 0.0f, -0.5f, false), target));
    MovementSpeedRecord slow;
    slow.bonus = -0.5f;
    fighter.AddModifier(std::make_shared<MovementSpeedModifier>(Make(slow), target));
    HolyRecord record;
    record.scalePower = 1.0f;
    fighter.AddModifier(std::make_shared<HolyModifier>(Make(record), target));

    EXPECT_EQ(fighter.GetListModifiers().size(), 1u);
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 5.0f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 120.0f);
    // Also shows that the burn dealt no damage before it was removed, since Heals() rejects hits
    // that are not heals.
    EXPECT_EQ(Heals(), std::vector<float>{50.0f});
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::HpLoop)});
    EXPECT_FLOAT_EQ(Stat(FighterStat::DamageReduction), 0.5f);
}

// Scale power 3 triples the heal from 50 to 150 and the Attack gain from 20 to 60, while damage
// reduction stays at the same 0.5 as with scale power 1. On expiry it returns to its base of 0.2.
TEST_F(ShoutModifiersTest, HolysDamageReductionIsTheRecordsWhateverTheScalePower) {
    HolyRecord record;
    record.scalePower = 3.0f;
    fighter.AddModifier(std::make_shared<HolyModifier>(Make(record), target));
    EXPECT_FLOAT_EQ(Stat(FighterStat::DamageReduction), 0.5f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 160.0f);
    EXPECT_EQ(Heals(), std::vector<float>{150.0f});
    Step(101);
    EXPECT_FLOAT_EQ(Stat(FighterStat::DamageReduction), 0.2f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 100.0f);
}

// AddModifier returns whether the modifier was admitted, so these calls check the immunity filter
// directly.
TEST_F(ShoutModifiersTest, ShoutsAreBuffsAdmittedUnderImmune) {
    fighter.AddModifier(std::make_shared<ImmuneModifier>(Make(ImmuneRecord{}), target));
    EXPECT_TRUE(fighter.AddModifier(std::make_shared<WarcryModifier>(Make(WarcryRecord{}), target)));
    EXPECT_TRUE(fighter.AddModifier(std::make_shared<BlessModifier>(Make(BlessRecord{}), target)));
    EXPECT_TRUE(fighter.AddModifier(std::make_shared<HolyModifier>(Make(HolyRecord{}), target)));
    EXPECT_TRUE(Carries(ModifierType::Immune)) << "holy removes debuffs only";
}

}  // namespace
}  // namespace skills::testing
