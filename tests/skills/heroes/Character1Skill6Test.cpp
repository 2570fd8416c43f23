/*
 * Checks two skills that fly copies of the caster's weapon to a target, along with the knockback,
 * hitboxes and effects that belong to them. The tracker that moves one copy is first driven by
 * hand through appearing, growing, waiting, turning and flying, and the ray and spawn point
 * helpers are checked as plain functions. Whole casts then show that destinations, hitboxes and
 * effect parts stay two units inside the map, and that copies end with their skill. One test reads
 * the shipped data and compares the weapon looks that exist with those the skill has an effect
 * for.
 */
#include "skills/heroes/Character1Skill6.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/json/Json.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "platform/render/MeshRenderer.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/triggers/TriggerConfigs.h"
#include "skills/heroes/Character1Skill6Version2.h"
#include "skills/kinds/SkillExtras.h"
#include "support/skills/CallLog.h"
#include "support/skills/FakeEnvironment.h"
#include "support/skills/HitPipelineTestWorld.h"
#include "support/core/LogCapture.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/MeleeHitboxFrame.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using testing::FramesOf;

// Effects made by path are fresh objects of the test's scene.
class EffectMakingEnvironment final : public testing::FakeEnvironment {
public:
    EffectMakingEnvironment(std::shared_ptr<testing::CallLog> log, platform::engine::Scene& scene)
        : FakeEnvironment(std::move(log)), scene(scene) {}

    // The scene owns the new object and the caller gets a plain pointer to it. The path becomes
    // part of the name.
    SceneObject* InstantiateSceneObject(const std::string& templatePath) override {
        return &scene.CreateObject("effect " + templatePath);
    }
    using FakeEnvironment::InstantiateSceneObject;

private:
    platform::engine::Scene& scene;
};

// A weapon part drawn with a mesh centred at (0.5, 0.25).
SceneObject& WeaponPart(platform::engine::Scene& scene) {
    SceneObject& part = scene.CreateObject("weapon");
    auto mesh = std::make_shared<platform::render::Mesh>();
    mesh->name = "sword";
    // Off the origin on purpose: with a centre of zero, a copy that was never centred would look
    // right too.
    mesh->bounds.center = {0.5f, 0.25f, 0.0f};
    part.AddComponent<platform::render::SkinnedMeshRenderer>().sharedMesh = mesh;
    return part;
}

class WeaponCopyTrackerTest : public ::testing::Test {
protected:
    WeaponCopyTrackerTest() { environment.SetMap(-10.0f, 10.0f, 8.0f, 0.0f); }

    // The order of these members matters: the scene is built from the registry, and the
    // environment from the log and the scene. They are destroyed in reverse, so the environment
    // never refers to a scene that is gone.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    std::shared_ptr<testing::CallLog> log = std::make_shared<testing::CallLog>();
    EffectMakingEnvironment environment{log, scene};
};

