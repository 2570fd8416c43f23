/*
 * Plays single melee casts in a small battle world and checks the hitboxes, damage, effects and
 * landing reactions that come out of them. MeleeBattle wires a hero, an entity world, a scene and
 * a real effect pool together; Make builds a skill from the shared config, Cast also adds frames
 * and casts it, and Step moves skill, clock and scene on together. Changes to the config must come
 * before Make or Cast. Effects are looked up in the scene by template name, so tests that loop
 * hand them back to the pool before the next pass.
 */
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/trajectories/TrajectoryConfigs.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "av/AvComponents.h"
#include "av/effects/ParticleAutoReturnToPool.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/effects/EffectPool.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/ModifierRuleConfigs.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/engine/triggers/TriggerConfigs.h"
#include "skills/kinds/ProjectileExtrasKeys.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/platform/GameLayers.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/HitPipelineDoubles.h"
#include "support/skills/MeleeHitboxFrame.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;

// Skill, clock and scene all advance by this step, so 110 steps are 2.2 s for each of them.
constexpr float kStep = 0.02f;

// A pooled effect authored facing left: a 2 s life and one child at
// (0.5, 0.25); "turning" ones carry a particle rotation that mirrors x.
std::shared_ptr<const SceneTemplate> MeleeEffectTemplate(const std::string& path, bool turning) {
    // The fragment brings its own leading comma, so the component list stays valid JSON whether or
    // not it is added.
    const std::string rotation = turning ? R"(, {"type": "ParticleRotation"})" : "";
    auto parsed = SceneTemplate::Parse(
        path, R"({"name": ")" + path +
                  R"(", "components": [{"type": "EffectGameObjectItem"}, {"type": "ParticleAutoReturnToPool", "timeToLive": 2})" +
                  rotation + R"(], "children": [{"name": "Body", "position": [0.5, 0.25, 0]}]})");
    // ASSERT macros need a function returning void, so a parse error is reported here without
    // stopping the helper.
    EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    return parsed.Value();
}

// The fake battle world, with effects taken from a real effect pool.
class PooledEffectEnvironment final : public testing::FakeEnvironment {
public:
    using FakeEnvironment::FakeEnvironment;

    // Both overloads go to the pool, so an effect is pooled whether the skill asks by template
    // object or by path.
    SceneObject* InstantiateSceneObject(const ObjectTemplate& objectTemplate) override {
        return pool->Obtain(objectTemplate, {});
    }
    SceneObject* InstantiateSceneObject(const std::string& templatePath) override {
        return &pool->Obtain(templatePath);
    }

    // Null until the MeleeBattle constructor fills it, because the environment is a member and
    // exists before the pool is made. No effect may be requested before that.
    std::shared_ptr<battle::EffectPool> pool;
};

// One melee cast by a hero at the origin facing left, against monsters in an
// entity world whose effects come from the battle's effect pool; stepped in
// 20 ms updates that also run the effects' lives.
class MeleeBattle {
public:
    // The order matters: the component types are registered before the pool gets templates that
    // name them, and the pool exists before the projectile factory takes its raw pointer. The
    // slash and turning templates are ready by now, since member initialisers run before this
    // body.
    MeleeBattle() {
        core::KRELCoroutiner::UseTime(time);
        battle::RegisterEffectPoolComponents(registry);
        av::RegisterComponents(registry);
        test_support::LoadGameLayers();
        environment.pool = battle::EffectPool::Create(
            scene, {{"Fx/Slash", slashTemplate},
                    {"Fx/Turning", turningTemplate},
                    {"Fx/Landing", MeleeEffectTemplate("Fx/Landing", true)}});
        projectiles = std::make_unique<ProjectileFactory>(environment, environment.pool.get());
        config->animationName = "attack";
        config->skillStatsId = "1_1_1001";
        casterEntity = &fighters.Fighter("hero", {0.0f, 0.0f, 0.0f});
        config::EntityAbilities abilities;
        auto& attack = casterEntity->AddComponent(battle::AttackComponent(rows, abilities, nullptr));
        // These two numbers and the 2 and 10 given to SkillData in Make are the inputs of the
        // damage expected below: 2 x 100 + 10 = 210 before the final factor of 1.5.
        attack.originalAttackDamage = 100.0f;
        attack.originalDamageAgainstBoss = 0.5f;
        // Effects are authored facing left, so with this default their offsets apply unchanged;
        // tests of mirroring turn the caster themselves.
        Caster().Face(Direction::Left);
    }
    // The routine host is reached through static calls and was given this object's time source.
    // The destructor body runs before the members are destroyed, so the host goes while that
    // source still exists.
    ~MeleeBattle() { core::KRELCoroutiner::DestroyHost(); }

