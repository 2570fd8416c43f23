/*
 * Exercises DefaultSkill through a goblin that casts a probe skill built by the real
 * DefaultSkillFactory. A test shapes the single skill record, calls Build to create the factory
 * and the goblin, then Cast, and drives the probe by hand with wall hits, projectile events,
 * updates or a death. Results are read from the pending event frames, the skill's clock, the
 * goblin's input, the scene objects made for effects and the shared call log. The tests cover
 * damage source, aiming, the latched caster pose, trigger rules, death rules and suicide. The
 * record must be complete before Build, and Build must come before Cast.
 */
#include "skills/kinds/DefaultSkill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "av/effects/ParticleRotation.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/FighterConfigData.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "config/stats/EntityAbilities.h"
#include "battle/BattleUtils.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/SpawnPayloads.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/ProjectileExtrasKeys.h"
#include "support/battle/MovementTestWorld.h"
#include "support/battle/RecordingAnimation.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/FakeTriggerWorld.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/HitPipelineTestWorld.h"
#include "support/skills/SkillTestWorld.h"
#include "support/skills/TestCollider.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using battle::testing::MovementTestWorld;
using battle::testing::RecordingAnimation;
using testing::RecordingFighter;

// These two ids fill the goblin's first and second active slots. Only the first has a skill record
// and is ever cast; the second only has to turn up in the input when a rule presses slot 2.
const std::string kSkillId = "1002_1_1";
const std::string kSecondSkillId = "1002_1_2";

// The smallest concrete skill: it launches nothing by itself and counts its
// launches.
class ProbeSkill final : public DefaultSkill {
public:
    using DefaultSkill::DefaultSkill;

    // Returning no projectiles keeps a launch free of side effects, so launches tells exactly how
    // often the base class asked for one.
    std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame&) override {
        ++launches;
        return {};
    }
    battle::DamageInfo ConstructDamageInfo(EventFrame&, int32_t hitTargetId, Projectile&) override {
        return battle::DamageInfo(DamageSource::Skill, config::DamageType::Physical, Caster()->Id(), hitTargetId,
                                  10.0f, true, false);
    }
    void OnFinish(skills::Character&) override {}
    void PlayVfx(EventFrame&) override {}

    int launches = 0;
};

// A projectile that stays where it is put, carrying its event frame as the
// projectile factory gives it.
class StillProjectile final : public Projectile {
public:
    // Without a frame, the projectile carries none.
    StillProjectile(Skill& skill, Collision& collision, EventFrame* ef, Vector3 at)
        : Projectile(skill, collision, std::make_shared<testing::TestCollider>(testing::TestCollider::Circle(at, 0.5f)),
                     ProjectileTargetFilterParams{}, 0.0f, 0.0f),
          position(at) {
        // The frame goes in as a plain pointer, so it must outlive the projectile's use of it. The
        // tests pass frames that their skill holds. A projectile without this entry makes the
        // obstacle event throw.
        if (ef != nullptr) PutExtras(ProjectileExtrasKeys::EVENT_FRAME, ef);
    }

    std::shared_ptr<Collider> GetCollider() override { return nullptr; }
    void PickInterestedOnesFrom(std::span<skills::Character* const>, std::vector<skills::Character*>&) override {}
    void UpdateTrajectory(float) override {}
    bool IsFinish() const override { return false; }
    void OnDestroy() override {}
    Vector3 Position() const override { return position; }
    Vector3 Velocity() const override { return {}; }
    float Rotation() const override { return 0.0f; }
    void SetVelocity(Vector3) override {}
    void SetPosition(Vector3 newPosition) override { position = newPosition; }
    void SetTrajectory(std::unique_ptr<Trajectory>) override {}
    std::shared_ptr<Trajectory> GetTrajectory() const override { return nullptr; }

private:
    Vector3 position;
};

// Effects made from a path are objects of the test scene, each with one
// child at (0.5, 0.25); those under "Fx/Flip" can be flipped and are pooled.
class EffectSceneEnvironment final : public testing::FakeEnvironment {
public:
    EffectSceneEnvironment(std::shared_ptr<testing::CallLog> log, platform::engine::Scene& scene)
        : FakeEnvironment(std::move(log)), scene(scene) {}

    // Makes real scene objects, so that tests can check where an effect was placed and how it was
    // scaled.
    platform::engine::SceneObject* InstantiateSceneObject(const std::string& templatePath) override {
        // Called for its log entry only, and its return value is dropped. The death rule test
        // relies on these entries to see the order of effects and sound.
        FakeEnvironment::InstantiateSceneObject(templatePath);
        platform::engine::SceneObject& effect = scene.CreateObject(templatePath);
        scene.CreateObject(templatePath + " child", &effect).GetTransform().SetLocalPosition({0.5f, 0.25f, 0.0f});
        if (templatePath.starts_with("Fx/Flip")) {
            effect.AddComponent<av::ParticleRotation>();
            effect.AddComponent<battle::EffectGameObjectItem>();
        }
        // The scene owns the objects; this list only remembers them in the order they were made.
        made.push_back(&effect);
        return &effect;
    }

    std::vector<platform::engine::SceneObject*> made;

private:
    platform::engine::Scene& scene;
};

// Serves the same stats row for whatever id is asked, but finds a place only for kSkillId. The
// flag in that place says whether the id is in the active list, which decides between a skill and
// a basic attack as damage source.
class TableMonsterConfig final : public DefaultSkillFactory::FactoryMonsterConfig {
public:
    const config::AbsHeroConfig::SkillStats* FindSkillStatsById(const std::string&) override { return &row; }
    // The span points at the global id, so it stays valid after the call returns.
    std::span<const std::string> ListAllActiveAndPassiveSkills(int32_t, int32_t) override { return {&kSkillId, 1}; }
    std::optional<config::AbsHeroConfig::SkillListPlace> FindSkillPlace(int32_t, int32_t,
                                                                        const std::string& id) override {
        if (id != kSkillId) return std::nullopt;
        return config::AbsHeroConfig::SkillListPlace{std::find(active.begin(), active.end(), id) != active.end(), 0};
    }
    float ShowSkillCooldown(const std::string&) override { return 0.0f; }

