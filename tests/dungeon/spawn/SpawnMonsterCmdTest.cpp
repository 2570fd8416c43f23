/*
 * Tests the command that spawns monsters, from the request through the held template load to the
 * finished entity. SpawnRig builds it on a monster world with the shipped goblin's rows, and
 * SpawnAndLoad executes a request and answers its load at once with the goblin's model. The
 * callbacks and the finished signal write to one events list, so a test sees both their order and
 * their absence. Refusals and failures are checked through the captured log.
 */
#include "dungeon/spawn/SpawnMonsterCmd.h"

#include <gtest/gtest.h>

#include "battle/SpawnedMonsterComponents.h"
#include "battle/view/HUDMediatorComponent.h"
#include "config/heroes/HeroBasicStats.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/monsters/MonsterConfig.h"
#include "core/ecs/Entity.h"
#include "core/subsystems/ResourcesLoader.h"
#include "support/battle/MonsterTemplateWorld.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/FakeBattleMode.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace GAME_FILE_LOCAL {

// The path the command must build for group 1002 and sub 1, and also the one the fitted model is
// made for.
constexpr const char* kGoblinModel = "Characters/Group_1002/1/1002_1_Prefab";

// Keeps the template loads for the test to answer.
class HeldTemplateLoader final : public core::ResourcesLoader {
public:
    // Takes the request over without answering it, so its callbacks, and whatever they hold, live
    // as long as the entry in this list.
    void Load(core::LoadAssetRequest request) override { requests.push_back(std::move(request)); }
    platform::engine::AssetStore& Assets() override { return store; }
    std::vector<core::LoadAssetRequest> requests;
    test_support::QueuedAssetStore store;
};

// Returns the row it was given whatever is asked. A null row stands for a monster without level
// stats.
class FixedLevelRow final : public config::IFindLevelStats {
public:
    explicit FixedLevelRow(std::shared_ptr<const config::HeroLevelStats> row) : row_(std::move(row)) {}
    std::shared_ptr<const config::HeroLevelStats> HeroLevelStats() override { return row_; }

private:
    std::shared_ptr<const config::HeroLevelStats> row_;
};

class FixedBasicRow final : public config::IFindBasicStats {
public:
    explicit FixedBasicRow(std::shared_ptr<const config::HeroBasicStats> row) : row_(std::move(row)) {}
    std::shared_ptr<const config::HeroBasicStats> HeroBasicStats() override { return row_; }

private:
    std::shared_ptr<const config::HeroBasicStats> row_;
};

// The shipped goblin's rows under any group, with the level row's type.
struct SpawnRig {
    // The services point at the rig's members, so the rig must stay in place while the command is
    // used. The null check in the listener makes a signal without an entity show up as a different
    // event.
    SpawnRig() {
        dungeon::SpawnMonsterCmd::Services services;
        services.resourcesLoader = &loader;
        services.battleModeLogic = &mode;
        services.configManager = battle.configs;
        services.monsterConfig = battle.configs->GetConfig<config::MonsterConfig>();
        services.dungeonBlackBoard = &battle.board;
        services.scene = &battle.map.scene;
        services.templates = &battle.templates;
        services.finishSpawnMonsterSignal = &finished;
        command = std::make_shared<dungeon::SpawnMonsterCmd>(services);
        finished.AddListener([this](core::Entity* entity) { events.push_back(entity ? "finished" : "finished-null"); });
    }

    // Always starts from the goblin's level 1 row, whatever group and level are asked for; those
    // go into the MonsterData alone. This is how group 4200 can be spawned with the goblin's
    // stats.
    std::shared_ptr<config::MonsterData> Goblin(int32_t groupId, int32_t subId, int32_t level) {
        const auto monsters = battle.configs->GetConfig<config::MonsterConfig>();
        // A copy is made because the type may be changed below, and the table's own row must stay
        // as shipped for later lookups.
        auto row = std::make_shared<config::HeroLevelStats>(*monsters->FindHeroBasicStats(1002, 1, 1, 0));
        if (type) row->type = *type;
        if (withoutLevelRow) row = nullptr;
        auto basic = std::make_shared<config::HeroBasicStats>(*monsters->FindHeroAdvanceStats(1002, 1));
        basic->clampPositionToGround = false;
        return std::make_shared<config::MonsterData>(groupId, subId, level, std::make_unique<FixedLevelRow>(row),
                                                     std::make_unique<FixedBasicRow>(basic));
    }

