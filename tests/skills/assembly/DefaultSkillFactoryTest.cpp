/*
 * Checks how DefaultSkillFactory turns a shared skill record into a runtime skill: which class it
 * builds, when the event frames fire, and when a finished skill is kept for a later cast. The
 * fixture joins real resource, preload and animation objects with scripted doubles, and Build or
 * UseRecords makes a new factory over a set of records. Create reads the record, the attack speed
 * and the battle facts again for every build, so tests may edit Record() or a double between
 * builds. Casts made through the caster reach the same Create by way of the test world's own
 * factory.
 */
#include "skills/assembly/DefaultSkillFactory.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "battle/animation/CharacterAnimation.h"
#include "battle/damage/AttackComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/buffs/AfflictionBuffConfigs.h"
#include "skills/assembly/records/buffs/BuffTargetModeInfoConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/FighterEntities.h"
#include "support/core/LogCapture.h"
#include "support/platform/resources/QueuedAssetStore.h"
#include "support/skills/FakeFighterEntities.h"
#include "support/skills/ShippedSkillRecords.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::SkillTestWorld;
using testing::TestSkill;

// Seconds per Update step in the test that counts ticks; the tick number it expects changes with
// this value.
constexpr float kStep = 0.02f;
const std::string kSkillId = "1002_1_1";

// Stands for the fighter's skill table, with a single stats row. The span and the row pointer it
// hands out look into its own members, so a span taken earlier no longer holds once a test assigns
// a new list to all.
class TableMonsterConfig final : public DefaultSkillFactory::FactoryMonsterConfig {
public:
    const config::AbsHeroConfig::SkillStats* FindSkillStatsById(const std::string& id) override {
        // An id other than kSkillId gets null, not a default row.
        return id == kSkillId ? &row : nullptr;
    }
    std::span<const std::string> ListAllActiveAndPassiveSkills(int32_t, int32_t) override { return all; }
    std::optional<config::AbsHeroConfig::SkillListPlace> FindSkillPlace(int32_t, int32_t,
                                                                        const std::string& id) override {
        // The position counts in the list of all skills, while the active flag comes from a second
        // search. With all = {"1002_1_1", "1002_1_2"} and the default active list, the second id
        // gets position 1 and isActive false. An id missing from all gets nullopt even if active
        // lists it.
        const auto at = std::find(all.begin(), all.end(), id);
        if (at == all.end()) return std::nullopt;
        const bool isActive = std::find(active.begin(), active.end(), id) != active.end();
        return config::AbsHeroConfig::SkillListPlace{isActive, static_cast<std::size_t>(at - all.begin())};
    }
    float ShowSkillCooldown(const std::string&) override { return 1.0f; }

    std::vector<std::string> active{kSkillId};
    std::vector<std::string> all{kSkillId};

private:
    config::AbsHeroConfig::SkillStats row{.scalePower = 1.5, .skillPower = 20.0};
};

// The stat queries give null, so a test that needs real fighter stats cannot use this class as it
// is. The attack speed reaches the factory through the EntityAbilities handed to the
// AttackComponent instead.
class GoblinData final : public config::AbsHeroData {
public:
    GoblinData() : AbsHeroData(1002, 1, 1) {}
    std::unique_ptr<config::EntityAbilities> GetTotalStats() override { return nullptr; }
    std::shared_ptr<const config::HeroBasicStats> GetHeroBasicStats() override { return nullptr; }
    std::shared_ptr<const config::HeroLevelStats> GetHeroLevelStats() override { return nullptr; }
};

// Battle double driven by hand: heroAlive answers with its value at the moment of the question,
// and a death is announced only when a test calls Die.
class ScriptedBattle final : public DefaultSkillFactory::BattleFacts {
public:
    bool IsMainCharacterAlive() override { return heroAlive; }
    core::ListenerHandle ListenToEntityDeathByAttacker(DeathByAttackerListener listener) override {
        // Handles count up from 1 and are not given out again after a removal, so an old handle
        // cannot remove a later listener.
        listeners.emplace_back(++lastHandle, std::move(listener));
        return core::ListenerHandle{lastHandle};
    }
    void UnListenToEntityDeathByAttacker(core::ListenerHandle handle) override {
        // A handle that is no longer listed removes nothing, so unlistening twice has no further
        // effect.
        std::erase_if(listeners, [&](const auto& entry) { return entry.first == handle.value; });
    }
    void Die(Character& attacker, Character& defender) {
        // The listeners are called from a copy because one may unlisten during its own call, as
        // the death listener of a skill record does; erasing from the vector being walked would
        // invalidate the loop. The price is that a listener removed earlier in the same round is
        // still called from the copy.
        auto heard = listeners;
        for (auto& [handle, listener] : heard) listener(attacker, defender);
    }

    bool heroAlive = true;
    uint64_t lastHandle = 0;
    std::vector<std::pair<uint64_t, DeathByAttackerListener>> listeners;
};

// A routine runner that never runs anything: the clip animation only asks
// for clip lengths here.
class IdleRoutineRunner final : public core::RoutineRunner {
public:
    core::RoutineHandle StartRoutine(core::Routine, bool) override { return {}; }
    void StopRoutine(core::RoutineHandle) override {}
    void PauseAll() override {}
    void ResumeAll() override {}
};