    // Public so that a test can empty it between two casts and turn the same skill into a basic
    // attack.
    std::vector<std::string> active{kSkillId};

private:
    config::AbsHeroConfig::SkillStats row;
};

// Reports the main character alive in all cases. The spawn rule cases with a dead or missing hero
// must therefore get their answer from the hero entity in the world, not from here.
class AliveHeroBattle final : public DefaultSkillFactory::BattleFacts {
public:
    bool IsMainCharacterAlive() override { return true; }
    core::ListenerHandle ListenToEntityDeathByAttacker(DeathByAttackerListener) override { return {}; }
    void UnListenToEntityDeathByAttacker(core::ListenerHandle) override {}
};

class NullRenderer final : public DefaultSkillCharacter::Renderer {
public:
    void TurnOn() override {}
    void TurnOff() override {}
    void TurnOnParticles() override {}
    void TurnOffParticles() override {}
};

// Frames count thirty to the second: frame 3 falls due at 0.1 s and frame 300 at 10 s. The tests
// use 300 for a frame that should stay pending while they move the clock by a few seconds.
EventFrameConfig MeleeDamageAt(int32_t frame, Vector2 spawnOffset) {
    EventFrameConfig efc;
    efc.eventType = static_cast<int32_t>(EventType::Damage);
    efc.frame = frame;
    efc.actionFrameConfig.actionType = static_cast<int32_t>(ActionType::CastMeleeProjectile);
    efc.actionFrameConfig.meleeRelativePositionToCharacter = spawnOffset;
    return efc;
}

// Builds the other kind of frame that rules can copy. Its offset is counted from the anchor, so
// with a projectile anchor it is added to the projectile's position.
EventFrameConfig SpawnAt(int32_t frame, Vector2 offset) {
    EventFrameConfig efc;
    efc.eventType = static_cast<int32_t>(EventType::SpawnMonster);
    efc.frame = frame;
    efc.spawnMonsterConfig = std::make_unique<SpawnMonsterConfig>();
    efc.spawnMonsterConfig->spawnMonsterId = "1003_1_1";
    efc.spawnMonsterConfig->spawnMonsterCount = 1;
    efc.spawnMonsterConfig->offsetPosition = offset;
    return efc;
}

// The order names an active slot counted from 1, so 2 means the goblin's second skill.
ModifierConfig CastSkillRule(TriggerType trigger, int32_t skillOrder) {
    ModifierConfig rule = testing::HitRule(trigger, records::ModifierType::CastSkill);
    rule.castSkillConfig = std::make_unique<records::CastSkillConfig>();
    rule.castSkillConfig->skillOrder = skillOrder;
    return rule;
}

// The order counts the skill's damage frames from 1, and 0 names none. The delay is in seconds on
// top of the elapsed time. The trigger is a wall hit unless a test overwrites it.
ModifierConfig CastProjectileRule(int32_t order, float delay, CoordinateOrigin anchor) {
    ModifierConfig rule = testing::HitRule(TriggerType::OnHitWall, records::ModifierType::CastProjectile);
    rule.castProjectileConfig = std::make_unique<records::CastProjectileConfig>();
    rule.castProjectileConfig->projectileOrder = order;
    rule.castProjectileConfig->delay = delay;
    rule.castProjectileConfig->anchor = anchor;
    return rule;
}

// The value is in seconds on the skill's clock despite its name: adding 0.5 at 1.0 s gives 1.5 s.
ModifierConfig AdjustTimeRule(ModifyValueMode mode, float frame) {
    ModifierConfig rule = testing::HitRule(TriggerType::OnHitWall, records::ModifierType::AdjustTimeFrame);
    rule.adjustTimeFrameConfig = std::make_unique<records::AdjustTimeFrameConfig>();
    rule.adjustTimeFrameConfig->mode = mode;
    rule.adjustTimeFrameConfig->frame = frame;
    return rule;
}

// The order counts spawn frames only, from 1, separately from the damage frames. There is no delay
// here, so the copy falls due at the current elapsed time.
ModifierConfig SpawnRule(TriggerType trigger, int32_t order, CoordinateOrigin anchor) {
    ModifierConfig rule = testing::HitRule(trigger, records::ModifierType::CastSpawnMonster);
    rule.castSpawnMonsterConfig = std::make_unique<records::CastSpawnMonsterConfig>();
    rule.castSpawnMonsterConfig->spawnerOrder = order;
    rule.castSpawnMonsterConfig->anchor = anchor;
    return rule;
}

// With onGround set, the effect keeps the horizontal offset but is put at height 0, whatever the
// height in the offset says.
ModifierConfig DeathVfxRule(const std::string& path, Vector2 offset, bool onGround) {
    ModifierConfig rule = testing::HitRule(TriggerType::OnDeath, records::ModifierType::PlayVfx);
    rule.playVfxConfig = std::make_unique<records::PlayVfxConfig>();
    rule.playVfxConfig->assetPath = path;
    rule.playVfxConfig->offset = offset;
    rule.playVfxConfig->playOnGround = onGround;
    return rule;
}

ModifierConfig DeathSoundRule(const std::string& path) {
    ModifierConfig rule = testing::HitRule(TriggerType::OnDeath, records::ModifierType::SoundFx);
    rule.soundFxConfig = std::make_unique<records::SoundFxConfig>();
    rule.soundFxConfig->audioClipPath = path;
    return rule;
}

EquippedSkills::Slot SlotOf(const std::string& skillId) {
    return std::make_shared<EquippedSkill>(skillId, battle::ComboAttackState::IgnoreInputWindow{},
                                           battle::ComboAttackState::AnimationFrame{}, nullptr);
}