    // Returns the entity the callback got, or null if the command asked for no load or the build
    // failed. The callback writes to a local by reference, which holds up because the load is
    // answered before this function returns.
    core::Entity* SpawnAndLoad(const dungeon::MobSpawnInfo& info) {
        core::Entity* spawned = nullptr;
        command->Execute(info, [&](core::Entity* entity) {
            spawned = entity;
            events.push_back(entity ? "success" : "success-null");
        });
        // A command that refuses the monster does so before it loads anything, so an empty list
        // means there is nothing to answer.
        if (loader.requests.empty()) return nullptr;
        // The request is moved out and removed first, so the list no longer holds it while the
        // success callback runs.
        auto request = std::move(loader.requests.back());
        loader.requests.pop_back();
        requestedPaths.push_back(request.resourcePath);
        // Answers with the rig's model whatever path was asked for; tests check the path through
        // requestedPaths.
        request.onSuccess(model);
        return spawned;
    }

    static dungeon::MobSpawnInfo Request(int32_t ticket) {
        dungeon::MobSpawnInfo info;
        info.position = {6.0f, 1.0f, 0.0f};
        info.groupId = 1002;
        info.subId = 1;
        info.level = 1;
        info.ticketId = ticket;
        return info;
    }

    // Declared first because model and the services are made from it.
    battle::testing::MonsterTemplateWorld battle;
    std::shared_ptr<const platform::engine::SceneTemplate> model = battle.FittedModel(kGoblinModel);
    HeldTemplateLoader loader;
    std::optional<std::string> type;
    bool withoutLevelRow = false;
    // Calls Goblin at the time of the request, so a test may set type or withoutLevelRow after the
    // rig is built.
    dungeon_test::FakeBattleMode mode{[this](int32_t g, int32_t s, int32_t l) { return Goblin(g, s, l); }};
    battle::FinishSpawnMonsterSignal finished;
    std::shared_ptr<dungeon::SpawnMonsterCmd> command;
    std::vector<std::string> events;
    std::vector<std::string> requestedPaths;
};

struct TypeCase {
    const char* name;
    std::optional<std::string> type;
    std::string tag;
    battle::HpBarType bar;
};

class SpawnMonsterTemplateTest : public ::testing::TestWithParam<TypeCase> {};

// Also fixes the order of the last steps: the caller's callback runs before the finished signal
// goes out.
TEST_P(SpawnMonsterTemplateTest, TheLevelRowsTypeChoosesTheTemplateAndTheBar) {
    const TypeCase& c = GetParam();
    SpawnRig rig;
    rig.type = c.type;
    core::Entity* monster = rig.SpawnAndLoad(SpawnRig::Request(5));
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->Tag(), c.tag);
    EXPECT_EQ(monster->GetComponent<battle::HUDMediatorComponent>()->BarType(), c.bar);
    EXPECT_EQ(monster->GetComponent<battle::SpawnedMonsterTicketComponent>()->TicketId(), 5);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"success", "finished"}));
}

// A plain "miniboss" counts as number 1 and gets the tag "mb_1", while "miniboss_3" gets "mb_3".
// An unknown text or no text at all falls back to an ordinary mob, with no tag and a small bar.
INSTANTIATE_TEST_SUITE_P(
    TypeTexts, SpawnMonsterTemplateTest,
    ::testing::Values(TypeCase{"Mob", "mob", "", battle::HpBarType::SMALL},
                      TypeCase{"Boss", "boss", "b", battle::HpBarType::NONE},
                      TypeCase{"MiniBoss", "miniboss", "mb_1", battle::HpBarType::SMALL},
                      TypeCase{"MiniBoss3", "miniboss_3", "mb_3", battle::HpBarType::SMALL},
                      TypeCase{"Unknown", "dragon", "", battle::HpBarType::SMALL},
                      TypeCase{"None", std::nullopt, "", battle::HpBarType::SMALL}),
    [](const auto& info) { return std::string(info.param.name); });