TEST_F(WeaponCopyTrackerTest, ACopyAppearsGrowsTurnsFliesToItsTargetAndIsGivenBack) {
    ProjectileMovementInfo movement;
    movement.appearFrame = 3;              // 0.1 s
    movement.appearPositionOffset = {-1.0f, 2.0f};
    movement.scaleDurationInFrames = 3;    // 0.1 s
    movement.scaleFrom = {0.0f, 0.0f, 0.0f};
    movement.scale = {2.0f, 2.0f, 2.0f};
    movement.standbyDurationInFrames = 3;  // 0.1 s
    movement.flyDurationInFrame = 6;       // 0.2 s
    movement.flyDestinationOffset = {-20.0f, 4.0f};
    // The durations above are in frames of a thirtieth of a second, so 3 frames last 0.1 s,
    // whatever the length of an update.
    WeaponVfxInfo look{7, "Effect/Sword"};
    // Facing left at x = -5: the copy appears at (-6, 2) and flies toward
    // (-25, 4), held 2 units inside the map at (-8, 4).
    Character1Skill6::Tracker tracker(environment, look, movement, {-5.0f, 0.0f}, -1, &WeaponPart(scene));

    tracker.Update(0.05f);
    EXPECT_FALSE(tracker.Spawned());
    tracker.Update(0.05f);
    ASSERT_TRUE(tracker.Spawned());
    SceneObject* container = tracker.Objects().Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetTransform().Position(), (Vector3{-6.0f, 2.0f, 0.0f}));
    EXPECT_EQ(tracker.Objects().Vfx()->Parent(), container);
    // The mesh centre (0.5, 0.25), doubled and negated, gives (-1, -0.5).
    EXPECT_EQ(tracker.Objects().Weapon()->GetTransform().LocalPosition(), (Vector3{-1.0f, -0.5f, 0.0f}))
        << "the mesh is centred on its container";
    EXPECT_FLOAT_EQ(tracker.Objects().WeaponContainer()->GetTransform().LocalRotationZ(), 90.0f);
    // The step in which the copy appears already counts toward its growth: 0.05 s of 0.1 s is half
    // of the full scale of 2.
    EXPECT_NEAR(container->GetTransform().LocalScale().x, 1.0f, 1e-5f) << "half grown in the step it appeared";

    tracker.Update(0.05f);
    EXPECT_NEAR(container->GetTransform().LocalScale().x, 2.0f, 1e-5f);
    tracker.Update(0.05f);
    tracker.Update(0.05f);
    EXPECT_FALSE(tracker.IsRotating()) << "still waiting";
    // This update ends the wait, settles the destination and turns the copy, but does not move it
    // yet; the flight begins with the next one.
    tracker.Update(0.055f);
    EXPECT_EQ(tracker.Destination(), (Vector2{-8.0f, 4.0f}));
    // The way from (-6, 2) to (-8, 4) runs up and to the left. An unturned copy points left, so
    // turning it by -45 degrees lines it up.
    EXPECT_NEAR(container->GetTransform().LocalRotationZ(), -45.0f, 1e-3f) << "turned toward the target";
    EXPECT_FALSE(tracker.IsFlying());
    tracker.Update(0.05f);
    EXPECT_TRUE(tracker.IsFlying());
    const Vector3 flown = container->GetTransform().Position();
    // 0.05 s of the 0.2 s flight is a quarter, and a quarter of the way (-2, 2) is (-0.5, 0.5).
    EXPECT_NEAR(flown.x, -6.0f - 0.5f, 1e-4f) << "a quarter of the way in a quarter of the flight";
    EXPECT_NEAR(flown.y, 2.0f + 0.5f, 1e-4f);
    // Three more steps cover the remaining 0.15 s; the fourth allows for rounding, and the limit
    // keeps a copy that never finishes from hanging the test.
    for (int i = 0; i < 4 && !tracker.IsFinish(); ++i) tracker.Update(0.05f);
    EXPECT_TRUE(tracker.IsFinish());
    EXPECT_EQ(log->Starting("env RecycleVfx").size(), 1u);
    // Asked of the tracker again, because the pointer taken earlier refers to an object that has
    // been destroyed.
    EXPECT_EQ(tracker.Objects().Container(), nullptr) << "the containers are destroyed";
    tracker.Update(0.05f);
    EXPECT_EQ(log->Starting("env RecycleVfx").size(), 1u) << "a finished copy ignores updates";
}

TEST_F(WeaponCopyTrackerTest, ACopyStillFlyingWhenReleasedGivesItsEffectBackOnce) {
    ProjectileMovementInfo movement;
    // A flight of 30 frames lasts one second, so the copy is far from done after the single 0.02 s
    // update below.
    movement.flyDurationInFrame = 30;
    Character1Skill6::Tracker tracker(environment, WeaponVfxInfo{0, "Effect/Sword"}, movement, {}, 1,
                                      &WeaponPart(scene));
    tracker.Update(0.02f);
    ASSERT_NE(tracker.Objects().Container(), nullptr);
    tracker.Release();
    // The second release must find nothing left to do, or the same effect would be given back
    // twice.
    tracker.Release();
    EXPECT_EQ(log->Starting("env RecycleVfx").size(), 1u);
    EXPECT_TRUE(tracker.IsFinish());
}