// A goblin (entity with a skill character, input, health and two active
// skills) facing left at (0, 0) among test fighters, casting the probe skill
// of one skill record built through the real skill factory.
class GoblinBattle {
public:
    GoblinBattle() {
        DeclareShippedSkillClasses(classes);
        // Registered after the shipped classes and under the name the record uses, so the factory
        // must make a ProbeSkill for it. Cast checks this and throws if another class came out.
        classes.Register(DefaultSkillFactory::ConstructSkillClassFullName("DefaultMeleeSkill"),
                         [](const Dependencies& d) { return std::make_unique<ProbeSkill>(d); });
        SkillConfig record;
        record.skillClassName = "DefaultMeleeSkill";
        record.skillStatsId = kSkillId;
        // Ten seconds of both keep the probe running and channelling throughout the short tests,
        // which the rule that interrupts a channelling skill depends on.
        record.duration = 10.0f;
        record.channelingDuration = 10.0f;
        records->EditSkillConfigs().push_back(std::move(record));
    }

    SkillConfig& Record() { return records->EditSkillConfigs()[0]; }

    // Builds the factory and the goblin; call after shaping the record.
    void Build() {
        // Most services are plain pointers to members of this object, so the factory must not be
        // used after the GoblinBattle is gone.
        DefaultSkillFactory::Services services;
        services.monsterConfig = &monsters;
        services.skillEventFrameConfig = records;
        services.hd = &rows;
        services.environment = &environment;
        services.battle = &battle;
        services.triggerWorld = &triggers;
        services.skillClasses = &classes;
        services.monsterSpawner = &skills.monsterSpawner;
        services.routineRunner = &routines;
        services.entityWorld = &world.world;
        services.buffFactory = &skills.buffFactory;
        factory = std::make_shared<DefaultSkillFactory>(std::move(services));

        goblin = &world.AddFighter({0.0f, 0.0f, 0.0f});
        goblin->SetGroup("e");
        // The input has to exist before the character is built, because the character takes a
        // reference to it.
        input = goblin->AddComponent(battle::CharacterInputComponent()).characterInput.get();
        config::EntityAbilities abilities;
        abilities.HP = 100;
        goblin->AddComponent(battle::HealthComponent(rows, abilities, nullptr));
        auto character = std::make_unique<DefaultSkillCharacter>(
            factory, animation, *goblin->GetComponent<battle::MovementComponent>(),
            *goblin->GetComponent<battle::CharacterMediatorComponent>(), nullptr, "e", goblin->Id(), *input,
            std::make_unique<NullRenderer>());
        testing::SkillTestWorld::AllowCasting(*character, kSkillId);
        testing::SkillTestWorld::AllowCasting(*character, kSecondSkillId);
        auto slots = std::make_unique<EquippedSkills>();
        // The order of these two calls sets the slot numbers: kSkillId becomes slot 1 and
        // kSecondSkillId slot 2.
        slots->AddActive(SlotOf(kSkillId));
        slots->AddActive(SlotOf(kSecondSkillId));
        // The character is moved into the component here, so the pointer kept for the tests is
        // taken from the component afterwards.
        caster = &goblin->AddComponent(SkillComponent(*goblin, std::move(character), std::move(slots), nullptr,
                                                      std::make_unique<CooldownsCollection>(), nullptr, {}, board))
                      .Character();
        // Facing left is the direction in which offsets apply as written: an x offset of 1 puts an
        // effect at +1, while for a caster facing right it lands at -1.
        caster->SetFacingDirectionToLeft();
        // The goblin is listed among the fighters too, so the search for a target has to pass over
        // the caster itself.
        environment.AddFighter(*caster);
    }

    // Casts the first slot and keeps the skill in the skill member, so the returned reference
    // holds until the next Cast or until a test resets that member.
    ProbeSkill& Cast() {
        std::shared_ptr<Skill> cast = caster->CastSkill(kSkillId);
        auto* probe = dynamic_cast<ProbeSkill*>(cast.get());
        if (probe == nullptr) throw std::runtime_error("the probe skill was not cast");
        skill = std::move(cast);
        return *probe;
    }

    RecordingFighter& AddFighter(int32_t id, const std::string& group, Vector3 position,
                                 testing::FakeEnvironment::Body body = {}) {
        // Fighters are held through unique_ptr, so references handed out earlier stay valid when
        // the vector grows.
        auto& fighter = fighters.emplace_back(std::make_unique<RecordingFighter>(nullptr, id, group, skills.log));
        fighter->Place(position);
        environment.AddFighter(*fighter, body);
        return *fighter;
    }

    // The hero of the battle, tagged "m", with full health.
    core::Entity& AddHero() {
        // The hero exists only as a tagged entity with health. It is not added to the
        // environment's fighters, so it never becomes a target for aiming.
        core::Entity& hero = world.world.CreateEntity();
        config::EntityAbilities abilities;
        abilities.HP = 100;
        hero.AddComponent(battle::HealthComponent(rows, abilities, nullptr));
        hero.SetTag(battle::BattleUtils::MAIN_CHARACTER_TAG);
        return hero;
    }

    // Gives times in seconds, in the order of the pending list. That list is not sorted by time: a
    // frame added by a rule comes last even when it is due first.
    std::vector<float> PendingTimes(EventType type) const {
        std::vector<float> times;
        for (const auto& frame : skill->PendingEventFrames()) {
            if (frame->Type() == type) times.push_back(frame->Frame());
        }
        return times;
    }

    // Throws when nothing matches, so a test that expects a pending frame stops there. The
    // reference is to a frame held by the skill, not a copy.
    EventFrame& FirstFrameOf(EventType type) const {
        for (const auto& frame : skill->PendingEventFrames()) {
            if (frame->Type() == type) return *frame;
        }
        throw std::runtime_error("no such frame");
    }

    // A tick of the runner stands for 20 ms, so four ticks make 80 ms and five make 100 ms.
    void Tick(int times) {
        for (int i = 0; i < times; ++i) routines.Tick();
    }

    // The goblin's skill component in the world holds the factory, whose
    // death watches leave the battle when it goes: the battle outlives the
    // world.
    AliveHeroBattle battle;
    testing::SkillTestWorld skills;
    MovementTestWorld world;
    // Built from the log and the scene of the two members above it, so it must stay declared after
    // both.
    EffectSceneEnvironment environment{skills.log, world.scene};
    test_support::SteppedRoutineRunner routines;
    core::BlackBoard board;
    SkillClassRegistry classes;
    std::shared_ptr<SkillEventFrameConfig> records = std::make_shared<SkillEventFrameConfig>();
    TableMonsterConfig monsters;
    testing::BeatableFighterRows rows;
    testing::FakeTriggerWorld triggers{skills.log};
    RecordingAnimation animation;
    std::shared_ptr<DefaultSkillFactory> factory;
    core::Entity* goblin = nullptr;
    battle::CharacterInput* input = nullptr;
    DefaultSkillCharacter* caster = nullptr;
    std::vector<std::unique_ptr<RecordingFighter>> fighters;
    // Declared last and so destroyed first, while the environment, routines and world it was cast
    // in still exist.
    std::shared_ptr<Skill> skill;
};