// The match depends on case, so "Boss" is taken for a normal mob. Mini bosses match with their
// number, as "miniboss_4" shows.
TEST(MonsterTemplateKindTest, TypeTextsMapToTheirKinds) {
    const std::pair<const char*, dungeon::MonsterTemplateKind> cases[] = {
        {"mob", dungeon::MonsterTemplateKind::NormalMob},       {"boss", dungeon::MonsterTemplateKind::Boss},
        {"miniboss_2", dungeon::MonsterTemplateKind::MiniBoss}, {"miniboss_4", dungeon::MonsterTemplateKind::MiniBoss},
        {"mob_static", dungeon::MonsterTemplateKind::MobStatic}, {"Boss", dungeon::MonsterTemplateKind::NormalMob},
        {"", dungeon::MonsterTemplateKind::NormalMob},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(dungeon::MonsterTemplateKindOf(text), kind) << text;
}

TEST(SpawnMonsterCmdTest, AsksTheModeForTheDataAndLoadsTheTemplateOfItsGroup) {
    SpawnRig rig;
    rig.SpawnAndLoad(SpawnRig::Request(1));
    EXPECT_EQ(rig.mode.monsterDataRequests, 1);
    EXPECT_EQ(rig.requestedPaths, (std::vector<std::string>{"Characters/Group_1002/1/1002_1_Prefab"}));
}

// The request carries its data, so the mode must not be asked at all; the path then comes from the
// data's group and sub. With no ticket given, the monster's ticket is 0.
TEST(SpawnMonsterCmdTest, PreparedDataSkipsTheModeAndLoadsTheDatasTemplate) {
    SpawnRig rig;
    auto info = dungeon::MobSpawnInfo::FromMonsterData({3.0f, 0.0f, 0.0f}, rig.Goblin(1002, 1, 1),
                                                       skills::SpawnSource::Dungeon_System);
    core::Entity* monster = rig.SpawnAndLoad(info);
    EXPECT_EQ(rig.mode.monsterDataRequests, 0);
    EXPECT_EQ(rig.requestedPaths, (std::vector<std::string>{"Characters/Group_1002/1/1002_1_Prefab"}));
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetComponent<battle::SpawnedMonsterTicketComponent>()->TicketId(), 0);
}

// The caller hears nothing of a failed load: the log line with the loader's reason is the sole
// trace.
TEST(SpawnMonsterCmdTest, AFailedLoadIsLoggedAndSpawnsNothing) {
    test_support::LogCapture capture;
    SpawnRig rig;
    rig.command->Execute(SpawnRig::Request(2), [&](core::Entity*) { rig.events.push_back("success"); });
    ASSERT_EQ(rig.loader.requests.size(), 1u);
    rig.loader.requests[0].onFailure("no such file");
    EXPECT_TRUE(capture.HasError("Load character error : no such file"));
    EXPECT_TRUE(rig.events.empty()) << "neither the callback nor the finished signal follows";
}

