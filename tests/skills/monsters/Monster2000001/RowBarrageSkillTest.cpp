/*
 * Casts the boss's barrage skill in a simulated battle and checks which shots it plans, where and
 * when. Small helpers write the skill's configuration as JSON text: packs make up rows, rows make
 * up waves, and Info joins the three lists. BarrageBattle::Fire casts the skill with one damage
 * frame and three marked effect frames. A test then advances time with Step, 20 ms an update, and
 * reads the pending shots, the live projectiles and the copies made of each effect. The last test
 * also calls the configuration check directly.
 */
#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill1.h"
#include "skills/monsters/Monster2000001/HoldInPlaceTrajectory.h"
#include "support/skills/MeleeHitboxFrame.h"
#include "support/skills/Boss2000001Battle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Barrage = Monster2000001::Monster2000001Skill1;
using testing::Boss2000001Battle;
using testing::EffectFrame;
using testing::MarkedEffect;

constexpr const char* kHint = "Assets.Scripts.Krel.Combat.Skills.Logic.Monster2000001.Monster2000001Skill1+";

// Doubled braces are fmt's escape for literal ones, so the closing run ends the argument, then the
// value object, then the element. The fields must therefore arrive as bare key-value pairs without
// braces of their own.
std::string Element(const std::string& kind, const std::string& fields) {
    return fmt::format(R"({{"__type__": "{0}{1}, krel", "__value__": {{{2}}}}})", kHint, kind, fields);
}
// The gap lies between neighbouring shots, so a pack spans (count - 1) x gap: Pack(7, 1) is 6 wide
// and Pack(1, 3) is 0 wide.
std::string Pack(int count, float gap) {
    return Element("Pack", fmt::format(R"("projectileCount": {0}, "gapBetweenProjectile": {1})", count, gap));
}
// spawnMode and packPickingMode by number.
std::string Row(int packCount, float gap, int mode, float duration, int picking = 0, const std::string& list = "") {
    // The gap here runs from the last shot of one pack to the first shot of the next, not between
    // pack centres: two packs 2 wide with a gap of 2 have their centres 4 apart.
    return Element("Row", fmt::format(R"("packCount": {0}, "gapBetweenPack": {1}, "spawnMode": {2}, "spawnDuration": {3},)"
                                      R"( "packPickingMode": {4}, "packList": "{5}")",
                                      packCount, gap, mode, duration, picking, list));
}
// A wave at the boss, without spread, spawning rowCount rows interval apart.
std::string Wave(int rowCount, float startup = 0.0f, const std::string& more = "") {
    // The extra text is pasted straight after the interval, so it has to begin with a comma. The
    // fixed interval of 0.5 s is 25 updates, which the step counts in the tests depend on.
    return Element("Wave", fmt::format(R"("startupTime": {0}, "rowCount": {1}, "interval": 0.5{2})", startup, rowCount,
                                       more));
}
std::string Info(const std::vector<std::string>& packs, const std::vector<std::string>& rows,
                 const std::vector<std::string>& waves) {
    const auto join = [](const std::vector<std::string>& list) { return fmt::format("{}", fmt::join(list, ", ")); };
    // An empty vector becomes an empty JSON array, which is how a test describes a programme
    // without packs.
    return fmt::format(R"({{"packs": [{0}], "rows": [{1}], "waves": [{2}]}})", join(packs), join(rows), join(waves));
}

class BarrageBattle : public Boss2000001Battle {
public:
    // A null damage frame selects a ranged projectile; passing a hitbox frame instead sends the
    // barrage down its melee path. Frames are uniquely owned, so each cast builds a new list and
    // moves it into the skill.
    Barrage& Fire(const std::string& extras, std::unique_ptr<EventFrame> damage = nullptr) {
        if (damage == nullptr) damage = EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(), Shot());
        std::vector<std::unique_ptr<EventFrame>> frames;
        frames.push_back(std::move(damage));
        frames.push_back(EffectFrame(startup));
        frames.push_back(EffectFrame(shown));
        frames.push_back(EffectFrame(breaking));
        return CastBoss<Barrage>(extras, std::move(frames));
    }

    // The three effects stay members because Copies counts the copies of one particular template,
    // so a test must ask with the same reference that was cast.
    TemplateRef startup = MarkedEffect("Startup");
    TemplateRef shown = MarkedEffect("Normal");
    TemplateRef breaking = MarkedEffect("Break");
};

