#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/templates/HeroRunData.h"
#include "config/dungeon/Stage.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "config/fighters/FighterFixture.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/modes/arena/ArenaHeroRunData.h"
#include "dungeon/modes/arena/ArenaModeCompanions.h"
#include "dungeon/modes/arena/ArenaModeLogic.h"
#include "dungeon/ports/ArenaDuelExitsPort.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/engine/Random.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "support/config/ShippedTableText.h"
#include "support/dungeon/ModeDoubles.h"
#include "support/skills/FighterEntityWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

// The arena's exits as the duel takes them.
class RecordingExits final : public dungeon::ArenaDuelExits {
public:
    void ShowArenaCheck() override { taken.push_back("arena check"); }
    void Forfeit(const battle::ArenaModeParameter& duel) override { taken.push_back("forfeit " + duel.OpponentId); }
    std::vector<std::string> taken;
};

std::shared_ptr<battle::ArenaModeParameter> Duel(bool replay) {
    auto duel = std::make_shared<battle::ArenaModeParameter>();
    duel->leftData = std::make_shared<userdata::MainCharacterData>();
    duel->rightData = std::make_shared<userdata::MainCharacterData>();
    duel->ArenaTier = battle::ArenaTier::GOLD;
    duel->OpponentId = "rival";
    if (replay) duel->ArenaReplayData = battle::ArenaModeParameter::ReplayData{4711, {}};
    return duel;
}

class ArenaModeLogicTest : public ::testing::Test {
protected:
    std::unique_ptr<dungeon::ArenaModeLogic> Mode(bool replay = false, double battleTime = 90.9) {
        dungeon::ArenaDuelRules rules;
        rules.battleTime = battleTime;
        rules.staminaRequire = 3;
        dungeon::ArenaModeServices services;
        services.battleCounter = &rig.modeState;
        services.equipmentVisuals = &rig.rules;
        services.exits = exits;
        services.recordRandomSeed = [this](int32_t seed) { recordedSeeds.push_back(seed); };
        return std::make_unique<dungeon::ArenaModeLogic>(Duel(replay), rules, services);
    }

    std::unique_ptr<dungeon::ArenaModeLogic> BoundMode(bool replay = false) {
        auto mode = Mode(replay);
        for (auto* binder : {&scene.Injection()}) {
            binder->Bind<dungeon::InitArenaInterfaceSignal>().ToSingleton();
            binder->Bind<dungeon::OnWinArenaSignal>().ToSingleton();
            binder->Bind<dungeon::OnLoseArenaSignal>().ToSingleton();
            binder->Bind<dungeon::OnWinArenaInReplayModeSignal>().ToSingleton();
            binder->Bind<dungeon::OnLoseArenaInReplayModeSignal>().ToSingleton();
        }
        mode->MapBindingContext(scene.Injection(), scene.Commands());
        return mode;
    }

    dungeon_test::ModeRig rig;
    std::shared_ptr<RecordingExits> exits = std::make_shared<RecordingExits>();
    std::vector<int32_t> recordedSeeds;
    platform::inject::Context scene{&core::DLog::LogException};
};

TEST_F(ArenaModeLogicTest, TheGeneratedGroundAndStageAnswerForEveryIdAndTheCountdownIsTheWholeBattleTime) {
    auto mode = BoundMode();
    EXPECT_EQ(mode->CurrentlyEnterDungeonId(), 200001);
    EXPECT_EQ(mode->CurrentlyEnterDungeonInfo().id, 200001);
    EXPECT_EQ(mode->CurrentlyEnterDungeonInfo().stageIds, std::vector<int32_t>{1});
    for (const int32_t id : {0, 1, 200001, 424242, -7}) {
        const config::IDungeonInfo* di = nullptr;
        EXPECT_TRUE(mode->FindDungeonInfo(id, di)) << id;
        EXPECT_EQ(di, &mode->CurrentlyEnterDungeonInfo()) << id;
        const config::Stage& stage = mode->GetStageInfo(id);
        EXPECT_EQ(stage.id, 1) << id;
        EXPECT_EQ(stage.goals, std::vector<std::string>{"KillAllEnemy2"});
        EXPECT_EQ(stage.losingConditions, (std::vector<std::string>{"HeroDead", "CountdownTimer_90"}))
            << "90.9 s is truncated to whole seconds";
    }
}

