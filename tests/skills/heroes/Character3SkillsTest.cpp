/*
 * Casts hero 3's melee, dash, grid, gate and form skills, plus the second form's ray, in a test
 * battle and reads the outcome from the battle log, the scene and the skills' own accessors. Much
 * of it concerns endings: a skill may finish, be interrupted, die with the hero or be destroyed
 * with the battle, and whatever it hid, remapped, looped or mirrored has to be put back. The
 * helpers at the top build effect templates from JSON and frames that play them. Grid and
 * destination arithmetic is checked on plain values. In the tests that loop over endings the skill
 * is dropped after each case, so that destruction is exercised and nothing leaks into the next
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "av/effects/EffectMarkers.h"
#include "av/effects/ParticleRotation.h"
#include "battle/ArcaneFormNotices.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/camera/DebugShapes.h"
#include "battle/camera/GizmoRenderer.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/input/InputMappingDataManager.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SkillObjectTemplate.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "skills/heroes/Character3/Character3Combo.h"
#include "skills/heroes/Character3/Character3Skill2.h"
#include "skills/heroes/Character3/Character3Skill4.h"
#include "skills/heroes/Character3/Character3Skill7.h"
#include "skills/heroes/Character3/Character3Skill8.h"
#include "skills/heroes/Character3/Character3SkillDash.h"
#include "skills/heroes/Character3/Character3Sub2Combo1.h"
#include "skills/heroes/Character32/Character32Skill1.h"
#include "support/core/LogCapture.h"
#include "support/skills/HitPipelineDoubles.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::kKindStep;

// Base fixture for the skills here: gtest joined to the battle double, which supplies the caster,
// config, scene, log and the pointer that owns the cast skill.
class Character3SkillsTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    // Returns the caster's show and hide lines in the order they were logged, so a test can check
    // the sequence as well as the count.
    std::vector<std::string> Visibility() { return world.log->Starting("fighter " + std::to_string(Caster().Id()) + " TurnVisibility"); }
};

// Draws that answer from a script, so grid choices can be written down.
class ScriptedGridDraws final : public BattleRandom {
public:
    std::vector<int32_t> integers;
    // Answers with the lower bound, which keeps float draws predictable without a script of their
    // own.
    float RandomRange(float min, float) override { return min; }
    int32_t RandomRangeInteger(int32_t min, int32_t max) override {
        // Scripted integers are used once each, front to back; after that the lower bound is
        // returned.
        if (next < integers.size()) return integers[next++];
        return min;
    }
    bool RandomHit(float) override { return true; }
    // A fixed point half a radius to the right, so a random displacement becomes plain arithmetic:
    // with a radius of 2 it moves a cell's centre by 1 in x.
    platform::engine::Vector2 InsideUnitCircle() override { return {0.5f, 0.0f}; }

private:
    std::size_t next = 0;
};

// An effect template whose root carries the component (none: a bare one).
TemplateRef EffectWith(const std::string& name, const std::string& component = "") {
    // The component text is pasted into the JSON as it is, so it has to be a complete JSON object.
    // An empty string leaves the components list out. The template also has a child standing off
    // the root.
    std::string text = R"({"name": ")" + name + R"(")";
    if (!component.empty()) text += R"(, "components": [)" + component + "]";
    text += R"(, "children": [{"name": "child", "position": [0.25, 0.5, 0]}]})";
    auto parsed = platform::engine::SceneTemplate::Parse("Effect/" + name, text);
    EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    return std::make_shared<SkillObjectTemplate>(parsed.Value());
}

// The length arrives as text because it goes straight into the JSON. A null pointer means a
// template with no length component at all, which differs from a length of 0.
TemplateRef EffectOfLength(const std::string& name, const char* length) {
    if (length == nullptr) return EffectWith(name);
    return EffectWith(name, std::string(R"({"type": "VfxLength", "length": )") + length + "}");
}

// Makes a frame that plays the templates at the caster's position at the given time.
std::unique_ptr<EventFrame> EffectFrame(float at, std::vector<TemplateRef> templates) {
    return EventFrame::OfVfx(at, std::move(templates), false, false, false, CoordinateOrigin::CasterPosition, {});
}

// --- The dash's hiding window ---

TEST_F(Character3SkillsTest, TheDashHidesTheHeroForItsWindowAndEveryWayOutShowsItAgain) {
    struct Case {
        const char* name;
        float start, duration;
        int steps;
        // 0 runs on, 1 interrupts, 2 kills the hero, 3 drops the skill (the battle ends).
        int ending;
        std::vector<std::string> expected;
    };
    const std::string hide = "TurnVisibility false";
    const std::string show = "TurnVisibility true";
    // An interrupt logs one show before the window has opened and two while it is open. A death or
    // the end of the battle inside the window logs one. The zero length row demands both lines, so
    // opening and closing must not cancel out when they fall in one update.
    const std::vector<Case> cases = {
        {"a window of no length hides and shows in one update", 0.05f, 0.0f, 4, 0, {hide, show}},
        {"a whole window", 0.02f, 0.04f, 6, 0, {hide, show}},
        {"interrupted inside the window", 0.02f, 1.0f, 3, 1, {hide, show, show}},
        {"interrupted before the window shows the hero anyway", 1.0f, 1.0f, 2, 1, {show}},
        {"killed inside the window", 0.02f, 1.0f, 3, 2, {hide, show}},
        {"the battle ends inside the window", 0.02f, 1.0f, 3, 3, {hide, show}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.log->Clear();
        // The JSON is put together anew for each row, before the cast, because the window's times
        // come from the config.
        config->extras = "{\"invisibleStartTime\": " + std::to_string(c.start) + ", \"invisibleDuration\": " +
                         std::to_string(c.duration) + "}";
        auto& dash = Cast<Character3::Character3SkillDash>();
        world.environment.AddFighter(Caster());
        Step(c.steps);
        if (c.ending == 1) dash.Interrupt();
        if (c.ending == 2) dash.OnDeath(nullptr);
        // Calls no hook at all, so the show expected in this row can come only from the skill's
        // destruction.
        if (c.ending == 3) skill.reset();
        std::vector<std::string> seen;
        // Cuts off the leading fighter id, leaving text that can be compared with the hide and
        // show constants.
        for (const std::string& line : Visibility()) seen.push_back(line.substr(line.find("TurnVisibility")));
        EXPECT_EQ(seen, c.expected);
        // Dropped after the log was read, so a line written by the destructor cannot slip into the
        // interrupted and killed rows.
        skill.reset();
    }
}

TEST_F(Character3SkillsTest, AnInterruptedDashReplaysItsFirstEffectWhereTheHeroStandsAndItOutlivesTheDash) {
    // Gives played effects a scene to stand in, so the replayed one can be found and its position
    // read.
    world.environment.SetEffectScene(&scene);
    config->extras = R"({"invisibleStartTime": 1.0, "invisibleDuration": 1.0})";
    struct Case {
        const char* name;
        bool effectPlayed;
    };
    for (const Case c : {Case{"after an effect frame: replayed once", true},
                         Case{"before any effect frame: nothing replayed", false}}) {
        SCOPED_TRACE(c.name);
        world.log->Clear();
        auto& dash = Cast<Character3::Character3SkillDash>();
        world.environment.AddFighter(Caster());
        // Two effects are played, but one replay is expected, so the count tells a replay of the
        // first from a replay of everything: two plays and one replay make three.
        auto first = EffectFrame(0.0f, {EffectWith("trail")});
        auto second = EffectFrame(0.0f, {EffectWith("other")});
        if (c.effectPlayed) {
            dash.PlayVfx(*first);
            dash.PlayVfx(*second);
        }
        const int before = Logged("env Instantiate template");
        // Moves the hero between the plays and the interrupt, so the replay's position tells
        // whether it uses the present place or the old one.
        Caster().SetPosition({4.0f, 0.0f, 0.0f});
        dash.Interrupt();
        // The finish follows the interrupt, which also shows that the pair does not replay the
        // effect twice.
        dash.OnFinish(Caster());
        EXPECT_EQ(Logged("env Instantiate template") - before, c.effectPlayed ? 1 : 0);
        EXPECT_EQ(Logged("env Instantiate template"), c.effectPlayed ? 3 : 0);
        EXPECT_EQ(Logged("env RecycleVfx"), 0) << "the replay is not taken back with the dash";
        if (c.effectPlayed) {
            // The third effect made in this scene is the replay, after the two played by hand.
            platform::engine::SceneObject* replay = scene.FindRoot("vfx 3");
            ASSERT_NE(replay, nullptr);
            EXPECT_FLOAT_EQ(replay->GetTransform().Position().x, 4.0f) << "where the hero now stands";
        }
        skill.reset();
    }
}

// --- Combo shots ---

TEST_F(Character3SkillsTest, AComboShotMarksEveryTargetItHitsOnTheLineTowardIt) {
    // A path table with a single filled entry, placed at the index the enum gives, so the effect
    // found in the log can only have come from that slot.
    std::vector<EffectEditorInfo> paths(40);
    paths[static_cast<std::size_t>(EffectPathIndex::BeingHitMonsterPath)].path = "Effect/Fx/BeingHitMonster";
    HackToolsForEffector table(std::move(paths));
    world.environment.SetEffectPaths(&table);
    world.environment.SetEffectScene(&scene);
    world.environment.MakeEffectsByPath();
    auto& combo = Cast<Character3::Character3Combo>();
    // The combo switches off the general hit and impact effects, as it places its own effect for
    // each target.
    EXPECT_FALSE(combo.ShouldPlayBeHitVfx());
    EXPECT_FALSE(combo.ShouldPlayImpactVfx());
    auto frame = EventFrame::OfDamageWithRangerProjectile(0.0f, testing::RangedSkillBattle::Fields(),
                                                          testing::RangedSkillBattle::Shot());
    auto shot = std::make_shared<testing::PlacedProjectile>(combo, world.environment, *frame, true, false);
    combo.AddProjectile(shot);
    shot->SetPosition({0.0f, 1.0f, 0.0f});
    // Torsos half a unit above the feet: right of, above and left of the shot.
    std::vector<Character*> targets = {&CharacterOf(Monster({3.0f, 0.5f, 0.0f})),
                                       &CharacterOf(Monster({0.0f, 4.5f, 0.0f})),
                                       &CharacterOf(Monster({-4.0f, 0.5f, 0.0f}))};
    // Drawings requested before the hit are left out by counting from here.
    const std::size_t before = Gizmos().requests.size();
    combo.OnProjectileHitTargets(*shot, targets);
    // Half the shot's radius (0.5) from its centre toward each target.
    const std::vector<Vector3> expected = {{0.25f, 1.0f, 0.0f}, {0.0f, 1.25f, 0.0f}, {-0.25f, 1.0f, 0.0f}};
    ASSERT_EQ(Gizmos().requests.size(), before + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Requests come in the order of the targets. For the first, the torso is at (3, 1) and the
        // shot at (0, 1), so the direction is straight right and the mark lies 0.5 x 0.5 = 0.25
        // along it, at (0.25, 1).
        const battle::GizmoDrawRequest& mark = Gizmos().requests[before + i];
        EXPECT_EQ(mark.shape->GetPos(), expected[i]);
        EXPECT_FLOAT_EQ(mark.duration, 1.0f);
    }
    // One effect for each target hit, not one for the shot.
    EXPECT_EQ(Logged("env Instantiate Effect/Fx/BeingHitMonster"), 3);
}

// --- Grids ---

TEST(Character3Grid, CellsRunColumnByColumnAndFacingLeftMirrorsTheGrid) {
    Character3::Character3Skill2::GridsInfo grid;
    grid.originOffset = {1.0f, 0.0f};
    grid.size = {3.0f, 2.0f};
    grid.columnRow = {3.0f, 2.0f};
    // Rows run fastest: with 2 rows, index 1 is still in column 0 and index 2 opens column 1. A
    // cell's index is column x rows + row.
    const std::vector<Vector2> cells = grid.Cells();
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[1], (Vector2{0.0f, 1.0f}));
    EXPECT_EQ(cells[2], (Vector2{1.0f, 0.0f}));
    ScriptedGridDraws draws;
    struct Case {
        const char* name;
        Vector2 cell;
        int32_t facing;
        Vector2 centre;
    };
    // Centres are relative to the hero. Facing right, column 0 is centred at 1 + 0.5 = 1.5. Facing
    // left, the grid spans -4 to -1 and its columns still count from left to right, so column 0 is
    // at -4 + 0.5 = -3.5 and column 2 at -1.5.
    const std::vector<Case> cases = {
        {"right: the first column is nearest the hero", {0.0f, 0.0f}, 1, {1.5f, 0.5f}},
        {"right: the last column is farthest", {2.0f, 1.0f}, 1, {3.5f, 1.5f}},
        {"left: column 0 is the farthest from the hero", {0.0f, 0.0f}, -1, {-3.5f, 0.5f}},
        {"left: the last column is nearest", {2.0f, 1.0f}, -1, {-1.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(grid.CellCentre(c.cell, c.facing, draws), c.centre);
    }
    // The scripted point (0.5, 0) times the radius of 2 shifts the centre by 1, from 1.5 to 2.5.
    grid.randomPositionInsideCircle = true;
    grid.circleRadius = 2.0f;
    EXPECT_EQ(grid.CellCentre({0.0f, 0.0f}, 1, draws), (Vector2{2.5f, 0.5f})) << "moved inside the circle";
}

TEST(Character3Grid, AGridWithoutColumnsOrRowsHasNoCellsAndNoCellSize) {
    // A column count of 0 gives a width of 0 instead of a division by zero, and the height is
    // still worked out.
    EXPECT_EQ(Character3::Character3Skill2::UnitLength({3.0f, 2.0f}, {0.0f, 2.0f}), (Vector2{0.0f, 1.0f}));
    // A fractional count is cut, not rounded: 3.9 counts as 3 columns, so the width is 3 / 3 = 1.
    EXPECT_EQ(Character3::Character3Skill2::UnitLength({3.0f, 2.0f}, {3.9f, 2.0f}), (Vector2{1.0f, 1.0f}));
    Character3::Character3Skill2::GridsInfo grid;
    EXPECT_TRUE(grid.Cells().empty());
    EXPECT_EQ(Character3::Character3Skill2::FindIndexOfCell({1.0f, 0.0f}, {{0.0f, 0.0f}, {1.0f, 0.0f}}), 1);
    // A cell that is not in the list gives -1, so a caller has to test the result before using it
    // as an index.
    EXPECT_EQ(Character3::Character3Skill2::FindIndexOfCell({2.0f, 0.0f}, {{0.0f, 0.0f}}), -1);
}


TEST(Character3Grid, TheTemplateNearestTheLengthIsChosenAndTheLaterWinsATie) {
    const TemplateRef one = EffectOfLength("one", "1.0");
    const TemplateRef two = EffectOfLength("two", "2.0");
    const TemplateRef none = EffectOfLength("none", nullptr);
    struct Case {
        const char* name;
        std::vector<TemplateRef> templates;
        float length;
        TemplateRef expected;
    };
    // At 1.5 both lengths are 0.5 away, and the two orderings show that position in the list
    // settles a tie, not the greater length. A template without a length is passed over even when
    // it comes first and the other is far off, as with 1.0 against 5.0.
    const std::vector<Case> cases = {
        {"1.0 then 2.0 at 1.5: the later, 2.0", {one, two}, 1.5f, two},
        {"2.0 then 1.0 at 1.5: the later, 1.0", {two, one}, 1.5f, one},
        {"the nearest", {one, two}, 1.8f, two},
        {"templates without a length are skipped", {none, one}, 5.0f, one},
        {"no length at all: none", {none}, 1.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Character3::Character3Skill2::FindVfxOfLength(c.length, c.templates), c.expected);
    }
}

// --- Skill 2's cells ---

TEST_F(Character3SkillsTest, SkillTwoPutsOneSphereInEachColumnFirstThenTheRestOnFreeCells) {
    // The lengths equal the centre heights of the two rows. A grid 3 high with 2 rows has cells
    // 1.5 high, centred at 0.75 and 2.25, so each row has one template that fits exactly.
    const TemplateRef low = EffectOfLength("low", "0.75");
    const TemplateRef high = EffectOfLength("high", "2.25");
    struct Case {
        const char* name;
        int sphereCount;
        std::size_t placed;
        bool overfull;
    };
    const std::vector<Case> cases = {
        {"4 spheres on 3 x 2: columns 0, 1, 2, then one of the three free cells", 4, 4, false},
        {"2 spheres on 3 columns: columns 0 and 1 only", 2, 2, false},
        {"7 spheres on 6 cells: logged, every cell taken", 7, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, so the error of the overfull case cannot be seen by another.
        test_support::LogCapture capture;
        config->extras = R"({"gridsInfo": {"size": {"x": 3, "y": 3}, "columnRow": {"x": 3, "y": 2}, "sphereCount": )" +
                         std::to_string(c.sphereCount) + "}}";
        auto& grid = Cast<Character3::Character3Skill2>();
        auto frame = EffectFrame(0.0f, {low, high});
        const auto toPlay = grid.ListAllVfxToPlay(*frame);
        // When more spheres are asked for than there are cells, the surplus is dropped: 7 on 6
        // cells gives 6. The check is fatal because the loop relies on the list's length.
        ASSERT_EQ(toPlay.size(), c.placed);
        EXPECT_EQ(capture.HasError("Sphere count is greater than cell count"), c.overfull);
        std::vector<Vector2> cells;
        for (std::size_t i = 0; i < toPlay.size(); ++i) {
            // Ids on the grid start at 1, and CellsById uses the same ids as keys to tell which
            // cell an effect belongs to.
            EXPECT_EQ(toPlay[i].Id(), static_cast<int32_t>(i) + 1);
            const Vector2 cell = grid.CellsById().at(toPlay[i].Id());
            if (i < 3) {
                EXPECT_EQ(cell.x, static_cast<float>(i)) << "one per column first";
            }
            // Row 0 needs a bolt of 0.75, row 1 one of 2.25.
            EXPECT_EQ(toPlay[i].Go(), cell.y == 0.0f ? low : high);
            // Looks the cell up among those already seen; -1 means it is new, so no two spheres
            // share a cell.
            EXPECT_EQ(Character3::Character3Skill2::FindIndexOfCell(cell, cells), -1) << "each cell once";
            cells.push_back(cell);
        }
        skill.reset();
    }
}

TEST_F(Character3SkillsTest, AnEffectWithoutLengthsPlaysEveryTemplateWithoutAGrid) {
    config->extras = R"({"gridsInfo": {"size": {"x": 3, "y": 3}, "columnRow": {"x": 3, "y": 2}, "sphereCount": 4}})";
    auto& grid = Cast<Character3::Character3Skill2>();
    // The same grid is configured, but neither template has a length to choose by, so the grid is
    // left aside and the ids are the template indexes from 0.
    auto frame = EffectFrame(0.0f, {EffectOfLength("a", nullptr), EffectOfLength("b", nullptr)});
    const auto toPlay = grid.ListAllVfxToPlay(*frame);
    ASSERT_EQ(toPlay.size(), 2u);
    EXPECT_EQ(toPlay[0].Id(), 0);
    EXPECT_EQ(toPlay[1].Id(), 1);
    EXPECT_TRUE(grid.CellsById().empty());
}

// --- The gate skill's destination ---

TEST_F(Character3SkillsTest, TheSecondGateGoesWhereTheMovesAndTheJumpTakeTheHeroInsideThePaddedMap) {
    // With the map from -10 to 10 and paddings of 1 and 2, destinations are held between -9 and 8.
    world.environment.SetMap(-10.0f, 10.0f, 6.0f, 0.0f);
    config->extras = R"({"mapLeftPadding": 1.0, "mapRightPadding": 2.0, "offsetXAxisFallingFromGate": 0.5})";
    struct Case {
        const char* name;
        Vector3 at;
        Direction facing;
        std::vector<float> moves;  // a negative entry is a jump of that distance, 0.3 s up and 0.3 s down
        bool jumpFirst;
        float expectedOffset;
    };
    // From 7.5 facing right, 5 more would reach 12.5 and is held at 8, which leaves an offset of
    // 0.5. From -7 facing left, -12 is held at -9, which leaves 2. A jump of 6 with equal rise and
    // fall counts 3, its distance at the top; a move of 2 before it is dropped, while one after it
    // gives 3 + 2 = 5.
    const std::vector<Case> cases = {
        {"moves of 2 and 3 add up", {0.0f, 0.0f, 0.0f}, Direction::Right, {2.0f, 3.0f}, false, 5.0f},
        {"a jump of 6 reaches 3 at its top; a move before it is dropped", {0.0f, 0.0f, 0.0f}, Direction::Right,
         {2.0f, -6.0f}, false, 3.0f},
        {"a move after the jump adds to it", {0.0f, 0.0f, 0.0f}, Direction::Right, {-6.0f, 2.0f}, false, 5.0f},
        {"at the right edge facing right it stays at the padded bound", {7.5f, 0.0f, 0.0f}, Direction::Right,
         {2.0f, 3.0f}, false, 0.5f},
        {"facing left the offset is still toward the facing", {0.0f, 0.0f, 0.0f}, Direction::Left, {2.0f, 3.0f}, false,
         5.0f},
        {"facing left into the left edge", {-7.0f, 0.0f, 0.0f}, Direction::Left, {2.0f, 3.0f}, false, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Caster().SetPosition(c.at);
        Caster().Face(c.facing);
        std::vector<std::unique_ptr<EventFrame>> frames;
        // The frames all carry the same time of 0.1, so their order in this list is what decides
        // whether a move comes before or after the jump.
        for (const float d : c.moves) {
            if (d < 0.0f) {
                frames.push_back(EventFrame::OfJump(0.1f, 1, 1.0f, 0.3f, -d, 0.3f, false, false, 0.0f, false));
            } else {
                frames.push_back(EventFrame::OfMove(0.1f, d, 0.2f, 0.0f, false, Vector2{}, Vector2{}, std::string(), false,
                                                     false, false, nullptr, 0.0f, false));
            }
        }
        auto& gates = Cast<Character3::Character3Skill4>(std::move(frames));
        EXPECT_FLOAT_EQ(gates.TeleportRelativePos().x, c.expectedOffset);
        // The extra 0.5 for the fall from the gate is added after the padding was applied. In the
        // right edge row the landing point is therefore 7.5 + 1.0 = 8.5, past the padded bound of
        // 8.
        EXPECT_FLOAT_EQ(gates.TeleportAndLandOnGroundRelativePos().x, c.expectedOffset + 0.5f);
        // The offsets count toward the facing, so they need this sign to become world positions.
        const float f = c.facing == Direction::Right ? 1.0f : -1.0f;
        EXPECT_FLOAT_EQ(gates.CasterPosAfterTeleport().x, c.at.x + c.expectedOffset * f);
        skill.reset();
    }
}

TEST_F(Character3SkillsTest, TheGateSkillShowsTheHeroWhenItEndsInsideItsHidingWindow) {
    // The window opens early and lasts 5 s, so three steps end well inside it and only the ending
    // can bring the hero back.
    config->extras = R"({"invisibleStartTime": 0.02, "invisibleDuration": 5.0})";
    struct Case {
        const char* name;
        int ending;
    };
    for (const Case c : {Case{"interrupted", 1}, Case{"killed", 2}, Case{"the battle ends", 3}}) {
        SCOPED_TRACE(c.name);
        world.log->Clear();
        auto& gates = Cast<Character3::Character3Skill4>();
        world.environment.AddFighter(Caster());
        Step(3);
        // Without this check a window that never opened would let the test pass for the wrong
        // reason.
        ASSERT_TRUE(gates.Window().IsInvisible());
        if (c.ending == 1) gates.Interrupt();
        if (c.ending == 2) gates.OnDeath(nullptr);
        // Destroyed before the log is read, because in the third case the destruction is itself
        // the ending.
        skill.reset();
        const std::vector<std::string> seen = Visibility();
        ASSERT_FALSE(seen.empty());
        // Looks at the last line alone: the endings may log different numbers of shows, but the
        // hero has to be visible after them.
        EXPECT_NE(seen.back().find("TurnVisibility true"), std::string::npos);
    }
}

TEST_F(Character3SkillsTest, TheGatesStandInsideTheMapAndPinTheFirstTwoHitboxes) {
    world.environment.SetMap(-10.0f, 10.0f, 6.0f, 0.0f);
    world.environment.SetEffectScene(&scene);
    config->extras = R"({"mapLeftPadding": 1.0, "mapRightPadding": 2.0, "delayGate2InSeconds": 0.05})";
    Caster().Face(Direction::Right);
    std::vector<std::unique_ptr<EventFrame>> frames;
    // A single move of 3 puts the destination at x = 3, where the second gate is expected.
    frames.push_back(EventFrame::OfMove(0.1f, 3.0f, 0.2f, 0.0f, false, Vector2{}, Vector2{}, std::string(), false,
                                        false, false, nullptr, 0.0f, false));
    auto& gates = Cast<Character3::Character3Skill4>(std::move(frames));
    auto gateFrame = EffectFrame(0.0f, {EffectWith("gate")});
    // The test does the battle's part by hand: it lists the frame's effects, then reports a gate
    // object as played.
    gates.ListAllVfxToPlay(*gateFrame);
    platform::engine::SceneObject& gate = scene.CreateObject("gate");
    gate.AddComponent<av::Character3Skill4Gate>();
    // The portal child stands far outside the map at x = 50. The first gate is moved to the padded
    // bound, 10 - 2 = 8, and the portal's height of 1.5 becomes the height of both gates.
    scene.CreateObject("portal", &gate).GetTransform().SetPosition({50.0f, 1.5f, 0.0f});
    gates.OnVfxPlayed(*gateFrame, 0, gate);
    EXPECT_EQ(gates.Gate1Pos(), (Vector3{8.0f, 1.5f, 0.0f})) << "moved inside the padded map";
    EXPECT_EQ(gates.Gate2Pos(), (Vector3{3.0f, 1.5f, 0.0f})) << "at the destination, at the first gate's height";
    ASSERT_NE(gates.Gate2Vfx(), nullptr);
    EXPECT_FALSE(gates.Gate2Vfx()->ActiveSelf()) << "hidden at first";
    // Ticks the routines past the 0.05 s delay, after which the second gate is switched on.
    for (int i = 0; i < 4; ++i) routines.Tick();
    EXPECT_TRUE(gates.Gate2Vfx()->ActiveSelf());

    auto hitbox = HitboxFrame(0.0f);
    std::vector<std::unique_ptr<testing::PlacedProjectile>> hitboxes;
    // The hitboxes start at a place that is neither gate, so being pinned shows as a change of
    // position. They are told apart by order of creation: the second belongs to the second gate
    // and a third to none.
    for (int i = 0; i < 3; ++i) {
        hitboxes.push_back(std::make_unique<testing::PlacedProjectile>(gates, world.environment, *hitbox, true, false));
        hitboxes.back()->SetPosition({-4.0f, 0.0f, 0.0f});
        gates.OnProjectileCreated(*hitboxes.back());
    }
    // The third hitbox is still counted although it is not moved.
    EXPECT_EQ(gates.ProjectilesCount(), 3);
    EXPECT_EQ(hitboxes[1]->Position(), gates.Gate2Pos()) << "the second is put at its gate at once";
    EXPECT_EQ(hitboxes[2]->Position(), (Vector3{-4.0f, 0.0f, 0.0f})) << "a third is not pinned";
}

TEST_F(Character3SkillsTest, ASecondGateStillHiddenWhenTheGateSkillEndsGoesBackToThePool) {
    world.environment.SetEffectScene(&scene);
    // A delay of 5 s, with no ticks run, keeps the second gate hidden when the skill is
    // interrupted.
    config->extras = R"({"delayGate2InSeconds": 5.0})";
    auto& gates = Cast<Character3::Character3Skill4>();
    auto gateFrame = EffectFrame(0.0f, {EffectWith("gate")});
    gates.ListAllVfxToPlay(*gateFrame);
    platform::engine::SceneObject& gate = scene.CreateObject("gate");
    gate.AddComponent<av::Character3Skill4Gate>();
    gates.OnVfxPlayed(*gateFrame, 0, gate);
    ASSERT_NE(gates.Gate2Vfx(), nullptr);
    // The name is copied before the interrupt, since the gate object is handed back during it.
    const std::string name = gates.Gate2Vfx()->Name();
    gates.Interrupt();
    EXPECT_EQ(Logged("env RecycleVfx " + name), 1);
}

// --- The arcane form ---

class RecordedNotices final : public battle::ArcaneFormNotices {
public:
    void ChangeToArcaneForm(core::Entity*) override { lines.push_back("change"); }
    void BackToNormalForm(core::Entity*) override { lines.push_back("back"); }
    // Goes to its own list because it reports a running value. That leaves lines with the single
    // events, so a test can count them.
    void UpdateArcaneFormRemainingDuration(core::Entity*, float remaining) override { bar.push_back(remaining); }
    void ArcaneFormReduceDurationByTakingDamage(core::Entity*, float seconds) override {
        // The number is formatted with std::to_string, and a test has to build its expected text
        // the same way.
        lines.push_back("lost " + std::to_string(seconds));
    }
    std::vector<std::string> lines;
    std::vector<float> bar;
};

class Character3Skill8Test : public Character3SkillsTest {
protected:
    // Fills the blackboard with pointers to the fixture's own members before any cast. The board
    // does not own them, and the skill reaches the notices and the button mapping through it.
    Character3Skill8Test() {
        config->duration = 10.0f;
        // A wind box hit costs nothing and a normal hit half a second, so the two kinds of hit can
        // be told apart by the duration that is left.
        config->extras = R"({"durationReductionPerHit": 0.5, "durationReductionPerHitByWindbox": 0.0,
                             "hideDoravAt": 0.04, "delayDoravAppearanceBy": 0.5})";
        board.SetEntry<battle::ArcaneFormNotices*>(battle::ArcaneFormNotices::BLACKBOARD_KEY, &notices);
        board.SetEntry<battle::InputMappingDataManager*>(battle::DungeonBlackBoardName::INPUT_MAPPING_DATA, &mapping);
        board.SetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER, &CasterEntity());
        mapping.SetMain(CasterEntity());
        world.environment.SetDungeonBlackBoard(&board);
        world.environment.AddFighter(Caster());
    }
    // The battle's blackboard outlives its skills.
    ~Character3Skill8Test() override { skill.reset(); }
    core::BlackBoard board;
    RecordedNotices notices;
    battle::InputMappingDataManager mapping;
};

TEST_F(Character3Skill8Test, TheButtonsFollowTheArcaneSkillsAndComeBackHoweverTheFormEnds) {
    // All endings share one set of checks: the buttons are back to normal and exactly one change
    // and one back notice were sent.
    struct Case {
        const char* name;
        int ending;  // 0 finish, 1 interrupt, 2 death, 3 battle end
    };
    for (const Case c : {Case{"finished", 0}, Case{"interrupted", 1}, Case{"killed", 2}, Case{"battle ended", 3}}) {
        SCOPED_TRACE(c.name);
        notices.lines.clear();
        auto& form = Cast<Character3::Character3Skill8>();
        // While the form lasts the main buttons cast skills: attack casts skill 1, the first skill
        // button skill 2 and dash skill 3.
        EXPECT_EQ(mapping.GetInputAttack(), battle::ActionType::CAST_SKILL1) << "no slot holds the ray: slot 1";
        EXPECT_EQ(mapping.GetInputSkill(0), battle::ActionType::CAST_SKILL2);
        EXPECT_EQ(mapping.GetInputDash(), battle::ActionType::CAST_SKILL3);
        Step(3);
        if (c.ending == 0) form.OnFinish(Caster());
        if (c.ending == 1) {
            // An interrupt followed by a finish must count as one ending; a second back notice
            // would break the count of two below.
            form.Interrupt();
            form.OnFinish(Caster());
        }
        if (c.ending == 2) form.OnDeath(nullptr);
        // Dropping the skill before the checks covers the battle's end and also shows that the
        // destructor does not repeat an ending that was already handled.
        skill.reset();
        EXPECT_EQ(mapping.GetInputAttack(), battle::ActionType::ATTACK);
        EXPECT_EQ(mapping.GetInputSkill(0), battle::ActionType::CAST_SKILL1);
        EXPECT_EQ(mapping.GetInputDash(), battle::ActionType::DASH);
        ASSERT_EQ(notices.lines.size(), 2u);
        EXPECT_EQ(notices.lines.front(), "change");
        EXPECT_EQ(notices.lines.back(), "back");
    }
}

TEST(Character3Skill8Slots, EachSlotMapsToItsCastAction) {
    // Slot n maps to the cast action with the same number; the samples include two-digit slot 11.
    EXPECT_EQ(Character3::Character3Skill8::CastActionOfSlot(1), battle::ActionType::CAST_SKILL1);
    EXPECT_EQ(Character3::Character3Skill8::CastActionOfSlot(4), battle::ActionType::CAST_SKILL4);
    EXPECT_EQ(Character3::Character3Skill8::CastActionOfSlot(6), battle::ActionType::CAST_SKILL6);
    EXPECT_EQ(Character3::Character3Skill8::CastActionOfSlot(11), battle::ActionType::CAST_SKILL11);
}

TEST_F(Character3Skill8Test, HitsShortenTheFormAndLengtheningIsCappedAtTheConfiguredDuration) {
    auto& form = Cast<Character3::Character3Skill8>();
    // Lets some time pass first, so that a cap of elapsed time plus 10 can be told from a flat cap
    // of 10.
    Step(5);
    // The second argument marks a wind box hit, whose configured reduction is 0.
    form.OnBeHit(nullptr, true);
    EXPECT_FLOAT_EQ(form.Duration(), 10.0f) << "a wind box costs nothing here";
    form.OnBeHit(nullptr, false);
    EXPECT_FLOAT_EQ(form.Duration(), 9.5f);
    ASSERT_FALSE(notices.lines.empty());
    EXPECT_EQ(notices.lines.back(), "lost " + std::to_string(0.5f));
    // 9.5 + 5 would make 14.5. The cap applies to the time that remains, so the total becomes the
    // elapsed time plus the configured 10.
    form.IncreaseDurationBy(5.0f);
    EXPECT_FLOAT_EQ(form.Duration(), form.Elapsed() + 10.0f);
    Step();
    ASSERT_FALSE(notices.bar.empty());
    // The step after the change reports the new remaining time to the bar.
    EXPECT_FLOAT_EQ(notices.bar.back(), form.Duration() - form.Elapsed());
}

TEST_F(Character3Skill8Test, TheArcaneModelPlaysAtItsTimeAndTheTransformBackOnlyAtTheEnd) {
    // Replaces the extras set by the fixture, so the form reads just the transform time.
    config->extras = R"({"transformToArcaneAt": 0.4})";
    // The form recognises its two special effects by the tag component on the template, not by
    // name or order. The arcane frame is written at 0 but moved to the configured 0.4.
    auto& form = Cast<Character3::Character3Skill8>(testing::FramesOf(
        EffectFrame(0.0f, {EffectWith("arcane", R"({"type": "Character3Skill8ArcanePrefabTag"})")}),
        EffectFrame(0.1f, {EffectWith("back", R"({"type": "Character3Skill8TransformBackToNormalVfxTag"})")})));
    ASSERT_NE(form.PrefabEventFrame(), nullptr);
    EXPECT_FLOAT_EQ(form.PrefabEventFrame()->Frame(), 0.4f);
    ASSERT_NE(form.TransformBackToNormalEventFrame(), nullptr);
    ASSERT_EQ(form.PendingEventFrames().size(), 1u) << "the transform-back effect is held off the timeline";
    EXPECT_EQ(form.PendingEventFrames().front().get(), form.PrefabEventFrame());
}

TEST_F(Character3Skill8Test, TheTransformBackEffectPlaysOnlyAtTheEndWhereTheHeroThenStands) {
    world.environment.SetEffectScene(&scene);
    // Puts the arcane effect at 5 s, beyond the steps run here, so any effect created early would
    // have to be the transform back, whose own frame says 0.1.
    config->extras = R"({"transformToArcaneAt": 5.0})";
    auto& form = Cast<Character3::Character3Skill8>(testing::FramesOf(
        EffectFrame(0.0f, {EffectWith("arcane", R"({"type": "Character3Skill8ArcanePrefabTag"})")}),
        EffectFrame(0.1f, {EffectWith("back", R"({"type": "Character3Skill8TransformBackToNormalVfxTag"})")})));
    Step(20);
    EXPECT_EQ(Logged("env Instantiate template"), 0) << "not from the timeline";
    // Moved after the cast, so the effect's position shows that the hero's place is read at the
    // finish.
    Caster().SetPosition({6.0f, 1.0f, 0.0f});
    form.OnFinish(Caster());
    ASSERT_EQ(Logged("env Instantiate template"), 1);
    EXPECT_EQ(form.CasterPositionAtFinish(), (Vector3{6.0f, 1.0f, 0.0f}));
    platform::engine::SceneObject* back = scene.FindRoot("vfx 1");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetTransform().Position(), (Vector3{6.0f, 1.0f, 0.0f}));
}

// --- The second form ---

TEST_F(Character3SkillsTest, TheRayLastsWhileTheAttackIsHeldAndFadesItsLoopAtTheEnd) {
    config->extras = R"({"arcaneRayLoopSfxPath": "sfx/loop", "arcaneRayRecoverySfxPath": "sfx/end",
                         "arcaneRayLoopSfxFadeoutDuration": 0.3})";
    // Shorter than the time stepped below, so the ray can still be running only because the button
    // is held.
    config->duration = 0.1f;
    world.environment.SetHoldingAttack(true);
    auto& ray = Cast<Character32::Character32Skill1>();
    EXPECT_TRUE(ray.IsMoveable());
    // The test puts the hero into the loop animation itself before stepping; the loop sound is
    // expected to have been started once by the end of those steps.
    Caster().PlayAnimation("Attack_Loop");
    Step(20);
    EXPECT_FALSE(ray.IsFinish()) << "held past its configured duration";
    EXPECT_TRUE(ray.IsLoopSfxPlayed());
    EXPECT_EQ(ray.ArcaneHair(), nullptr) << "a model without the hair part still channels";
    EXPECT_EQ(Logged("env PlaySkillSfx sfx/loop true"), 1);
    // Letting go is enough: the ray reports itself finished with no further step in between.
    world.environment.SetHoldingAttack(false);
    EXPECT_TRUE(ray.IsFinish());
    EXPECT_TRUE(ray.IsChannelingFinish());
    ray.OnFinish(Caster());
    EXPECT_EQ(Logged("env FadeoutSkillSfx sfx/loop 0.3"), 1);
    EXPECT_EQ(Logged("env PlaySkillSfx sfx/end false"), 1);
    skill.reset();
    // The skill is destroyed after it has finished, and the destructor must not fade the same loop
    // again.
    EXPECT_EQ(Logged("env FadeoutSkillSfx"), 1) << "the loop is faded once";
}

// A held ray that played one mirrorable effect, pooled, whose beam child
// stands at (1, 2).
class Character32RayTest : public Character3SkillsTest {
protected:
    // Runs after the members below are built, so the effect, its pool item and its child exist
    // when the ray is told that the effect was played. Holding the attack keeps the ray going
    // through the tests' steps.
    Character32RayTest() {
        world.environment.SetHoldingAttack(true);
        auto& ray = Cast<Character32::Character32Skill1>();
        // The component that makes this effect one the ray mirrors when the hero turns.
        effect.AddComponent<av::ParticleRotation>();
        child.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
        ray.OnVfxPlayed(*frame, 0, effect);
    }
    std::unique_ptr<EventFrame> frame = EffectFrame(0.0f, {EffectWith("ray")});
    platform::engine::SceneObject& effect = scene.CreateObject("ray");
    // The pool's side of the effect: it holds the undo action that is run when the effect is
    // returned.
    battle::EffectGameObjectItem& pooled = effect.AddComponent<battle::EffectGameObjectItem>();
    platform::engine::SceneObject& child = scene.CreateObject("beam", &effect);
};

TEST_F(Character32RayTest, TurningTwiceMirrorsTheRaysEffectsTwiceBackToTheirFirstOrientation) {
    const float firstScale = effect.GetTransform().LocalScale().x;
    Caster().Face(Direction::Right);
    // The ray follows the new facing during its update, so each turn is followed by a step before
    // the scale is read.
    Step();
    EXPECT_FLOAT_EQ(effect.GetTransform().LocalScale().x, -firstScale) << "mirrored by the turn";
    // Mirroring flips the root's scale and leaves the child's local position as it was.
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Vector3{1.0f, 2.0f, 0.0f})) << "the child keeps its place";
    Caster().Face(Direction::Left);
    Step();
    EXPECT_FLOAT_EQ(effect.GetTransform().LocalScale().x, firstScale) << "back to the first orientation";
}

TEST_F(Character32RayTest, AnEffectReturnedToItsPoolAfterATurnIsPutBackAsItsTemplateHadIt) {
    const float firstScale = effect.GetTransform().LocalScale().x;
    Caster().Face(Direction::Right);
    Step();
    ASSERT_TRUE(pooled.HasUndoAction());
    // Disturbs the child beyond what the turn did. Flipping the root back would not repair this,
    // so the return has to restore scale and rotation as well.
    child.GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
    child.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    // Plays the pool's part by hand; the undo action registered by the turn runs here.
    pooled.OnReturn();
    EXPECT_FLOAT_EQ(effect.GetTransform().LocalScale().x, firstScale) << "the flip is reset";
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(child.GetTransform().LocalScale(), (Vector3{1.0f, 1.0f, 1.0f})) << "the template's scale";
    EXPECT_EQ(child.GetTransform().LocalEulerAngles(), (Vector3{0.0f, 0.0f, 0.0f})) << "the template's rotation";
}

TEST_F(Character3SkillsTest, AKilledRayFadesItsLoopToo) {
    config->extras = R"({"arcaneRayLoopSfxPath": "sfx/loop"})";
    world.environment.SetHoldingAttack(true);
    auto& ray = Cast<Character32::Character32Skill1>();
    Caster().PlayAnimation("Attack_Loop");
    // One step in the loop animation is enough to start the loop sound that the death then has to
    // fade.
    Step();
    ray.OnDeath(nullptr);
    // Matched by its beginning, without the fade time, because these extras do not set one.
    EXPECT_EQ(Logged("env FadeoutSkillSfx sfx/loop"), 1);
}

TEST_F(Character3SkillsTest, TheSecondFormStepPlaysItsRecoveryOnceAfterASecond) {
    Cast<Character3::Character3Sub2Combo1>();
    // Ends just short of the recovery. The 100 further steps go well past it, so a recovery that
    // started again would be logged more than once.
    Step(49);
    EXPECT_EQ(Logged("fighter " + std::to_string(Caster().Id()) + " PlayAnimation Attack_Recovery"), 0);
    Step(100);
    EXPECT_EQ(Logged("fighter " + std::to_string(Caster().Id()) + " PlayAnimation Attack_Recovery"), 1);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
