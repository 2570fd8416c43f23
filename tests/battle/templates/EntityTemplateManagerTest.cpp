/*
 * Checks how the template manager registers its names in an entity world, how its creation calls
 * behave before and after Init, and how template arguments fill their spawn fields. Init ties the
 * manager to a world, and creation by name then goes through the templates registered there.
 * Fighters report failure with a null result and a logged error, while projectiles and pets throw
 * when Init has not run. FighterTemplateWorld supplies the services, the model and the arguments.
 */
#include "battle/templates/EntityTemplateManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FighterTemplateWorld.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"
#include "userdata/MainCharacterData.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using template_testing::FighterTemplateWorld;

// Hands the entity back untouched. It exists only to be offered to SetEntityTemplate, where the
// name matters and the build does not.
class NothingTemplate final : public core::IEntityTemplate {
public:
    core::Entity& BuildEntity(core::Entity& entity, core::EntityWorld&, const core::TemplateArgs&) override {
        return entity;
    }
};

// Whether the world has a template of that name: a second one is refused.
bool IsRegistered(core::EntityWorld& world, const std::string& name) {
    // The probe is not free of side effects: if the name was free, NothingTemplate now holds it,
    // and asking again for the same name would answer true. So ask once per name and world. An
    // error of another kind counts as not registered.
    const auto thrown = test_support::ThrownBy([&] { world.SetEntityTemplate(name, std::make_unique<NothingTemplate>()); });
    return thrown.kind == "ArgumentError";
}

TEST(EntityTemplateManagerTest, InitRegistersTheBattlesTemplateNames) {
    core::BlackBoard board;
    core::EntityWorld world;
    EntityTemplateManager templates{TemplateServices(board)};
    templates.Init(world);

    for (std::string_view name :
         {EntityTemplateManager::MAIN_CHARACTER, EntityTemplateManager::NORMAL_MOB, EntityTemplateManager::MOB_STATIC,
          EntityTemplateManager::MINI_BOSS, EntityTemplateManager::BOSS, std::string_view("Projectile"),
          EntityTemplateManager::ITEM_DROPPED, EntityTemplateManager::PLAYER_CORPSE, EntityTemplateManager::ARENA_ENEMY,
          EntityTemplateManager::ARENA_CHARACTER, EntityTemplateManager::PET, EntityTemplateManager::RAID_MAIN,
          EntityTemplateManager::RAID_COMPANION}) {
        EXPECT_TRUE(IsRegistered(world, std::string(name))) << name;
    }
    // A name that Init does not register shows that the probe can also answer false, so the loop
    // above proves something.
    EXPECT_FALSE(IsRegistered(world, "baseMonster"));
}

// The names are compared letter by letter, so a changed spelling in a constant fails here even if
// every use of the constant still agrees. ITEM_DROPPED and BaseEntityTemplate::Name are both
// "Hero", so the two share one name.
TEST(EntityTemplateManagerTest, TheRegisteredNamesAreTheBattlesLiterals) {
    EXPECT_EQ(EntityTemplateManager::MAIN_CHARACTER, "MainChracter");
    EXPECT_EQ(EntityTemplateManager::NORMAL_MOB, "NormalMob");
    EXPECT_EQ(EntityTemplateManager::MOB_STATIC, "mob_static");
    EXPECT_EQ(EntityTemplateManager::MINI_BOSS, "miniBoss");
    EXPECT_EQ(EntityTemplateManager::BOSS, "Boss");
    EXPECT_EQ(EntityTemplateManager::ITEM_DROPPED, "Hero");
    EXPECT_EQ(EntityTemplateManager::PLAYER_CORPSE, "PlayerCorpse");
    EXPECT_EQ(EntityTemplateManager::ARENA_ENEMY, "ArenaEnemy");
    EXPECT_EQ(EntityTemplateManager::ARENA_CHARACTER, "ArenaCharacterTemplate");
    EXPECT_EQ(EntityTemplateManager::PET, "pet");
    EXPECT_EQ(EntityTemplateManager::RAID_MAIN, "RaidMainTemplate");
    EXPECT_EQ(EntityTemplateManager::RAID_COMPANION, "RaidCompanion");
    EXPECT_EQ(BaseEntityTemplate::Name, "Hero");
}

// Two behaviours are pinned here: the ten fighter calls return null and log one error, whereas the
// projectile and pet calls raise InvalidOperationError.
TEST(EntityTemplateManagerTest, BeforeInitAFighterIsNotMadeAndTheMissingWorldIsLogged) {
    FighterTemplateWorld fixture;
    EntityTemplateManager templates{fixture.Services()};
    platform::engine::SceneObject& model = fixture.Model();
    const auto base = fixture.Args(model);
    // The hero arguments reuse the data, abilities and position of the base ones and carry no
    // saved character data, so one model serves all the calls.
    const MainCharacterTemplateArgs hero(base->heroData, base->abilities, base->pos, model, nullptr, HpBarType::MEDIUM);
    using Create = std::function<core::Entity*()>;
    // Each call is wrapped in a lambda so that it runs inside the loop, under its own trace and
    // log capture.
    const std::vector<std::pair<const char*, Create>> creations{
        {"main character", [&] { return templates.CreateMainCharacter(hero); }},
        {"player corpse", [&] { return templates.CreatePlayerCorpse(hero); }},
        {"arena enemy", [&] { return templates.CreateArenaEnemy(hero); }},
        {"arena character", [&] { return templates.CreateArenaCharacter(hero); }},
        {"raid companion", [&] { return templates.CreateRaidCompanion(hero); }},
        {"raid main", [&] { return templates.CreateRaidMainCharacter(hero); }},
        {"normal mob", [&] { return templates.CreateNormalMob(*base); }},
        {"static mob", [&] { return templates.CreateMobStatic(*base); }},
        {"mini-boss", [&] { return templates.CreateMiniBoss(*base); }},
        {"boss", [&] { return templates.CreateBoss(*base); }},
    };
    for (const auto& [name, create] : creations) {
        SCOPED_TRACE(name);
        // A new capture for each call lets the comparison demand exactly one error, with nothing
        // carried over from the call before.
        test_support::LogCapture log;
        EXPECT_EQ(create(), nullptr);
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Entity world null!!!"}));
    }
    EXPECT_EQ(test_support::ThrownBy([&] { templates.CreateProjectile({}); }),
              (test_support::Thrown{"InvalidOperationError", "Entity templates are not initialised"}));
    EXPECT_EQ(test_support::ThrownBy([&] { templates.CreatePet(*base); }),
              (test_support::Thrown{"InvalidOperationError", "Entity templates are not initialised"}));
}