    testing::RecordingFighter& Caster() { return fighters.CharacterOf(*casterEntity); }

    core::Entity& Monster(float x, const std::string& tag = "") {
        core::Entity& monster = fighters.Fighter("monster", {x, 0.0f, 0.0f});
        // With no tag given, SetTag isn't called and the entity keeps whatever tag it was made
        // with.
        if (!tag.empty()) monster.SetTag(tag);
        environment.AddFighter(fighters.CharacterOf(monster));
        return monster;
    }

    template <class Kind = DefaultMeleeSkill>
    DefaultMeleeSkill& Make() {
        // The dependencies hold raw pointers to members of this battle, so a skill made here must
        // not outlive it. The config is passed as the shared object, not as a copy.
        dependencies = std::make_unique<Dependencies>(
            SkillData(2.0f, 10.0f, config::DamageType::Physical, true, config,
                                              SkillData::ExtraStats{}),
            projectiles.get(), nullptr, &fighters.entities, &world.monsterSpawner, &environment, &world.buffFactory,
            &routines, std::make_shared<testing::MarkingAdjustment>(), &events, nullptr, nullptr, nullptr, nullptr);
        // The fixture holds one skill at a time; making the next one lets go of the one before.
        skill = std::make_shared<Kind>(*dependencies);
        return *skill;
    }
    template <class Kind = DefaultMeleeSkill>
    DefaultMeleeSkill& Cast(std::vector<std::unique_ptr<EventFrame>> frames = {}) {
        Make<Kind>();
        // The frames are in place before OnCast. A test that has to act between building and
        // casting, for instance to attach a listener, calls Make and does the rest itself.
        for (auto& frame : frames) skill->AddEventFrame(std::move(frame));
        skill->OnCast(Caster());
        return *skill;
    }
    void Step(int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The skill updates first, so effects it shows in this step already exist when the
            // scene updates. The clock moves before the routines resume, so they see the new time,
            // and destroyed objects are flushed last. The check allows stepping without a skill.
            if (skill) skill->Update(kStep);
            time.Advance(kStep);
            scene.Update(kStep);
            core::KRELCoroutiner::Host().ResumeFrame();
            scene.FlushDestroyed();
        }
    }
    // Matching is by prefix, so a shorter text also counts entries that go on with further values.
    int Logged(const std::string& prefix) const { return static_cast<int>(world.log->Starting(prefix).size()); }

    static std::unique_ptr<EventFrame> HitboxFrame(int32_t count, bool standstill = false,
                                                   std::shared_ptr<const ObjectTemplate> impact = nullptr) {
        // The callback captures impact by reference and moves it out, so it has to run before this
        // function returns.
        return testing::MeleeHitboxFrame(0.0f, count, 1.0f, [standstill, &impact](MeleeDamageFields& melee) {
            melee.standstillAfterCreation = standstill;
            melee.meleeImpactVfxTemplate = std::move(impact);
        });
    }
    std::unique_ptr<EventFrame> VfxFrame(const std::shared_ptr<const SceneObjectTemplate>& effect,
                                         CoordinateOrigin origin, bool follow = false, bool onGround = false) const {
        // At time 0 the effect is shown by the first update after the cast. The offset (-2, 1) is
        // what the expected positions in the effect tests are worked out from.
        return EventFrame::OfVfx(0.0f, {effect}, follow, onGround, false, origin, {-2.0f, 1.0f});
    }
    // The effect objects the pool made of a template that are in use.
    std::vector<SceneObject*> InUse(const std::string& prefix) const {
        std::vector<SceneObject*> found;
        for (int i = 0; i < scene.RootCount(); ++i) {
            SceneObject* object = scene.GetRoot(i);
            // Inactive objects are passed over, which leaves out effects that went back to the
            // pool. The result keeps the order of the scene's roots.
            if (object->Name().starts_with(prefix) && object->ActiveSelf()) found.push_back(object);
        }
        return found;
    }

    // The order of these members is part of the setup: time refers to clock, scene to registry,
    // physics to scene and environment to world.log, and each must be built after the one it uses.
    // Further down, slash and turning need their templates in the same way.
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    testing::SkillTestWorld world;
    PooledEffectEnvironment environment{world.log};
    testing::FighterEntityWorld fighters;
    testing::BeatableFighterRows rows;
    battle::CharacterEvent events;
    // Its hitboxes show their impact effects from the pool.
    std::unique_ptr<ProjectileFactory> projectiles;
    test_support::SteppedRoutineRunner routines;
    std::shared_ptr<SkillConfig> config = std::make_shared<SkillConfig>();
    std::shared_ptr<const SceneTemplate> slashTemplate = MeleeEffectTemplate("Fx/Slash", false);
    std::shared_ptr<const SceneTemplate> turningTemplate = MeleeEffectTemplate("Fx/Turning", true);
    std::shared_ptr<const SceneObjectTemplate> slash = std::make_shared<SceneObjectTemplate>("Fx/Slash", slashTemplate);
    std::shared_ptr<const SceneObjectTemplate> turning =
        std::make_shared<SceneObjectTemplate>("Fx/Turning", turningTemplate);
    core::Entity* casterEntity = nullptr;
    std::unique_ptr<Dependencies> dependencies;
    // Declared last, so it is released first on teardown, while the dependencies, events and pool
    // it works with still exist.
    std::shared_ptr<DefaultMeleeSkill> skill;
};