TEST(Character1Skill6Version2RaysTest, RaysFanSymmetricallyAboutStraightUp) {
    struct Case {
        const char* name;
        int32_t count;
        float angle;
        std::vector<Vector2> rays;
    };
    const float d = 0.70710677f;
    // The first ray lies half the angle to the left of straight up, and the others follow at equal
    // steps to the right. Five rays over 180 degrees are 45 degrees apart. A count of zero is
    // treated as one, which leaves just that first ray: for 90 degrees it is 45 degrees to the
    // left, (-d, d).
    const std::vector<Case> cases = {
        {"five over a half turn", 5, 180.0f, {{-1.0f, 0.0f}, {-d, d}, {0.0f, 1.0f}, {d, d}, {1.0f, 0.0f}}},
        {"one straight up", 1, 0.0f, {{0.0f, 1.0f}}},
        {"none asked still gives one", 0, 90.0f, {{-d, d}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Vector2> rays = Character1Skill6Version2::GenerateNormalizedRays(c.count, c.angle);
        ASSERT_EQ(rays.size(), c.rays.size());
        for (std::size_t i = 0; i < rays.size(); ++i) {
            EXPECT_NEAR(rays[i].x, c.rays[i].x, 1e-5f);
            EXPECT_NEAR(rays[i].y, c.rays[i].y, 1e-5f);
        }
    }
    // A single ray with no angle points straight up, so the point is the centre (1, 1) plus the
    // radius 2 in y.
    const std::vector<Vector2> points = Character1Skill6Version2::GenerateSpawnPos({1.0f, 1.0f}, 2.0f, 1, 0.0f);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].x, 1.0f, 1e-5f);
    EXPECT_NEAR(points[0].y, 3.0f, 1e-5f);
}

TEST(Character1Skill6Version2InfoTest, ACloneOwnsItsOwnEffectEntries) {
    Character1Skill6Version2Info info;
    info.count = 3;
    info.weaponVfxInfos.push_back(WeaponVfxInfo2{4, "Effect/A"});
    auto clone = info.Clone();
    // Writes to the clone alone; if the two shared their entries, the original would now show the
    // new path as well.
    clone->weaponVfxInfos[0].vfxPrefabPath = "Effect/B";
    clone->appearFrame = 9;
    EXPECT_EQ(info.weaponVfxInfos[0].vfxPrefabPath, "Effect/A");
    EXPECT_EQ(info.appearFrame, 0);
    EXPECT_EQ(clone->count, 3);
    EXPECT_FLOAT_EQ(clone->FlyTime(), 0.3f);
}

class Character1Skill6Test : public ::testing::Test, public testing::KindTestBattle {
protected:
    Character1Skill6Test() {
        world.environment.SetMap(-10.0f, 10.0f, 8.0f, 0.0f);
        config->modifierConfigs.push_back(testing::HitRule(TriggerType::OnHitTarget, records::ModifierType::Knockback));
    }
    // Must be called before the cast. Giving the same value for both knockback bounds leaves one
    // possible result, which lets a test expect an exact distance. There is one movement entry, as
    // the skill refuses extras with none.
    void Extras(float destinationX, float extraFrom, float extraTo) {
        config->extras = "{\"knockbackValueFrom\": " + std::to_string(extraFrom) + ", \"knockbackValueTo\": " +
                         std::to_string(extraTo) + ", \"projectileMovementInfos\": [{\"flyDestinationOffset\": {\"x\": " +
                         std::to_string(destinationX) + ", \"y\": 0}}]}";
    }
    std::vector<float> KnockbackDistances(core::Entity& monster) {
        auto& health = *monster.GetComponent<battle::HealthComponent>();
        std::vector<float> distances;
        // Empties the monster's queue and adds one distance for each knockback, so a hit without
        // one leaves no entry.
        while (health.HasPendingDamage()) {
            const battle::DamageInfo hit = health.PopPendingDamage();
            for (const auto& knockback : hit.knockbackInfos) distances.push_back(knockback->DashInfo().Distance());
        }
        return distances;
    }
};

TEST_F(Character1Skill6Test, AHitInTheFirstStepPushesItsTargetToTheDestinationAndAlittleBeyond) {
    Extras(-4.0f, 0.5f, 0.5f);
    core::Entity& monster = Monster({-1.0f, 0.0f, 0.0f});
    auto& skill6 = Cast<Character1Skill6>(FramesOf(testing::EffectCarryingHitboxFrame(0.0f)));
    // The hitbox fires at time 0 and hits in this very step, so the destination has to be settled
    // before the hit is handled for the distance to come out right.
    Step(1);
    EXPECT_EQ(skill6.Destination(), (Vector2{-4.0f, 0.0f}));
    EXPECT_EQ(KnockbackDistances(monster), (std::vector<float>{3.5f})) << "|-4 - -1| + 0.5";
}