// The fixture is itself a GoblinBattle, ready to be shaped and built. Tests that loop over cases
// leave it unbuilt and make a fresh local one per case, whose name hides the inherited battle
// member.
class DefaultSkillTest : public ::testing::Test, public GoblinBattle {};

// --- Built through the factory ---

TEST_F(DefaultSkillTest, ASkillOfTheCastersActivesHitsAsASkillAndAnyOtherAsABasicAttack) {
    Build();
    EXPECT_EQ(Cast().GetDamageSource(), DamageSource::Skill);

    // With the active list empty, the id is still found but no longer as an active skill. The
    // second cast must look this up anew, since the factory and the goblin stay the same.
    monsters.active.clear();
    EXPECT_EQ(Cast().GetDamageSource(), DamageSource::BasicAttack);
}

TEST_F(DefaultSkillTest, TheInputIgnoreWindowIsTheConfiguredFramesAtTheSkillsSpeedInSeconds) {
    Record().scaleTime = 1.5f;
    Record().runIgnoreInputWindowStartFrame = 16;  // 10.67 frames at speed 1.5, cut to 10
    // 45 frames at speed 1.5 are exactly 30, or one second. The start is the case with a
    // remainder: 16 / 1.5 is cut to 10 whole frames before it is divided by 30, where the uncut
    // value would give about 0.356 s instead of 0.333 s.
    Record().runIgnoreInputWindowEndFrame = 45;
    Build();
    const std::array<float, 2> window = Cast().InputIgnoreWindow();
    EXPECT_FLOAT_EQ(window[0], 10.0f / 30.0f);
    EXPECT_FLOAT_EQ(window[1], 1.0f);
}

// --- Aiming ---