// Moves every frame it is asked about to 0, so a frame that went through the adjustment shows up
// at 0 s and one that skipped it keeps its own time.
class ZeroFrameAdjustment final : public DefaultSkillFactory::FrameAdjustment {
public:
    int32_t Adjust(const EventFrameConfig&) override { return 0; }
};

// The record stores the event type as a plain integer, which lets a test also pass a number that
// the enum does not name.
EventFrameConfig FrameOf(EventType type, int32_t frame) {
    EventFrameConfig efc;
    efc.eventType = static_cast<int32_t>(type);
    efc.frame = frame;
    return efc;
}

// The projectile and the effect share the one path the fixture has preloaded, so a template
// missing from the built frame is the factory's choice and not a failed load.
EventFrameConfig RangedDamage(ActionType type, int32_t frame, int waveCount, float waveInterval) {
    EventFrameConfig efc = FrameOf(EventType::Damage, frame);
    efc.actionFrameConfig.actionType = static_cast<int32_t>(type);
    efc.actionFrameConfig.rangerProjectileConfig = std::make_unique<RangerProjectileConfig>();
    efc.actionFrameConfig.rangerProjectileConfig->rangerProjectileAssetPath = "Fx/Bolt";
    efc.actionFrameConfig.rangerProjectileConfig->vfxAssetPath = "Fx/Bolt";
    efc.actionFrameConfig.rangerProjectileConfig->waveCount = waveCount;
    efc.actionFrameConfig.rangerProjectileConfig->waveInterval = waveInterval;
    return efc;
}

// Collects the records by moving them. The records own their parts through unique pointers, and a
// braced vector initializer would have to copy its elements. The fold over the comma runs from
// left to right, so the frames keep the order of the arguments.
template <class... Configs>
std::vector<EventFrameConfig> Frames(Configs&&... configs) {
    std::vector<EventFrameConfig> frames;
    (frames.push_back(std::forward<Configs>(configs)), ...);
    return frames;
}

// Holds everything a factory needs as plain members and passes their addresses on. The order of
// declaration matters: members are built from top to bottom, and the factory comes last so that it
// is destroyed first, while the services it points to still exist.
class DefaultSkillFactoryTest : public ::testing::Test {
protected:
    DefaultSkillFactoryTest()
        : resources([this] {
              // The subsystem owns the store; the fixture keeps a raw pointer so that it can add
              // templates and decide when requests are answered.
              auto made = std::make_unique<test_support::QueuedAssetStore>();
              store = made.get();
              return made;
          }) {
        resources.StartUp();
        // The template has to be in the store before Preload asks for it, and DeliverAll has to
        // come after Preload to answer the request. Only then does the pool have Fx/Bolt for the
        // ranged frames.
        store->Add(platform::engine::SceneTemplate::Parse("Fx/Bolt", "{}").Value());
        pool = std::make_unique<PreloadPool>(resources, [](const std::vector<std::string>&) {},
                                             std::vector<std::string>{"Fx/Bolt"});
        pool->Preload();
        store->DeliverAll();
        // Declaring comes before registering, because the registry refuses to register a class
        // under a name it does not know.
        DeclareShippedSkillClasses(classes);
        classes.Register(DefaultSkillFactory::ConstructSkillClassFullName("DefaultMeleeSkill"),
                         [this](const Dependencies&) { return std::make_unique<TestSkill>(world, 3.0f, 0.0f, "s"); });
        // The two clip lengths matter for the attack speed bonus: Skill1 gives one, and Still,
        // with no length, gives none.
        clips.AddClip("Skill1", 1.2f, false);
        clips.AddClip("Still", 0.0f, false);
        world.AllowCasting(*caster, kSkillId);
        // The lambda reads the factory member at cast time, not now. The member is still empty
        // here and is replaced by each Build, and a cast uses whichever factory is there at that
        // moment. A test must therefore call Build or UseRecords before it casts.
        world.factory->Define(kSkillId, [this] { return factory->Create(kSkillId); });
    }

    // The factory over one skill record with the frames.
    void Build(std::vector<EventFrameConfig> frames, std::string className = "DefaultMeleeSkill",
               std::unique_ptr<DefaultSkillFactory::FrameAdjustment> adjustment = nullptr) {
        auto made = std::make_shared<SkillEventFrameConfig>();
        SkillConfig skill;
        skill.skillClassName = std::move(className);
        skill.skillStatsId = kSkillId;
        skill.eventFrameConfigs = std::move(frames);
        made->EditSkillConfigs().push_back(std::move(skill));
        UseRecords(std::move(made), std::move(adjustment));
    }

