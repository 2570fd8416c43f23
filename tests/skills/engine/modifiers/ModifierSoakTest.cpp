/*
 * Runs a long random battle and then checks that nothing is left behind. The fixture builds the
 * fighters and records each one's stats and cooldowns before any modifier is attached. In every
 * step a fighter may receive a modifier made by a random catalogue entry, is then disturbed at
 * random, and all fighters are updated together. A quiet stretch without new modifiers lets the
 * remaining ones expire, after which each fighter is compared with its recorded start. All random
 * choices come from one generator, so adding, removing or reordering a draw changes the whole
 * battle that follows.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>

#include "ModifierTest.h"

// Many fighters receive random modifiers of every kind, with random values,
// for thousands of 20 ms steps, while hits, dashes, deaths, cleanses and
// removals come in between. Once every modifier has run out, every fighter
// must be exactly as it started: no stat drifts over a battle.
namespace skills::testing {
namespace GAME_FILE_LOCAL {

// A small generator of our own, so the soak is the same on every machine.
class Draws {
public:
    // The seed must not be 0: shifting and xoring zero gives zero again, so every draw would be 0.
    explicit Draws(uint32_t seed) : state(seed) {}
    // Each call advances the state by three xorshifts and returns the new state. From state 1 the
    // first shift gives 8193, the second changes nothing, and the third gives 270369. The shifts
    // drop bits beyond 32, which unsigned arithmetic allows.
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Returns 0 to n - 1. n must be positive, because n = 0 would be a remainder by zero; callers
    // that index a list check first that it is not empty.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    // Picks one of 10001 evenly spaced points, both ends included. Between(-3, 3) with a remainder
    // of 2500 gives -3 + 6 * 0.25 = -1.5. Ends can really occur, so a range starting at 0 does
    // produce 0.
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Next() % 10001) / 10000.0f; }
    // The comparison is strict, so a chance of 0 never succeeds. It uses up one draw whatever the
    // outcome.
    bool Chance(float p) { return Between(0.0f, 1.0f) < p; }

private:
    uint32_t state;
};

using Maker = std::function<std::shared_ptr<Modifier>(FakeModifierEntity& target, FakeModifierEntity& caster, Draws& d)>;

// Each entry makes a fresh modifier with newly drawn values on every call, so the list is built
// once and reused. Entries take the target first and the caster second, but many constructors want
// the caster first. Both arguments have the same type, so the compiler does not catch a swap.
// Entries that can return different modifier classes spell out the return type, as it could not be
// deduced. The records keep their success rate of 1.0, so they add no chance of their own.
std::vector<Maker> Catalogue() {
    return {
        [](auto& t, auto& c, Draws& d) {
            BubbleRecord r;
            r.duration = d.Between(0.1f, 2.0f);
            r.playVfx = d.Chance(0.5f);
            return std::make_shared<BubbleModifier>(Make(r), c, t, Vector3{d.Between(-3, 3), 0, 0}, Vector3{});
        },
        [](auto& t, auto& c, Draws& d) {
            KnockbackRecord r;
            // The dash sits inside the record and has to be set before Make copies it.
            r.dash.duration = d.Between(0.1f, 1.0f);
            r.interruptTargetSkill = d.Chance(0.5f);
            return std::make_shared<KnockbackModifier>(Make(r), Vector3{d.Between(-3, 3), 0, 0}, c, t);
        },
        [](auto& t, auto& c, Draws& d) {
            return std::make_shared<KnockdownModifier>(
                std::make_unique<DefaultKnockdownInfo>(1, 1, 4, 0.5f, 0.5f, 2, d.Between(0.2f, 2.0f), false, false,
                                                       false, 0, d.Chance(0.5f)),
                Vector3{}, Vector3{}, c, t);
        },
        [](auto& t, auto& c, Draws& d) {
            DevourRecord r;
            r.duration = d.Between(0.1f, 2.0f);
            // A braced list is evaluated from left to right, so x takes the earlier draw and y the
            // later one.
            r.dashValue = {d.Between(-1, 1), d.Between(-1, 1)};
            // Casts 0 to 4 to the enum, so the bound has to match the enumerators that
            // DirectionMode declares.
            r.directionMode = static_cast<DevourModifier::DirectionMode>(d.Below(5));
            return std::make_shared<DevourModifier>(Make(r), c, t, Vector3{}, Vector3{d.Between(-1, 1), 0, 0});
        },
        [](auto& t, auto&, Draws& d) -> std::shared_ptr<Modifier> {
            WeightRecord r;
            r.weight = d.Between(-3, 3);
            r.duration = d.Between(0.1f, 2.0f);
            // The record is filled before the choice, so both weight modifiers get values from the
            // same ranges and use the same number of draws.
            if (d.Chance(0.5f)) return std::make_shared<KnockbackWeightModifier>(Make(r), t);
            return std::make_shared<KnockdownWeightModifier>(Make(r), t);
        },
        [](auto& t, auto&, Draws& d) {
            StunRecord r;
            r.duration = d.Between(0.1f, 2.0f);
            r.playVfx = d.Chance(0.5f);
            r.animTransitionTime = d.Between(0, 0.5f);
            return std::make_shared<StunModifier>(Make(r), t);
        },
        [](auto& t, auto&, Draws& d) {
            ShackleRecord r;
            r.duration = d.Between(0.1f, 2.0f);
            r.playVfx = d.Chance(0.5f);
            return std::make_shared<ShackleModifier>(Make(r), t);
        },
        [](auto& t, auto& c, Draws& d) {
            BloodBondRecord r;
            r.duration = d.Between(0.1f, 2.0f);
            // The interval can be longer than the duration, for example 1.0 against 0.1, so some
            // bonds end before a whole interval has passed.
            r.interval = d.Between(0.1f, 1.0f);
            return std::make_shared<BloodBondModifier>(Make(r), c, t);
        },
        [](auto& t, auto&, Draws& d) {
            return std::make_shared<FreezeModifier>(
                std::make_unique<DefaultFreezeInfo>(d.Between(0.1f, 2.0f), 1, d.Chance(0.5f), d.Chance(0.5f)), t);
        },
        [](auto&, auto&, Draws& d) {
            VanishRecord r;
            r.duration = d.Between(0.1f, 2.0f);
            return std::make_shared<VanishModifier>(Make(r));
        },
        [](auto& t, auto&, Draws& d) {
            FrostRecord r;
            r.duration = d.Between(0.5f, 2.0f);
            // The freeze can outlast the frost that led to it, for example 1.5 against 0.5.
            // Below(4) on the stack count also yields 0.
            r.freezeDuration = d.Between(0.1f, 1.5f);
            r.movementSpeedBonus = d.Between(-0.9f, 0.0f);
            r.freezeStack = d.Below(4);
            return std::make_shared<FrostModifier>(Make(r), t);
        },
        [](auto& t, auto& c, Draws& d) {
            ScreamRecord r;
            r.duration = d.Between(0.5f, 2.0f);
            r.attackBonus = d.Between(-0.9f, 0.5f);
            return std::make_shared<ScreamModifier>(Make(r), t, c);
        },
        [](auto& t, auto&, Draws& d) {
            SilentRecord r;
            r.duration = d.Between(0.1f, 2.0f);
            return std::make_shared<SilentModifier>(Make(r), t);
        },
        [](auto&, auto&, Draws& d) {
            return std::make_shared<DisableJumpModifier>(
                std::make_unique<DisableJumpModifier::Info>(d.Between(0.1f, 2.0f), false));
        },
        [](auto& t, auto&, Draws& d) {
            ImmuneRecord r;
            r.duration = d.Between(0.1f, 1.0f);
            r.loopVfx = d.Chance(0.5f);
            // The flash is always on while the loop varies, so the check on leftover effects
            // covers immunity with and without a loop. The damage kinds stay at the record's
            // defaults.
            r.flashVfx = true;
            return std::make_shared<ImmuneModifier>(Make(r), t);
        },
        [](auto&, auto&, Draws& d) {
            return std::make_shared<HardCcImmuneModifier>(
                std::make_unique<HardCcImmuneModifier::Info>(d.Between(0.1f, 1.0f), false));
        },
        [](auto& t, auto&, Draws& d) {
            return std::make_shared<CcImmuneModifier>(
                std::make_unique<CcImmuneModifier::Info>(d.Between(0.1f, 1.0f), false, d.Chance(0.5f), true), t);
        },
        [](auto&, auto&, Draws& d) {
            return std::make_shared<DamageImmuneModifier>(
                std::make_unique<DamageImmuneModifier::Info>(d.Between(0.1f, 1.0f), false));
        },
        [](auto& t, auto&, Draws& d) {
            DamageBlockRecord r;
            r.duration = d.Between(0.1f, 2.0f);
            return std::make_shared<DamageBlockModifier>(Make(r), t);
        },
        [](auto& t, auto&, Draws& d) {
            MagicBlockRecord r;
            r.bonus = d.Between(-50, 50);
            r.duration = d.Between(0.1f, 2.0f);
            return std::make_shared<MagicDamageBlockModifier>(Make(r), t);
        },
        [](auto& t, auto&, Draws& d) {
            DodgeRecord r;
            // Both bonuses range over negative and positive values, so modifiers pushing a stat in
            // opposite directions overlap on one fighter.
            r.bonus = d.Between(-2, 2);
            r.rawBonus = d.Between(-0.2f, 0.2f);
            r.duration = d.Between(0.1f, 2.0f);
            return std::make_shared<DodgeModifier>(Make(r), t);
        },
        [](auto& t, auto&, Draws& d) {
            DamageReductionRecord r;
            r.bonus = d.Between(-2, 2);
            r.rawBonus = d.Between(-0.2f, 0.2f);
            r.duration = d.Between(0.1f, 2.0f);
            // Always plays its effect, so any such effect still running at the end is reported.
            r.playVfx = true;
            return std::make_shared<DamageReductionModifier>(Make(r), t);
        },
        [](auto&, auto&, Draws& d) {
            ReduceByDistanceRecord r;
            r.duration = d.Between(0.1f, 2.0f);
            return std::make_shared<ReduceDamageByDistanceModifier>(Make(r));
        },
        [](auto& t, auto&, Draws& d) {
            ReducePercentageRecord r;
            r.duration = d.Between(0.1f, 2.0f);
            // Takes the target's world and not the target, unlike the other entries that use t.
            return std::make_shared<ReduceDamagePercentageModifier>(Make(r), t.World());
        },
        [](auto& t, auto&, Draws& d) {
            return std::make_shared<InstantDeathModifier>(
                std::make_unique<InstantDeathModifier::InstantDeathModifierInfo>(1.0f, d.Between(0, 0.1f)), t);
        },
        [](auto& t, auto&, Draws& d) -> std::shared_ptr<Modifier> {
            AttackRecord r;
            // The range goes beyond -1.0 and 1.0, so restoring the stat is also tested after
            // bonuses larger than a whole.
            r.bonus = d.Between(-1.5f, 1.5f);
            r.duration = d.Between(0.1f, 2.0f);
            r.playVfx = d.Chance(0.5f);
            switch (d.Below(3)) {
                case 0:
                    return std::make_shared<AttackModifier>(Make(r), t);
                case 1:
                    return std::make_shared<ArenaRuneAttackModifier>(Make(r), t);
                default:
                    return std::make_shared<AttackOverrideModifier>(Make(r), t);
            }
        },
        [](auto& t, auto&, Draws& d) {
            PrayRecord r;
            r.attackBonus = d.Between(-200, 200);
            r.defenseBonus = d.Between(-100, 100);
            r.duration = d.Between(0.1f, 2.0f);
            return std::make_shared<PrayModifier>(Make(r), t);
        },
        [](auto& t, auto&, Draws& d) {
            DefRecord r;
            r.bonus = d.Between(-1.5f, 1.5f);
            r.duration = d.Between(0.1f, 2.0f);
            return std::make_shared<DefModifier>(Make(r), t);
        },
        [](auto& t, auto&, Draws& d) -> std::shared_ptr<Modifier> {
            PercentageRecord r;
            // Covers negative values, values under 1.0 and values up to 2.0 for the three
            // overrides. Changes to maximum health made here are one reason why the test checks
            // the health bounds at the end.
            r.percentage = d.Between(-1.5f, 2.0f);
            r.duration = d.Between(0.1f, 2.0f);
            switch (d.Below(3)) {
                case 0:
                    return std::make_shared<DefOverrideModifier>(Make(r), t);
                case 1:
                    return std::make_shared<MagicResistOverrideModifier>(Make(r), t);
                default:
                    return std::make_shared<MaxHpOverrideModifier>(Make(r), t, d.Chance(0.5f));
            }
        },
        [](auto& t, auto&, Draws& d) {
            return std::make_shared<ArenaRuneHealthModifier>(
                std::make_unique<DefaultRuneHealthInfo>(d.Between(0.1f, 2.0f), d.Between(0, 1)), t);
        },
        [](auto& t, auto&, Draws& d) -> std::shared_ptr<Modifier> {
            RateRecord rate;
            rate.rate = d.Between(-1, 1);
            rate.duration = d.Between(0.1f, 2.0f);
            CritDamageRecord crit;
            crit.damageMultiplier = d.Between(-2, 2);
            // Both records share one drawn duration and are filled before the choice, so each case
            // uses the same number of draws. The record that is not chosen is simply dropped.
            crit.duration = rate.duration;
            switch (d.Below(3)) {
                case 0:
                    return std::make_shared<CritRateOverrideModifier>(Make(rate), t);
                case 1:
                    return std::make_shared<SkillCritRateModifier>(Make(rate), t);
                default:
                    return std::make_shared<CritDamageModifier>(Make(crit), t);
            }
        },
        [](auto& t, auto&, Draws& d) {
            SkillDamageRecord r;
            r.bonus = d.Between(-1, 1);
            r.duration = d.Between(0.1f, 2.0f);
            r.playVfx = true;
            return std::make_shared<SkillDamageModifier>(Make(r), t);
        },
        [](auto& t, auto&, Draws& d) -> std::shared_ptr<Modifier> {
            MovementSpeedRecord r;
            r.bonus = d.Between(-1.5f, 1.5f);
            r.duration = d.Between(0.1f, 2.0f);
            r.playVfx = d.Chance(0.5f);
            if (d.Chance(0.5f)) return std::make_shared<ArenaRuneHasteModifier>(Make(r), t);
            return std::make_shared<MovementSpeedModifier>(Make(r), t);
        },
        [](auto& t, auto& c, Draws& d) -> std::shared_ptr<Modifier> {
            // The case is drawn before the values, so the number of draws depends on which
            // modifier comes up.
            switch (d.Below(3)) {
                case 0: {
                    BurnRecord r;
                    r.duration = d.Between(0.1f, 2.0f);
                    // Reaches down to 0 and below the step length. An interval of 0.005 passes
                    // four times within one step of 0.02, so a burn has to cope with several
                    // intervals per update and with none at all between ticks.
                    r.interval = d.Between(0.0f, 0.5f);
                    r.playVfx = d.Chance(0.5f);
                    return std::make_shared<BurnModifier>(Make(r), c, t);
                }
                case 1: {
                    BleedRecord r;
                    r.duration = d.Between(0.1f, 2.0f);
                    return std::make_shared<BleedModifier>(Make(r), c, t);
                }
                default: {
                    ShockRecord r;
                    r.duration = d.Between(0.1f, 2.0f);
                    r.movementSpeedBonus = d.Between(-1, 1);
                    return std::make_shared<ShockModifier>(Make(r), c, t);
                }
            }
        },
        [](auto& t, auto& c, Draws& d) -> std::shared_ptr<Modifier> {
            if (d.Chance(0.5f)) {
                ColdBurnRecord r;
                r.duration = d.Between(0.1f, 2.0f);
                // The range leans to the negative side and passes -1.0, so strong slowdowns
                // overlap with the speed bonuses of other entries.
                r.movementSpeedBonus = d.Between(-1.5f, 0.5f);
                r.playVfx = d.Chance(0.5f);
                return std::make_shared<ColdBurnModifier>(Make(r), c, t);
            }
            PoisonRecord r;
            r.duration = d.Between(0.1f, 2.0f);
            r.movementSpeedBonus = d.Between(-1.5f, 0.5f);
            r.playVfx = d.Chance(0.5f);
            return std::make_shared<PoisonModifier>(Make(r), c, t);
        },
        [](auto& t, auto&, Draws& d) {
            return std::make_shared<CurseModifier>(
                std::make_unique<DefaultCursedInfo>(d.Between(0.1f, 2.0f), 1, d.Between(-1, 1), d.Between(-1.5f, 1.5f),
                                                    d.Chance(0.5f)),
                t);
        },
        [](auto& t, auto&, Draws& d) -> std::shared_ptr<Modifier> {
            if (d.Chance(0.5f)) {
                InstantHpRecord r;
                r.percentage = d.Between(0, 0.5f);
                r.point = d.Between(0, 100);
                // Must match the "potion" entry in the test's list of one-shot effects, or a
                // potion effect still listed at the end fails the test.
                r.effectPath = "potion";
                return std::make_shared<InstantHpModifier>(Make(r), t);
            }
            HpRecord r;
            r.duration = d.Between(0.1f, 2.0f);
            r.interval = d.Between(0.1f, 1.0f);
            return std::make_shared<HpModifier>(Make(r), t);
        },
        [](auto& t, auto&, Draws& d) -> std::shared_ptr<Modifier> {
            switch (d.Below(5)) {
                case 0: {
                    WarcryRecord r;
                    r.atkBonus = d.Between(-1, 1);
                    r.defBonus = d.Between(-1, 1);
                    // scalePower starts above 0, so no fighter is scaled to nothing.
                    r.scalePower = d.Between(0.5f, 3);
                    r.duration = d.Between(0.1f, 2.0f);
                    return std::make_shared<WarcryModifier>(Make(r), t);
                }
                case 1: {
                    WarcryFxRecord r;
                    r.atkBonus = d.Between(-1, 1);
                    r.duration = d.Between(0.1f, 2.0f);
                    return std::make_shared<WarcryFxModifier>(Make(r), t);
                }
                case 2: {
                    WildHowlRecord r;
                    r.atkBonus = d.Between(-1, 1);
                    r.duration = d.Between(0.1f, 2.0f);
                    return std::make_shared<WildHowlModifier>(Make(r), t);
                }
                case 3: {
                    BlessRecord r;
                    r.atkBonus = d.Between(-1, 1);
                    r.duration = d.Between(0.1f, 2.0f);
                    return std::make_shared<BlessModifier>(Make(r), t);
                }
                default: {
                    HolyRecord r;
                    r.damageReduction = d.Between(-0.5f, 0.5f);
                    r.attackBonus = d.Between(-1, 1);
                    r.duration = d.Between(0.1f, 2.0f);
                    return std::make_shared<HolyModifier>(Make(r), t);
                }
            }
        },
        [](auto& t, auto&, Draws& d) -> std::shared_ptr<Modifier> {
            switch (d.Below(3)) {
                case 0: {
                    CooldownRecord r;
                    r.mode = d.Chance(0.5f) ? CooldownModifier::Mode::RawValue : CooldownModifier::Mode::Percentage;
                    // Reaches 3.0 either way, as long as the whole cooldown the fixture gives each
                    // skill. Both amounts are drawn whatever the mode is.
                    r.rawValue = d.Between(-3, 3);
                    r.percentage = d.Between(-1, 1);
                    return std::make_shared<CooldownModifier>(Make(r), t);
                }
                case 1: {
                    CooldownLengthRecord r;
                    // Lies on both sides of 1.0, so cooldown lengths are both shortened and
                    // lengthened, and the final cooldown check sees either kind undone.
                    r.ratio = d.Between(0.5f, 1.5f);
                    r.duration = d.Between(0.1f, 2.0f);
                    return std::make_shared<ArenaRuneArcaneModifier>(Make(r));
                }
                default:
                    return std::make_shared<DarkArcaneModifier>(
                        std::make_unique<DarkArcaneModifier::Info>(d.Between(0.1f, 2.0f), false, 1.0f));
            }
        },
    };
}

class ModifierSoakTest : public ::testing::Test {
protected:
    // A fighter's values before the battle. The stats follow the order of kStats, and the
    // cooldowns follow the order in which the fighter lists its casting requirements, so two
    // snapshots can be compared index by index.
    struct Base {
        std::vector<float> stats;
        std::vector<float> cooldowns;
    };
    static constexpr int kFighters = 12;
    // Only stats named here are compared by value. A stat that a new modifier changes has to be
    // added, or its drift shows at most in the count of changes in force.
    static constexpr FighterStat kStats[] = {
        FighterStat::Attack,      FighterStat::Def,
        FighterStat::MagicResist, FighterStat::MaxHealth,
        FighterStat::CritChance,  FighterStat::SkillCritChance,
        FighterStat::CritDamageMultiplier, FighterStat::SkillDamage,
        FighterStat::DodgeChance, FighterStat::MagicDamageBarrier,
        FighterStat::DamageReduction, FighterStat::RunSpeed,
        FighterStat::KnockbackWeight, FighterStat::KnockdownWeight};
    // One id is in the active table, one in the monster table, and two in neither, so cooldown
    // modifiers meet skills of each sort.
    static constexpr const char* kSkills[] = {"1_1_1", "0_0_2", "9_9_1", "dash"};

    ModifierSoakTest() {
        world.tables.active = {"1_1_1"};
        world.tables.monster = {"9_9_1"};
        for (int i = 0; i < kFighters; ++i) {
            // Ids run from 1 to 12 and positions from x = 0 to x = 22. The world owns the entity;
            // its address is stored below, so it must stay put while further fighters are added.
            FakeModifierEntity& entity = world.AddFighter(i + 1, {static_cast<float>(i) * 2.0f, 0.0f, 0.0f});
            entity.materials.emplace(world.log, i + 1);
            entity.objectCaching.emplace(world.log, i + 1);
            // Every second fighter uses legacy animation, so modifiers are tried against both
            // kinds.
            entity.hasLegacyAnimation = i % 2 == 0;
            for (const char* id : kSkills) {
                // Each fighter and skill gets its own requirement and cooldown object. Sharing
                // them would let a modifier on one fighter change the cooldowns of another.
                entity.Fighter().AddSkillCastingRequirement(
                    id, std::make_shared<SkillCastingRequirement>(std::make_shared<TimeCooldown>(3.0f),
                                                                  SkillCastingRequirement::Conditions{}));
            }
            fighters.push_back(&entity);
            // Has to come after the skills are added, or the snapshot would hold no cooldowns to
            // compare with. Both vectors are filled in the same pass, so fighters[i] and bases[i]
            // belong together.
            bases.push_back(BaseOf(entity));
        }
    }

    static Base BaseOf(const FakeModifierEntity& entity) {
        Base base;
        for (FighterStat stat : kStats) base.stats.push_back(entity.Stats().Current(stat));
        for (const auto& entry : entity.Fighter().GetSkillCastingRequirements()) {
            base.cooldowns.push_back(entry.requirement->GetDuration());
        }
        return base;
    }

    // Advances everyone by one step of 0.02 seconds. The recorded hits and the log are emptied
    // each time, since nothing reads them and they would grow over thousands of steps.
    void StepAll() {
        for (FakeModifierEntity* entity : fighters) {
            entity->Fighter().Update(0.02f);
            entity->hits.clear();
        }
        world.log->Clear();
    }

    // What a battle step may bring a fighter besides new modifiers.
    void Disturb(FakeModifierEntity& entity, Draws& draws) {
        // With 12 fighters and 5000 steps this runs 60000 times, so even the rarest event, at
        // 0.002, is expected about 120 times. Several events can strike one fighter in the same
        // step, in the order written here.
        ModifierFighter& fighter = entity.Fighter();
        if (draws.Chance(0.02f)) fighter.OnTakingDamage(draws.Between(0, 200));
        if (draws.Chance(0.01f)) entity.EndDash();
        // The fighter passed in is drawn from all of them and can be this very one.
        if (draws.Chance(0.005f)) fighter.OnCharacterDeath(fighters[static_cast<std::size_t>(draws.Below(kFighters))]->Fighter());
        if (draws.Chance(0.005f)) fighter.InterruptOngoingDebuffModifiers();
        if (draws.Chance(0.002f)) fighter.InterruptOngoingModifiers();
        // The chance is drawn before the list is looked at, so a draw is used either way. The
        // check for an empty list keeps Below from being called with 0.
        if (draws.Chance(0.01f) && !fighter.GetListModifiers().empty()) {
            const auto& ongoing = fighter.GetListModifiers();
            // Copies the shared_ptr, so the modifier stays alive while RemoveModifier takes it off
            // the list. A mere reference into the list could lose its object halfway through the
            // call.
            const std::shared_ptr<Modifier> chosen = ongoing[static_cast<std::size_t>(draws.Below(static_cast<int>(ongoing.size())))];
            fighter.RemoveModifier(*chosen);
        }
        // Flips the current state, so a fighter can remain in the air for many steps and may still
        // be there when the battle ends.
        if (draws.Chance(0.03f)) fighter.SetOnGround(!fighter.IsOnGround());
        if (draws.Chance(0.03f)) fighter.Place({draws.Between(-10, 30), 0.0f, 0.0f});
        if (draws.Chance(0.01f)) fighter.PlayAnimation(draws.Chance(0.5f) ? "Idle" : "Attack");
    }

    ModifierTestWorld world;
    // Plain pointers to entities owned by world, valid for as long as the world keeps them.
    std::vector<FakeModifierEntity*> fighters;
    std::vector<Base> bases;
};

// The battle lasts 5000 * 0.02 = 100 simulated seconds. A new modifier is attached before the
// disturbance of the same step, so it can be interrupted or removed before its first update.
TEST_F(ModifierSoakTest, EveryFighterEndsExactlyAsItStartedOnceEveryModifierHasRunOut) {
    const std::vector<Maker> catalogue = Catalogue();
    Draws draws(20240611u);
    int attached = 0;
    for (int step = 0; step < 5000; ++step) {
        for (FakeModifierEntity* entity : fighters) {
            if (draws.Chance(0.08f)) {
                // The caster may be the target itself, so modifiers also have to work when both
                // are one fighter.
                FakeModifierEntity& caster = *fighters[static_cast<std::size_t>(draws.Below(kFighters))];
                const Maker& make = catalogue[static_cast<std::size_t>(draws.Below(static_cast<int>(catalogue.size())))];
                // AddModifier can refuse, so only accepted modifiers are counted.
                attached += entity->Fighter().AddModifier(make(*entity, caster, draws)) ? 1 : 0;
            }
            Disturb(*entity, draws);
        }
        StepAll();
    }
    // Keeps the final checks from passing for lack of modifiers. About 60000 * 0.08 = 4800 are
    // offered, so the bound leaves room for refusals but not for most of them failing.
    EXPECT_GT(attached, 2000);

    // The random flips may have left fighters in the air, so all are put on the ground before the
    // remaining modifiers run out.
    for (FakeModifierEntity* entity : fighters) entity->Fighter().SetOnGround(true);
    // Another 500 * 0.02 = 10 seconds without new modifiers, well beyond the longest duration of
    // 2.0 that the catalogue draws. A modifier with a longer duration needs more steps here.
    for (int step = 0; step < 500; ++step) StepAll();

    // Effects that may still be listed once every modifier is gone. Any other live effect counts
    // as one that its modifier failed to stop.
    const std::set<std::string> oneShots{FxPath(EffectPathIndex::KnockbackModifierLoop),
                                         FxPath(EffectPathIndex::KnockdownModifierBegin),
                                         FxPath(EffectPathIndex::InstantDeathFx), FxPath(EffectPathIndex::HpLoop),
                                         "potion"};
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        FakeModifierEntity& entity = *fighters[i];
        ModifierFighter& fighter = entity.Fighter();
        SCOPED_TRACE("fighter " + std::to_string(entity.Id()));
        EXPECT_TRUE(fighter.GetListModifiers().empty());
        EXPECT_EQ(fighter.State(), Character::CharacterState::Default);
        const Base now = BaseOf(entity);
        for (std::size_t s = 0; s < now.stats.size(); ++s) {
            // Compares floats exactly, so adding a bonus and later subtracting it is not good
            // enough: in float, 1 + 1e8 - 1e8 gives 0, not 1. Stats have to return to the very
            // same value whatever order the modifiers ended in.
            EXPECT_EQ(now.stats[s], bases[i].stats[s]) << helpers::EnumToString(kStats[s]);
        }
        // Catches leftovers that cancel each other out, such as +0.2 and -0.2 on one stat, which
        // the comparison of values would miss.
        EXPECT_EQ(entity.stats.ChangesInForce(), 0u);
        for (std::size_t c = 0; c < now.cooldowns.size(); ++c) {
            // Cooldowns are allowed a small rounding error, unlike the stats. The label is right
            // only if the requirements are listed in the order of kSkills, with none beyond those.
            EXPECT_NEAR(now.cooldowns[c], bases[i].cooldowns[c], 1e-3f) << kSkills[c];
        }
        EXPECT_NEAR(fighter.RunAnimationBonus(), 0.0f, 1e-4f);
        // From here on the checks cover what a modifier may hold besides stats: pulls on the
        // motion, dash listeners, visibility, paused animation, jumping and skill use. Each must
        // be given back even when the modifier was interrupted or removed early.
        EXPECT_TRUE(entity.motion.pulls.empty());
        EXPECT_EQ(entity.DashEndListenerCount(), 0u);
        EXPECT_TRUE(fighter.IsVisible());
        EXPECT_FALSE(fighter.IsAnimationPaused());
        EXPECT_TRUE(fighter.IsJumpable());
        for (const auto& entry : fighter.GetSkillCastingRequirements()) EXPECT_TRUE(entry.requirement->IsEnabled());
        for (const std::string& effect : entity.LiveEffects()) EXPECT_TRUE(oneShots.contains(effect)) << effect;
        // Health is not compared with its start, because hits and healing change it for good. It
        // only has to lie between 0 and the restored maximum, also after overrides have raised and
        // lowered that maximum.
        EXPECT_GE(entity.health, 0.0f);
        EXPECT_LE(entity.health, entity.Stats().Current(FighterStat::MaxHealth));
    }
}

}  // namespace
}  // namespace skills::testing
