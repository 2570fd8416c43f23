/*
 * Takes one shipped skill record through the real preload pool, frame factory and class registry,
 * then casts it in the test battle and checks the shot that comes out. The effect templates have
 * to be delivered before the frame is built and cast. It ties the authored data to the code that
 * reads it, which tests with handmade fields cannot do.
 */
#include "skills/kinds/DefaultRangerSkill.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"
#include "support/platform/resources/QueuedAssetStore.h"
#include "support/skills/ShippedSkillRecords.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

TEST(DefaultRangerSkillShippedTest, HeroOnesSwordWaveBuiltThroughTheFactoryAndRegistryLaunchesItsShot) {
    // A borrowed pointer to the store that the resources own; the lambda fills it in when the
    // store is made, so it is used only after StartUp and while the resources live.
    test_support::QueuedAssetStore* store = nullptr;
    core::ResourcesSubSystem resources([&store] {
        auto made = std::make_unique<test_support::QueuedAssetStore>();
        store = made.get();
        return made;
    });
    RegisterSkillRecordTypes();
    resources.StartUp();
    const std::vector<std::string> effects{"Effect/Projectile/SwordWave", "Effect/Projectile/SwordWaveBurst",
                                           "Effect/Projectile/SwordWaveImpact"};
    for (const auto& path : effects) {
        store->Add(platform::engine::SceneTemplate::Parse(path, testing::ShippedTemplateText(path)).Value());
    }
    PreloadPool pool(resources, [](const std::vector<std::string>&) {}, effects);
    pool.Preload();
    // The store holds the requested loads back until told to deliver, so the preload is complete
    // only after this call.
    store->DeliverAll();

    const auto records = testing::ShippedSkillRecords("Characters/Group_1/1/1_1_Prefab");
    // Points into the loaded records, which therefore have to stay alive until the frame is
    // created. If the skill had several damage frames, the last one would be taken, since the loop
    // does not stop at a match.
    const EventFrameConfig* swordWave = nullptr;
    for (const auto& config : records->SkillConfigs()) {
        if (config.skillStatsId != "1_1_1003") continue;
        for (const auto& frame : config.eventFrameConfigs) {
            if (frame.eventType == static_cast<int32_t>(EventType::Damage)) swordWave = &frame;
        }
    }
    ASSERT_NE(swordWave, nullptr);

    testing::RangedSkillBattle battle;
    DefaultSkillFactory::Services services;
    services.preloadPool = &pool;
    services.environment = &battle.environment;
    DefaultSkillFactory factory(std::move(services));
    const std::shared_ptr<Skill> built = SkillClassRegistry::Shipped().Construct(
        DefaultSkillFactory::ConstructSkillClassFullName("DefaultRangerSkill"), battle.MakeDependencies());
    // The registry returns the base type; the cast proves that the class name led to the ranged
    // skill and not to another kind.
    std::shared_ptr<DefaultRangerSkill> ranged = std::dynamic_pointer_cast<DefaultRangerSkill>(built);
    ASSERT_NE(ranged, nullptr);
    battle.CastWith(std::move(ranged), factory.CreateDamageFrame(*swordWave, 1.0f, 0, 0.0f));
    // Steps until the first shot appears, so the test does not depend on the authored timing. The
    // limit of 50 turns a shot that never comes into a failed assertion instead of an endless
    // loop.
    for (int step = 0; step < 50 && battle.skill->Projectiles().empty(); ++step) battle.Step();

    ASSERT_EQ(battle.skill->Projectiles().size(), 1u);
    const auto* wave = dynamic_cast<const DefaultRangerProjectile*>(battle.skill->Projectiles().front().get());
    ASSERT_NE(wave, nullptr);
    // Authored flying right at 12, the wave of a caster facing left flies left.
    EXPECT_FLOAT_EQ(wave->Velocity().x, -12.0f);
    EXPECT_EQ(battle.entityFactory.positions.size(), 1u);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
