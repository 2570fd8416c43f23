/*
 * Checks the stat arithmetic of HealthComponent and AttackComponent, for the most part without a
 * world. Fighter builds both from one stat block; tests then write stats through setters or
 * through AddChange, whose handle RemoveChange takes back, and compare what the getters answer.
 * Many cases rest on one rule: limits cut the value that is read and leave the stored changes
 * whole, so changes can come off in any order and the base returns exactly. Further tests cover
 * pending hits, death marks, moving the components onto an entity and reading fighter data from
 * JSON.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/damage/AttackComponent.h"
#include "battle/damage/FighterConfigData.h"
#include "battle/damage/HealthComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "support/core/AllocationCounter.h"
#include "support/core/Thrown.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using config::EntityAbilities;
using config::StatsCap;
using test_support::Thrown;
using test_support::ThrownBy;
using HealthStat = HealthComponent::Stat;
using AttackStat = AttackComponent::Stat;

// A fighter's rows: only its basic stats are read, for `beatable`.
class FighterRows final : public config::AbsHeroData {
public:
    // An empty optional leaves the basic stats null, which NeedsBasicStats relies on. The 3 and 2
    // given to the base class appear as 3_2 in the error text of that test.
    explicit FighterRows(std::optional<bool> beatable = true) : AbsHeroData(3, 2, 1) {
        if (beatable) {
            basicStats_ = std::make_shared<config::HeroBasicStats>();
            basicStats_->beatable = *beatable;
        }
    }
    std::unique_ptr<EntityAbilities> GetTotalStats() override { return nullptr; }
    std::shared_ptr<const config::HeroBasicStats> GetHeroBasicStats() override { return basicStats_; }
    std::shared_ptr<const config::HeroLevelStats> GetHeroLevelStats() override { return nullptr; }

private:
    std::shared_ptr<config::HeroBasicStats> basicStats_;
};

// Fields that fill does not touch keep their defaults, so a test names only the stats it is about.
std::unique_ptr<EntityAbilities> Block(const std::function<void(EntityAbilities&)>& fill) {
    auto block = std::make_unique<EntityAbilities>();
    fill(*block);
    return block;
}

// Members are built from top to bottom, and both components are constructed from rows and *block,
// so those two must stay declared first. A null caps means no upper limits.
struct Fighter {
    explicit Fighter(const std::function<void(EntityAbilities&)>& fill, const StatsCap* caps = nullptr,
                     std::optional<bool> beatable = true)
        : rows(beatable), block(Block(fill)), health(rows, *block, caps), attack(rows, *block, caps) {}

    FighterRows rows;
    std::unique_ptr<EntityAbilities> block;
    HealthComponent health;
    AttackComponent attack;
};

TEST(HealthComponent, TakesItsBasesFromTheStatBlock) {
    const Fighter f([](EntityAbilities& a) {
        // The percentage counts on the plain base and not on the sum: 1000 + 100 + 0.1 * 1000 =
        // 1200, where 10 % of 1100 would lead to 1210. Defence goes the same way: 50 + 10 + 0.2 *
        // 50 = 70.
        a.HP = 1000, a.BonusHp = 100, a.BonusHpPercent = 0.1;
        a.Def = 50, a.BonusDef = 10, a.BonusDefPercent = 0.2;
        a.MagicResist = 30, a.BonusMagicResist = 5;
        a.DamageReduction = 0.1;
        a.DamageBlockPerAttack = 12, a.BonusDamageBlockPerAttack = 3;
        a.MagicDamageBarrier = 4;
        a.DodgeChance = 0.05;
        a.BlockChance = 0.15;
        a.BossDamageReduction = 0.25;
        a.HpRecoveryPerSecond = 6;
    });
    const HealthComponent& h = f.health;
    EXPECT_FLOAT_EQ(h.originalMaxHealth, 1200.0f);
    EXPECT_FLOAT_EQ(h.CurHealth(), 1200.0f) << "starts at full health";
    EXPECT_FLOAT_EQ(h.originalDef, 70.0f);
    EXPECT_FLOAT_EQ(h.originalMagicResist, 35.0f);
    EXPECT_FLOAT_EQ(h.originalDamageReduction, 0.1f);
    EXPECT_FLOAT_EQ(h.CurDamageBlockPerAttack(), 15.0f);
    EXPECT_FLOAT_EQ(h.CurMagicDamageBarrier(), 4.0f);
    EXPECT_FLOAT_EQ(h.DodgeChance(), 0.05f);
    EXPECT_FLOAT_EQ(h.blockChance, 0.15f);
    EXPECT_FLOAT_EQ(h.bossDamageReduction, 0.25f);
    EXPECT_FLOAT_EQ(h.autoRecoveryHp.Point(), 6.0f);
    EXPECT_EQ(h.autoRecoveryHp.time, 0.0f);
    EXPECT_EQ(h.StatConfig().HP, 1000.0);
    EXPECT_EQ(h.deathReason, DeathReason::Undifined);
    EXPECT_TRUE(h.IsBeatable());
    EXPECT_FALSE(h.IsKeepEntityAfterDie());
    EXPECT_EQ(h.SuicideCountdown(), -1.0f);
    EXPECT_FALSE(h.IsSuicideable());
}

TEST(AttackComponent, TakesItsBasesFromTheStatBlock) {
    const Fighter f([](EntityAbilities& a) {
        a.CritChance = 0.1, a.BonusCritChance = 0.05;
        // As with health, the percentage is taken from the base: 200 + 20 + 0.1 * 200 = 240.
        a.Atk = 200, a.BonusAttack = 20, a.BonusAttackPercent = 0.1;
        a.CritDamage = 1.5, a.BonusCritDamage = 0.25;
        a.BonusSkillDamage = 30;
        a.BonusHpPerHit = 4;
        a.BonusDamageAgainstBoss = 0.3;
        a.BonusAttackSpeed = 20;
        a.BonusCooldownReduction = 0.15;
        a.LifeSteal = 0.05;
        a.MissChance = 0.02;
        a.BonusHpPercentPerKill = 0.03;
        a.SkillCritChance = 0.12;
        a.SkillCritDamage = 1.6;
        a.BonusDamagePvP = 0.2;
    });
    const AttackComponent& at = f.attack;
    EXPECT_FLOAT_EQ(at.CurCritChance(), 0.15f);
    EXPECT_FLOAT_EQ(at.CurAttackDamage(), 240.0f);
    EXPECT_FLOAT_EQ(at.CurCritDamageMul(), 1.75f);
    EXPECT_FLOAT_EQ(at.CurSkillDamage(), 30.0f);
    EXPECT_FLOAT_EQ(at.CurHpPerHit(), 4.0f);
    EXPECT_FLOAT_EQ(at.CurDamageAgainstBoss(), 0.3f);
    EXPECT_FLOAT_EQ(at.CurAttackSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(at.BonusAttackSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(at.CurCooldownReduction(), 0.15f);
    EXPECT_FLOAT_EQ(at.CurLifeSteal(), 0.05f);
    EXPECT_FLOAT_EQ(at.CurMissChance(), 0.02f);
    EXPECT_FLOAT_EQ(at.CurHpPercentPerKill(), 0.03f);
    EXPECT_FLOAT_EQ(at.CurSkillCritChance(), 0.12f);
    EXPECT_FLOAT_EQ(at.CurSkillCritDamageMul(), 1.6f);
    EXPECT_FLOAT_EQ(at.originalPvpDamageBonus, 0.2f);
    EXPECT_FLOAT_EQ(at.CurPvpDamageBonus, 0.2f);
}

TEST(HealthComponent, MaximumAndCurrentHealth) {
    Fighter f([](EntityAbilities& a) { a.HP = 1000; });
    HealthComponent& h = f.health;
    h.SetMaxHealth(1200);
    EXPECT_EQ(h.CurHealth(), 1000.0f) << "a higher maximum leaves the health";
    EXPECT_EQ(h.MaxHpForDisplay(), 1200.0f);
    h.SetMaxHealth(800);
    // The display shows the larger of maximum and current health: the maximum is 800 by now, but
    // the health still stands at 1000.
    EXPECT_EQ(h.MaxHpForDisplay(), 1000.0f);
    EXPECT_EQ(h.CurHealth(), 1000.0f) << "lowered only at the next write";
    // Writing the health back unchanged is enough to apply the lowered maximum, because
    // SetCurHealth cuts its argument to the range from 0 to the maximum.
    h.SetCurHealth(h.CurHealth());
    EXPECT_EQ(h.CurHealth(), 800.0f);
    h.SetCurHealth(-5);
    EXPECT_EQ(h.CurHealth(), 0.0f);
    EXPECT_FALSE(h.IsAlive());
    h.SetCurHealth(1e9f);
    EXPECT_EQ(h.CurHealth(), 800.0f);
    for (const float low : {0.0f, -500.0f}) {
        h.SetMaxHealth(low);
        EXPECT_EQ(h.MaxHealth(), 1.0f) << "never below 1, written " << low;
    }
}

TEST(HealthComponent, AProportionalBonusFollowsTheBase) {
    Fighter f([](EntityAbilities& a) { a.Def = 100, a.MagicResist = 40; });
    // A write is kept as a share of the base: 150 over 100 is +50 %, so a base of 200 gives 200 *
    // 1.5 = 300. Magic resistance does the same: 60 over 40 turns a base of 80 into 120.
    f.health.SetCurDef(150);
    f.health.originalDef = 200;
    EXPECT_FLOAT_EQ(f.health.CurDef(), 300.0f) << "the +50 % stays";
    f.health.SetCurMagicResist(60);
    f.health.originalMagicResist = 80;
    EXPECT_FLOAT_EQ(f.health.CurMagicResist(), 120.0f);
}

// Writes and changes of a proportional stat whose base is 0 (or, for the
// maximum health, not above 0) leave it at its base.
TEST(HealthAndAttack, NoBaseNoProportionalBonus) {
    const struct {
        const char* name;
        std::function<void(Fighter&)> write;
        std::function<float(const Fighter&)> read;
        // The 1 for the maximum health is its lower limit showing over a base of 0; the written
        // 500 is dropped just like the 50 of the other stats.
        float expected;
    } cases[] = {
        {"maximum health", [](Fighter& f) { f.health.SetMaxHealth(500); }, [](const Fighter& f) { return f.health.MaxHealth(); }, 1},
        {"maximum health change", [](Fighter& f) { f.health.AddChange(HealthStat::MaxHealth, 500); }, [](const Fighter& f) { return f.health.MaxHealth(); }, 1},
        {"defence", [](Fighter& f) { f.health.SetCurDef(50); }, [](const Fighter& f) { return f.health.CurDef(); }, 0},
        {"defence change", [](Fighter& f) { f.health.AddChange(HealthStat::Def, 50); }, [](const Fighter& f) { return f.health.CurDef(); }, 0},
        {"magic resistance", [](Fighter& f) { f.health.SetCurMagicResist(50); }, [](const Fighter& f) { return f.health.CurMagicResist(); }, 0},
        {"attack", [](Fighter& f) { f.attack.SetCurAttackDamage(50); }, [](const Fighter& f) { return f.attack.CurAttackDamage(); }, 0},
        {"attack change", [](Fighter& f) { f.attack.AddChange(AttackStat::AttackDamage, 50); }, [](const Fighter& f) { return f.attack.CurAttackDamage(); }, 0},
    };
    for (const auto& c : cases) {
        // The empty fill leaves the bases read here at 0, and no share of 0 can express a written
        // amount.
        Fighter f([](EntityAbilities&) {});
        c.write(f);
        EXPECT_EQ(c.read(f), c.expected) << c.name;
    }
}

TEST(HealthAndAttack, CapsAndFloors) {
    StatsCap caps;
    caps.critRate = 0.75, caps.magicResistance = 80, caps.dmgReduction = 0.6, caps.atkSpeed = 50;
    caps.cooldownReduction = 0.4, caps.lifeSteal = 0.1;
    const struct {
        const char* name;
        // Null lifts the upper caps only; the lower limit of 0 still holds, as the rows for
        // defence, life steal, miss chance and attack show.
        const StatsCap* caps;
        std::function<void(EntityAbilities&)> fill;
        std::function<float(Fighter&)> read;
        // Crit chance 0.6 + 0.5 reads 1.1 without caps and 0.75 with them, and critRate limits the
        // skill crit chance too. Damage reduction adds up: 0.25 + 0.5 = 0.75 without caps, while
        // 0.3 + 0.5 is cut to 0.6. Rows that only read, such as magic resistance 100 cut to 80,
        // show that a base is capped without any write.
        float expected;
    } cases[] = {
        {"crit chance at the cap", &caps, [](EntityAbilities& a) { a.CritChance = 0.6; },
         [](Fighter& f) { f.attack.SetCurCritChance(f.attack.CurCritChance() + 0.5f); return f.attack.CurCritChance(); }, 0.75f},
        {"crit chance without caps", nullptr, [](EntityAbilities& a) { a.CritChance = 0.6; },
         [](Fighter& f) { f.attack.SetCurCritChance(f.attack.CurCritChance() + 0.5f); return f.attack.CurCritChance(); }, 0.6f + 0.5f},
        {"skill crit chance at the crit cap", &caps, [](EntityAbilities& a) { a.SkillCritChance = 0.7; },
         [](Fighter& f) { f.attack.SetCurSkillCritChance(0.9f); return f.attack.CurSkillCritChance(); }, 0.75f},
        {"magic resistance at the cap", &caps, [](EntityAbilities& a) { a.MagicResist = 100; },
         [](Fighter& f) { return f.health.CurMagicResist(); }, 80},
        {"magic resistance floor", &caps, [](EntityAbilities& a) { a.MagicResist = 50; },
         [](Fighter& f) { f.health.SetCurMagicResist(-50); return f.health.CurMagicResist(); }, 0},
        {"defence floor", nullptr, [](EntityAbilities& a) { a.Def = 50; },
         [](Fighter& f) { f.health.AddChange(HealthStat::Def, -80); return f.health.CurDef(); }, 0},
        {"damage reduction at the cap", &caps, [](EntityAbilities& a) { a.DamageReduction = 0.3; },
         [](Fighter& f) { f.health.AddDamageReduction(0.5f); return f.health.CurDamageReduction(); }, 0.6f},
        {"damage reduction without caps", nullptr, [](EntityAbilities& a) { a.DamageReduction = 0.25; },
         [](Fighter& f) { f.health.AddDamageReduction(0.5f); return f.health.CurDamageReduction(); }, 0.75f},
        {"attack speed", &caps, [](EntityAbilities& a) { a.BonusAttackSpeed = 70; },
         [](Fighter& f) { return f.attack.CurAttackSpeed(); }, 50},
        {"cooldown reduction", &caps, [](EntityAbilities& a) { a.BonusCooldownReduction = 0.5; },
         [](Fighter& f) { return f.attack.CurCooldownReduction(); }, 0.4f},
        {"life steal at the cap", &caps, [](EntityAbilities& a) { a.LifeSteal = 0.3; },
         [](Fighter& f) { return f.attack.CurLifeSteal(); }, 0.1f},
        {"negative life steal", nullptr, [](EntityAbilities& a) { a.LifeSteal = -0.2; },
         [](Fighter& f) { return f.attack.CurLifeSteal(); }, 0},
        {"negative miss chance", nullptr, [](EntityAbilities& a) { a.MissChance = -0.2; },
         [](Fighter& f) { return f.attack.CurMissChance(); }, 0},
        {"attack floor", nullptr, [](EntityAbilities& a) { a.Atk = 100; },
         [](Fighter& f) { f.attack.SetCurAttackDamage(-40); return f.attack.CurAttackDamage(); }, 0},
    };
    for (const auto& c : cases) {
        Fighter f(c.fill, c.caps);
        EXPECT_FLOAT_EQ(c.read(f), c.expected) << c.name;
    }
}

TEST(HealthAndAttack, AWriteAfterAReadDoesNotCountAChangeTwice) {
    Fighter f([](EntityAbilities& a) { a.Def = 100, a.CritDamage = 1.5; });
    const StatChangeHandle def = f.health.AddChange(HealthStat::Def, 20);
    EXPECT_FLOAT_EQ(f.health.CurDef(), 120.0f);
    // CurDef() already contains the change of 20, so 150 is written here. The setter has to keep
    // only the 30 on top as its own; if it stored all 50 above the base, the next read would give
    // 170.
    f.health.SetCurDef(f.health.CurDef() + 30);
    EXPECT_FLOAT_EQ(f.health.CurDef(), 150.0f);
    EXPECT_TRUE(f.health.RemoveChange(def));
    EXPECT_FLOAT_EQ(f.health.CurDef(), 130.0f) << "the setter's bonus stays for its writer";
    // A handle works once: a second removal and a number that was never handed out both answer
    // false.
    EXPECT_FALSE(f.health.RemoveChange(def));
    EXPECT_FALSE(f.health.RemoveChange(12345));

    const StatChangeHandle crit = f.attack.AddChange(AttackStat::CritDamageMul, 0.5f);
    // The same with crit damage: 1.5 + 0.5 reads 2.0, so 2.25 is written, and 1.75 is left once
    // the change is gone.
    f.attack.SetCurCritDamageMul(f.attack.CurCritDamageMul() + 0.25f);
    EXPECT_TRUE(f.attack.RemoveChange(crit));
    EXPECT_FLOAT_EQ(f.attack.CurCritDamageMul(), 1.75f);
}

TEST(HealthAndAttack, ChangesCutByAClampAreGivenBackExactly) {
    StatsCap caps;
    caps.critRate = 0.75;
    Fighter f([](EntityAbilities& a) { a.HP = 1000, a.CritChance = 0.5; }, &caps);
    // The sum is 1000 - 2000 + 500 = -500, which reads as 1. The stored changes stay whole, so
    // taking back the drop gives 1000 + 500 = 1500; had the limit been written back, the 1 would
    // have entered the sum.
    const StatChangeHandle drop = f.health.AddChange(HealthStat::MaxHealth, -2000);
    const StatChangeHandle rise = f.health.AddChange(HealthStat::MaxHealth, 500);
    EXPECT_EQ(f.health.MaxHealth(), 1.0f);
    f.health.RemoveChange(drop);
    EXPECT_EQ(f.health.MaxHealth(), 1500.0f);
    f.health.RemoveChange(rise);
    EXPECT_EQ(f.health.MaxHealth(), 1000.0f);

    // 0.5 + 0.5 + 0.2 = 1.2 reads as the cap of 0.75. Without the first change 0.7 is left, which
    // lies under the cap and shows that the second one was kept in full.
    const StatChangeHandle first = f.attack.AddChange(AttackStat::CritChance, 0.5f);
    const StatChangeHandle second = f.attack.AddChange(AttackStat::CritChance, 0.2f);
    EXPECT_FLOAT_EQ(f.attack.CurCritChance(), 0.75f);
    f.attack.RemoveChange(first);
    EXPECT_FLOAT_EQ(f.attack.CurCritChance(), 0.7f);
    f.attack.RemoveChange(second);
    EXPECT_EQ(f.attack.CurCritChance(), 0.5f);
}

// Every stat the two components read, in a fixed order.
std::vector<float> Reads(const Fighter& f) {
    const HealthComponent& h = f.health;
    const AttackComponent& a = f.attack;
    return {h.MaxHealth(),          h.CurDef(),           h.CurMagicResist(),         h.CurDamageReduction(),
            h.CurMagicDamageBarrier(), h.DodgeChance(),   a.CurCritChance(),          a.CurSkillCritChance(),
            a.CurAttackDamage(),    a.CurCritDamageMul(), a.CurSkillCritDamageMul(),  a.CurSkillDamage(),
            a.CurHpPerHit()};
}

// A seeded series of changes put on and taken off both components at
// random, then the rest taken off in random order. Answers whether every
// stat ends bit for bit where it started; `forget` drops the give-back of
// the change made that many changes into the series.
bool SoakEndsAtBase(int32_t seed, std::optional<int> forget) {
    StatsCap caps;
    caps.critRate = 0.75, caps.magicResistance = 150, caps.dmgReduction = 0.5;
    Fighter f(
        [](EntityAbilities& a) {
            // The capped stats start below their caps, for example 0.21 crit chance under 0.75. A
            // base at its cap would read the same with a positive change still on it, and the
            // comparison at the end would miss that.
            a.HP = 1234.5, a.Def = 87.3, a.MagicResist = 61.7, a.DamageReduction = 0.13, a.MagicDamageBarrier = 7.1;
            a.DodgeChance = 0.07, a.CritChance = 0.21, a.SkillCritChance = 0.17, a.Atk = 313.3, a.CritDamage = 1.55;
            a.SkillCritDamage = 1.45, a.BonusSkillDamage = 11.1, a.BonusHpPerHit = 3.3;
        },
        &caps);
    const std::vector<float> start = Reads(f);
    // A handle must go back to the component that gave it, hence onHealth. The serial is the
    // change's place in the series, which forget refers to.
    struct Held {
        bool onHealth;
        StatChangeHandle handle;
        int serial;
    };
    std::vector<Held> held;
    platform::engine::Random random(seed);
    const auto takeBack = [&](size_t index) {
        // Copied first, because erase moves the later entries down.
        const Held change = held[index];
        held.erase(held.begin() + static_cast<std::ptrdiff_t>(index));
        // The entry has already left held, so the list and all later draws stay the same as in a
        // run that forgets nothing; only the change itself remains on the fighter. An empty forget
        // equals no serial.
        if (forget == change.serial) return;
        const bool removed = change.onHealth ? f.health.RemoveChange(change.handle) : f.attack.RemoveChange(change.handle);
        EXPECT_TRUE(removed);
    };
    int made = 0;
    for (int step = 0; step < 4000; ++step) {
        // Three draws out of five put a change on, so the held changes grow by about one in five
        // steps, to several hundred in the end. An empty list forces a new change, as there is
        // none to take back.
        if (held.empty() || random.Range(0, 5) < 3) {
            // About half of the amounts are scaled down to 0.4 at most. Tiny changes next to ones
            // of up to 400 are what would leave rounding errors in a plain running float sum.
            const float amount = random.Range(-400.0f, 400.0f) * (random.Range(0, 2) == 0 ? 1.0f : 0.001f);
            const bool onHealth = random.Range(0, 2) == 0;
            // The upper bound of an integer Range is exclusive, which the index draws into held
            // need as well.
            const StatChangeHandle handle =
                onHealth ? f.health.AddChange(static_cast<HealthStat>(random.Range(0, 6)), amount)
                         : f.attack.AddChange(static_cast<AttackStat>(random.Range(0, 7)), amount);
            held.push_back({onHealth, handle, made++});
        } else {
            takeBack(static_cast<size_t>(random.Range(0, static_cast<int32_t>(held.size()))));
        }
    }
    while (!held.empty()) takeBack(static_cast<size_t>(random.Range(0, static_cast<int32_t>(held.size()))));
    const std::vector<float> end = Reads(f);
    for (size_t i = 0; i < start.size(); ++i) {
        // Bit patterns are compared so that no rounding is forgiven; even 0 and -0, equal under
        // ==, would count as different.
        if (std::bit_cast<uint32_t>(start[i]) != std::bit_cast<uint32_t>(end[i])) return false;
    }
    return true;
}

TEST(HealthAndAttack, ASoakOfChangesEndsExactlyAtTheBase) {
    for (const int32_t seed : {1, 77, 2024}) {
        EXPECT_TRUE(SoakEndsAtBase(seed, std::nullopt)) << "seed " << seed;
        // The counter-check: with the change of serial 10 left on the fighter the result must
        // differ, otherwise the soak could pass without noticing anything.
        EXPECT_FALSE(SoakEndsAtBase(seed, 10)) << "seed " << seed << ": one change never given back shows";
    }
}

TEST(HealthComponent, PendingHitsLastInFirstOutWhileBeatable) {
    Fighter f([](EntityAbilities& a) { a.HP = 100; });
    for (const float amount : {1.0f, 2.0f, 3.0f}) {
        f.health.ReceiveDamage(DamageInfo(skills::DamageSource::Skill, config::DamageType::Pure, 1, 2, amount, false, false));
    }
    // Turns away new hits only; the three already pending stay and are popped below, newest first.
    f.health.SetBeatable(false);
    f.health.ReceiveDamage(DamageInfo(skills::DamageSource::Skill, config::DamageType::Pure, 1, 2, 100, false, true));
    std::vector<float> popped;
    while (f.health.HasPendingDamage()) popped.push_back(f.health.PopPendingDamage().damage);
    EXPECT_EQ(popped, (std::vector<float>{3, 2, 1})) << "the heal came while not beatable";

    // The flag comes from the basic stats here, so hits are refused without any call to
    // SetBeatable.
    Fighter untouchable([](EntityAbilities& a) { a.HP = 100; }, nullptr, false);
    EXPECT_FALSE(untouchable.health.IsBeatable()) << "as its basic stats say";
    untouchable.health.ReceiveDamage(DamageInfo(skills::DamageSource::Skill, config::DamageType::Pure, 1, 2, 5, false, false));
    EXPECT_FALSE(untouchable.health.HasPendingDamage());
}

TEST(HealthComponent, QueuingAndResolvingHitsAllocatesNothingOnceTheStackHasGrown) {
    Fighter f([](EntityAbilities& a) { a.HP = 100; });
    const auto hit = [] { return DamageInfo(skills::DamageSource::BasicAttack, config::DamageType::Physical, 1, 2, 9, true, false); };
    // Grows the stack to the depth used below. Popping leaves that room in place, so the measured
    // rounds of four need no more; a deeper round in the loop could allocate and fail the test.
    for (int i = 0; i < 4; ++i) f.health.ReceiveDamage(hit());
    while (f.health.HasPendingDamage()) f.health.PopPendingDamage();
    const size_t before = testsupport::AllocationCount();
    for (int step = 0; step < 50; ++step) {
        for (int i = 0; i < 4; ++i) f.health.ReceiveDamage(hit());
        while (f.health.HasPendingDamage()) f.health.PopPendingDamage();
    }
    EXPECT_EQ(testsupport::AllocationCount(), before);
}

TEST(HealthComponent, NeedsBasicStats) {
    FighterRows rows(std::nullopt);
    const auto block = Block([](EntityAbilities&) {});
    // The constructor itself must throw, with the fighter named in the message, so that a
    // component without basic stats never comes into being.
    EXPECT_EQ(ThrownBy([&] { HealthComponent(rows, *block, nullptr); }),
              (Thrown{"NullReferenceError", "Basic stats of fighter 3_2 is null"}));
}

TEST(HealthComponent, DeathAndSuicideBookkeeping) {
    Fighter f([](EntityAbilities& a) { a.HP = 100; });
    HealthComponent& h = f.health;
    h.SetSuicideCountdown(0.05f);
    // Two updates leave 0.05 - 2 * 0.02 = 0.01, so the countdown still runs. The third takes it
    // below 0, and from then on IsSuicideable answers false.
    for (int i = 0; i < 2; ++i) h.UpdateSuicideCountdown(0.02f);
    EXPECT_TRUE(h.IsSuicideable());
    h.UpdateSuicideCountdown(0.02f);
    EXPECT_FALSE(h.IsSuicideable());
    h.ChangeToDeath(DeathReason::InstantKill);
    EXPECT_EQ(h.deathReason, DeathReason::InstantKill);
    h.SetKeepEntityAfterDie(true);
    EXPECT_TRUE(h.IsKeepEntityAfterDie());
}

TEST(HealthAndAttack, LiveOnTheirFightersEntity) {
    // Declared before the world and so destroyed after it: the rows and the stat block outlive the
    // components that were built from them.
    Fighter f([](EntityAbilities& a) { a.HP = 300, a.Atk = 40; });
    core::EntityWorld world;
    core::Entity& fighter = world.CreateEntity();
    // The components are moved out of f, so from here on they are read only through the entity.
    fighter.AddComponent(std::move(f.health));
    fighter.AddComponent(std::move(f.attack));
    EXPECT_EQ(fighter.GetComponent<HealthComponent>()->CurHealth(), 300.0f);
    EXPECT_EQ(fighter.GetComponent<HealthComponent>()->StatConfig().Atk, 40.0);
    EXPECT_EQ(fighter.GetComponent<AttackComponent>()->CurAttackDamage(), 40.0f);
}

TEST(FighterConfigData, TemplatesNameTheFighterDataComponents) {
    platform::engine::ComponentRegistry registry;
    // The types are looked up by name below, so they have to be registered first.
    RegisterDamageComponents(registry);
    platform::engine::Scene scene(registry);
    platform::engine::SceneObject& fighter = scene.CreateObject("Fighter");
    const auto make = [&](const char* type, const char* fields) {
        // Kept in a local so that the parsed document lives through the call that reads its
        // fields.
        const platform::json::Json parsed = platform::json::Parse(fields);
        (*registry.Find(type))(fighter, platform::engine::ComponentFields(parsed));
    };
    make("CharacterDeathConfigData", R"({"deathDuration":0.5})");
    make("AttackConfigData", R"({"attackSpeed":1.25})");
    EXPECT_EQ(fighter.GetComponent<CharacterDeathConfigData>()->deathDuration, 0.5f);
    EXPECT_EQ(fighter.GetComponent<AttackConfigData>()->attackSpeed, 1.25f);

    // An empty object sets no field, so the component keeps its default of 3 s. That equals the
    // length the death tests expect for a body without this configuration, and the two values must
    // stay the same.
    platform::engine::SceneObject& summon = scene.CreateObject("Summon");
    (*registry.Find("CharacterDeathConfigData"))(summon, platform::engine::ComponentFields(platform::json::Parse("{}")));
    EXPECT_EQ(summon.GetComponent<CharacterDeathConfigData>()->deathDuration, 3.0f) << "as without the component";
}

}  // namespace
}  // namespace battle