    void UseRecords(std::shared_ptr<SkillEventFrameConfig> made,
                    std::unique_ptr<DefaultSkillFactory::FrameAdjustment> adjustment = nullptr) {
        // The fixture and the factory share one record object, so an edit through Record() after
        // Build is seen by the next Create. A copy here would cut that link.
        records = made;
        DefaultSkillFactory::Services services;
        services.monsterConfig = &monsters;
        services.skillEventFrameConfig = records;
        services.preloadPool = pool.get();
        services.animation = &animation;
        services.attackComponent = &attack;
        services.hd = &goblin;
        // Without an adjustment this passes null, and frames keep the time that follows from their
        // number and the time scale.
        services.frameAdjustment = std::move(adjustment);
        services.environment = &world.environment;
        services.battle = &battle;
        services.skillClasses = &classes;
        services.fighterEntities = &fighters;
        services.buffFactory = &world.buffFactory;
        factory = std::make_unique<DefaultSkillFactory>(std::move(services));
    }

    // The first record, which is the one Build makes. It needs a preceding Build or UseRecords,
    // since records is null until then.
    SkillConfig& Record() { return records->EditSkillConfigs()[0]; }

    // Returns times in seconds at 30 frames a second, so frame 30 gives 1.0. They come in the
    // order of the skill's pending frames and are not sorted by time.
    std::vector<float> FrameTimes(const Skill& skill, EventType type) const {
        std::vector<float> times;
        for (const auto& frame : skill.PendingEventFrames()) {
            if (frame->Type() == type) times.push_back(frame->Frame());
        }
        return times;
    }

    // Takes a percentage, so 25 means 25 %. It assigns a new value to the same AttackComponent;
    // the address given to the factory stays valid, and the next Create uses the new speed without
    // another Build.
    void SetBonusAttackSpeed(float percent) {
        config::EntityAbilities abilities;
        abilities.BonusAttackSpeed = percent;
        attack = battle::AttackComponent(goblin, abilities, nullptr);
    }

    // Must stay above resources. Its initializer sets null, and if it ran after the subsystem was
    // constructed it could wipe the pointer that the lambda had just stored.
    test_support::QueuedAssetStore* store = nullptr;
    core::ResourcesSubSystem resources;
    std::unique_ptr<PreloadPool> pool;
    SkillTestWorld world;
    std::shared_ptr<testing::RecordingFighter> caster = world.AddFighter(1, "monsters", {0, 0, 0});
    SkillClassRegistry classes;
    TableMonsterConfig monsters;
    GoblinData goblin;
    ScriptedBattle battle;
    platform::anim::ClipAnimation clips;
    platform::engine::ComponentRegistry components;
    platform::engine::Scene scene{components};
    platform::engine::SceneObject& object = scene.CreateObject("Goblin");
    IdleRoutineRunner runner;
    battle::CharacterAnimation animation{clips, object.GetTransform(), runner, {}};
    battle::AttackComponent attack{goblin, config::EntityAbilities{}, nullptr};
    testing::FakeFighterEntities fighters{world.log};
    std::shared_ptr<SkillEventFrameConfig> records;
    std::unique_ptr<DefaultSkillFactory> factory;
};

// A known folder name found inside the class name is put before it, and a name without one goes
// directly under Logic. Character32LikeCharacter2 contains two folder names and gets Character2,
// so standing earlier in the name does not decide. The match is case-sensitive: character2Skill8
// gets no folder.
TEST(SkillClassNameTest, TheFirstFolderNameInsideTheClassNameGivesTheFolder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Character2Skill8", "Assets.Scripts.Krel.Combat.Skills.Logic.Character2.Character2Skill8"},
        {"DefaultSkill", "Assets.Scripts.Krel.Combat.Skills.Logic.DefaultSkill"},
        {"Character32Skill1", "Assets.Scripts.Krel.Combat.Skills.Logic.Character32.Character32Skill1"},
        {"Character32LikeCharacter2", "Assets.Scripts.Krel.Combat.Skills.Logic.Character2.Character32LikeCharacter2"},
        {"Ancient7000Skill", "Assets.Scripts.Krel.Combat.Skills.Logic.Ancient.Ancient7000Skill"},
        {"character2Skill8", "Assets.Scripts.Krel.Combat.Skills.Logic.character2Skill8"},
        {"Character1Skill4", "Assets.Scripts.Krel.Combat.Skills.Logic.Character1Skill4"},
    };
    for (const auto& [name, full] : cases) EXPECT_EQ(DefaultSkillFactory::ConstructSkillClassFullName(name), full) << name;
}

// A name passes through two stages: Declare makes it known and Register gives it a class.
// Declaring twice has no effect, but registering twice throws. Construct tells the stages apart by
// error type: InvalidOperationError for a declared name without a class, ArgumentError for an
// unknown name.
TEST(SkillClassRegistryTest, UnknownAndUnbuiltNamesFailWithTheirOwnMessages) {
    SkillClassRegistry registry;
    registry.Declare("A.Logic.Built");
    registry.Declare("A.Logic.Later");
    registry.Declare("A.Logic.Built");
    EXPECT_EQ(registry.DeclaredNames(), (std::vector<std::string>{"A.Logic.Built", "A.Logic.Later"}));
    registry.Register("A.Logic.Built", [](const Dependencies&) { return nullptr; });
    // Caught by hand and not with EXPECT_THROW because the text of the message is checked too;
    // FAIL covers the case where nothing is thrown.
    try {
        registry.Register("A.Logic.Built", [](const Dependencies&) { return nullptr; });
        FAIL() << "a second class under one name";
    } catch (const core::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Duplicated skill class 'A.Logic.Built'");
    }
    EXPECT_THROW(registry.Register("A.Logic.Other", [](const Dependencies&) { return nullptr; }), core::ArgumentError);
    // The registry refuses these names before it reads what a skill is built with.
    const Dependencies nothing(std::nullopt, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr);
    try {
        (void)registry.Construct("A.Logic.Later", nothing);
        FAIL() << "a declared name without its class";
    } catch (const core::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Skill class 'A.Logic.Later' is declared but not built yet");
    }
    try {
        (void)registry.Construct("A.Logic.Nobody", nothing);
        FAIL() << "an undeclared name";
    } catch (const core::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Unknown skill class 'A.Logic.Nobody'");
    }
}