TEST(EntityTemplateManagerTest, AFighterKeepsTheKindOfItsArgumentsAndAFailedBuildIsLoggedAndGivesNone) {
    FighterTemplateWorld fixture;
    EntityTemplateManager templates{fixture.Services()};
    // Init must come before the creations below, or they would fail for the missing world and not
    // for the reason under test.
    templates.Init(fixture.world);
    platform::engine::SceneObject& model = fixture.Model();
    const auto base = fixture.Args(model);
    auto saved = std::make_shared<userdata::MainCharacterData>();
    const MainCharacterTemplateArgs hero(base->heroData, base->abilities, base->pos, model, saved, HpBarType::MEDIUM);

    core::Entity* fighter = templates.CreateEntity(template_testing::TestFighterTemplate::Name, hero);
    ASSERT_NE(fighter, nullptr);
    // The arguments are stored through a base type, so the cast succeeds only if the copy kept the
    // derived kind. A copy sliced down to the base arguments would give null here and lose the
    // saved data and the bar type.
    const auto* kept =
        dynamic_cast<const MainCharacterTemplateArgs*>(fighter->GetComponent<CacheTemplateArgsComponent>()->args.get());
    ASSERT_NE(kept, nullptr);
    // Pointer equality: the kept arguments share the saved data with the caller instead of holding
    // a duplicate.
    EXPECT_EQ(kept->MainCharacterData, saved);
    EXPECT_EQ(kept->HpBarType, HpBarType::MEDIUM);

    // A plain scene object has no movement configuration, which makes the build fail partway with
    // an error that names the object.
    platform::engine::SceneObject& bare = fixture.scene.CreateObject("Bare");
    const auto broken = fixture.Args(bare);
    test_support::LogCapture log;
    EXPECT_EQ(templates.CreateEntity(template_testing::TestFighterTemplate::Name, *broken), nullptr);
    EXPECT_TRUE(log.HasError("SimpleMovementConfigData is missing on 'Bare'"));
    // The template is told about the failed model exactly once, which gives it the chance to deal
    // with a model whose fighter never came to be.
    EXPECT_EQ(fixture.fighters->failedModels, (std::vector<platform::engine::SceneObject*>{&bare}));

    // The same capture already holds the error of the failed build, so this looks for its message
    // and not for an exact list.
    EXPECT_EQ(templates.CreateEntity("Unknown", *base), nullptr);
    EXPECT_TRUE(log.HasError("Entity template 'Unknown' is not defined"));
}

// The short form leaves ticket 0, the dungeon as spawn source and no replacement records; the long
// form sets these explicitly.
TEST(BaseHeroTemplateArgsTest, TheShortAndLongFormsFillTheSpawnFields) {
    FighterTemplateWorld fixture;
    platform::engine::SceneObject& model = fixture.Model();
    const auto shortForm = fixture.Args(model);
    EXPECT_TRUE(shortForm->shouldAddAiComponent);
    EXPECT_EQ(shortForm->spawnedTicketId, 0);
    EXPECT_EQ(shortForm->SpawnSource, skills::SpawnSource::Dungeon_System);
    EXPECT_TRUE(shortForm->ComboVfxToReplace().empty());
    EXPECT_FALSE(shortForm->name.has_value());
    EXPECT_EQ(shortForm->groupOverride, "");

    // Passing nullopt for the records reads back as an empty list, the same as leaving them out,
    // so callers need not tell the two apart.
    const BaseHeroTemplateArgs absent(shortForm->heroData, shortForm->abilities, {1.0f, 2.0f, 0.0f}, model,
                                      HpBarType::NONE, 7, skills::SpawnSource::Skill, std::nullopt);
    EXPECT_EQ(absent.spawnedTicketId, 7);
    EXPECT_EQ(absent.SpawnSource, skills::SpawnSource::Skill);
    EXPECT_TRUE(absent.ComboVfxToReplace().empty());

    auto records = std::make_shared<const skills::SkillEventFrameConfig>();
    // One record goes in, so the list has size 1 and its element is the same shared object.
    const BaseHeroTemplateArgs given(shortForm->heroData, shortForm->abilities, {}, model, HpBarType::SMALL, 3,
                                     skills::SpawnSource::MimicSystem, BaseHeroTemplateArgs::SkillRecords{records});
    ASSERT_EQ(given.ComboVfxToReplace().size(), 1u);
    EXPECT_EQ(given.ComboVfxToReplace()[0], records);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
