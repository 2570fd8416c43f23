/*
 * Checks a player duel from its set-up to its result, with the exits, the seed recorder and the
 * battle counter replaced by doubles. Duel() makes the parameters, Mode() wraps them in a mode,
 * and BoundMode() adds the signals the duel needs before it binds the mode to the scene. Whether
 * the parameters carry replay data decides which seed is used, which win and loss signals fire and
 * where the pause exit leads. The later tests work without the fixture and cover the parts around
 * the mode: when runes are offered, how a tier scales each fighter's stats, and what modifier a
 * rune becomes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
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
#include "dungeon/modes/arena/ArenaDungeonStartLogic.h"
#include "dungeon/modes/arena/ArenaHeroRunData.h"
#include "dungeon/modes/arena/ArenaModeCompanions.h"
#include "dungeon/modes/arena/ArenaModeLogic.h"
#include "dungeon/ports/ArenaDuelExitsPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/engine/Random.h"
#include "platform/json/Json.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "skills/engine/status/Modifier.h"
#include "support/battle/DamageTestWorld.h"
#include "support/config/ShippedTableText.h"
#include "support/dungeon/ModeDoubles.h"
#include "support/skills/FighterEntityWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

// The arena's exits as the duel takes them.
class RecordingExits final : public dungeon::ArenaDuelExits {
public:
    void ShowArenaCheck() override { taken.push_back("arena check"); }
    // The opponent's id is part of the entry, so "forfeit rival" also proves that the duel's own
    // parameters reached the exit.
    void Forfeit(const battle::ArenaModeParameter& duel) override { taken.push_back("forfeit " + duel.OpponentId); }
    std::vector<std::string> taken;
};

// Live and replay duels differ only in ArenaReplayData, which stays empty for a live one. Both
// sides get their own hero object, so a test can tell by address which side the mode returns.
std::shared_ptr<battle::ArenaModeParameter> Duel(bool replay) {
    auto duel = std::make_shared<battle::ArenaModeParameter>();
    duel->leftData = std::make_shared<userdata::MainCharacterData>();
    duel->rightData = std::make_shared<userdata::MainCharacterData>();
    duel->ArenaTier = battle::ArenaTier::GOLD;
    duel->OpponentId = "rival";
    // The recorded seed of 4711 differs from the 99 the seed test gives the generator, so the two
    // sources cannot be confused.
    if (replay) duel->ArenaReplayData = battle::ArenaModeParameter::ReplayData{4711, {}};
    return duel;
}

class ArenaModeLogicTest : public ::testing::Test {
protected:
    // Returns an unbound mode, which is enough for counting loads and handling seeds. The default
    // time of 90.9 has a fraction that tells truncation, which gives 90, from rounding, which
    // would give 91.
    std::unique_ptr<dungeon::ArenaModeLogic> Mode(bool replay = false, double battleTime = 90.9) {
        dungeon::ArenaDuelRules rules;
        rules.battleTime = battleTime;
        rules.staminaRequire = 3;
        dungeon::ArenaModeServices services;
        services.battleCounter = &rig.modeState;
        services.equipmentVisuals = &rig.rules;
        services.exits = exits;
        // Writes into the fixture through the captured pointer, so the seeds remain readable after
        // a temporary mode is gone.
        services.recordRandomSeed = [this](int32_t seed) { recordedSeeds.push_back(seed); };
        return std::make_unique<dungeon::ArenaModeLogic>(Duel(replay), rules, services);
    }

    // The five signals are bound before MapBindingContext so that they are in place when the mode
    // is bound. As singletons they give the same object at every Get, so a listener added by a
    // test hears what the mode sends. The context must be fresh for each call, as the same signals
    // are bound again each time.
    std::unique_ptr<dungeon::ArenaModeLogic> BoundMode(bool replay = false) {
        auto mode = Mode(replay);
        platform::inject::InjectionBinder& binder = scene->Injection();
        binder.Bind<dungeon::InitArenaInterfaceSignal>().ToSingleton();
        binder.Bind<dungeon::OnWinArenaSignal>().ToSingleton();
        binder.Bind<dungeon::OnLoseArenaSignal>().ToSingleton();
        binder.Bind<dungeon::OnWinArenaInReplayModeSignal>().ToSingleton();
        binder.Bind<dungeon::OnLoseArenaInReplayModeSignal>().ToSingleton();
        mode->MapBindingContext(binder, scene->Commands());
        return mode;
    }

    dungeon_test::ModeRig rig;
    std::shared_ptr<RecordingExits> exits = std::make_shared<RecordingExits>();
    std::vector<int32_t> recordedSeeds;
    // Held by pointer so that a test with several cases can put a new context in its place between
    // them.
    std::unique_ptr<platform::inject::Context> scene = std::make_unique<platform::inject::Context>(&core::DLog::LogException);
};

TEST_F(ArenaModeLogicTest, TheGeneratedGroundAndStageAnswerForEveryIdAndTheCountdownIsTheWholeBattleTime) {
    auto mode = BoundMode();
    EXPECT_EQ(mode->CurrentlyEnterDungeonId(), 200001);
    EXPECT_EQ(mode->CurrentlyEnterDungeonInfo().id, 200001);
    EXPECT_EQ(mode->CurrentlyEnterDungeonInfo().stageIds, std::vector<int32_t>{1});
    // The ids include zero, a negative one and one far out of range: the lookup succeeds for each,
    // unlike the table-based modes, where an unknown id is refused.
    for (const int32_t id : {0, 1, 200001, 424242, -7}) {
        const config::IDungeonInfo* di = nullptr;
        EXPECT_TRUE(mode->FindDungeonInfo(id, di)) << id;
        // Compares addresses, so the lookup must hand out the mode's own ground and not an equal
        // copy.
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
    // Both temporaries live until the end of the full expression, so the second object cannot
    // reuse the address of the first.
    EXPECT_NE(mode->GetDungeonStartLogic(), mode->GetDungeonStartLogic()) << "a new start logic at every call";
    auto configs = fighter_test::RegistryOf({});
    EXPECT_THROW(mode->GenerateMonsterData(1, 1, 1, *configs), std::exception) << "a duel spawns no monster";
    // A cast to a reference throws std::bad_cast if the mode returns another kind of interface
    // logic, which ends the test here.
    auto& screens = dynamic_cast<dungeon::ArenaModeBattleInterfaceLogic&>(mode->GetDungeonInterfaceLogic());
    EXPECT_FALSE(screens.WarningWhenClickExitInPopupPause());
    EXPECT_FALSE(screens.IsEnableWatchAdsToDoubleReward());
    EXPECT_EQ(screens.OpponentId(), "rival");
}

TEST_F(ArenaModeLogicTest, TheSetUpSequenceBindsItsTwentyOneStepsToTheFinishOfLoading) {
    auto mode = BoundMode();
    const std::vector<std::string> steps = dungeon::ArenaModeLogic::SetUpSequence();
    // Must hold before the indexes below are used. Those indexes fix the order around the spawns:
    // own hero at 12, skill preload at 14, enemy at 15, then the dungeon system, and the enemy
    // death listener after it.
    ASSERT_EQ(steps.size(), 21u);
    EXPECT_EQ(steps[12], "SpawnArenaMainCharacterCmd");
    EXPECT_EQ(steps[14], "ArenaPreloadSkillPrefabCommand");
    EXPECT_EQ(steps[15], "SpawnArenaEnemyCmd");
    EXPECT_EQ(steps[16], "InitDungeonSystemCmd");
    EXPECT_EQ(steps[17], "ArenaEnemeyDeathListenerCmd");
    EXPECT_EQ(steps.back(), "ArenaModeFinishSetupDungeonCmd");
    EXPECT_EQ(scene->Injection().Get<dungeon::FinishLoadDungeonSignal>()->BoundCommands().CommandCount(), steps.size());
}

// The live load keeps the generator's seed and records it, here 99. The replay load puts its
// stored 4711 into the generator and records that instead. Neither mode is bound, and both raise
// the same counter in the rig.
TEST_F(ArenaModeLogicTest, EveryLoadCountsABattleAndKeepsTheSeedAReplayFightsWithItsRecordedSeed) {
    platform::engine::EngineRandom().InitState(99);
    Mode(false)->OnStartLoadScene();
    // Seeds the generator with 99 again, so the 4711 found afterwards can come only from the
    // replay data and not from a state left by the first load.
    platform::engine::EngineRandom().InitState(99);
    Mode(true)->OnStartLoadScene();
    EXPECT_EQ(rig.modeState.battleCount, 2);
    EXPECT_EQ(recordedSeeds, (std::vector<int32_t>{99, 4711}));
    // The recorded list alone would not show that the replay really fights with its seed, so the
    // generator itself is asked too.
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
        // Each case needs its own context, because BoundMode binds the same signals again and the
        // old listeners hold a reference to a list that ended with the previous pass. The previous
        // mode is already destroyed at this point, so replacing the context leaves no mode
        // pointing at the old one.
        scene = std::make_unique<platform::inject::Context>(&core::DLog::LogException);
        exits->taken.clear();
        auto mode = BoundMode(c.replay);
        std::vector<std::string> heard;
        auto& binder = scene->Injection();
        // Listeners are put on the live and the replay signals in both cases, so an outcome sent
        // to the wrong pair, or to both, changes the list.
        binder.Get<dungeon::OnWinArenaSignal>()->AddListener([&heard](const dungeon::ArenaMode&) { heard.push_back("live win"); });
        binder.Get<dungeon::OnLoseArenaSignal>()->AddListener([&heard](const dungeon::ArenaMode&) { heard.push_back("live loss"); });
        binder.Get<dungeon::OnWinArenaInReplayModeSignal>()->AddListener(
            [&heard](const dungeon::ArenaMode&) { heard.push_back("replay win"); });
        binder.Get<dungeon::OnLoseArenaInReplayModeSignal>()->AddListener(
            [&heard](const dungeon::ArenaMode&) { heard.push_back("replay loss"); });
        // The win runs before the loss, and the expected list depends on that order: "live win",
        // "live loss" for the first case.
        mode->OnDungeonWinLogic().OnExcute();
        auto configs = fighter_test::RegistryOf({});
        dungeon::Metric metric;
        mode->OnDungeonLoseLogic().OnExcute(metric, *configs, battle::DungeonLoseReason::OutOfTime);
        EXPECT_EQ(heard, (std::vector<std::string>{c.won, c.lost})) << c.replay;
        // Leaving from the pause popup gives up a live duel but only returns from a replay.
        // Leaving from the lose popup leads to the arena check in both cases, as the duel is
        // already decided.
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
    // With GOLD as the rune tier, SILVER is below it and gets none, while GOLD itself counts as
    // reached. An undefined tier is refused even with runes enabled, and the disabled switch wins
    // over the highest tier tried here.
    for (const Case& c : {Case{true, battle::ArenaTier::SILVER, false}, Case{true, battle::ArenaTier::GOLD, true},
                          Case{true, battle::ArenaTier::CHAMPION, true}, Case{true, battle::ArenaTier::UNDIFINED, false},
                          Case{false, battle::ArenaTier::CHAMPION, false}}) {
        dungeon::ArenaDuelRules rules;
        rules.enableRune = c.enabled;
        rules.tierEnableRune = battle::ArenaTier::GOLD;
        EXPECT_EQ(rules.OffersRunes(c.opponent), c.offered) << static_cast<int>(c.opponent) << " " << c.enabled;
    }
}

// The shipped arena table with the row of one tier given other multipliers,
// or without that row.
std::shared_ptr<const config::ArenaConfig> ArenaTable(const std::string& tier, std::optional<platform::json::Json> row) {
    platform::json::Json table = platform::json::Parse(test_support::ShippedTableText("ArenaConfig"));
    platform::json::Json& rows = table["scalePowerByTier"];
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        // Only the first row of the tier is changed. If no row matches, the loop ends and the
        // table goes on unchanged.
        if ((*it)["tier"] != tier) continue;
        // The new row replaces the old one whole, so it must bring every multiplier itself. Its
        // tier is stamped in here, on this function's own copy, which leaves the caller's row
        // untouched.
        if (row) {
            (*row)["tier"] = tier;
            *it = *row;
        } else {
            // Erasing makes the iterator unusable, so the loop must be left before its increment
            // runs, which the break below does.
            rows.erase(it);
        }
        break;
    }
    // The registry is a temporary, and the returned shared pointer is what keeps the table alive
    // for the caller.
    return fighter_test::RegistryOf({{&config::ArenaConfig::Type(), platform::json::Dump(table)}})
        ->GetConfig<config::ArenaConfig>();
}

TEST(ArenaHeroRunDataTest, EachSideIsScaledByItsOwnMultipliersOfTheTierAndByTwentyForATierTheTableLacks) {
    // The six multipliers all differ, so reading the wrong column or the wrong side gives a wrong
    // number and cannot pass by chance.
    const platform::json::Json scaled = platform::json::Parse(
        R"({"hpMultiplier": 2.0, "attackMultiplier": 3.0, "defMultiplier": 4.0, "opponentHpMultiplier": 5.0, "opponentAttackMultiplier": 6.0, "opponentDefMultiplier": 7.0})");
    struct Case {
        const char* tableTier;
        std::optional<platform::json::Json> row;
        battle::ArenaTier tier;
        bool enemy;
        float hp, attack, def;
    };
    // For the enemy in GOLD, 100 HP times 5 gives 500, 30 attack times 6 gives 180 and 10 defence
    // times 7 gives 70. With the CHAMPION row removed, the fallback of 20 gives 2000, 600 and 200.
    const std::vector<Case> cases{
        {"GOLD", scaled, battle::ArenaTier::GOLD, false, 2.0f, 3.0f, 4.0f},
        {"GOLD", scaled, battle::ArenaTier::GOLD, true, 5.0f, 6.0f, 7.0f},
        {"CHAMPION", std::nullopt, battle::ArenaTier::CHAMPION, true, 20.0f, 20.0f, 20.0f},
    };
    for (const Case& c : cases) {
        dungeon::ArenaHeroRunData runData(Duel(false), ArenaTable(c.tableTier, c.row));
        core::EntityWorld world;
        core::Entity& fighter = world.CreateEntity();
        skills::testing::BeatableFighterRows rows;
        config::EntityAbilities block;
        block.HP = 100;
        block.Def = 10;
        block.Atk = 30;
        // Both components are added before ArenaStatModify, which changes the ones it finds on the
        // fighter. Defence belongs to the health component, so it is read from there below.
        fighter.AddComponent(battle::HealthComponent(rows, block, nullptr));
        fighter.AddComponent(battle::AttackComponent(rows, block, nullptr));
        runData.ArenaStatModify(fighter, c.enemy, c.tier);
        const auto* health = fighter.GetComponent<battle::HealthComponent>();
        const auto* attack = fighter.GetComponent<battle::AttackComponent>();
        EXPECT_FLOAT_EQ(health->MaxHealth(), 100.0f * c.hp) << c.enemy;
        // Raising the maximum alone would leave the fighter at 100 of 200 in the first case, so
        // current health has to follow it.
        EXPECT_FLOAT_EQ(health->CurHealth(), 100.0f * c.hp) << "full health at the new maximum";
        EXPECT_FLOAT_EQ(health->CurDef(), 10.0f * c.def);
        EXPECT_FLOAT_EQ(attack->CurAttackDamage(), 30.0f * c.attack);
    }
}

// Each rune is its own modifier for the rune's time; a rune without a time
// lasts the whole duel.
TEST(SelectArenaRuneCmdTest, EachRuneIsItsModifierForItsDuration) {
    battle::testing::DamageTestWorld world;
    core::Entity& fighter = world.Fighter("a", 0.0f);
    struct Case {
        const char* rune;
        double duration;
        skills::ModifierType type;
        float lasts;
    };
    // The third argument of RuneModifier, 90 here, stands in when a rune has no duration of its
    // own: HEALTH with 0 lasts 90, while POWER keeps its 15.
    for (const Case& c : {Case{"POWER", 15, skills::ModifierType::ArenaRuneAttack, 15.0f},
                          Case{"ARCANE", 15, skills::ModifierType::ArenaRuneArcane, 15.0f},
                          Case{"HASTE", 12, skills::ModifierType::ArenaRuneHaste, 12.0f},
                          Case{"HEALTH", 0, skills::ModifierType::ArenaRuneHealth, 90.0f}}) {
        config::ArenaRuneInfo rune;
        rune.runeType = c.rune;
        rune.runePower = 0.2;
        rune.runeDuration = c.duration;
        const auto modifier = dungeon::SelectArenaRuneCmd::RuneModifier(rune, 90.0f, world.BattleEntityOf(fighter));
        // Stops the test on a null modifier before the lines below dereference it.
        ASSERT_TRUE(modifier) << c.rune;
        EXPECT_EQ(modifier->Type(), c.type) << c.rune;
        EXPECT_FLOAT_EQ(modifier->Duration(), c.lasts) << c.rune;
    }
}

}  // namespace GAME_FILE_LOCAL