TEST(SkillClassRegistryTest, EveryClassNameOfTheShippedTemplatesIsDeclared) {
    // The text is searched without parsing the JSON, and group 1 holds the class name. The raw
    // string uses the delimiter re because the pattern itself contains a parenthesis followed by a
    // quote in its body.
    const std::regex named(R"re("skillClassName"\s*:\s*"([^"]*)")re");
    int seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCE_DIR "/data/templates/Characters")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // The text needs a named string: the regex iterator keeps positions inside it, which a
        // temporary would leave dangling.
        const std::string content = text.str();
        for (auto it = std::sregex_iterator(content.begin(), content.end(), named); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            ++seen;
            EXPECT_TRUE(SkillClassRegistry::Shipped().IsDeclared(DefaultSkillFactory::ConstructSkillClassFullName(name)))
                << name << " in " << entry.path();
        }
    }
    // Without this count the test would pass on a folder that has no templates, or on a pattern
    // that no longer matches anything.
    EXPECT_GT(seen, 0);
}

TEST_F(DefaultSkillFactoryTest, AFailedBuildRaisesAMessagelessFailureAndLogsTheCauseOnce) {
    Build({}, "Monster9010Skill1");
    test_support::LogCapture capture;
    // The second attempt fails for the same cause and must throw again, but it must not log again.
    // The exception carries no text, so the log is the one place where the cause can be read.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            (void)factory->Create(kSkillId);
            FAIL() << "built a class that has not landed";
        } catch (const SkillBuildError& error) {
            EXPECT_STREQ(error.what(), "");
        }
    }
    const std::string message = "Skill class 'Assets.Scripts.Krel.Combat.Skills.Logic.Monster9010.Monster9010Skill1' is declared but not built yet";
    EXPECT_EQ(capture.CountErrors(message), 1) << "one log per fighter kind, skill id and message";

    // Now kSkillId is missing from the list, so FindSkillPlace gives nullopt and the build fails
    // before any record can be matched to it.
    monsters.all = {"1002_1_9"};
    EXPECT_THROW((void)factory->Create(kSkillId), SkillBuildError) << "no record at the skill's position";
}

TEST_F(DefaultSkillFactoryTest, EveryBuildMakesTheClassItsRecordNamesAtThatBuild) {
    classes.Register(DefaultSkillFactory::ConstructSkillClassFullName("DefaultRangerSkill"),
                     [this](const Dependencies&) { return std::make_unique<TestSkill>(world, 3.0f, 0.0f, "ranged"); });
    classes.Register(DefaultSkillFactory::ConstructSkillClassFullName("Monster4001Skill1"),
                     [this](const Dependencies&) { return std::make_unique<TestSkill>(world, 3.0f, 0.0f, "boss"); });
    Build({});
    struct Case {
        const char* className;
        const char* built;
    };
    // The sequence returns to each class after another one has been built. A factory that
    // remembered the class of an earlier build would give a skill with the wrong name at one of
    // these steps.
    for (const Case& c : {Case{"DefaultMeleeSkill", "s"}, Case{"DefaultRangerSkill", "ranged"},
                          Case{"DefaultMeleeSkill", "s"}, Case{"Monster4001Skill1", "boss"},
                          Case{"DefaultRangerSkill", "ranged"}, Case{"Monster4001Skill1", "boss"}}) {
        Record().skillClassName = c.className;
        const auto skill = std::dynamic_pointer_cast<TestSkill>(factory->Create(kSkillId));
        ASSERT_NE(skill, nullptr) << c.className;
        EXPECT_EQ(skill->Name(), c.built) << c.className;
    }
}

// One row of input and expected output: the seconds at which the given frame fires, and the speed
// that the built frame carries.
struct TimeScaleCase {
    float scaleTime;
    float bonusAttackSpeed;
    std::string animationName;
    int32_t frame;
    float seconds;
    float timeScale;
};

// Takes the parameter through WithParamInterface because the shared fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class FrameTimeTest : public DefaultSkillFactoryTest, public ::testing::WithParamInterface<TimeScaleCase> {};