// A vector of unique_ptr can't be filled from a braced list, because initialiser lists copy their
// elements.
std::vector<std::unique_ptr<EventFrame>> Frames(std::unique_ptr<EventFrame> frame) {
    std::vector<std::unique_ptr<EventFrame>> frames;
    frames.push_back(std::move(frame));
    return frames;
}

class DefaultMeleeSkillTest : public ::testing::Test, public MeleeBattle {};

// --- Damage frames ---

TEST_F(DefaultMeleeSkillTest, ADamageFrameMakesItsCountOfHitboxesEachAnnouncedOnce) {
    for (const int32_t count : {0, 1, 3}) {
        SCOPED_TRACE(count);
        // Make is used instead of Cast so that the listener is attached before the cast and can't
        // miss a hitbox. With a count of 0 neither a hitbox nor an announcement may appear.
        Make();
        skill->AddEventFrame(HitboxFrame(count));
        int announced = 0;
        [[maybe_unused]] auto listening = skill->ListenOnCreateProjectile([&announced](Skill&, Projectile&) { ++announced; });
        skill->OnCast(Caster());
        Step();
        EXPECT_EQ(static_cast<int32_t>(skill->Projectiles().size()), count);
        EXPECT_EQ(announced, count);
    }
}

TEST_F(DefaultMeleeSkillTest, AStandstillHitboxStaysWhereItFirstStoodWhileTheCasterMoves) {
    struct Case {
        bool standstill;
        float expectedXAfterTheMove;
    };
    // Facing left, the hitbox's offset (-1, 0.5) puts it at x = -1 from the caster.
    for (const Case c : {Case{true, -1.0f}, Case{false, 4.0f}}) {
        SCOPED_TRACE(c.standstill);
        Cast(Frames(HitboxFrame(1, c.standstill)));
        Step();
        ASSERT_EQ(skill->Projectiles().size(), 1u);
        // The caster moves after the hitbox exists. A hitbox that stands still stays at -1, and
        // one that follows ends at 5 - 1 = 4.
        Caster().Place({5.0f, 0.0f, 0.0f});
        Step(2);
        EXPECT_FLOAT_EQ(skill->Projectiles()[0]->Position().x, c.expectedXAfterTheMove);
    }
}