TEST_F(Character1Skill6Test, ADestinationBeyondTheMapEdgeIsPulledTwoUnitsInside) {
    Extras(-30.0f, 0.0f, 0.0f);
    auto& skill6 = Cast<Character1Skill6>();
    Step(1);
    // The left edge is at -10, so -30 is held at -10 + 2 = -8.
    EXPECT_EQ(skill6.Destination(), (Vector2{-8.0f, 0.0f}));
}

TEST_F(Character1Skill6Test, ExtrasWithoutAMovementEntryAreRefused) {
    config->extras = R"({"knockbackValueTo": 1.0})";
    EXPECT_THROW(Cast<Character1Skill6>(), core::ArgumentError);
}

TEST_F(Character1Skill6Test, ItsHitboxesStayTwoUnitsInsideTheMap) {
    Extras(-4.0f, 0.0f, 0.0f);
    // The caster already stands beyond the line at -8 and faces left, so a hitbox placed in front
    // of it would start even farther out if it were not held back.
    Caster().Place({-9.5f, 0.0f, 0.0f});
    auto& skill6 = Cast<Character1Skill6>(FramesOf(testing::EffectCarryingHitboxFrame(0.0f)));
    Step(1);
    ASSERT_FALSE(skill6.Projectiles().empty());
    EXPECT_GE(skill6.Projectiles().front()->Position().x, -8.0f);
}

TEST_F(Character1Skill6Test, AWeaponLookWithoutItsEffectIsReportedOncePerCastAndMakesNoCopy) {
    config->extras = R"({"weaponVfxInfos": [{"visualId": 3, "vfxPrefabPath": "Effect/Sword"}],
                         "projectileMovementInfos": [{"flyDurationInFrame": 3}]})";
    auto& skill6 = Cast<Character1Skill6>();
    // Capturing starts after the cast, so only what the three loops report is counted. The loops
    // are called directly, and the first one uses up the single report.
    test_support::LogCapture capture;
    for (int frame = 0; frame < 3; ++frame) skill6.OnLoop(0.02f);
    EXPECT_EQ(capture.CountErrors("Character1Skill6: Missing weapon vfx info of visual id: '0'"), 1)
        << "a hero wearing no weapon shows look 0";
    EXPECT_TRUE(skill6.Trackers().empty());
}

// The path is taken from the source tree, so the result does not depend on the working directory.
// The extra parentheses around the first iterator keep the next declaration from being read as a
// function. A file that cannot be opened hands empty text to the parser.
platform::json::Json ReadContent(const std::string& file) {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "data" / file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::json::Parse(text);
}

TEST(Character1Skill6ContentTest, TheShippedWeaponCopiesHaveAnEffectForEveryWeaponLook) {
    std::set<int> looks{0};  // no weapon worn
    const platform::json::Json visuals = ReadContent("config/EquipmentVisualConfig.json");
    // Several weapons may share a look; the set counts it once.
    for (const auto& [key, row] : visuals["weaponAvailables"].items()) {
        looks.insert(row["visualId"].get<int>());
    }
    const platform::json::Json hero = ReadContent("templates/Characters/Group_1/1/1_1_Prefab.json");
    std::set<int> covered;
    for (const platform::json::Json& skill : hero["components"][0]["skillConfigs"]) {
        if (skill["skillClassName"] != "Character1Skill6Version2") continue;
        // The extras are stored as a string that holds JSON of its own, so they need a second
        // decoding after the file itself.
        const auto info = DecodeSkillExtras<Character1Skill6Version2Info>(skill["extras"].get<std::string>());
        for (const WeaponVfxInfo2& entry : info.weaponVfxInfos) covered.insert(entry.visualId);
    }
    // Equality works both ways: a weapon look without an effect fails, and so does an effect for a
    // look that no weapon has.
    EXPECT_EQ(covered, looks);
}