// The speed is scaleTime plus a bonus that needs a clip with a length. In the second row, 25 % on
// the 1.2 s clip matches 1.0 + 0.25 * 1.2 = 1.3; frame 15 becomes trunc(15 / 1.3) = 11, which is
// 11 / 30 s. With scaleTime 2 it is trunc(15 / 2) = 7, which is 7 / 30 s.
TEST_P(FrameTimeTest, FramesRunAtTheSkillSpeedPlusTheAttackSpeedBonus) {
    const TimeScaleCase& c = GetParam();
    Build(Frames(FrameOf(EventType::Sfx, c.frame)));
    Record().scaleTime = c.scaleTime;
    Record().animationName = c.animationName;
    SetBonusAttackSpeed(c.bonusAttackSpeed);
    const auto skill = factory->Create(kSkillId);
    // The times are compared for exact float equality, so even a changed order of operations in
    // the factory can fail this line.
    ASSERT_EQ(FrameTimes(*skill, EventType::Sfx), std::vector<float>{c.seconds});
    EXPECT_FLOAT_EQ(skill->PendingEventFrames()[0]->Sfx()->Speed(), c.timeScale);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameTimeTest,
                         ::testing::Values(TimeScaleCase{1.0f, 0.0f, "", 15, 0.5f, 1.0f},
                                           TimeScaleCase{1.0f, 25.0f, "Skill1", 15, 11.0f / 30.0f, 1.3f},
                                           TimeScaleCase{1.0f, 25.0f, "", 15, 0.5f, 1.0f},
                                           TimeScaleCase{2.0f, 0.0f, "", 15, 7.0f / 30.0f, 2.0f},
                                           // A clip of no length adds no bonus.
                                           TimeScaleCase{1.0f, 25.0f, "Still", 15, 0.5f, 1.0f}));

// Frame 30 is 1.0 s. The falling projectile has three waves 0.5 s apart, at 1.0, 1.5 and 2.0. The
// crossing one has a wave count of 0 and adds nothing, and the boomerang adds one frame at 1.0 in
// spite of its count of 3.
TEST_F(DefaultSkillFactoryTest, WaveFramesFireAtTheFrameAndThenEveryInterval) {
    Build(Frames(RangedDamage(ActionType::CastFallingProjectile, 30, 3, 0.5f),
                 RangedDamage(ActionType::CastRangerProjectileCrossingMap, 30, 0, 0.5f),
                 RangedDamage(ActionType::CastBoomerangProjectile, 30, 3, 0.5f)));
    const auto skill = factory->Create(kSkillId);
    EXPECT_EQ(FrameTimes(*skill, EventType::Damage), (std::vector<float>{1.0f, 1.5f, 2.0f, 1.0f}))
        << "three waves, none for a wave count of 0, one boomerang without waves";
    // The boomerang is last because pending frames follow the order of the record, although two of
    // the waves fire later than it does.
    const auto& boomerang = *skill->PendingEventFrames().back();
    const auto* ranged = dynamic_cast<const RangerDamage*>(boomerang.Damage());
    ASSERT_NE(ranged, nullptr);
    EXPECT_EQ(ranged->ProjectileType(), ProjectileType::Boomerang);
    EXPECT_NE(ranged->RangerProjectileTemplate(), nullptr);
    EXPECT_EQ(ranged->VfxTemplate(), nullptr) << "a boomerang never carries an effect template";
    const auto* falling = dynamic_cast<const RangerDamage*>(skill->PendingEventFrames()[0]->Damage());
    ASSERT_NE(falling, nullptr);
    EXPECT_NE(falling->VfxTemplate(), nullptr);
}

// Both frames are at 30 and the adjustment answers 0, so the damage stays at 1.0 s while the jump
// moves to 0 s.
TEST_F(DefaultSkillFactoryTest, DamageFramesIgnoreTheFrameAdjustment) {
    Build(Frames(FrameOf(EventType::Damage, 30), FrameOf(EventType::Jump, 30)), "DefaultMeleeSkill",
          std::make_unique<ZeroFrameAdjustment>());
    const auto skill = factory->Create(kSkillId);
    EXPECT_EQ(FrameTimes(*skill, EventType::Damage), std::vector<float>{1.0f});
    EXPECT_EQ(FrameTimes(*skill, EventType::Jump), std::vector<float>{0.0f});
}

TEST_F(DefaultSkillFactoryTest, ASpawnFrameIsLeftOutWhileTheHeroIsDead) {
    EventFrameConfig spawn = FrameOf(EventType::SpawnMonster, 30);
    spawn.spawnMonsterConfig = std::make_unique<SpawnMonsterConfig>();
    spawn.spawnMonsterConfig->spawnMonsterId = "1004_1";
    spawn.spawnMonsterConfig->spawnMonsterCount = 3;
    std::vector<EventFrameConfig> frames;
    frames.push_back(std::move(spawn));
    Build(std::move(frames));
    // The same factory answers both ways: whether the hero lives is asked during each build, not
    // when the factory is made.
    battle.heroAlive = false;
    EXPECT_TRUE(factory->Create(kSkillId)->PendingEventFrames().empty());
    battle.heroAlive = true;
    const auto skill = factory->Create(kSkillId);
    // Three monsters still make one frame; the count does not multiply frames as the wave count of
    // a projectile does.
    ASSERT_EQ(FrameTimes(*skill, EventType::SpawnMonster), std::vector<float>{1.0f});
    EXPECT_EQ(skill->PendingEventFrames()[0]->SpawnMonster()->MonsterId(), "1004_1");
}

