/*
 * Builds a ranged damage frame from a shipped record once per action type and checks which
 * projectile class comes out. The fixture loads effect templates into a preload pool, reads the
 * records and creates the factory; the test then rewrites the action of one frame, lets the skill
 * factory build it and hands the result to the projectile factory. Members depend on one another,
 * so both their declaration order and the order of steps in the constructor matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/projectiles/DefaultBoomerangProjectile.h"
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"
#include "skills/kinds/projectiles/PenetrateRangerProjectile.h"
#include "support/platform/resources/QueuedAssetStore.h"
#include "support/skills/ShippedSkillRecords.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// Hero 1's sword-wave skill as shipped: its damage frame names the wave and
// its burst and impact effects.
class ShippedRangedRecordsTest : public ::testing::Test {
protected:
    ShippedRangedRecordsTest()
        : resources([this] {
              // Ownership goes out through the returned unique_ptr, while store keeps a plain
              // pointer for adding and delivering templates later.
              auto made = std::make_unique<test_support::QueuedAssetStore>();
              store = made.get();
              return made;
          }) {
        RegisterSkillRecordTypes();
        resources.StartUp();
        const std::vector<std::string> effects{"Effect/Projectile/SwordWave", "Effect/Projectile/SwordWaveBurst",
                                               "Effect/Projectile/SwordWaveImpact"};
        for (const auto& path : effects) store->Add(platform::engine::SceneTemplate::Parse(path, testing::ShippedTemplateText(path)).Value());
        // The templates are already in the store at this point. Preload asks for them and
        // DeliverAll then hands them over, so the pool is filled before a damage frame looks up
        // its effects.
        pool = std::make_unique<PreloadPool>(resources, [](const std::vector<std::string>&) {}, effects);
        pool->Preload();
        store->DeliverAll();

        records = testing::ShippedSkillRecords("Characters/Group_1/1/1_1_Prefab");
        DefaultSkillFactory::Services services;
        services.preloadPool = pool.get();
        services.environment = &world.environment;
        factory = std::make_unique<DefaultSkillFactory>(std::move(services));
        // Members with default initializers, such as skill and caster, are ready before the
        // constructor body runs, so the cast can use them here.
        skill->OnCast(*caster);
    }

    // Returns a reference into records, so the test can change the frame in place; it holds only
    // while records lives and its lists are not resized.
    EventFrameConfig& SwordWaveDamage() {
        for (auto& config : records->EditSkillConfigs()) {
            if (config.skillStatsId != "1_1_1003") continue;
            for (auto& frame : config.eventFrameConfigs) {
                if (frame.eventType == static_cast<int32_t>(EventType::Damage)) return frame;
            }
        }
        // There is no frame to refer to in this case, and the exception makes the test fail with a
        // clear reason.
        throw std::runtime_error("the shipped sword wave has no damage frame");
    }

    // Declared before resources, so this null is set before the lambda can store its pointer; in
    // the other order the initializer could wipe it.
    test_support::QueuedAssetStore* store = nullptr;
    core::ResourcesSubSystem resources;
    std::unique_ptr<PreloadPool> pool;
    std::shared_ptr<SkillEventFrameConfig> records;
    // The caster, the skill and the projectile factory below are initialized from world, so it has
    // to stand above them.
    testing::SkillTestWorld world;
    std::shared_ptr<testing::RecordingFighter> caster = world.AddFighter(1, "heroes", {0, 0, 0});
    std::shared_ptr<testing::TestSkill> skill = world.MakeSkill(10.0f);
    std::unique_ptr<DefaultSkillFactory> factory;
    ProjectileFactory projectiles{world.environment, nullptr};
};

TEST_F(ShippedRangedRecordsTest, EveryFlyingKindIsBuiltFromTheShippedSwordWave) {
    enum class Kind { Ranger, Penetrate, Boomerang };
    struct Case {
        ActionType action;
        Kind kind;
    };
    // Seven actions lead to three classes: five to Ranger, one to Boomerang and one to Penetrate.
    const Case cases[] = {{ActionType::CastRangerProjectile, Kind::Ranger},
                          {ActionType::CastFallingProjectile, Kind::Ranger},
                          {ActionType::CastBoomerangProjectile, Kind::Boomerang},
                          {ActionType::CastRangerProjectileTowardTarget, Kind::Ranger},
                          {ActionType::CastRangerProjectileCrossingMap, Kind::Ranger},
                          {ActionType::CastRangerProjectileTowardTarget2, Kind::Ranger},
                          {ActionType::CastRangerPenetrateProjectile, Kind::Penetrate}};
    EventFrameConfig& shipped = SwordWaveDamage();
    for (const Case& c : cases) {
        const std::string name = helpers::EnumToString(c.action);
        // Each turn overwrites the action on the same frame and leaves its other fields as
        // shipped, so a different class can only come from the action.
        shipped.actionFrameConfig.actionType = static_cast<int32_t>(c.action);
        const auto frame = factory->CreateDamageFrame(shipped, 1.0f, 0, 0.0f);
        const auto* ranged = dynamic_cast<const RangerDamage*>(frame->Damage());
        ASSERT_NE(ranged, nullptr) << name;
        EXPECT_NE(ranged->RangerProjectileDestroyVfxTemplate(), nullptr) << name;
        EXPECT_NE(ranged->RangerProjectileImpactVfxTemplate(), nullptr) << name;
        // Declared after frame, so at the end of a turn the projectile is destroyed first, while
        // the frame it points to still exists.
        const auto projectile = projectiles.CreateProjectile(*caster, *skill, *frame, nullptr,
                                                             ranged->RangerProjectileVelocity(), ranged->TimeToLive(),
                                                             caster->Position(), Direction::Right);
        switch (c.kind) {
            case Kind::Ranger:
                EXPECT_NE(dynamic_cast<DefaultRangerProjectile*>(projectile.get()), nullptr) << name;
                break;
            case Kind::Penetrate:
                EXPECT_NE(dynamic_cast<PenetrateRangerProjectile*>(projectile.get()), nullptr) << name;
                break;
            case Kind::Boomerang:
                EXPECT_NE(dynamic_cast<DefaultBoomerangProjectile*>(projectile.get()), nullptr) << name;
                break;
        }
        // any_cast throws unless the stored type is exactly EventFrame*. Comparing addresses shows
        // that the projectile carries this very frame and not a copy.
        EXPECT_EQ(std::any_cast<EventFrame*>(projectile->GetExtras("EventFrame")), frame.get()) << name;
        // Fired to the right, the other kinds fly at 12 along x with nothing on y or z; a
        // boomerang's velocity is not compared.
        if (c.kind != Kind::Boomerang) {
            EXPECT_EQ(projectile->Velocity(), (Vector3{12, 0, 0})) << name;
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
