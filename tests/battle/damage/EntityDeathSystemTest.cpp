/*
 * Steps a whole DamageTestWorld and checks what becomes of a fighter from its fatal hit to its
 * removal: status, events, HUD, body and corpse list. A hit is only queued by Push; the next Step
 * lands it and starts the death, and further steps count the death down. An entity can be gone
 * after a step, so ids, body handles and names are taken beforehand. The last tests run commands
 * that find the world through a blackboard, to ask for a corpse clearing or to add the item drop
 * system.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/ClearAllCorpseCmd.h"
#include "battle/damage/EntityDeathSystem.h"
#include "battle/damage/InitDropItemSystemCmd.h"
#include "battle/damage/ItemDropPorts.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "support/battle/DamageTestWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::BodySetup;
using testing::DamageTestWorld;
using testing::FighterSetup;

// Steps the status system counts a death of that length down before it has
// run out, with the world's steps.
int CountdownSteps(float duration) {
    int steps = 0;
    // Subtracts in float step by step instead of dividing, so the count carries the rounding of a
    // countdown that runs the same way. A duration of 0 gives 0 steps.
    for (float left = duration; left > 0.0f; left -= DamageTestWorld::kStep) ++steps;
    return steps;
}

// Both pointers are dereferenced unchecked, so call this only while the entity is in the world and
// has a current status.
bool InDeathStatus(core::Entity& entity) {
    return entity.GetComponent<CharacterStatusComponent>()->CurStatus->CharacterStatus() == Status::Death;
}

class EntityDeathTest : public ::testing::Test {
protected:
    // A monster with a model, killed by the hero's hit in the next step.
    core::Entity& DoomedMonster(const BodySetup& body = {}, const FighterSetup& setup = FighterSetup().Hp(10.0f)) {
        core::Entity& monster = w.Fighter("e", 1.0f, setup);
        w.WithBody(monster, body);
        // The hit of 100 against the default 10 health is only queued here, so a test can still
        // change the fighter or the death system before its first Step.
        w.Push(hero, monster, 100.0f);
        return monster;
    }

    // Must be declared above hero, whose initialiser already uses it.
    DamageTestWorld w;
    core::Entity& hero = w.Fighter("a", 0.0f);
};

TEST_F(EntityDeathTest, AKilledMonsterEntersDeathInItsStepAndLeavesWhenTheDeathHasRunOut) {
    for (const float duration : {0.1f, 0.5f, 0.0f}) {
        SCOPED_TRACE(duration);
        // A world for each duration keeps the fighters and the event counter of one pass out of
        // the next.
        DamageTestWorld world;
        core::Entity& caster = world.Fighter("a", 0.0f);
        core::Entity& monster = world.Fighter("e", 1.0f, FighterSetup().Hp(10.0f));
        world.WithBody(monster, BodySetup{.deathDuration = duration});
        const int32_t id = monster.Id();
        int deaths = 0;
        world.system->events.entityDeathEvent.Add([&](core::Entity&) { ++deaths; });
        world.Push(caster, monster, 100.0f);
        world.Step();
        if (duration == 0.0f) {
            EXPECT_EQ(nullptr, world.world.GetEntity(id)) << "a death of 0 s is removed in its step";
            continue;
        }
        ASSERT_NE(nullptr, world.world.GetEntity(id));
        EXPECT_TRUE(InDeathStatus(monster));
        // The step above started the death. From there it lasts this many steps, so the entity
        // must survive all but the last one.
        const int countdown = CountdownSteps(duration);
        world.Step(countdown - 1);
        EXPECT_NE(nullptr, world.world.GetEntity(id)) << "one step before the death has run out";
        world.Step();
        EXPECT_EQ(nullptr, world.world.GetEntity(id));
        EXPECT_EQ(1, deaths);
    }
}

TEST_F(EntityDeathTest, ADeathWithoutItsConfigurationLastsThreeSeconds) {
    core::Entity& monster = DoomedMonster();
    const int32_t id = monster.Id();
    w.Step();
    w.Step(CountdownSteps(3.0f) - 1);
    EXPECT_NE(nullptr, w.world.GetEntity(id));
    w.Step();
    EXPECT_EQ(nullptr, w.world.GetEntity(id));
}

TEST_F(EntityDeathTest, ASummonsCountdownKillsItWithTheDeathEventInTheSameStep) {
    core::Entity& summon = w.Fighter("a", 2.0f);
    // A death of 1 s keeps the summon in the world after the step that kills it, so that its
    // status and health can still be read.
    w.WithBody(summon, BodySetup{.deathDuration = 1.0f});
    w.Health(summon).SetSuicideCountdown(0.05f);
    std::vector<int32_t> deaths;
    w.system->events.entityDeathEvent.Add([&](core::Entity& entity) { deaths.push_back(entity.Id()); });
    // 0.05 s outlasts two steps and is used up in the third.
    w.Step(2);
    EXPECT_TRUE(deaths.empty());
    EXPECT_FALSE(InDeathStatus(summon));
    w.Step();
    EXPECT_EQ(std::vector<int32_t>{summon.Id()}, deaths);
    // In EntitySuicideSystemTest a fighter without a model keeps the reason InstantKill when its
    // countdown runs out. This one has a body, and its reason is Normally by the end of the step.
    EXPECT_EQ(DeathReason::Normally, w.Health(summon).deathReason);
    EXPECT_EQ(0.0f, w.Health(summon).CurHealth());
    EXPECT_TRUE(InDeathStatus(summon));
}

struct DeathListener {
    void Die(const void*, const EventArgs&) { ++deaths; }
    int deaths = 0;
};

TEST_F(EntityDeathTest, TheFightersDeathListenersHearItOnceWhenTheDeathStarts) {
    core::Entity& monster = DoomedMonster(BodySetup{.deathDuration = 0.1f});
    auto& events = monster.AddComponent(CharacterEventComponent(std::make_unique<CharacterEvent>()));
    DeathListener listener;
    events.characterEvent->ListenToDie(DieListener(&listener, &DeathListener::Die));
    w.Step();
    EXPECT_EQ(1, listener.deaths);
    // Further steps of the running death must not raise the event again.
    w.Step(3);
    EXPECT_EQ(1, listener.deaths);
}

TEST_F(EntityDeathTest, DeathHidesTheHealthBarAndRemovalRemovesTheHud) {
    core::Entity& monster = DoomedMonster(BodySetup{.deathDuration = 0.04f});
    // Kept after its death, so that its HUD can be looked at afterwards.
    w.Health(monster).SetKeepEntityAfterDie(true);
    monster.AddComponent(HUDMediatorComponent(10.0f, 10.0f, nullptr, HpBarType::SMALL, false));
    const HUDMediatorComponent* hud = monster.GetComponent<HUDMediatorComponent>();
    // The HUD goes in two stages: the bar is hidden when the death starts, and the HUD itself is
    // removed only when the 0.04 s have run out.
    w.Step();
    EXPECT_FALSE(hud->IsHpDisplayed());
    EXPECT_FALSE(hud->IsRemoved());
    w.Step(CountdownSteps(0.04f));
    EXPECT_TRUE(hud->IsRemoved());
    EXPECT_TRUE(monster.DeletingState());
}

TEST_F(EntityDeathTest, BodiesAreKeptDestroyedOrLeftByHowTheFighterDied) {
    struct Case {
        const char* name;
        bool keepCorpse;
        std::string tag;
        bool killedOutright;
        // Tells whether the scene object outlives its entity. That differs from being listed as a
        // corpse: the boss's body stays in the scene but does not enter the list.
        bool bodyStays;
        bool corpseKept;
    };
    for (const Case& c :
         {Case{"killed, keeps corpses", true, "", false, true, true},
          Case{"killed, keeps none", false, "", false, false, false},
          Case{"removed outright", true, "", true, false, false}, Case{"boss", false, "b", false, true, false}}) {
        SCOPED_TRACE(c.name);
        DamageTestWorld world;
        core::Entity& caster = world.Fighter("a", 0.0f);
        core::Entity& monster = world.Fighter("e", 1.0f, FighterSetup().Hp(10.0f).Tag(c.tag));
        // The handle can still be asked whether the body lives after its entity has gone.
        platform::engine::ObjectHandle body =
            world.WithBody(monster, BodySetup{.deathDuration = 0.0f, .keepCorpseWhenDie = c.keepCorpse}).Handle();
        const int32_t id = monster.Id();
        if (c.killedOutright) {
            // Both calls are needed, because setting the health to 0 does not set a death reason.
            // With InstantKill the body goes although this case has keepCorpse set.
            world.Health(monster).SetCurHealth(0.0f);
            world.Health(monster).ChangeToDeath(DeathReason::InstantKill);
        } else {
            world.Push(caster, monster, 100.0f);
        }
        world.Step();
        EXPECT_EQ(nullptr, world.world.GetEntity(id));
        EXPECT_EQ(c.bodyStays, body.Alive());
        EXPECT_EQ(c.corpseKept ? 1u : 0u, world.deathSystem->Corpses().size());
    }
}

TEST_F(EntityDeathTest, ClearingCorpsesReturnsPooledBodiesAndDestroysTheOthersAfterThePass) {
    // The two monsters die in the same step and both bodies are kept. They differ only in pooling,
    // so any difference in the clearing comes from that.
    core::Entity& pooledMonster =
        DoomedMonster(BodySetup{.deathDuration = 0.0f, .keepCorpseWhenDie = true, .pooled = true});
    core::Entity& plainMonster = DoomedMonster(BodySetup{.deathDuration = 0.0f, .keepCorpseWhenDie = true});
    platform::engine::ObjectHandle plainBody =
        plainMonster.GetComponent<CharacterMediatorComponent>()->GetSceneObject()->Handle();
    const std::string pooledName = pooledMonster.GetComponent<CharacterMediatorComponent>()->GetSceneObject()->Name();
    w.Step();
    ASSERT_EQ(2u, w.deathSystem->Corpses().size());

    // Only leaves a request; the next Step carries it out and resets the pending flag.
    w.deathSystem->ClearAllCorpse();
    w.Step();
    EXPECT_TRUE(w.deathSystem->Corpses().empty());
    EXPECT_FALSE(w.deathSystem->IsClearAllCorpsePending());
    // Exactly one name is expected, since the plain body has to be destroyed and not handed to the
    // pool.
    EXPECT_EQ(std::vector<std::string>{pooledName}, w.corpsePool.returned);
    EXPECT_FALSE(plainBody.Alive());
}

TEST_F(EntityDeathTest, AFighterDyingWhileTheClearIsPendingLeavesNoCorpse) {
    core::Entity& monster = DoomedMonster(BodySetup{.deathDuration = 0.0f, .keepCorpseWhenDie = true});
    platform::engine::ObjectHandle body =
        monster.GetComponent<CharacterMediatorComponent>()->GetSceneObject()->Handle();
    // Asked for before the step, so the request is already pending when the monster dies. Its body
    // is then destroyed despite keepCorpseWhenDie and never joins the list.
    w.deathSystem->ClearAllCorpse();
    w.Step();
    EXPECT_TRUE(w.deathSystem->Corpses().empty());
    EXPECT_FALSE(body.Alive());
    EXPECT_TRUE(w.corpsePool.returned.empty());
}

TEST_F(EntityDeathTest, AFighterKeptAfterDeathIsOnlyPutIntoItsDeletingState) {
    core::Entity& companion = DoomedMonster(BodySetup{.deathDuration = 0.0f});
    // Without this a death of 0 s would take the entity out of the world in its step.
    w.Health(companion).SetKeepEntityAfterDie(true);
    const int32_t id = companion.Id();
    w.Step();
    ASSERT_NE(nullptr, w.world.GetEntity(id));
    EXPECT_TRUE(companion.DeletingState());
}

TEST_F(EntityDeathTest, TheCorpseClearingCommandAsksTheWorldsDeathSystem) {
    platform::inject::InjectionBinder injection;
    auto board = std::make_shared<core::BlackBoard>();
    injection.Bind<core::BlackBoard>().ToValue(board);
    // The board has no ENTITY_WORLD entry yet, and the command has to return without effect.
    ClearAllCorpseCmd(injection).Execute();
    EXPECT_FALSE(w.deathSystem->IsClearAllCorpsePending()) << "a board without a world has nothing to clear";

    board->SetEntry(DungeonBlackBoardName::ENTITY_WORLD, &w.world);
    ClearAllCorpseCmd(injection).Execute();
    EXPECT_TRUE(w.deathSystem->IsClearAllCorpsePending());
}

// An item drop system that notes, at each pass, whether the watched fighter
// has already been removed by the death system.
class WatchingDropSystem final : public core::EntitySystem {
public:
    // A pass made before watched is set notes false, so a list holding a single true shows both
    // that the system ran once and that the death system came first.
    void Process() override { removedBeforePass.push_back(watched != nullptr && watched->DeletingState()); }

    core::Entity* watched = nullptr;
    std::vector<bool> removedBeforePass;
};

class RecordingItemDropPorts final : public ItemDropPorts {
public:
    float SoulLinkDropRateBonus() override { return 0.05f; }
    std::unique_ptr<core::EntitySystem> CreateDungeonItemDropSystem(float dropRateBonus) override {
        bonuses.push_back(dropRateBonus);
        auto system = std::make_unique<WatchingDropSystem>();
        // Ownership goes to the caller, so this plain pointer is valid only as long as the new
        // owner keeps the system.
        created = system.get();
        return system;
    }

    std::vector<float> bonuses;
    WatchingDropSystem* created = nullptr;
};

TEST_F(EntityDeathTest, TheItemDropSystemRunsAfterTheDeathSystemWithTheHerosDropBonus) {
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->BonusItemDropRate = 0.1;
    platform::engine::SceneObject& heroModel = w.scene.CreateObject("hero");
    // The hero's share of the bonus comes from the abilities inside these cached arguments, so the
    // component must be in place before the command runs.
    hero.AddComponent(CacheTemplateArgsComponent(
        std::make_shared<BaseHeroTemplateArgs>(std::make_shared<testing::DamageFighterRows>(), abilities,
                                               platform::engine::Vector3{}, heroModel, HpBarType::MEDIUM)));
    auto board = std::make_shared<core::BlackBoard>();
    board->SetEntry(DungeonBlackBoardName::ENTITY_WORLD, &w.world);
    board->SetEntry(DungeonBlackBoardName::MAIN_CHARACTER, &hero);
    auto ports = std::make_shared<RecordingItemDropPorts>();
    platform::inject::InjectionBinder injection;
    injection.Bind<core::BlackBoard>().ToValue(board);
    injection.Bind<ItemDropPorts>().ToValue(ports);

    InitDropItemSystemCmd(injection).Execute();
    ASSERT_EQ(1u, ports->bonuses.size());
    // The expected value narrows the double 0.1 to float before adding, because EXPECT_EQ compares
    // the sum exactly and another order of rounding could miss it.
    EXPECT_EQ(0.05f + static_cast<float>(0.1), ports->bonuses[0]);

    core::Entity& monster = DoomedMonster(BodySetup{.deathDuration = 0.0f});
    ports->created->watched = &monster;
    w.Step();
    EXPECT_EQ(std::vector<bool>{true}, ports->created->removedBeforePass);
}

TEST_F(EntityDeathTest, WithoutAHeroTheDropBonusIsTheSoulLinksAlone) {
    // The fixture's hero stands in the world, but the board has no MAIN_CHARACTER entry, so the
    // command adds nothing to the 0.05.
    auto board = std::make_shared<core::BlackBoard>();
    board->SetEntry(DungeonBlackBoardName::ENTITY_WORLD, &w.world);
    auto ports = std::make_shared<RecordingItemDropPorts>();
    platform::inject::InjectionBinder injection;
    injection.Bind<core::BlackBoard>().ToValue(board);
    injection.Bind<ItemDropPorts>().ToValue(ports);
    InitDropItemSystemCmd(injection).Execute();
    EXPECT_EQ(std::vector<float>{0.05f}, ports->bonuses);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