TEST_F(DefaultSkillFactoryTest, UnknownEventTypesAddNothingAndRefusedBuffsFailTheBuild) {
    Build(Frames(FrameOf(EventType::Sfx, 3)));
    // The number 21 gives no frame and no error, so the Sfx frame beside it is still built and the
    // size stays 1.
    Record().eventFrameConfigs.push_back(FrameOf(static_cast<EventType>(21), 3));
    EXPECT_EQ(factory->Create(kSkillId)->PendingEventFrames().size(), 1u);

    // A buff type without a runtime buff is treated more strictly than an unknown event type: the
    // whole build fails, including the frames that could be made.
    EventFrameConfig freeze = FrameOf(EventType::Buff, 3);
    freeze.buffObject = std::make_unique<FreezeBuffConfig>(std::make_unique<SelfBuffTargetModeInfoConfig>(), 2.0f,
                                                           1.0f, true, false);
    Record().eventFrameConfigs.push_back(std::move(freeze));
    test_support::LogCapture capture;
    try {
        (void)factory->Create(kSkillId);
        FAIL() << "built a freeze buff";
    } catch (const SkillBuildError& error) {
        EXPECT_STREQ(error.what(), "");
    }
    EXPECT_TRUE(capture.HasError("Buff type 'Freeze' has no runtime buff")) << ::testing::PrintToString(capture.Errors());
}

// Fighters of one kind build from the same shared records: each build has
// its own runtime buff, so what one fighter's cast changes on it (a hook
// lengthening its duration) reaches neither the records nor another
// fighter's skill.
TEST_F(DefaultSkillFactoryTest, OneFightersChangeToItsBuffStaysOutOfTheSharedRecordsAndOtherFighters) {
    EventFrameConfig burn = FrameOf(EventType::Buff, 3);
    burn.buffObject = std::make_unique<BurnBuffConfig>(std::make_unique<SelfBuffTargetModeInfoConfig>(), 2.0f, 1.0f,
                                                       0.5f, 1.0f, false);
    Build(Frames(std::move(burn)));
    const std::shared_ptr<Skill> first = factory->Create(kSkillId);
    const std::shared_ptr<SkillEventFrameConfig> shared = records;
    // Replaces the factory, as a second fighter would have its own, over the same record object.
    // The first skill goes on living after the factory that built it.
    UseRecords(shared);
    const std::shared_ptr<Skill> second = factory->Create(kSkillId);

    // The pointer belongs to the skill, so it may be used only while that skill is alive. In the
    // last check the temporary skill lives until its duration has been read.
    const auto buffOf = [](const Skill& skill) { return skill.PendingEventFrames().at(0)->Buff(); };
    ASSERT_NE(buffOf(*first), buffOf(*second));
    // The value 9 differs from the recorded 2, so a buff shared with the record or with another
    // skill would show it in one of the three checks below.
    buffOf(*first)->SetDuration(9.0f);

    EXPECT_FLOAT_EQ(buffOf(*second)->Duration(), 2.0f);
    EXPECT_FLOAT_EQ(Record().eventFrameConfigs.at(0).BuffConfig()->duration, 2.0f);
    EXPECT_FLOAT_EQ(buffOf(*factory->Create(kSkillId))->Duration(), 2.0f);
}

// The two inputs differ so that the exchange can be seen: startSpeed 2 arrives as the
// acceleration, and acceleration 5 arrives as the start speed.
TEST_F(DefaultSkillFactoryTest, MoveUsingSpeedCrossesStartSpeedAndAcceleration) {
    EventFrameConfig move = FrameOf(EventType::MoveUsingSpeed, 0);
    move.moveUsingSpeedObject = std::make_unique<MoveUsingSpeedConfig>();
    move.moveUsingSpeedObject->startSpeed = 2.0f;
    move.moveUsingSpeedObject->acceleration = 5.0f;
    std::vector<EventFrameConfig> frames;
    frames.push_back(std::move(move));
    Build(std::move(frames));
    const auto skill = factory->Create(kSkillId);
    const MoveUsingSpeed* made = skill->PendingEventFrames()[0]->MoveUsingSpeed();
    EXPECT_FLOAT_EQ(made->Acceleration(), 2.0f);
    EXPECT_FLOAT_EQ(made->StartSpeed(), 5.0f);
}

// The frame runners of a move reach the fighters through the frame.
TEST_F(DefaultSkillFactoryTest, MovementFramesCarryTheFightersTheFactoryWasGiven) {
    EventFrameConfig stop = FrameOf(EventType::ForceStopMove, 3);
    stop.forceStopMoveConfig = std::make_unique<ForceStopMoveConfig>();
    Build(Frames(FrameOf(EventType::Move, 0), std::move(stop)));
    const auto skill = factory->Create(kSkillId);
    ASSERT_EQ(skill->PendingEventFrames().size(), 2u);
    for (const auto& frame : skill->PendingEventFrames()) {
        // Compares addresses: the frame has to refer to the very object given to the factory, not
        // to an equal one.
        EXPECT_EQ(&EntityWorldOf(*frame), &fighters) << helpers::EnumToString(frame->Type());
    }
}