TEST_F(Character1Skill6Test, TheCopiesMoveAtTheEndOfRenderedFramesAndTheRoutineOutlivesNoSkill) {
    config->extras = R"({"weaponVfxInfos": [{"visualId": 0, "vfxPrefabPath": "Effect/Sword"}],
                         "projectileMovementInfos": [{"flyDurationInFrame": 3}, {"flyDurationInFrame": 3}]})";
    auto& skill6 = Cast<Character1Skill6>();
    // No step is taken here: the routine's own tick is enough to make the copies.
    routines.Tick();
    EXPECT_EQ(skill6.Trackers().size(), 2u) << "one copy per movement entry";
    // From here on the reference to the skill is invalid. The two ticks give the routine the
    // chance to touch the ended skill, and the test passes if they return without trouble.
    skill.reset();
    routines.Tick();
    routines.Tick();
    SUCCEED() << "the routine let go of the skill that ended";
}

TEST_F(Character1Skill6Test, EveryEffectOfTheSkillKeepsItsFirstPartTwoUnitsInsideTheMap) {
    // The destination plays no part in this test, but the skill refuses to be cast without a
    // movement entry.
    Extras(-4.0f, 0.0f, 0.0f);
    // Gives each effect a child 3 units to its left, so that the part can be outside the map line
    // while the effect itself, placed at the caster's -8, is on it.
    world.environment.SetEffectScene(&scene, [](SceneObject& effect) {
        SceneObject& part = effect.OwnerScene().CreateObject("part", &effect);
        part.GetTransform().SetLocalPosition({-3.0f, 0.0f, 0.0f});
    });
    auto parsed = platform::engine::SceneTemplate::Parse("Effect/Glow", R"({"name": "Glow"})");
    auto glow = std::make_shared<const SceneObjectTemplate>("Effect/Glow", parsed.Value());
    Caster().Place({-8.0f, 0.0f, 0.0f});
    Cast<Character1Skill6>(
        FramesOf(EventFrame::OfVfx(0.0f, {glow}, false, false, false, CoordinateOrigin::CasterPosition, {})));
    Step(1);
    SceneObject* effect = scene.FindRoot("vfx 1");
    ASSERT_NE(effect, nullptr);
    // The position read is the part's place in the world, -8 - 3 = -11 before the skill moves it.
    EXPECT_NEAR(effect->GetChild(0)->GetTransform().Position().x, -8.0f, 1e-4f)
        << "the part at -11 is moved onto the line 2 inside the left edge";
}

class Character1Skill6Version2Test : public ::testing::Test, public testing::KindTestBattle {};

TEST_F(Character1Skill6Version2Test, CopiesTakeTheArcPointsInADrawnOrderOneIntervalApart) {
    config->extras = R"({"weaponVfxInfos": [{"visualId": 0, "vfxPrefabPath": "Effect/Sword"}],
                         "centerOffset": {"x": -3, "y": 1}, "radius": 2, "count": 3, "angle": 180,
                         "intervalInFrames": 4, "appearFrame": 2, "flyDurationInFrame": 6})";
    auto& skill6 = Cast<Character1Skill6Version2>();
    Step(1);
    // All copies are planned in the first step, including those that appear later.
    ASSERT_EQ(skill6.Trackers().size(), 3u);
    // Facing left at the origin: the centre is (-3, 1).
    const std::vector<Vector2> arc = Character1Skill6Version2::GenerateSpawnPos({-3.0f, 1.0f}, 2.0f, 3, 180.0f);
    std::vector<int32_t> appearFrames;
    std::vector<Vector2> points;
    for (const auto& tracker : skill6.Trackers()) {
        appearFrames.push_back(tracker->ProjectileMovementInfo().appearFrame);
        points.push_back(tracker->SpawnPos());
    }
    // The first copy takes the configured frame 2 and each later one adds the interval of 4. Only
    // the points are shuffled; the times stay in order.
    EXPECT_EQ(appearFrames, (std::vector<int32_t>{2, 6, 10}));
    for (const Vector2 point : arc) {
        // Comparing floats exactly works here because the expected points come from the same
        // function with the same input. Counting them leaves the drawn order open, yet still
        // catches a point that is used twice or left out.
        EXPECT_EQ(std::count(points.begin(), points.end(), point), 1) << "every arc point is used once";
    }
    // The interrupt comes after a single step, so it also has to finish copies whose time to
    // appear has not come. The trackers stay in the list, which is why they can still be asked.
    skill6.Interrupt();
    for (const auto& tracker : skill6.Trackers()) EXPECT_TRUE(tracker->IsFinish()) << "an interrupt ends every copy";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
