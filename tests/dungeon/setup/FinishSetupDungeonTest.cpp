/*
 * Runs the commands that finish a battle's set-up, for the adventure and for the tower, and checks
 * what they start, play, report and connect. The world object lends its members to the command,
 * which fires the prepare signal with a callback for the end of the start effect. The world keeps
 * that callback instead of calling it, so a test can look at the state between the two signals and
 * then let the battle start. The order of the signals is kept as a list of texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "av/sound/SoundClips.h"
#include "av/sound/SoundManager.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BaseFinishSetupDungeonCmd.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/Random.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/json/Json.h"
#include "support/battle/DamageTestWorld.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/DungeonDoubles.h"
#include "support/platform/MemoryPreferenceStore.h"

namespace GAME_FILE_LOCAL {

// The shipped dungeon table, with dungeon 1 moved to the map given.
std::string DungeonTable(int mapOfDungeonOne) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/DungeonConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    platform::json::Json table = platform::json::Parse(text.str());
    // Only this one value changes; the rest of the table stays as shipped. The map decides which
    // music and ambience the adventure looks up: 1 leads to MAP_1, 6 to MAP_6.
    table["dungeons"]["1"]["mapId"] = mapOfDungeonOne;
    return platform::json::Dump(table);
}

// The dungeon entered becomes the play state's adventure dungeon. Its value 0 stands for the
// tutorial only in adventure mode; the tower case uses 0 as well and is treated like any other
// battle.
struct FinishCase {
    const char* name;
    config::BattleMode mode;
    int32_t dungeonEntered;
    int mapOfDungeonOne;
};

// The finish of a battle's set-up over a one-stage dungeon, the damage
// system of a world, the run record, sounds that play nothing and the
// signals of the start effect, which the test ends by hand.
class FinishSetupWorld {
public:
    // The clips are built on the audio device, the sounds on the clips and the time on the clock,
    // so those members must stay declared in that order.
    explicit FinishSetupWorld(int mapOfDungeonOne = 1)
        : clips(audio, std::filesystem::temp_directory_path()),
          sounds(clips, av::SoundConfig::Parse(R"({"volumes": {}, "uiSfx": {}, "music": {}, "ambience": {}})", "test")),
          time(clock) {
        // The store belongs to the class and not to an object, so when two worlds are alive the
        // one built last provides it.
        helpers::PlayerPrefsX::SetStore(&preferences);
        configs->MapConfig<config::DungeonConfig>(DungeonTable(mapOfDungeonOne));
        playState.configManager = configs;
        dungeon.AddStage(std::make_unique<dungeon_test::ScriptedStage>());
        // The entity world owns the system and this is only a plain pointer to it. The draws,
        // modifiers and presentation it refers to are declared before the entity world, and so
        // outlive it.
        damage = &world.SystemManager().SetSystem(
            std::make_unique<battle::DamageCalculationSystem>(
                config::BattleMode::Adventure, true,
                battle::DamageCalculationSystem::Services{random, modifiers, presentation}),
            core::GameLoopType::Update, 5);
        record = std::make_unique<dungeon::DungeonDataManager>(dungeon::DungeonDataManager::Sources{
            &hero, 1, configs.get(), &engineRandom, &board, &objectiveList, &objectiveItem});
        // The services name neither the entity world nor the run record, so the commands find both
        // through the board.
        board.SetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD, &world);
        board.SetEntry<dungeon::DungeonDataManager*>(dungeon::DungeonService::Keys::DUNGEON_DATA_MANAGER, record.get());
        prepare.AddListener([this](std::function<void()> onEffectEnd) {
            // Notes whether music is playing at the very moment the signal fires, which could not
            // be told once the command has returned.
            events.push_back(sounds.CurrentMusic() ? "prepare, music playing" : "prepare, no music");
            endEffect = std::move(onEffectEnd);
        });
        started.AddListener([this] { events.push_back("start"); });
    }
    // Takes the store away before the member it points at is destroyed, so no later test reaches a
    // dead object.
    ~FinishSetupWorld() { helpers::PlayerPrefsX::SetStore(nullptr); }

    dungeon::BaseFinishSetupDungeonCmd::Services Services() {
        return {&metric, &dungeon, &prepare, &started, &board, &sounds, &tutorial, &playState, &time, &sceneLoader};
    }

    // Every mode other than BloodyTower is finished by the adventure command.
    void Finish(config::BattleMode mode) {
        if (mode == config::BattleMode::BloodyTower)
            dungeon::BloodyTowerModeFinishSetupDungeonCmd(Services()).Execute();
        else
            dungeon::AdventureModeFinishSetupDungeonCmd(Services()).Execute();
    }

    test_support::MemoryPreferenceStore preferences;
    platform::audio::RecordingAudioDevice audio;
    av::SoundClips clips;
    av::SoundManager sounds;
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time;
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    userdata::MainCharacterData hero;
    platform::engine::Random engineRandom;
    battle::SeededDraws random{3};
    battle::testing::DamageTestModifierWorld modifiers;
    battle::testing::RecordingDamagePresentation presentation;
    core::EntityWorld world;
    battle::DamageCalculationSystem* damage = nullptr;
    dungeon::DungeonService board;
    dungeon::UpdateDungeonObjectiveListStageSignal objectiveList;
    dungeon::UpdateDungeonObjectiveStageItemViewSignal objectiveItem;
    std::unique_ptr<dungeon::DungeonDataManager> record;
    dungeon::Dungeon dungeon;
    dungeon::DungeonPrepareSignal prepare;
    dungeon::OnDungeonStartSignal started;
    dungeon_test::RecordingMetric metric;
    dungeon_test::RecordingTutorial tutorial;
    dungeon_test::FixedGameStaticData playState;
    dungeon_test::CountingSceneLoader sceneLoader;
    // Empty until the prepare signal fires. Calling an empty std::function throws, so a test
    // asserts that it is set before using it.
    std::function<void()> endEffect;
    std::vector<std::string> events;
};

// The loading screen stays only when the mode is Adventure and the dungeon entered is 0. The tower
// floor also has 0 but removes it once, so the number alone does not decide.
TEST(FinishSetupDungeonTest, OnlyTheTutorialDungeonKeepsItsLoadingScreen) {
    const std::vector<std::pair<FinishCase, int>> cases{
        {{"tutorial dungeon", config::BattleMode::Adventure, 0, 1}, 0},
        {{"first node", config::BattleMode::Adventure, 1, 1}, 1},
        {{"tower floor", config::BattleMode::BloodyTower, 0, 1}, 1},
    };
    for (const auto& [battle, removals] : cases) {
        FinishSetupWorld world(battle.mapOfDungeonOne);
        world.playState.adventureDungeonEnter = battle.dungeonEntered;
        world.Finish(battle.mode);
        EXPECT_EQ(world.sceneLoader.loadingScreenRemovals, removals) << battle.name;
        // Already true although no case ends the start effect: the dungeon itself starts during
        // the command, and only the start signal waits.
        EXPECT_TRUE(world.dungeon.IsStarted()) << battle.name;
        EXPECT_EQ(world.dungeon.CurrentStageOrder(), 1) << battle.name;
    }
}

TEST(FinishSetupDungeonTest, MusicStartsBeforeTheStartEffectAndTheBattleStartsAfterIt) {
    FinishSetupWorld world;
    world.Finish(config::BattleMode::Adventure);

    EXPECT_EQ(world.sounds.CurrentMusic(), av::MusicScene::MAP_1);
    EXPECT_EQ(world.sounds.CurrentAmbience(), av::Ambience::MAP_1);
    // No music was playing when the prepare signal fired, yet the checks above find it playing
    // once the command has returned, before the effect has ended. No "start" is listed at this
    // point.
    EXPECT_EQ(world.events, std::vector<std::string>{"prepare, no music"});
    ASSERT_TRUE(world.endEffect);
    world.endEffect();
    EXPECT_EQ(world.events, (std::vector<std::string>{"prepare, no music", "start"}));
    EXPECT_EQ(world.tutorial.keys, std::vector<dungeon::TutorialKey>{dungeon::TutorialKey::DUNGEON_START});
}

TEST(FinishSetupDungeonTest, AMapWithoutMusicOrAmbienceLogsBothAndPlaysNeither) {
    test_support::LogCapture log;
    FinishSetupWorld world(6);
    world.Finish(config::BattleMode::Adventure);

    // One error comes from the music and one from the ambience, as each looks up the map's name
    // for itself. After that the music stays unset, the ambience is NONE and the dungeon starts
    // all the same.
    EXPECT_EQ(log.CountErrors("Parse enum error: MAP_6"), 2);
    EXPECT_FALSE(world.sounds.CurrentMusic().has_value());
    EXPECT_EQ(world.sounds.CurrentAmbience(), av::Ambience::NONE);
    EXPECT_TRUE(world.dungeon.IsStarted());
}

TEST(FinishSetupDungeonTest, TheTowerPlaysItsMusicAndNothingOfTheAdventure) {
    FinishSetupWorld world;
    world.Finish(config::BattleMode::BloodyTower);
    EXPECT_EQ(world.sounds.CurrentMusic(), av::MusicScene::BLOODYTOWER);
    // Dungeon 1 is on map 1 here, which has an ambience in the adventure, so NONE shows that the
    // tower does not take it from there.
    EXPECT_EQ(world.sounds.CurrentAmbience(), av::Ambience::NONE);
    EXPECT_TRUE(world.tutorial.keys.empty());
}

TEST(FinishSetupDungeonTest, TheLoadingTimeIsSentOnlyWhileItIsMeasured) {
    FinishSetupWorld notMeasured;
    notMeasured.Finish(config::BattleMode::Adventure);
    EXPECT_TRUE(notMeasured.metric.events.empty());

    FinishSetupWorld measured;
    measured.metric.tracking = true;
    // The clock is moved by hand, so the time sent is exactly 2.5. std::to_string writes it with
    // six decimals, which makes the first entry "end 2.500000".
    measured.time.Advance(2.5);
    measured.Finish(config::BattleMode::Adventure);
    EXPECT_EQ(measured.metric.events, (std::vector<std::string>{"end " + std::to_string(2.5), "General.EnterDungeonMode"}));
}

TEST(FinishSetupDungeonTest, TheRunRecordCountsTheDamageSystemsEvents) {
    FinishSetupWorld world;
    // Nothing in this world's constructor links the damage system to the record, so the count
    // relies on the command having run before the deaths.
    world.Finish(config::BattleMode::Adventure);
    core::Entity& monster = world.world.CreateEntity();
    monster.SetGroup("e");
    core::Entity& hero = world.world.CreateEntity();
    hero.SetGroup("a");
    world.damage->OnEntityDeathNotBecauseOfZeroHealth(monster);
    // Both deaths are reported to the system directly, without dealing damage. Only the one in
    // group "e" counts as a monster killed, so two deaths give 1.
    world.damage->OnEntityDeathNotBecauseOfZeroHealth(hero);
    EXPECT_EQ(world.record->GetDungeonMonsterKilledManager().GetListMonsterKilled(), 1);
}

}  // namespace GAME_FILE_LOCAL