TEST_F(ArenaModeLogicTest, TheDuelsOwnAnswers) {
    auto mode = BoundMode();
    EXPECT_EQ(mode->BattleMode(), config::BattleMode::Arena);
    EXPECT_EQ(mode->GetPreset(), userdata::Preset::PVP);
    EXPECT_FALSE(mode->IsCanResurrection());
    EXPECT_EQ(mode->KeyRequire(), 3);
    EXPECT_EQ(&mode->MainCharacterData(), mode->Parameter().leftData.get());
    EXPECT_NE(mode->GetDungeonStartLogic(), mode->GetDungeonStartLogic()) << "a new start logic at every call";
    auto configs = std::make_shared<config::ConfigManager>();
    EXPECT_THROW(mode->GenerateMonsterData(1, 1, 1, *configs), std::exception) << "a duel spawns no monster";
    auto& screens = dynamic_cast<dungeon::ArenaModeBattleInterfaceLogic&>(mode->GetDungeonInterfaceLogic());
    EXPECT_FALSE(screens.WarningWhenClickExitInPopupPause());
    EXPECT_FALSE(screens.IsEnableWatchAdsToDoubleReward());
    EXPECT_EQ(screens.OpponentId(), "rival");
}

TEST_F(ArenaModeLogicTest, TheSetUpSequenceBindsItsTwentyOneStepsToTheFinishOfLoading) {
    auto mode = BoundMode();
    const std::vector<std::string> steps = dungeon::ArenaModeLogic::SetUpSequence();
    ASSERT_EQ(steps.size(), 21u);
    EXPECT_EQ(steps[12], "SpawnArenaMainCharacterCmd");
    EXPECT_EQ(steps[14], "ArenaPreloadSkillPrefabCommand");
    EXPECT_EQ(steps[15], "SpawnArenaEnemyCmd");
    EXPECT_EQ(steps[16], "InitDungeonSystemCmd");
    EXPECT_EQ(steps[17], "ArenaEnemeyDeathListenerCmd");
    EXPECT_EQ(steps.back(), "ArenaModeFinishSetupDungeonCmd");
    EXPECT_EQ(scene.Injection().Get<dungeon::FinishLoadDungeonSignal>()->BoundCommands().CommandCount(), steps.size());
}

TEST_F(ArenaModeLogicTest, EveryLoadCountsABattleAndKeepsTheSeedAReplayFightsWithItsRecordedSeed) {
    platform::engine::EngineRandom().InitState(99);
    Mode(false)->OnStartLoadScene();
    platform::engine::EngineRandom().InitState(99);
    Mode(true)->OnStartLoadScene();
    EXPECT_EQ(rig.modeState.battleCount, 2);
    EXPECT_EQ(recordedSeeds, (std::vector<int32_t>{99, 4711}));
    EXPECT_EQ(platform::engine::EngineRandom().Seed(), 4711);
}

TEST_F(ArenaModeLogicTest, TheOutcomeGoesToTheLiveOrTheReplaySignalAndTheExitsToTheArena) {
    struct Case {
        bool replay;
        const char* won;
        const char* lost;
        const char* pauseExit;
    };
    for (const Case& c : {Case{false, "live win", "live loss", "forfeit rival"},
                          Case{true, "replay win", "replay loss", "arena check"}}) {
        scene = platform::inject::Context{&core::DLog::LogException};
        exits->taken.clear();
        auto mode = BoundMode(c.replay);
        std::vector<std::string> heard;
        auto& binder = scene.Injection();
        binder.Get<dungeon::OnWinArenaSignal>()->AddListener([&heard](const dungeon::ArenaMode&) { heard.push_back("live win"); });
        binder.Get<dungeon::OnLoseArenaSignal>()->AddListener([&heard](const dungeon::ArenaMode&) { heard.push_back("live loss"); });
        binder.Get<dungeon::OnWinArenaInReplayModeSignal>()->AddListener(
            [&heard](const dungeon::ArenaMode&) { heard.push_back("replay win"); });
        binder.Get<dungeon::OnLoseArenaInReplayModeSignal>()->AddListener(
            [&heard](const dungeon::ArenaMode&) { heard.push_back("replay loss"); });
        mode->OnDungeonWinLogic().OnExcute();
        dungeon::Metric* metric = nullptr;
        auto configs = std::make_shared<config::ConfigManager>();
        mode->OnDungeonLoseLogic().OnExcute(*metric, *configs, battle::DungeonLoseReason::OutOfTime);
        EXPECT_EQ(heard, (std::vector<std::string>{c.won, c.lost})) << c.replay;
        mode->GetDungeonInterfaceLogic().DungeonPausePopupExit();
        mode->GetDungeonInterfaceLogic().DungeonLosePopupClickExit();
        EXPECT_EQ(exits->taken, (std::vector<std::string>{c.pauseExit, "arena check"})) << c.replay;
    }
}