TEST_F(DefaultSkillFactoryTest, AnEmptyTrajectoryListIsTheDefaultTrajectory) {
    Build({});
    // The list has no entry to draw, and UseRecords sets no trajectory decoder, so the default has
    // to come back without either.
    const ProjectileTrajectoryParams params = factory->CreateProjectileTrajectoryParams({});
    EXPECT_EQ(params.Type(), ProjectileTrajectoryType::Default);
    EXPECT_EQ(params.Config(), nullptr);
}

TEST_F(DefaultSkillFactoryTest, EachBuildDrawsATrajectoryFromTheBattleGenerator) {
    std::vector<std::string> decoded;
    DefaultSkillFactory::Services services;
    // Drawing a trajectory needs just the environment and the decoder; the other services keep
    // their defaults, so only this method may be called on the factory.
    services.environment = &world.environment;
    services.decodeTrajectoryConfig = [&](ProjectileTrajectoryType, const std::string& text) {
        decoded.push_back(text);
        return std::shared_ptr<const ITrajectoryConfig>();
    };
    DefaultSkillFactory drawing(std::move(services));
    std::vector<ProjectileTrajectoryConfig> list(2);
    list[0].type = ProjectileTrajectoryType::Jump;
    list[0].configString = "jump";
    list[1].type = ProjectileTrajectoryType::Cannon;
    list[1].configString = "cannon";
    // With even draws between two entries, the chance that 40 draws miss one of them is 2 in 2^40.
    // The decoder runs within each call, so decoded.back() names the entry just drawn, and the
    // type has to come from that same entry.
    for (int draw = 0; draw < 40; ++draw) {
        const ProjectileTrajectoryParams params = drawing.CreateProjectileTrajectoryParams(list);
        EXPECT_EQ(params.Type(), decoded.back() == "jump" ? ProjectileTrajectoryType::Jump : ProjectileTrajectoryType::Cannon);
    }
    EXPECT_NE(std::find(decoded.begin(), decoded.end(), "jump"), decoded.end());
    EXPECT_NE(std::find(decoded.begin(), decoded.end(), "cannon"), decoded.end()) << "both ends of [0, count) are drawn";
}

TEST_F(DefaultSkillFactoryTest, OneDeathListenerPerRecordTellsTheCasterOnceAndGoes) {
    Build({});
    ModifierConfig onDeath;
    onDeath.triggerType = static_cast<int32_t>(TriggerType::OnDeath);
    Record().modifierConfigs.push_back(std::move(onDeath));
    // Both casts go through Create and so would each add a listener if the factory did not
    // remember that this record already has one.
    const auto first = caster->CastSkill(kSkillId);
    const auto second = caster->CastSkill(kSkillId);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(battle.listeners.size(), 1u) << "one listener per caster and skill record, not per cast";

    auto other = world.AddFighter(2, "heroes", {1, 0, 0});
    // The first argument is the attacker. Here the caster kills and the other fighter dies, which
    // must not set off the caster's own OnDeath.
    battle.Die(*caster, *other);
    EXPECT_EQ(battle.listeners.size(), 1u) << "another fighter's death leaves it listening";
    battle.Die(*other, *caster);
    EXPECT_TRUE(battle.listeners.empty());
    // The 2 is the id of the fighter that dealt the blow, so the listener passes on the attacker
    // and not the dead caster.
    EXPECT_FALSE(world.log->Starting("s OnDeath 2").empty());
}

// The Goblin Grunt's shipped records, built with the test class standing
// for DefaultMeleeSkill: its damage at frame 14 runs at time scale 1.3 under
// 25 % attack speed (a 1.2 s clip): trunc(14 / 1.3) = 10 frames.
TEST_F(DefaultSkillFactoryTest, AShippedRecordFiresItsFramesAtTheScaledTimes) {
    const auto shipped = testing::ShippedSkillRecords("Characters/Group_1002/1/1002_1_Prefab");
    ASSERT_FALSE(shipped->SkillConfigs().empty());
    monsters.all = {"1002_1_1", "1002_1_2"};
    UseRecords(shipped);
    SetBonusAttackSpeed(25.0f);
    // Guards what the expected tick rests on: the bonus comes from the 1.2 s clip with this name,
    // and another name would change the time scale.
    ASSERT_EQ(Record().animationName, "Skill1");

    const auto skill = std::static_pointer_cast<TestSkill>(caster->CastSkill(kSkillId));
    ASSERT_NE(skill, nullptr);
    int fired = 0;
    // Stops at the first tick that launches. Sixteen steps reach 0.32 s, short of 10 / 30 s, and
    // the 17th reaches 0.34 s. If nothing launches within 40 steps, fired stays 0 and the check
    // fails.
    for (int tick = 1; tick <= 40 && fired == 0; ++tick) {
        caster->Update(kStep);
        if (!world.log->Starting("s LaunchProjectiles").empty()) fired = tick;
    }
    EXPECT_EQ(fired, 17) << "10 / 30 s, reached in the 17th 20 ms step";
}