TEST(DefaultSkillAimTest, TheNearestTargetIsTheClosestLivingEnemyAndTiesKeepTheOneListedFirst) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Vector3>> fighters;  // group, position
        std::vector<bool> alive;
        int expected;  // index into fighters, -1 for none
    };
    // Each case fails under one likely mistake. In the last one the first enemy is nearer
    // sideways, 2 against 3, but its full distance is the root of 4 + 9, about 3.6, so the second
    // must win. In the tie both stand 4 away, on opposite sides.
    const std::vector<Case> cases = {
        {"nobody near", {}, {}, -1},
        {"the closer of two", {{"a", {5, 0, 0}}, {"a", {-3, 0, 0}}}, {true, true}, 1},
        {"a tie keeps the first listed", {{"a", {4, 0, 0}}, {"a", {-4, 0, 0}}}, {true, true}, 0},
        {"an ally never", {{"e", {1, 0, 0}}, {"a", {6, 0, 0}}}, {true, true}, 1},
        {"a dead enemy never", {{"a", {1, 0, 0}}, {"a", {6, 0, 0}}}, {false, true}, 1},
        {"distance counts height", {{"a", {2, 3, 0}}, {"a", {3, 0, 0}}}, {true, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoblinBattle battle;
        battle.Build();
        std::vector<RecordingFighter*> placed;
        for (std::size_t i = 0; i < c.fighters.size(); ++i) {
            testing::FakeEnvironment::Body body;
            // Life is a property of the body the environment reports. The dead enemy stands closer
            // than the living one, so it would be picked if this were not looked at.
            body.alive = c.alive[i];
            placed.push_back(
                &battle.AddFighter(static_cast<int32_t>(100 + i), c.fighters[i].first, c.fighters[i].second, body));
        }
        ProbeSkill& probe = battle.Cast();
        skills::Character* expected = c.expected < 0 ? nullptr : placed[static_cast<std::size_t>(c.expected)];
        EXPECT_EQ(probe.FindNearestTarget(), expected);
    }
}


TEST_F(DefaultSkillTest, TheTargetPositionIsTheNearestTorsoOrElseTheCastersOwnPosition) {
    Build();
    ProbeSkill& probe = Cast();
    const Vector3 own = caster->Position();
    // Makes sure the two points differ; otherwise the next check could not tell a fallback to the
    // caster's own position from one to its torso.
    ASSERT_NE(caster->TorsoPosition(), own);
    // Starts as a non-null pointer on purpose: without an enemy the call must clear it, not leave
    // the old value standing.
    skills::Character* target = caster;
    EXPECT_EQ(probe.TargetPosition(target, false), own);
    EXPECT_EQ(target, nullptr);
    EXPECT_EQ(probe.DirectionTowardTarget(false), (Vector3{0.0f, 0.0f, 0.0f}));

    // The enemy's torso lies 0.5 above its position, so the aim point is 3 to the side and 4 up.
    // At distance 5 this gives the direction (0.6, 0.8).
    RecordingFighter& enemy = AddFighter(7, "a", {own.x + 3.0f, own.y + 3.5f, 0.0f});
    EXPECT_EQ(probe.TargetPosition(target, false), (Vector3{own.x + 3.0f, own.y + 4.0f, 0.0f}));
    EXPECT_EQ(target, &enemy);
    // The flag asks for the point on the ground: x stays that of the target and the height becomes
    // 0.
    EXPECT_EQ(probe.TargetPosition(true), (Vector3{own.x + 3.0f, 0.0f, 0.0f}));
    const Vector2 direction = probe.DirectionTowardNearestTarget({own.x, own.y, 0.0f}, false);
    EXPECT_FLOAT_EQ(direction.x, 0.6f);
    EXPECT_FLOAT_EQ(direction.y, 0.8f);
    const Vector3 fromCaster = probe.DirectionTowardTarget(false);
    EXPECT_FLOAT_EQ(fromCaster.x, 0.6f);
    EXPECT_FLOAT_EQ(fromCaster.y, 0.8f);
    EXPECT_EQ(fromCaster.z, 0.0f);
}

// --- Pose latch ---

TEST_F(DefaultSkillTest, TheCastersPoseIsLatchedAtTheFirstLaunchAndKeptByLaterOnes) {
    Record().eventFrameConfigs.push_back(MeleeDamageAt(300, {}));
    Build();
    ProbeSkill& probe = Cast();
    // Before the first launch the position reads as a marker made of the largest float, which no
    // real position in these tests equals.
    EXPECT_EQ(probe.CharacterPositionAtTheTimeOfFirstProjectileCreation(), DefaultSkill::DEFAULT_VECTOR_3);
    EXPECT_EQ(DefaultSkill::DEFAULT_VECTOR_3.x, std::numeric_limits<float>::max());
    EXPECT_EQ(probe.CharacterFacingDirectionAtTheTimeOfFirstProjectileCreation(), Direction::Left);

    caster->SetPosition({2.0f, 0.0f, 0.0f});
    caster->SetFacingDirectionToRight();
    const Vector3 first = caster->Position();
    // Launched by hand, without the clock reaching the frame. It therefore stays pending, and the
    // second lookup below finds the same frame again.
    probe.LaunchProjectiles(FirstFrameOf(EventType::Damage));
    // Moves and turns the caster between the launches, so a second latching would show as x = -4
    // and facing left.
    caster->SetPosition({-4.0f, 0.0f, 0.0f});
    caster->SetFacingDirectionToLeft();
    probe.LaunchProjectiles(FirstFrameOf(EventType::Damage));

    EXPECT_EQ(probe.launches, 2);
    EXPECT_EQ(probe.CharacterPositionAtTheTimeOfFirstProjectileCreation(), first);
    EXPECT_EQ(probe.CharacterFacingDirectionAtTheTimeOfFirstProjectileCreation(), Direction::Right);
}

// --- Trigger actions ---

TEST_F(DefaultSkillTest, ACastProjectileRuleCopiesTheDamageFrameOfItsOrderAtElapsedPlusDelay) {
    struct Case {
        const char* name;
        int32_t order;
        CoordinateOrigin anchor;
        bool fromProjectile;
        bool added;
        Vector2 spawn;
        CoordinateOrigin spawnAnchor;
    };
    // Order 2 means the frame with offset (1, 2), because the spawn frame in between is not
    // counted. With the projectile anchor the copy's position is worked out at once: projectile
    // (4, 5) plus offset (1, 2) gives (5, 7) in world space. A wall hit has only a frame and no
    // projectile, so the copy keeps the frame's own anchor.
    const std::vector<Case> cases = {
        {"order 0 adds nothing", 0, CoordinateOrigin::CasterPosition, true, false, {}, {}},
        {"an order past the damage frames adds nothing", 3, CoordinateOrigin::CasterPosition, true, false, {}, {}},
        {"the caster anchor keeps the frame", 2, CoordinateOrigin::CasterPosition, true, true, {1, 2},
         CoordinateOrigin::CasterPosition},
        {"the projectile anchor spawns where the projectile is", 2, CoordinateOrigin::ProjectilePostion, true, true,
         {5, 7}, CoordinateOrigin::WorldPosition},
        {"a wall hit has no projectile to anchor on", 2, CoordinateOrigin::ProjectilePostion, false, true, {1, 2},
         CoordinateOrigin::CasterPosition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoblinBattle battle;
        battle.Record().eventFrameConfigs.push_back(MeleeDamageAt(300, {9, 9}));
        battle.Record().eventFrameConfigs.push_back(SpawnAt(300, {}));
        battle.Record().eventFrameConfigs.push_back(MeleeDamageAt(600, {1, 2}));
        ModifierConfig rule = CastProjectileRule(c.order, 0.5f, c.anchor);
        rule.triggerType = static_cast<int32_t>(c.fromProjectile ? TriggerType::OnProjectileFinish : TriggerType::OnHitWall);
        battle.Record().modifierConfigs.push_back(std::move(rule));
        battle.Build();
        ProbeSkill& probe = battle.Cast();
        // Moves the clock to 1.0 s, so that with the rule's delay of 0.5 s the copy must fall due
        // at 1.5 s and not at 0.5 s.
        probe.AdjustElapsedTo(1.0f);
        EventFrame& source = battle.FirstFrameOf(EventType::Damage);
        if (c.fromProjectile) {
            auto projectile = std::make_shared<StillProjectile>(probe, battle.environment, &source, Vector3{4, 5, 0});
            probe.OnProjectileFinishEvent(*projectile);
        } else {
            probe.OnHitWall(source);
        }

        const std::vector<float> times = battle.PendingTimes(EventType::Damage);
        ASSERT_EQ(times.size(), c.added ? 3u : 2u);
        if (!c.added) continue;
        // The copy is third in the list although the other two are due at 10 s and 20 s, as added
        // frames are appended.
        EXPECT_FLOAT_EQ(times[2], 1.5f);
        const Damage& copy = *probe.PendingEventFrames().back()->Damage();
        EXPECT_EQ(copy.GetSpawnPosition(), c.spawn);
        EXPECT_EQ(copy.GetSpawnAnchor(), c.spawnAnchor);
    }
}

TEST_F(DefaultSkillTest, AFrameCastByARuleBringsItsOwnHitboxRules) {
    EventFrameConfig damage = MeleeDamageAt(300, {});
    // This rule sits on the frame's hitbox, not on the skill. Each wall hit of a frame that
    // carries it moves the clock on by one second, which makes its firing visible.
    damage.actionFrameConfig.hitboxModifiersConfig.modifierConfigs.push_back(AdjustTimeRule(ModifyValueMode::Add, 1.0f));
    Record().eventFrameConfigs.push_back(std::move(damage));
    Record().modifierConfigs.push_back(CastProjectileRule(1, 0.0f, CoordinateOrigin::CasterPosition));
    Build();
    ProbeSkill& probe = Cast();

    probe.OnHitWall(FirstFrameOf(EventType::Damage));
    ASSERT_EQ(PendingTimes(EventType::Damage).size(), 2u);
    EXPECT_FLOAT_EQ(probe.Elapsed(), 1.0f);
    // Uses the copy as the source of the second hit. The skill's own rule would add a third frame
    // in any case; only the clock going from 1 to 2 shows that the copy brought the hitbox rule
    // along.
    probe.OnHitWall(*probe.PendingEventFrames().back());
    EXPECT_EQ(PendingTimes(EventType::Damage).size(), 3u);
    EXPECT_FLOAT_EQ(probe.Elapsed(), 2.0f) << "the copy's hitbox rule fired for the copy's wall hit";
}

TEST_F(DefaultSkillTest, AMissingFrameIsRefusedAndRegistersNothing) {
    Build();
    ProbeSkill& probe = Cast();
    EXPECT_EQ(test_support::ThrownBy([&] { probe.AddEventFrame(nullptr); }).message, "Event frame is null");
    EXPECT_TRUE(probe.PendingEventFrames().empty());
}

TEST_F(DefaultSkillTest, AnAdjustTimeRuleAddsToOrSetsTheSkillsClock) {
    struct Case {
        ModifyValueMode mode;
        float frame;
        float elapsed;
    };
    // The clock starts at 1.0 s in each case. Setting may move it backwards, even to 0, which must
    // count as a real value and not as unset. A mode that is neither Add nor Set leaves the clock
    // alone.
    const std::vector<Case> cases = {
        {ModifyValueMode::Add, 0.5f, 1.5f},
        {ModifyValueMode::Set, 0.25f, 0.25f},
        {ModifyValueMode::Set, 0.0f, 0.0f},
        {static_cast<ModifyValueMode>(7), 3.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GoblinBattle battle;
        battle.Record().eventFrameConfigs.push_back(MeleeDamageAt(300, {}));
        battle.Record().modifierConfigs.push_back(AdjustTimeRule(c.mode, c.frame));
        battle.Build();
        ProbeSkill& probe = battle.Cast();
        probe.AdjustElapsedTo(1.0f);
        probe.OnHitWall(battle.FirstFrameOf(EventType::Damage));
        EXPECT_FLOAT_EQ(probe.Elapsed(), c.elapsed);
    }
}

TEST_F(DefaultSkillTest, ASetClockOfZeroReplaysTheFramesNotYetProcessed) {
    Record().eventFrameConfigs.push_back(MeleeDamageAt(3, {}));  // 0.1 s
    Record().eventFrameConfigs.push_back(MeleeDamageAt(300, {}));
    Record().modifierConfigs.push_back(AdjustTimeRule(ModifyValueMode::Set, 0.0f));
    Build();
    ProbeSkill& probe = Cast();
    // Ten updates of 0.02 s bring the clock to about 0.2 s, past the first frame at 0.1 s and far
    // from the second at 10 s.
    for (int i = 0; i < 10; ++i) probe.Update(0.02f);
    EXPECT_EQ(probe.launches, 1);
    // The first frame has left the pending list by now, so the wall hit is raised with it from the
    // processed ones.
    probe.OnHitWall(*probe.ProcessedEventFrames().front());
    EXPECT_FLOAT_EQ(probe.Elapsed(), 0.0f);
    for (int i = 0; i < 10; ++i) probe.Update(0.02f);
    EXPECT_EQ(probe.launches, 1) << "a processed frame stays processed";
}

TEST_F(DefaultSkillTest, ASpawnRuleAddsTheSpawnFrameOfItsOrderWhileTheHeroLives) {
    struct Case {
        const char* name;
        int32_t order;
        bool hero;
        bool heroAlive;
        bool heroInDeathStatus;
        bool added;
    };
    // The hero must be found, be alive and not be in its death status; the third case has full
    // health and is refused for the status alone. Order 2 is past the end because the damage frame
    // does not count as a spawn frame.
    const std::vector<Case> cases = {
        {"the hero alive", 1, true, true, false, true},
        {"the hero dead", 1, true, false, false, false},
        {"the hero in its death status", 1, true, true, true, false},
        {"no hero", 1, false, false, false, false},
        {"order 0", 0, true, true, false, false},
        {"an order past the spawn frames", 2, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoblinBattle battle;
        battle.Record().eventFrameConfigs.push_back(MeleeDamageAt(300, {}));
        battle.Record().eventFrameConfigs.push_back(SpawnAt(300, {1, 1}));
        battle.Record().modifierConfigs.push_back(
            SpawnRule(TriggerType::OnProjectileFinish, c.order, CoordinateOrigin::ProjectilePostion));
        battle.Build();
        if (c.hero) {
            core::Entity& hero = battle.AddHero();
            if (!c.heroAlive) testing::FighterEntityWorld::Kill(hero);
            auto& status = hero.AddComponent(battle::CharacterStatusComponent());
            if (c.heroInDeathStatus) status.CurStatus = std::make_unique<battle::DeathStatus>(battle::DeathReason::Normally);
        }
        ProbeSkill& probe = battle.Cast();
        probe.AdjustElapsedTo(2.0f);
        // The projectile stands at (4, 5) and the spawn frame's offset is (1, 1), so the copy must
        // carry (5, 6) as a world position.
        auto projectile = std::make_shared<StillProjectile>(probe, battle.environment,
                                                            &battle.FirstFrameOf(EventType::Damage), Vector3{4, 5, 0});
        probe.OnProjectileFinishEvent(*projectile);

        const std::vector<float> times = battle.PendingTimes(EventType::SpawnMonster);
        ASSERT_EQ(times.size(), c.added ? 2u : 1u);
        if (!c.added) continue;
        // The first entry is the original frame at 10 s, and the copy is due at once, at the
        // elapsed 2.0 s.
        EXPECT_FLOAT_EQ(times[1], 2.0f);
        const SpawnMonster& spawn = *probe.PendingEventFrames().back()->SpawnMonster();
        EXPECT_EQ(spawn.OffsetPosition(), (Vector2{5, 6}));
        EXPECT_EQ(spawn.CoordinateOrigin(), CoordinateOrigin::WorldPosition);
    }
}

TEST_F(DefaultSkillTest, ACastSkillRulePressesTheCastersOwnSkillButtonAndLetsGoAfterNinetyMilliseconds) {
    Record().eventFrameConfigs.push_back(MeleeDamageAt(300, {}));
    Record().modifierConfigs.push_back(CastSkillRule(TriggerType::OnHitWall, 2));
    Build();
    ProbeSkill& probe = Cast();
    // The goblin must still be channelling the probe here, or the interruption checked below would
    // prove nothing.
    ASSERT_EQ(caster->ShowChannelingSkillId(), kSkillId);

    probe.OnHitWall(FirstFrameOf(EventType::Damage));
    EXPECT_TRUE(probe.IsInterrupted()) << "the channelling skill is interrupted first";
    // The input's lists are indexed by slot minus one, so pressing slot 2 makes them two long and
    // puts the skill at index 1.
    ASSERT_EQ(input->SkillIds().size(), 2u);
    EXPECT_EQ(input->SkillIds()[1], kSecondSkillId);
    EXPECT_TRUE(input->IsInputSkills()[1]);
    EXPECT_TRUE(input->IsProcessingSkillCastingRequest());

    // The release holds nothing of the skill.
    skill.reset();
    Tick(4);
    EXPECT_TRUE(input->IsInputSkills()[1]) << "held at 80 ms";
    // The fifth tick reaches 100 ms, the first one past the 90 ms for which the button is held.
    Tick(1);
    EXPECT_FALSE(input->IsInputSkills()[1]);
    EXPECT_FALSE(input->IsProcessingSkillCastingRequest());
}

TEST_F(DefaultSkillTest, APressRefusedByABusyInputIsStillLetGo) {
    Record().eventFrameConfigs.push_back(MeleeDamageAt(300, {}));
    Record().modifierConfigs.push_back(CastSkillRule(TriggerType::OnHitWall, 2));
    Build();
    ProbeSkill& probe = Cast();
    // Occupies the input with slot 1, so the press that the rule asks for is refused and no entry
    // for slot 2 appears.
    ASSERT_TRUE(input->CastSkill(1, kSkillId));

    probe.OnHitWall(FirstFrameOf(EventType::Damage));
    EXPECT_EQ(input->SkillIds().size(), 1u) << "slot 2 was never pressed";
    // The release runs although its press was refused, and after it the input is no longer
    // processing a request, not even the one slot 1 had started.
    Tick(5);
    EXPECT_FALSE(input->IsProcessingSkillCastingRequest());
}

TEST_F(DefaultSkillTest, ACastSkillRuleForAMissingSlotIsReportedOncePerCastAndPressesNothing) {
    test_support::LogCapture logs;
    Record().eventFrameConfigs.push_back(MeleeDamageAt(300, {}));
    Record().modifierConfigs.push_back(CastSkillRule(TriggerType::OnHitWall, 3));
    Build();
    ProbeSkill& probe = Cast();
    probe.OnHitWall(FirstFrameOf(EventType::Damage));
    // The second hit meets the same missing slot in the same cast and must not log again. The
    // skill goes on uninterrupted, because the slot is checked before anything is stopped.
    probe.OnHitWall(FirstFrameOf(EventType::Damage));

    EXPECT_FALSE(probe.IsInterrupted());
    EXPECT_TRUE(input->SkillIds().empty());
    EXPECT_EQ(logs.Errors(), (std::vector<std::string>{
                                 "Skill 1002_1_1 casts the skill in slot 3, but its caster has 2 active skills"}));
}

TEST_F(DefaultSkillTest, TriggerRulesFireOnlyForTheirOwnTriggerAndKind) {
    Record().eventFrameConfigs.push_back(MeleeDamageAt(300, {}));
    Record().modifierConfigs.push_back(testing::HitRule(TriggerType::OnHitWall, records::ModifierType::Stun));
    Record().modifierConfigs.push_back(AdjustTimeRule(ModifyValueMode::Add, 1.0f));
    // The two clock rules add 1 and 10 seconds, so the total tells which of them fired: 1 after
    // the wall hit and 11 after the obstacle. If both had answered the wall hit, the clock would
    // already show 11 there.
    ModifierConfig onObstacle = AdjustTimeRule(ModifyValueMode::Add, 10.0f);
    onObstacle.triggerType = static_cast<int32_t>(TriggerType::OnHitObstacle);
    Record().modifierConfigs.push_back(std::move(onObstacle));
    Record().modifierConfigs.push_back(CastSkillRule(TriggerType::OnBeHit, 2));
    Build();
    ProbeSkill& probe = Cast();
    EventFrame& frame = FirstFrameOf(EventType::Damage);

    probe.OnHitWall(frame);
    EXPECT_FLOAT_EQ(probe.Elapsed(), 1.0f);
    auto projectile = std::make_shared<StillProjectile>(probe, environment, &frame, Vector3{});
    probe.OnProjectileHitObstacles(*projectile, {});
    EXPECT_FLOAT_EQ(probe.Elapsed(), 11.0f);
    EXPECT_TRUE(input->SkillIds().empty()) << "an OnBeHit rule never reaches the skill";

    // The obstacle event takes the frame from the projectile's extras, so a projectile that never
    // got one is refused with an exception.
    auto frameless = std::make_shared<StillProjectile>(probe, environment, nullptr, Vector3{});
    EXPECT_EQ(test_support::ThrownBy([&] { probe.OnProjectileHitObstacles(*frameless, {}); }).message,
              "Key 'EventFrame' is not existed");
}

// --- Death and suicide ---

TEST_F(DefaultSkillTest, ACasterWithoutDeathRulesDiesQuietly) {
    // An effect rule with another trigger, so silence on death shows that the trigger is checked
    // and not only the kind.
    Record().modifierConfigs.push_back(testing::HitRule(TriggerType::OnHitTarget, records::ModifierType::PlayVfx));
    Build();
    ProbeSkill& probe = Cast();
    // Building and casting may have logged already; clearing leaves only what the death itself
    // causes.
    skills.log->Clear();
    probe.OnDeath(&AddFighter(7, "a", {-3, 0, 0}));
    EXPECT_TRUE(skills.log->Entries().empty());
    EXPECT_TRUE(input->SkillIds().empty());
}

TEST_F(DefaultSkillTest, DeathRulesCastThenShowThenSoundWhateverTheirOrder) {
    // The speed is passed on to the sound and comes back as the last number of the log entry
    // below.
    Record().scaleTime = 1.25f;
    // The rules are listed in an order other than the one they must run in: the sound comes first
    // here but last in the log. The two effects keep their order relative to each other.
    Record().modifierConfigs.push_back(DeathSoundRule("Sfx/Die"));
    Record().modifierConfigs.push_back(DeathVfxRule("Fx/Plain", {1, 2}, false));
    Record().modifierConfigs.push_back(CastSkillRule(TriggerType::OnDeath, 2));
    Record().modifierConfigs.push_back(DeathVfxRule("Fx/Ground", {1, 2}, true));
    Build();
    ProbeSkill& probe = Cast();
    skills.log->Clear();
    probe.OnDeath(nullptr);

    EXPECT_TRUE(probe.IsInterrupted());
    ASSERT_EQ(input->SkillIds().size(), 2u);
    EXPECT_EQ(input->SkillIds()[1], kSecondSkillId);
    EXPECT_EQ(skills.log->Entries(),
              (std::vector<std::string>{"env Instantiate Fx/Plain", "env Instantiate Fx/Ground", "env PlaySfx Sfx/Die 1.25"}));
    const Vector3 at = caster->Position();
    ASSERT_EQ(environment.made.size(), 2u);
    EXPECT_EQ(environment.made[0]->GetTransform().Position(), (Vector3{at.x + 1.0f, at.y + 2.0f, at.z}));
    // The offset's height of 2 is ignored for the effect on the ground, while its x offset still
    // applies.
    EXPECT_EQ(environment.made[1]->GetTransform().Position(), (Vector3{at.x + 1.0f, 0.0f, at.z}));
}

TEST_F(DefaultSkillTest, ADeathEffectTurnsToAKillerOnTheLeftOnly) {
    struct Case {
        const char* name;
        bool facingRight;
        std::optional<float> attackerX;  // none: no attacker
        float expectedX;                 // offset 1 mirrored for a caster facing right
        float expectedScaleX;
        bool undo;
    };
    // Two things vary apart from each other. The caster's facing mirrors the x offset, from 1 to
    // -1 when facing right, and the killer's side sets the scale, -1 only for one on the left. A
    // death without a killer leaves the effect unturned.
    const std::vector<Case> cases = {
        {"a killer on the left", false, -3.0f, 1.0f, -1.0f, true},
        {"a killer on the right", false, 3.0f, 1.0f, 1.0f, false},
        {"no killer", false, std::nullopt, 1.0f, 1.0f, false},
        {"a caster facing right", true, -3.0f, -1.0f, -1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoblinBattle battle;
        // The path under "Fx/Flip" gives the effect the components that let it be turned and
        // returned to the pool.
        battle.Record().modifierConfigs.push_back(DeathVfxRule("Fx/Flip", {1, 2}, false));
        battle.Build();
        ProbeSkill& probe = battle.Cast();
        if (c.facingRight) battle.caster->SetFacingDirectionToRight();
        RecordingFighter* attacker = c.attackerX ? &battle.AddFighter(7, "a", {*c.attackerX, 0, 0}) : nullptr;
        probe.OnDeath(attacker);

        ASSERT_EQ(battle.environment.made.size(), 1u);
        platform::engine::SceneObject& effect = *battle.environment.made[0];
        EXPECT_FLOAT_EQ(effect.GetTransform().Position().x, battle.caster->Position().x + c.expectedX);
        EXPECT_FLOAT_EQ(effect.GetTransform().LocalScale().x, c.expectedScaleX);
        EXPECT_EQ(effect.GetChild(0)->GetTransform().LocalPosition(), (Vector3{0.5f, 0.25f, 0.0f}));
        auto& pooled = *effect.GetComponent<battle::EffectGameObjectItem>();

        // Back in the pool, the effect is as it was authored; only a turned
        // effect carries an undo action, which puts its child back.
        effect.GetChild(0)->GetTransform().SetLocalPosition({2.0f, 2.0f, 0.0f});
        pooled.OnReturn();
        EXPECT_FLOAT_EQ(effect.GetTransform().LocalScale().x, 1.0f);
        EXPECT_EQ(effect.GetChild(0)->GetTransform().LocalPosition(),
                  c.undo ? (Vector3{0.5f, 0.25f, 0.0f}) : (Vector3{2.0f, 2.0f, 0.0f}));
    }
}

TEST_F(DefaultSkillTest, SuicideMarksAnInstantKillAndKeepsTheCorpseForTheFramesDuration) {
    // Runs once with a death configuration on the model and once without, as the suicide must end
    // in the same state either way.
    for (const bool hasDeathConfig : {false, true}) {
        SCOPED_TRACE(hasDeathConfig ? "the model has a death configuration" : "the model has none");
        GoblinBattle battle;
        battle.Build();
        platform::engine::SceneObject& model = *battle.caster->SceneObject();
        // The 9 seconds have to be overwritten by the frame's 4.5. The count of one below shows
        // that the existing component is reused and no second one is added beside it.
        if (hasDeathConfig) model.AddComponent<battle::CharacterDeathConfigData>().deathDuration = 9.0f;
        ProbeSkill& probe = battle.Cast();
        // The frame is made directly and handed to Suicide, so it never enters the pending list.
        // Its second argument is how long the corpse stays, which ends up in deathDuration.
        const std::unique_ptr<EventFrame> suicide = EventFrame::OfSuicide(0.0f, 4.5f);
        probe.Suicide(*suicide);

        EXPECT_EQ(battle.goblin->GetComponent<battle::HealthComponent>()->deathReason, battle::DeathReason::InstantKill);
        ASSERT_NE(model.GetComponent<battle::CharacterDeathConfigData>(), nullptr);
        EXPECT_EQ(model.GetComponents<battle::CharacterDeathConfigData>().size(), 1u);
        EXPECT_FLOAT_EQ(model.GetComponent<battle::CharacterDeathConfigData>()->deathDuration, 4.5f);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