TEST_F(DefaultMeleeSkillTest, AHitboxTakesTheCustomTrajectoryItsFrameNames) {
    // Facing left, the hitbox starts at x = -1 and, on its own, keeps to the
    // caster; a cannon arc of 5 units a second to the right, mirrored, takes
    // it further left every step.
    auto arc = std::make_shared<CannonTrajectoryConfig>();
    arc->initialSpeed = 5.0f;
    arc->direction = {1.0f, 0.0f};
    struct Case {
        const char* name;
        ProjectileTrajectoryParams params;
        bool flies;
    };
    const std::vector<Case> cases = {
        {"the default flight", ProjectileTrajectoryParams(ProjectileTrajectoryType::Default, nullptr), false},
        {"a cannon arc", ProjectileTrajectoryParams(ProjectileTrajectoryType::Cannon, arc), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<EventFrame> frame = HitboxFrame(1);
        // The trajectory is chosen when a frame is built, so the fields of a ready frame are
        // copied, one is changed, and a new frame is made from the copies.
        DamageFields fields = frame->Damage()->BaseFields();
        fields.trajectoryParams = c.params;
        MeleeDamageFields melee = dynamic_cast<const MeleeDamage&>(*frame->Damage()).MeleeFields();
        Cast(Frames(EventFrame::OfDamageWithMeleeProjectile(0.0f, std::move(fields), std::move(melee))));
        Step(3);
        ASSERT_EQ(skill->Projectiles().size(), 1u);
        const float x = skill->Projectiles()[0]->Position().x;
        if (c.flies) {
            // At 5 units a second a step of 0.02 s covers 0.1, so three steps could bring 0.3. The
            // limit lies half a step from the start: clear of rounding, yet met by a single step
            // of flight.
            EXPECT_LT(x, -1.05f);
        } else {
            EXPECT_FLOAT_EQ(x, -1.0f);
        }
    }
}

TEST_F(DefaultMeleeSkillTest, AFrameWhoseDamageIsNoMeleeDamageIsAConfigurationError) {
    Make();
    DamageFields fields;
    fields.projectileType = ProjectileType::Ranger;
    auto frame = EventFrame::OfDamageWithRangerProjectile(0.0f, std::move(fields), RangerDamageFields{});
    skill->OnCast(Caster());
    // The frame is passed straight to LaunchProjectiles and not put on the timeline, so the
    // exception comes from this call and from nothing else in an update.
    EXPECT_THROW(skill->LaunchProjectiles(*frame), core::InvalidCastError);
}

// --- Damage ---

TEST_F(DefaultMeleeSkillTest, TheBossFactorRaisesOnlyTheDamageOnTheBoss) {
    struct Case {
        const char* tag;
        // The factor is 1 + 0.5 on the tag "b": (1.5 x 200 + 10) x 1.5 = 465. For other tags it is
        // 1: (200 + 10) x 1.5 = 315. The tag "mb_1" contains the letter but doesn't count as the
        // boss.
        float expected;  // (factor x 2 x 100 + 10) x 1.5
    };
    for (const Case c : {Case{"b", 465.0f}, Case{"mb_1", 315.0f}, Case{"", 315.0f}}) {
        SCOPED_TRACE(c.tag);
        core::Entity& monster = Monster(-1.0f, c.tag);
        auto frames = Frames(HitboxFrame(1));
        // The reference is taken before the vector is moved away. Moving a unique_ptr leaves its
        // object where it is, so the frame can still be used after the skill has taken it over.
        EventFrame& frame = *frames[0];
        Cast(std::move(frames));
        Step();
        ASSERT_EQ(skill->Projectiles().size(), 1u);
        Projectile& hitbox = *skill->Projectiles()[0];
        // The damage is built by a direct call, so the numbers don't depend on whether the hitbox
        // strikes the monster.
        const battle::DamageInfo info = skill->ConstructDamageInfo(frame, monster.Id(), hitbox);
        EXPECT_FLOAT_EQ(info.damage, c.expected);
        EXPECT_EQ(info.casterId, casterEntity->Id());
        EXPECT_EQ(info.targetId, monster.Id());
        EXPECT_EQ(info.collidedProjectileSize, (Vector2{2.0f, 1.0f}));
        EXPECT_TRUE(info.playBeHitVfx);
    }
}

// A melee class of a monster that leaves wall touches to the plain handling.
class PlainlyTouchingMelee final : public DefaultMeleeSkill {
public:
    using DefaultMeleeSkill::DefaultMeleeSkill;
};

// A hitbox over a wall leaves out its obstacle query only when the touch
// would do nothing: the skill's OnHitObstacle rules still see every touch,
// for the plain class and a subclass that keeps its touch handling alike.
TEST_F(DefaultMeleeSkillTest, AWallTouchReachesTheSkillExactlyWhenAnObstacleRuleWouldFire) {
    struct Case {
        const char* name;
        std::optional<TriggerType> ruleTrigger;
        bool reacts;
        // The clock tells how often the rule fired: one touch gives 0.02 + 10 = 10.02, and a
        // second one would give 20.02.
        float elapsedAfterStep;
    };
    const std::vector<Case> cases = {
        {"no rule", std::nullopt, false, kStep},
        {"a rule on another trigger", TriggerType::OnHitWall, false, kStep},
        // The rule adds 10 s to the skill's clock on every touch.
        {"an obstacle rule", TriggerType::OnHitObstacle, true, kStep + 10.0f},
    };
    for (const bool subclass : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (subclass ? " (subclass)" : ""));
            // All six passes share one config, so a rule left from the pass before would fire in
            // this one too.
            config->modifierConfigs.clear();
            if (c.ruleTrigger) {
                ModifierConfig rule;
                rule.triggerType = static_cast<int32_t>(*c.ruleTrigger);
                rule.modifierType = static_cast<int32_t>(records::ModifierType::AdjustTimeFrame);
                rule.adjustTimeFrameConfig = std::make_unique<records::AdjustTimeFrameConfig>();
                rule.adjustTimeFrameConfig->mode = ModifyValueMode::Add;
                rule.adjustTimeFrameConfig->frame = 10.0f;
                // The rule owns its settings through a unique_ptr and can therefore be moved into
                // the list but not copied.
                config->modifierConfigs.push_back(std::move(rule));
            }
            environment.AddObstacle("wall", {-1.0f, 0.5f}, {4.0f, 4.0f});
            DefaultMeleeSkill& melee = subclass ? Cast<PlainlyTouchingMelee>(Frames(HitboxFrame(1)))
                                                : Cast(Frames(HitboxFrame(1)));
            Step();
            ASSERT_EQ(melee.Projectiles().size(), 1u);
            // The first check asks for the decision and the next looks at its effect, so a wrong
            // answer and a rule that fails to run show up separately.
            EXPECT_EQ(melee.ReactsToObstacleTouch(*melee.Projectiles()[0]), c.reacts);
            EXPECT_FLOAT_EQ(melee.Elapsed(), c.elapsedAfterStep);
        }
    }
}