// What the kept-skill test class heard between its casts, by skill name.
std::vector<std::string>& ReuseCalls() {
    // A static list lets the hooks write without capturing the fixture, and it is still there when
    // skills are let go while the fixture is being destroyed. As tests share it, the fixture's
    // constructor clears it first.
    static std::vector<std::string> calls;
    return calls;
}

// Registers a class with reuse hooks. The number in a skill's name counts constructions, so a name
// seen again proves that the object was reused, and made tells how many were built.
class DefaultSkillFactoryReuseTest : public DefaultSkillFactoryTest {
protected:
    DefaultSkillFactoryReuseTest() {
        ReuseCalls().clear();
        classes.Register(
            DefaultSkillFactory::ConstructSkillClassFullName("DefaultRangerSkill"),
            [this](const Dependencies&) { return std::make_unique<TestSkill>(world, 3.0f, 0.0f, "kept" + std::to_string(++made)); },
            SkillClassRegistry::Reuse{
                [](Skill& skill) { ReuseCalls().push_back("release " + static_cast<TestSkill&>(skill).Name()); },
                [](Skill& skill, const Dependencies& d) {
                    // Writes down the scale power to show that a restart gets the data of the new
                    // cast; 1.5 is the value in the TableMonsterConfig row.
                    ReuseCalls().push_back(fmt::format("restart {} {}", static_cast<TestSkill&>(skill).Name(),
                                                       d.SkillData()->ScalePower()));
                }});
        Build({}, "DefaultRangerSkill");
    }

    // Asks the factory directly and not through the caster, so the returned pointer is the only
    // owner a test has to let go.
    std::shared_ptr<TestSkill> Cast() { return std::dynamic_pointer_cast<TestSkill>(factory->Create(kSkillId)); }

    int made = 0;
};

// The release hook runs when the last owner goes, not earlier, and the restart hook runs when the
// next cast takes the object. Two casts overlap here, so a second object is needed; the third cast
// reuses the first object and made stays at 2.
TEST_F(DefaultSkillFactoryReuseTest, ASkillServesTheNextCastOnlyOnceNothingHoldsIt) {
    std::shared_ptr<TestSkill> first = Cast();
    std::shared_ptr<TestSkill> held = first;
    const std::shared_ptr<TestSkill> second = Cast();
    EXPECT_EQ(second->Name(), "kept2") << "the first is still held";
    first.reset();
    EXPECT_TRUE(ReuseCalls().empty()) << "one owner is left";
    // A weak pointer taken in one cast must expire with that cast, although the object itself is
    // kept. The next cast therefore has to hand it out under new ownership, or old watchers would
    // come back to life.
    const std::weak_ptr<Skill> watched = held;
    held.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(ReuseCalls(), (std::vector<std::string>{"release kept1"}));

    const std::shared_ptr<TestSkill> third = Cast();
    EXPECT_EQ(third->Name(), "kept1");
    EXPECT_EQ(ReuseCalls(), (std::vector<std::string>{"release kept1", "restart kept1 1.5"}))
        << "restarted with the cast's own skill data";
    EXPECT_TRUE(watched.expired()) << "what watched the first cast does not see the next one";
    EXPECT_EQ(made, 2);
}

TEST_F(DefaultSkillFactoryReuseTest, OnlyReusableClassesAreKeptAndEachGetsItsOwn) {
    std::vector<std::string> names;
    for (const char* className : {"DefaultRangerSkill", "DefaultMeleeSkill", "DefaultRangerSkill", "DefaultMeleeSkill"}) {
        Record().skillClassName = className;
        // The temporary pointer goes at the end of this statement, so the skill is already
        // released when the next round asks for one.
        names.push_back(Cast()->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"kept1", "s", "kept1", "s"}));
    EXPECT_EQ(made, 1) << "the melee class here builds anew; the kept one serves only its class";
}

TEST_F(DefaultSkillFactoryReuseTest, ASkillLetGoAfterItsFactoryIsReleasedAndDestroyed) {
    std::shared_ptr<TestSkill> outliving = Cast();
    // The skill outlives the place it would have been kept in. Letting it go must still run the
    // release hook, but without reaching into the factory that is gone.
    factory.reset();
    outliving.reset();
    EXPECT_EQ(ReuseCalls(), (std::vector<std::string>{"release kept1"}));
}

TEST(SkillClassRegistryTest, AReusableClassNeedsBothHalvesOfItsReuse) {
    SkillClassRegistry registry;
    registry.Declare("A.Logic.Kept");
    const auto make = [](const Dependencies&) { return std::unique_ptr<Skill>(); };
    EXPECT_THROW(registry.Register("A.Logic.Kept", make, SkillClassRegistry::Reuse{[](Skill&) {}, nullptr}),
                 core::ArgumentError);
    // The refused registration must leave no trace; otherwise the complete one below would fail as
    // a duplicate.
    EXPECT_FALSE(registry.IsBuilt("A.Logic.Kept"));
    registry.Register("A.Logic.Kept", make, SkillClassRegistry::Reuse{[](Skill&) {}, [](Skill&, const Dependencies&) {}});
    EXPECT_NE(registry.FindReuse("A.Logic.Kept"), nullptr);
    EXPECT_EQ(registry.FindReuse("A.Logic.Other"), nullptr);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