// The signal's binding lets go of its command once Execute returns.
TEST(SpawnMonsterCmdTest, TheCommandOutlivesItsDispatchUntilTheTemplateHasLoaded) {
    SpawnRig rig;
    core::Entity* spawned = nullptr;
    rig.command->Execute(SpawnRig::Request(6), [&](core::Entity* entity) { spawned = entity; });
    std::weak_ptr<dungeon::SpawnMonsterCmd> command = rig.command;
    // Drops the rig's own reference, so from here on just the pending request can keep the command
    // alive.
    rig.command.reset();
    ASSERT_FALSE(command.expired()) << "the pending load keeps it";
    ASSERT_EQ(rig.loader.requests.size(), 1u);
    auto request = std::move(rig.loader.requests.back());
    rig.loader.requests.clear();
    request.onSuccess(rig.model);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->GetComponent<battle::SpawnedMonsterTicketComponent>()->TicketId(), 6);
    // Replacing the request destroys its callbacks, and with them the last reference. If the
    // command is still alive after this, something else holds on to it.
    request = core::LoadAssetRequest("", nullptr, nullptr);
    EXPECT_TRUE(command.expired());
}

// The refusal comes before the load, so no template is fetched for nothing. The level of 7 shows
// that the message takes the requested level: 1002_1_7.
TEST(SpawnMonsterCmdTest, AMonsterWithoutLevelStatsIsNotBuiltAndNamesItsIdAndMode) {
    test_support::LogCapture capture;
    SpawnRig rig;
    rig.withoutLevelRow = true;
    auto info = SpawnRig::Request(4);
    info.level = 7;
    EXPECT_EQ(rig.SpawnAndLoad(info), nullptr);
    EXPECT_TRUE(rig.requestedPaths.empty()) << "no template is loaded for it";
    EXPECT_TRUE(capture.HasError("No level stats for monster 1002_1_7 in the Adventure mode: it is not spawned"));
    EXPECT_TRUE(rig.events.empty()) << "neither the callback nor the finished signal follows";
}

TEST(SpawnMonsterCmdTest, ATemplateTheSceneCannotBuildIsLoggedAndSpawnsNothing) {
    test_support::LogCapture capture;
    SpawnRig rig;
    // The text parses without error, because the unknown component type is noticed only when the
    // scene tries to build the object. That takes the test past a successful load and into the
    // failure of the build.
    auto broken = platform::engine::SceneTemplate::Parse(
        "Characters/Group_1002/1/1002_1_Prefab", R"({"name": "broken", "components": [{"type": "NoSuchComponent"}]})");
    ASSERT_TRUE(broken.Ok()) << broken.ErrorMessage();
    rig.model = broken.Value();
    EXPECT_EQ(rig.SpawnAndLoad(SpawnRig::Request(4)), nullptr);
    EXPECT_TRUE(capture.HasError("Load character error : Monster template"));
    EXPECT_TRUE(capture.HasError("cannot be copied"));
    EXPECT_TRUE(rig.events.empty()) << "neither the callback nor the finished signal follows";
}

TEST(SpawnMonsterCmdTest, RefusesAMissingService) {
    // All services are left unset, and the error names the resources loader, so that one is
    // checked before the others.
    dungeon::SpawnMonsterCmd::Services none;
    try {
        dungeon::SpawnMonsterCmd command(none);
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "resourcesLoader is null");
    }
}

// Monster 4200_1 lists five active skills and then one passive skill; on
// the goblin's model, which has no record of it, the passive cannot be
// built.
TEST(SpawnMonsterCmdTest, CastsThePassiveSkillAtSpawnAndAFailedCastDoesNotStopTheSpawn) {
    test_support::LogCapture capture;
    SpawnRig rig;
    auto info = SpawnRig::Request(3);
    // Changes just the group, so the skills are those of 4200_1 while the stats and the model
    // remain the goblin's.
    info.groupId = 4200;
    core::Entity* monster = rig.SpawnAndLoad(info);
    ASSERT_NE(monster, nullptr);
    EXPECT_TRUE(capture.HasError("Cannot cast passive skill '4200_1_100' of monster 4200_1"));
    // Had the five active skills been tried as well, they would have added to this count.
    EXPECT_EQ(capture.CountErrors("Cannot cast passive skill"), 1) << "the active skills are not cast";
    // The failed cast is logged, but the callback and the signal still follow in their usual
    // order.
    EXPECT_EQ(rig.events, (std::vector<std::string>{"success", "finished"}));
}

}  // namespace GAME_FILE_LOCAL