TEST_F(DefaultMeleeSkillTest, AProjectileWithoutItsFrameStillReachesTheHandlerThatRejectsIt) {
    DefaultMeleeSkill& melee = Cast(Frames(HitboxFrame(1)));
    Step();
    ASSERT_EQ(melee.Projectiles().size(), 1u);
    Projectile& hitbox = *melee.Projectiles()[0];
    // Two ways of having no usable frame are tried: a null pointer of the right type, and a value
    // of another type. Both must answer true, so that the touch isn't dropped quietly before the
    // handler can reject it.
    hitbox.PutExtras(ProjectileExtrasKeys::EVENT_FRAME, std::any(static_cast<EventFrame*>(nullptr)));
    EXPECT_TRUE(melee.ReactsToObstacleTouch(hitbox));
    hitbox.PutExtras(ProjectileExtrasKeys::EVENT_FRAME, std::any(42));
    EXPECT_TRUE(melee.ReactsToObstacleTouch(hitbox));
}

TEST_F(DefaultMeleeSkillTest, AHitboxOverMonsterPutsItsDamageOnTheMonstersHealth) {
    core::Entity& near = Monster(-1.0f);
    // One monster stands where the hitbox appears, at x = -1, and the other far off at 8, so the
    // damage must depend on the overlap and not on a monster merely being in the world.
    core::Entity& far = Monster(8.0f);
    Cast(Frames(HitboxFrame(1)));
    Step(2);
    auto& health = *near.GetComponent<battle::HealthComponent>();
    ASSERT_TRUE(health.HasPendingDamage());
    // Neither monster has a tag, so this is the ordinary 315 without the boss factor, here
    // arriving through a real hit.
    EXPECT_FLOAT_EQ(health.PopPendingDamage().damage, 315.0f);
    EXPECT_FALSE(far.GetComponent<battle::HealthComponent>()->HasPendingDamage());
}