TEST(ArenaDuelRulesTest, RunesAreOfferedFromTheRuneTierUpWhenEnabled) {
    struct Case {
        bool enabled;
        battle::ArenaTier opponent;
        bool offered;
    };
    for (const Case& c : {Case{true, battle::ArenaTier::SILVER, false}, Case{true, battle::ArenaTier::GOLD, true},
                          Case{true, battle::ArenaTier::CHAMPION, true}, Case{true, battle::ArenaTier::UNDIFINED, false},
                          Case{false, battle::ArenaTier::CHAMPION, false}}) {
        dungeon::ArenaDuelRules rules;
        rules.enableRune = c.enabled;
        rules.tierEnableRune = battle::ArenaTier::GOLD;
        EXPECT_EQ(rules.OffersRunes(c.opponent), c.offered) << static_cast<int>(c.opponent) << " " << c.enabled;
    }
}

// The shipped arena table with one tier row changed.
std::shared_ptr<const config::ArenaConfig> ArenaTable(const std::string& from, const std::string& to) {
    std::string text = test_support::ShippedTableText("ArenaConfig");
    if (!from.empty()) {
        const auto at = text.find(from);
        if (at == std::string::npos) ADD_FAILURE() << "the shipped table has no " << from;
        else text.replace(at, from.size(), to);
    }
    return fighter_test::RegistryOf({{&config::ArenaConfig::Type(), text}})->GetConfig<config::ArenaConfig>();
}

TEST(ArenaHeroRunDataTest, EachSideIsScaledByItsOwnMultipliersOfTheTierAndByTwentyForATierTheTableLacks) {
    const std::string gold =
        R"("tier": "GOLD", "hpMultiplier": 1.0, "attackMultiplier": 1.0, "defMultiplier": 1.0, "opponentHpMultiplier": 1.0, "opponentAttackMultiplier": 1.0, "opponentDefMultiplier": 1.0)";
    const std::string scaled =
        R"("tier": "GOLD", "hpMultiplier": 2.0, "attackMultiplier": 3.0, "defMultiplier": 4.0, "opponentHpMultiplier": 5.0, "opponentAttackMultiplier": 6.0, "opponentDefMultiplier": 7.0)";
    const std::string champion = R"("tier": "CHAMPION")";
    struct Case {
        std::string from, to;
        battle::ArenaTier tier;
        bool enemy;
        float hp, attack, def;
    };
    const std::vector<Case> cases{
        {gold, scaled, battle::ArenaTier::GOLD, false, 2.0f, 3.0f, 4.0f},
        {gold, scaled, battle::ArenaTier::GOLD, true, 5.0f, 6.0f, 7.0f},
        {champion, R"("tier": "UNDIFINED")", battle::ArenaTier::CHAMPION, true, 20.0f, 20.0f, 20.0f},
    };
    for (const Case& c : cases) {
        dungeon::ArenaHeroRunData runData(Duel(false), ArenaTable(c.from, c.to));
        core::EntityWorld world;
        core::Entity& fighter = world.CreateEntity();
        skills::testing::BeatableFighterRows rows;
        config::EntityAbilities block;
        block.HP = 100;
        block.Def = 10;
        block.Atk = 30;
        fighter.AddComponent(battle::HealthComponent(rows, block, nullptr));
        fighter.AddComponent(battle::AttackComponent(rows, block, nullptr));
        runData.ArenaStatModify(fighter, c.enemy, c.tier);
        const auto* health = fighter.GetComponent<battle::HealthComponent>();
        const auto* attack = fighter.GetComponent<battle::AttackComponent>();
        EXPECT_FLOAT_EQ(health->MaxHealth(), 100.0f * c.hp) << c.enemy;
        EXPECT_FLOAT_EQ(health->CurHealth(), 100.0f * c.hp) << "full health at the new maximum";
        EXPECT_FLOAT_EQ(health->CurDef(), 10.0f * c.def);
        EXPECT_FLOAT_EQ(attack->CurAttackDamage(), 30.0f * c.attack);
    }
}

}  // namespace GAME_FILE_LOCAL