// The wave has rowCount 0, so no row can ask for a copy. Whatever effect or shot turned up in the
// ten updates could only come from the frames running on the skill's own timeline.
TEST(Monster2000001Skill1Test, TheMarkedFramesAreKeptAsTemplatesAndNeverFireOnTheirOwn) {
    BarrageBattle battle;
    Barrage& barrage = battle.Fire(Info({Pack(1, 0)}, {Row(1, 0, 0, 0)}, {Wave(0)}));
    EXPECT_EQ(barrage.StartupTemplates().size(), 1u);
    battle.Step(10);
    EXPECT_EQ(battle.Copies(battle.startup) + battle.Copies(battle.shown) + battle.Copies(battle.breaking), 0);
    EXPECT_TRUE(battle.PendingShots().empty()) << "the damage template is no frame of the timeline";
}

// Rows are due at startupTime plus multiples of 0.5 s. With no startup the first falls on update
// 1, the next on 1 + 25 = 26 and then 51; with 0.1 s the first falls on update 5, since 5 x 0.02 =
// 0.1, and the second on 30.
TEST(Monster2000001Skill1Test, AWaveSpawnsItsRowsFromTheTickItsStartupTimeHasPassed) {
    struct Case {
        const char* name;
        int rowCount;
        float startup;
        // (updates, rows spawned by then)
        std::vector<std::pair<int, int>> rowsAfter;
    };
    const std::vector<Case> cases = {
        {"rowCount 0 spawns nothing", 0, 0.0f, {{1, 0}, {100, 0}}},
        {"startupTime 0: the first row on the first tick", 3, 0.0f, {{1, 1}, {25, 1}, {26, 2}, {51, 3}, {200, 3}}},
        {"startupTime 0.1: the fifth tick", 2, 0.1f, {{4, 0}, {5, 1}, {30, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarrageBattle battle;
        Barrage& barrage = battle.Fire(Info({Pack(1, 0)}, {Row(1, 0, 0, 0)}, {Wave(c.rowCount, c.startup)}));
        int stepped = 0;
        for (const auto& [steps, rows] : c.rowsAfter) {
            // The table holds totals since the cast while Step takes an increment, so the updates
            // already made are subtracted; the entries must be in rising order.
            battle.Step(steps - stepped);
            stepped = steps;
            EXPECT_EQ(barrage.Spawners()[0]->RowCount(), rows) << "after " << steps << " updates";
        }
    }
}

TEST(Monster2000001Skill1Test, SequentialRowsTakeTheListInTurnSkippingEntriesThatAreNoNumbers) {
    // Row 1 is one shot, row 2 two: the shots each row adds tell the row.
    BarrageBattle battle;
    // List entries are row numbers counted from 1. Dropping "x" leaves 2 and 1, and four rows go
    // round that list twice, adding 2, 1, 2 and 1 shots.
    Barrage& barrage = battle.Fire(
        Info({Pack(1, 0)}, {Row(1, 0, 0, 0), Row(2, 1, 0, 0)}, {Wave(4, 0.0f, R"(, "rowPickingMode": 2, "rowList": "2, x,1")")}));
    std::vector<std::size_t> added;
    std::size_t before = 0;
    for (int row = 0; row < 4; ++row) {
        // The first row comes on update 1 and each later one 25 updates on, so every pass of the
        // loop sees exactly one new row.
        battle.Step(row == 0 ? 1 : 25);
        // Shots move from the pending list to the live projectiles as they launch. Counting both
        // keeps earlier rows in the total, so the difference is the new row alone.
        const std::size_t now = battle.PendingShots().size() + battle.skill->Projectiles().size();
        added.push_back(now - before);
        before = now;
    }
    EXPECT_EQ(added, (std::vector<std::size_t>{2, 1, 2, 1}));
    EXPECT_EQ(barrage.Spawners()[0]->RowCount(), 4);
}

// A row is as wide as its packs plus the gaps between them, and is centred on the row centre.
// Three packs 0.5 wide with gaps of 1 take 1.5 + 2 = 3.5, so the first shot is at -1.75 and the
// second pack starts at -1.75 + 0.5 + 1 = -0.25.
TEST(Monster2000001Skill1Test, PacksAreLaidOutFromTheLeftWithTheirGapsAroundTheRowCentre) {
    struct Case {
        const char* name;
        std::string packs;
        std::string row;
        std::vector<float> xs;
    };
    const std::vector<Case> cases = {
        {"a pack of one is 0 wide", Pack(1, 3), Row(1, 0, 0, 0), {0.0f}},
        {"two packs of three, gap 1, 2 between: 6 wide, centres at -2 and 2", Pack(3, 1), Row(2, 2, 0, 0),
         {-3.0f, -2.0f, -1.0f, 1.0f, 2.0f, 3.0f}},
        {"three packs of two, gap 0.5, 1 between", Pack(2, 0.5f), Row(3, 1, 0, 0),
         {-1.75f, -1.25f, -0.25f, 0.25f, 1.25f, 1.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarrageBattle battle;
        battle.Fire(Info({c.packs}, {c.row}, {Wave(1, 0.0f, R"(, "center": {"x": 0, "y": 1.5})")}));
        battle.Step();
        const auto shots = battle.PendingShots();
        ASSERT_EQ(shots.size(), c.xs.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_NEAR(shots[i].x, c.xs[i], 1e-5f) << i;
            EXPECT_FLOAT_EQ(shots[i].y, 1.5f);
        }
    }
}

// The delay is the shot's share of the way times spawnDuration. From the left, the second of seven
// shots is 1/6 across and waits 1.5 / 6 = 0.25 s. From the centre the way is only half the width,
// so one place out is 1/3 and waits 0.5 s. A row 0 wide has no share to take, and its shot has to
// come without delay.
TEST(Monster2000001Skill1Test, AppearanceTimesSpreadOverTheRowByItsSpawnMode) {
    struct Case {
        const char* name;
        int mode;
        std::string pack;
        // Seconds after the row's tick, from the leftmost shot.
        std::vector<float> delays;
    };
    // Seven shots 1 apart (6 wide) over 1.5 s, or one shot (0 wide).
    const std::vector<Case> cases = {
        {"Instant: all at once", 0, Pack(7, 1), {0, 0, 0, 0, 0, 0, 0}},
        {"LeftToRight: the leftmost at once, the rightmost after 1.5 s", 1, Pack(7, 1),
         {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f}},
        {"RightToLeft", 2, Pack(7, 1), {1.5f, 1.25f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {"CenterToSide: the centre first", 3, Pack(7, 1), {1.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.5f}},
        {"SideToCenter: both ends at once, the centre last", 4, Pack(7, 1), {0.0f, 0.5f, 1.0f, 1.5f, 1.0f, 0.5f, 0.0f}},
        {"a timed row 0 wide appears at once", 1, Pack(1, 1), {0.0f}},
        {"the same from the centre", 3, Pack(1, 1), {0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarrageBattle battle;
        battle.Fire(Info({c.pack}, {Row(1, 0, c.mode, 1.5f)}, {Wave(1, 0.0f, R"(, "delaySpawnProjectile": 0.25)")}));
        battle.Step();
        const auto shots = battle.PendingShots();
        ASSERT_EQ(shots.size(), c.delays.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            // Pending times are on the skill's clock: the row's tick at 0.02 s, plus the delay
            // within the row, plus delaySpawnProjectile. The last shot from left to right is due
            // at 0.02 + 1.5 + 0.25 = 1.77 s.
            EXPECT_NEAR(shots[i].time, 0.02f + c.delays[i] + 0.25f, 1e-5f) << "shot " << i;
        }
        // One update has passed, yet the effects of shots due much later are counted too: a row
        // plans all its copies in the tick it spawns.
        EXPECT_EQ(battle.Copies(battle.startup), static_cast<int>(c.delays.size())) << "each shot announced";
        EXPECT_EQ(battle.Copies(battle.shown), static_cast<int>(c.delays.size()));
    }
}

// randomStep is the number of grid points along each axis, not their distance: three points over a
// size of 4 lie 4 / (3 - 1) = 2 apart, both ends included.
TEST(Monster2000001Skill1Test, ARowCentreIsDrawnOnTheWavesGridThenItsRowAndPacks) {
    // randomStep 3 over a size of 4 around (1, 2): x in {-1, 1, 3}, y in {0, 2, 4}.
    BarrageBattle battle;
    battle.Fire(Info({Pack(1, 0)}, {Row(1, 0, 0, 0)},
                     {Wave(1, 0.0f, R"(, "center": {"x": 1, "y": 2}, "size": {"x": 4, "y": 4}, "randomStep": 3)")}));
    // Read after the cast, so that only the draws made by the row itself are counted.
    const int32_t drawsBefore = battle.environment.Draws().Draws();
    battle.Step();
    const auto shots = battle.PendingShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots[0].x == -1.0f || shots[0].x == 1.0f || shots[0].x == 3.0f) << shots[0].x;
    EXPECT_TRUE(shots[0].y == 0.0f || shots[0].y == 2.0f || shots[0].y == 4.0f) << shots[0].y;
    // The row and the pack each cost a draw even though there is only one of each to choose.
    // Skipping such a draw would shift every later result taken from the same random sequence.
    EXPECT_EQ(battle.environment.Draws().Draws() - drawsBefore, 4) << "x, y, the row, its pack";
}

TEST(Monster2000001Skill1Test, AShotWithALaunchDelayHoldsItsPlaceThatLongAndOneWithoutFliesAtOnce) {
    for (const float delay : {0.0f, 0.3f}) {
        SCOPED_TRACE(delay);
        BarrageBattle battle;
        battle.Fire(Info({Pack(1, 0)}, {Row(1, 0, 0, 0)},
                         {Wave(1, 0.0f, fmt::format(R"(, "delayLaunchProjectile": {0})", delay))}));
        battle.Step(3);
        ASSERT_EQ(battle.skill->Projectiles().size(), 1u);
        const auto& shot = battle.skill->Projectiles().front();
        const auto* hold = dynamic_cast<const Monster2000001::HoldInPlaceTrajectory*>(shot->GetTrajectory().get());
        // Without a delay the shot must not get the holding trajectory at all, rather than one
        // with a standby of 0, so there is nothing more to check for it.
        if (delay == 0.0f) {
            EXPECT_EQ(hold, nullptr);
            continue;
        }
        ASSERT_NE(hold, nullptr);
        EXPECT_FLOAT_EQ(hold->StandbyTime(), 0.3f);
        const Vector3 start = shot->Position();
        // This makes 13 updates, or 0.26 s since the cast, still short of the 0.3 s hold. Ten more
        // make 0.46 s, which leaves the shot time to cover clearly more than 0.5.
        battle.Step(10);
        EXPECT_NEAR(shot->Position().x, start.x, 1e-5f) << "held";
        battle.Step(10);
        EXPECT_GT(std::abs(shot->Position().x - start.x), 0.5f) << "flying after 0.3 s";
    }
}

// With a hitbox as damage frame the copies are queued in the companion melee skill instead of the
// barrage itself. Each of the two hitboxes holds one shown effect on record until it ends, and
// then its record is cleared and one break effect is made.
TEST(Monster2000001Skill1Test, AHitboxCopyGoesToTheCompanionAndItsEffectIsReplacedByTheBreakEffectWhenItEnds) {
    BarrageBattle battle;
    Barrage& barrage = battle.Fire(Info({Pack(2, 1)}, {Row(1, 0, 0, 0)}, {Wave(1)}),
                                   testing::MeleeHitboxFrame(0.0f, 1, 0.2f));
    battle.Step();
    EXPECT_TRUE(battle.PendingShots().empty()) << "no ranged copy";
    EXPECT_EQ(barrage.MeleeSkill().PendingEventFrames().size(), 2u);
    battle.Step(2);
    EXPECT_EQ(barrage.RecordedMeleeEffects(), 2u) << "the shown effects belong to their hitboxes";
    EXPECT_EQ(barrage.MeleeSkill().Projectiles().size(), 2u);
    // Twelve updates are 0.24 s, longer than the 0.2 s the hitbox frame was built with.
    battle.Step(12);
    EXPECT_EQ(barrage.RecordedMeleeEffects(), 0u) << "given back when the hitboxes ended";
    EXPECT_EQ(battle.Copies(battle.breaking), 2);
}

// Numbering differs by field: rowList and packList count from 1, so pack 0 is refused, while
// startupFrameIndex counts from 0, so index 1 is refused when there is one template. Waves and
// rows are named from 1 in the fault texts.
TEST(Monster2000001Skill1Test, AProgrammeThatCannotRunIsRefused) {
    struct Case {
        const char* name;
        std::string extras;
        const char* fault;  // none: it runs
    };
    const std::vector<Case> cases = {
        {"a sound programme", Info({Pack(1, 0)}, {Row(1, 0, 0, 0)}, {Wave(1)}), nullptr},
        {"a pack among the waves", Info({Pack(1, 0)}, {Row(1, 0, 0, 0)}, {Pack(1, 0)}), "wave 1 is no Wave"},
        {"randomStep 0", Info({Pack(1, 0)}, {Row(1, 0, 0, 0)}, {Wave(1, 0, R"(, "randomStep": 0)")}),
         "wave 1 has a randomStep 0 below 1"},
        {"an empty row list", Info({Pack(1, 0)}, {Row(1, 0, 0, 0)}, {Wave(1, 0, R"(, "rowPickingMode": 1, "rowList": "x")")}),
         "wave 1 picks from an empty list 'x'"},
        {"a row list past the rows", Info({Pack(1, 0)}, {Row(1, 0, 0, 0)}, {Wave(1, 0, R"(, "rowPickingMode": 2, "rowList": "1,2")")}),
         "wave 1 names row 2 of 1"},
        {"a pack list past the packs", Info({Pack(1, 0)}, {Row(1, 0, 0, 0, 2, "0")}, {Wave(1)}), "row 1 names pack 0 of 1"},
        {"a startup effect past the templates", Info({Pack(1, 0)}, {Row(1, 0, 0, 0)}, {Wave(1, 0, R"(, "startupFrameIndex": 1)")}),
         "wave 1 uses startup effect 1 of 1"},
        {"rows without packs", Info({}, {Row(1, 0, 0, 0)}, {Wave(1)}), "row 1 lays packs, and there is no pack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto info = DecodeSkillExtras<Barrage::SkillInfo>(c.extras);
        // The second argument is the number of startup templates, which the configuration alone
        // cannot tell. An empty result means the programme can run.
        const auto fault = Barrage::ConfigurationFault(info, 1);
        if (c.fault == nullptr) {
            EXPECT_FALSE(fault) << *fault;
        } else {
            ASSERT_TRUE(fault);
            EXPECT_EQ(*fault, c.fault);
        }
    }
    // The same fault must also stop a real cast, as an ArgumentError.
    BarrageBattle battle;
    EXPECT_THROW(battle.Fire(Info({Pack(1, 0)}, {Row(1, 0, 0, 0)}, {Pack(1, 0)})), core::ArgumentError)
        << "a wave that is no Wave fails the construction";
    // Here the decoding fails before any rule is checked: rowCount is a text where a number is
    // needed. Callers get the same error type either way.
    EXPECT_THROW(battle.Fire(Info({Pack(1, 0)}, {Row(1, 0, 0, 0)}, {Element("Wave", R"("rowCount": "two")")})),
                 core::ArgumentError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