TEST_F(DefaultMeleeSkillTest, AnImpactEffectShowsOnTheEdgeOfTheStruckBodyTowardTheHitbox) {
    // The monster's body box is 2 x 2 around (0, 0.5); the hitbox sits at
    // (-1, 0.5): its impact shows on the box's left edge.
    core::Entity& monster = Monster(0.0f);
    SceneObject& body = scene.CreateObject("Monster body");
    body.AddComponent<platform::physics::BoxCollider>().SetSize({2.0f, 2.0f, 1.0f});
    // The collider's centre at height 1 and the mediator's offset of -0.5 together put the box
    // around y = 0.5. With a width of 2 its left edge is at 0 - 1 = -1.
    body.GetComponent<platform::physics::BoxCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
    monster.AddComponent(battle::CharacterMediatorComponent({0.0f, -0.5f, 0.0f}, body, "NormalEntity"));
    Cast(Frames(HitboxFrame(1, false, slash)));
    Step(2);
    const auto impacts = InUse("Fx/Slash");
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_EQ(impacts[0]->GetTransform().Position(), (Vector3{-1.0f, 0.5f, 0.0f}));
}

// --- Effect frames ---

TEST_F(DefaultMeleeSkillTest, EffectsAreMirroredOrFlippedForACasterFacingRight) {
    struct Case {
        const char* name;
        Direction facing;
        bool turning;
        // Facing left the effect stands at 3 - 2 = 1; facing right the offset is mirrored and
        // gives 3 + 2 = 5.
        float expectedX;       // offset -2 is authored facing left
        // A plain effect turns by moving its child to -0.5 and keeping its scale. A turning one
        // gets a scale of -1 instead and keeps the child's local position; doing both would cancel
        // out.
        float expectedChildX;  // child authored at 0.5
        float expectedScaleX;
        // Plain effects carry an undo action even when facing left, whereas a turning one has it
        // only when flipped.
        bool undoAction;
    };
    const std::vector<Case> cases = {
        {"left, plain", Direction::Left, false, 1.0f, 0.5f, 1.0f, true},
        {"right, plain", Direction::Right, false, 5.0f, -0.5f, 1.0f, true},
        {"left, turning", Direction::Left, true, 1.0f, 0.5f, 1.0f, false},
        {"right, turning", Direction::Right, true, 5.0f, 0.5f, -1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Caster().Place({3.0f, 0.0f, 0.0f});
        Caster().Face(c.facing);
        Cast(Frames(VfxFrame(c.turning ? turning : slash, CoordinateOrigin::CasterPosition)));
        Step();
        const auto shown = InUse(c.turning ? "Fx/Turning" : "Fx/Slash");
        ASSERT_EQ(shown.size(), 1u);
        SceneObject& effect = *shown[0];
        EXPECT_EQ(effect.GetTransform().Position(), (Vector3{c.expectedX, 1.0f, 0.0f}));
        EXPECT_FLOAT_EQ(effect.GetChild(0)->GetTransform().LocalPosition().x, c.expectedChildX);
        EXPECT_FLOAT_EQ(effect.GetTransform().LocalScale().x, c.expectedScaleX);
        EXPECT_EQ(effect.GetComponent<battle::EffectGameObjectItem>()->HasUndoAction(), c.undoAction);

        // Back in the pool the effect is as it was authored.
        environment.pool->Return(effect);
        // The same object is handed out again in later passes, so a mirrored child or scale left
        // behind would spoil the next effect.
        EXPECT_FLOAT_EQ(effect.GetChild(0)->GetTransform().LocalPosition().x, 0.5f);
        EXPECT_FLOAT_EQ(effect.GetTransform().LocalScale().x, 1.0f);
    }
}

TEST_F(DefaultMeleeSkillTest, AnEffectStartsFromTheCasterTheGroundUnderItTheMapCentreOrTheOrigin) {
    // The middle between -10 and 30 is x = 10, and the ground lies at -1. The map centre case thus
    // gives (10 - 2, -1 + 1) = (8, 0): its height starts from the ground and not from the middle
    // of the map.
    environment.SetMap(-10.0f, 30.0f, 20.0f, -1.0f);
    Caster().Place({3.0f, 4.0f, 0.0f});
    struct Case {
        const char* name;
        CoordinateOrigin origin;
        // When set, the caster's x is kept but the height starts from the ground: -1 + 1 = 0 in
        // place of 4 + 1 = 5.
        bool ignoreCasterHeight;
        Vector3 expected;  // origin + (-2, 1)
    };
    const std::vector<Case> cases = {
        {"caster", CoordinateOrigin::CasterPosition, false, {1.0f, 5.0f, 0.0f}},
        {"caster on the ground", CoordinateOrigin::CasterPosition, true, {1.0f, 0.0f, 0.0f}},
        {"map centre", CoordinateOrigin::MapCenterPosition, false, {8.0f, 0.0f, 0.0f}},
        {"world", CoordinateOrigin::WorldPosition, false, {-2.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cast(Frames(VfxFrame(slash, c.origin, false, c.ignoreCasterHeight)));
        Step();
        const auto shown = InUse("Fx/Slash");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->GetTransform().Position(), c.expected);
        // Left in use, this effect would be found beside the next one and break the count of one.
        environment.pool->Return(*shown[0]);
    }
}

TEST_F(DefaultMeleeSkillTest, AFollowingEffectSitsOnTheCasterFromTheUpdateItWasShownIn) {
    Caster().Place({3.0f, 0.0f, 0.0f});
    std::vector<std::unique_ptr<EventFrame>> frames;
    // The two effects use different templates so that each can be found by name, and they differ
    // in the follow flag.
    frames.push_back(VfxFrame(slash, CoordinateOrigin::CasterPosition, true));
    frames.push_back(VfxFrame(turning, CoordinateOrigin::CasterPosition, false));
    Cast(std::move(frames));
    Step();
    SceneObject& following = *InUse("Fx/Slash").at(0);
    SceneObject& staying = *InUse("Fx/Turning").at(0);
    EXPECT_EQ(following.GetTransform().Position(), (Vector3{3.0f, 0.0f, 0.0f}));  // no offset
    // One step after the move is enough for the following effect to catch up with the caster. The
    // other keeps the place it was shown at, 3 - 2 = 1 and 0 + 1 = 1.
    Caster().Place({7.0f, 2.0f, 0.0f});
    Step();
    EXPECT_EQ(following.GetTransform().Position(), (Vector3{7.0f, 2.0f, 0.0f}));
    EXPECT_EQ(staying.GetTransform().Position(), (Vector3{1.0f, 1.0f, 0.0f}));
}

// --- Ending ---

TEST_F(DefaultMeleeSkillTest, CleaningHandsBackOnlyEffectsStillInTheLifeTheSkillObtained) {
    // Facing left, the turning effect has no undo action: only its life tells
    // the skill that the pool took it back and gave it to someone else.
    std::vector<std::unique_ptr<EventFrame>> frames;
    frames.push_back(VfxFrame(turning, CoordinateOrigin::CasterPosition));
    frames.push_back(VfxFrame(slash, CoordinateOrigin::CasterPosition));
    Cast(std::move(frames));
    Step();
    SceneObject& turned = *InUse("Fx/Turning").at(0);
    SceneObject& slashed = *InUse("Fx/Slash").at(0);
    environment.pool->Return(turned);
    SceneObject& reused = environment.pool->Obtain("Fx/Turning");
    // The case depends on the pool handing out the very same object; with a different one the
    // checks below would prove nothing, so the test stops here.
    ASSERT_EQ(&reused, &turned);

    // The skill still remembers both effects. It must leave the one that has begun a new life
    // alone and return the one that hasn't.
    skill->Interrupt();
    EXPECT_TRUE(reused.ActiveSelf()) << "the new owner keeps the reused effect";
    EXPECT_FALSE(slashed.ActiveSelf()) << "the effect still in its life goes back";
}

TEST_F(DefaultMeleeSkillTest, AnEffectThePoolTookBackIsNotHandedBackAgainAndFinishingCleansTheRest) {
    Cast(Frames(VfxFrame(slash, CoordinateOrigin::CasterPosition)));
    Step();
    SceneObject& first = *InUse("Fx/Slash").at(0);
    // 110 steps of 0.02 s are 2.2 s, a little more than the life of 2 s.
    Step(110);  // past its 2 s life: the pool took it back, running its undo action
    ASSERT_FALSE(first.ActiveSelf());
    SceneObject& reused = environment.pool->Obtain("Fx/Slash");
    ASSERT_EQ(&reused, &first);
    // The skill finishes while the object it once showed belongs to a new owner, and that owner
    // must keep it.
    skill->OnFinish(Caster());
    EXPECT_TRUE(reused.ActiveSelf());

    Cast(Frames(VfxFrame(slash, CoordinateOrigin::CasterPosition)));
    Step();
    // The reused effect from above is still active, so two slashes are in use; the new one is the
    // last of them.
    SceneObject& second = *InUse("Fx/Slash").back();
    skill->OnFinish(Caster());
    EXPECT_FALSE(second.ActiveSelf());
}

// --- Landings ---

TEST_F(DefaultMeleeSkillTest, LandingsPlayTheConfiguredEffectsAndSoundsOnlyWhileTheSkillLives) {
    ModifierConfig effect;
    effect.triggerType = static_cast<int32_t>(TriggerType::OnFallEnd);
    effect.modifierType = static_cast<int32_t>(records::ModifierType::PlayVfx);
    effect.playVfxConfig = std::make_unique<records::PlayVfxConfig>();
    effect.playVfxConfig->assetPath = "Fx/Landing";
    effect.playVfxConfig->offset = {-1.0f, 2.0f};
    // The caster stands at height 4, so an effect placed from its body instead of the ground would
    // be plain to see.
    effect.playVfxConfig->playOnGround = true;
    ModifierConfig sound;
    sound.triggerType = static_cast<int32_t>(TriggerType::OnFallEnd);
    sound.modifierType = static_cast<int32_t>(records::ModifierType::SoundFx);
    sound.soundFxConfig = std::make_unique<records::SoundFxConfig>();
    sound.soundFxConfig->audioClipPath = "Sfx/Land";
    config->modifierConfigs.push_back(std::move(effect));
    config->modifierConfigs.push_back(std::move(sound));
    // The playback speed is written into the sound's log entry, which is why 1.25 shows up there.
    config->scaleTime = 1.25f;
    Caster().Place({3.0f, 4.0f, 0.0f});
    Caster().Face(Direction::Right);

    Make();
    // The skill exists but hasn't been cast, so a landing announced now must have no effect.
    events.NotifyFallEnd(nullptr, battle::EventArgs::Empty());
    EXPECT_TRUE(InUse("Fx/Landing").empty()) << "nothing before the cast";

    skill->OnCast(Caster());
    events.NotifyFallEnd(nullptr, battle::EventArgs::Empty());
    // Two landings in one cast must both be answered, so the reaction isn't used up by the first.
    events.NotifyFallEnd(nullptr, battle::EventArgs::Empty());
    const auto landed = InUse("Fx/Landing");
    ASSERT_EQ(landed.size(), 2u);
    // The x offset of -1 is mirrored for a caster facing right: 3 + 1 = 4. The height comes from
    // the ground and not from the caster's 4.
    EXPECT_EQ(landed[0]->GetTransform().Position(), (Vector3{4.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(landed[0]->GetTransform().LocalScale().x, -1.0f);  // flipped to face right
    EXPECT_EQ(Logged("env PlaySfx Sfx/Land 1.25"), 2);

    skill->OnFinish(Caster());
    events.NotifyFallEnd(nullptr, battle::EventArgs::Empty());
    // The count stays at the two plays from before the finish. The prefix leaves out the speed, so
    // a play at another speed would be counted as well.
    EXPECT_EQ(Logged("env PlaySfx Sfx/Land"), 2);

    // A skill dropped unfinished (the battle ended) stops listening too.
    Make();
    skill->OnCast(Caster());
    // Neither OnFinish nor Interrupt is called here, so releasing the skill has to end its
    // listening by itself.
    skill.reset();
    events.NotifyFallEnd(nullptr, battle::EventArgs::Empty());
    EXPECT_EQ(Logged("env PlaySfx Sfx/Land"), 2);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
