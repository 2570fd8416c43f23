/*
 * Checks the AI test battle from its entry screen to its set-up bindings, against the game's own
 * tables and templates. The entry screen turns a button and the chosen hero into a signal carrying
 * variant, difficulty and hero code. The mode logic turns those three into a dungeon, a hero
 * record and monster tables, then binds the set-up steps. The spawn panel parses a typed id, asks
 * the mode whether the monster has stats, and only then requests its template and stores the id.
 */
#ifdef GAME_DEVELOPER_TOOLS

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "core/subsystems/ResourcesLoader.h"
#include "core/signals/SignalManager.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "features/devtools/DevToolsSignals.h"
#include "features/devtools/LevelDesignTestSignalManager.h"
#include "features/devtools/battle/TestAIBattleModeLogic.h"
#include "features/devtools/battle/TestAIInterface.h"
#include "features/devtools/scenes/DevToolComponents.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/equipment/GameEquipmentVisualRules.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiEventSystem.h"
#include "services/state/GameStaticData.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

// Tables, atlases and templates are read from the source tree, so the ids and names expected below
// depend on the data kept there.
const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "data";

using features::TestAIInMode;
using Difficulty = config::ScenarioDifficulty;

// The panel's id text: hero group, sub-id and level joined by "_", a missing
// part 1; a part that is no whole number fails.
TEST(TestAISpawnId, PartsAreGroupSubIdAndLevel) {
    struct Case {
        const char* text;
        int32_t groupId, subId, level;
    };
    // Missing parts fall back to 1 from the right: "1002" is group 1002, sub-id 1, level 1. Parts
    // after the third are ignored, so "3005_1_20_9" still reads as level 20.
    const Case cases[] = {
        {"1002", 1002, 1, 1},
        {"1002_2", 1002, 2, 1},
        {"1002_2_5", 1002, 2, 5},
        {"3005_1_20_9", 3005, 1, 20},
    };
    for (const Case& c : cases) {
        const features::TestAISpawnId id = features::TestAISpawnId::Parse(c.text);
        EXPECT_EQ(id.groupId, c.groupId) << c.text;
        EXPECT_EQ(id.subId, c.subId) << c.text;
        EXPECT_EQ(id.level, c.level) << c.text;
    }
    // A separator with nothing beside it is an error and not a missing part, so "1002_" and "_2"
    // throw instead of taking the default 1. A level of 1.5 is refused and not rounded.
    for (const char* bad : {"", "abc", "1002_", "1002_x", "1002_2_1.5", "_2"})
        EXPECT_THROW(features::TestAISpawnId::Parse(bad), core::FormatError) << "'" << bad << "'";
}

// The shipped tables, a play state over them and the game's visual rules.
class TestAIModeTables : public ::testing::Test {
protected:
    TestAIModeTables() {
        // The tables are initialised before a test can make a mode, since the mode looks up its
        // dungeon, hero and monsters in them.
        configs->Init();
        playState.UseConfigManager([this] { return configs; });
    }

    // The mode receives the addresses of the play state and the visual rules, so it must not
    // outlive the fixture. Each call gives an independent mode.
    features::TestAIBattleModeLogic Make(TestAIInMode mode, Difficulty difficulty,
                                         config::CharacterCode code = config::CharacterCode::Daz) {
        return features::TestAIBattleModeLogic(mode, difficulty, code, {configs, &playState, &visuals});
    }

    // Declaration order matters here: the asset store is built on the queue, and the config
    // manager's text loader on the asset store.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{kContent, queue};
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0");
    app::GameStaticData playState;
    features::GameEquipmentVisualRules visuals;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
};

// Each adventure difficulty plays a copy of the test hall at that
// difficulty; the shared table's row keeps its own. The tower plays floor 1.
TEST_F(TestAIModeTables, TheVariantsPlayTheirOwnDungeon) {
    // The row is held by reference but its difficulty is copied into a string. Without that copy,
    // the check after the loop would compare the row with itself and miss a change.
    const config::Dungeon& shared = *configs->GetConfig<config::DungeonConfig>()->GetDungeonInfo(999);
    const std::string sharedDifficulty = shared.difficulty;
    struct Case {
        TestAIInMode mode;
        Difficulty difficulty;
        const char* played;
        config::BattleMode battleMode;
    };
    const Case cases[] = {
        {TestAIInMode::Adventure, Difficulty::NORMAL, "NORMAL", config::BattleMode::AI_Mode},
        {TestAIInMode::Adventure, Difficulty::HARD, "HARD", config::BattleMode::AI_Mode},
        {TestAIInMode::Adventure, Difficulty::HELL, "HELL", config::BattleMode::AI_Mode},
        {TestAIInMode::Adventure, Difficulty::INSANE, "INSANE", config::BattleMode::AI_Mode},
    };
    for (const Case& c : cases) {
        auto mode = Make(c.mode, c.difficulty);
        EXPECT_EQ(mode.CurrentlyEnterDungeonId(), 999);
        EXPECT_EQ(mode.CurrentlyEnterDungeonInfo().difficulty, c.played);
        EXPECT_NE(&mode.CurrentlyEnterDungeonInfo(), &shared) << "a copy, never the table's row";
        EXPECT_EQ(mode.BattleMode(), c.battleMode);
        // The id asked for plays no part in the answer: 12345 still yields the dungeon being
        // played, the very object that CurrentlyEnterDungeonInfo returns.
        const config::IDungeonInfo* found = nullptr;
        EXPECT_TRUE(mode.FindDungeonInfo(12345, found));
        EXPECT_EQ(found, &mode.CurrentlyEnterDungeonInfo());
    }
    // Four modes at four difficulties have been made by now. If one had written its difficulty
    // into the table, the row would no longer match the value saved at the start.
    EXPECT_EQ(shared.difficulty, sharedDifficulty);

    // The tower has its own dungeon id, apart from the hall's 999, and each stage listed by its
    // dungeon must resolve through the same mode.
    auto tower = Make(TestAIInMode::BloodyTower, Difficulty::HELL);
    EXPECT_EQ(tower.BattleMode(), config::BattleMode::BloodyTower);
    EXPECT_NE(tower.CurrentlyEnterDungeonId(), 999);
    for (int32_t stage : tower.CurrentlyEnterDungeonInfo().stageIds)
        EXPECT_NO_THROW(tower.GetStageInfo(stage)) << "the floor's stage " << stage << " is the tower's";
}

// The run's hero is one record of the chosen code, whatever the number of
// calls; a code that cannot be played is refused.
TEST_F(TestAIModeTables, TheHeroIsOneRecordOfTheChosenCode) {
    struct Case {
        config::CharacterCode code;
        int32_t groupId;
    };
    for (const Case& c : {Case{config::CharacterCode::Daz, 1}, Case{config::CharacterCode::Ruzoz, 2},
                          Case{config::CharacterCode::Dorav, 3}, Case{config::CharacterCode::Mount, 4}}) {
        auto mode = Make(TestAIInMode::Adventure, Difficulty::NORMAL, c.code);
        // The addresses are compared, not the contents: a mode that built an equal record on each
        // call would fail here, because changes made through one reference would be lost to the
        // next caller.
        const userdata::MainCharacterData& first = mode.MainCharacterData();
        EXPECT_EQ(&first, &mode.MainCharacterData());
        EXPECT_EQ(first.groupId, c.groupId);
        EXPECT_EQ(first.subId, 1);
    }
    // The refusal comes while the mode is constructed, before a battle could be bound with a hero
    // that has no record.
    EXPECT_ANY_THROW(Make(TestAIInMode::Adventure, Difficulty::NORMAL, config::CharacterCode::Char5));
}

// The spawn check asks the variant's own tables: the adventure monster sheet
// of the difficulty, or the tower's sheet of floor 1.
TEST_F(TestAIModeTables, MonsterStatsComeFromTheVariantsTables) {
    auto adventure = Make(TestAIInMode::Adventure, Difficulty::INSANE);
    auto tower = Make(TestAIInMode::BloodyTower, Difficulty::NORMAL);
    // Lookups that miss may write to the log, so the capture starts before the first one. It also
    // serves the count of errors at the end.
    test_support::LogCapture log;
    // Both checks use group 1002. Insane adventure has sub-id 2 at level 1 but not at level 99;
    // the tower has sub-id 1 at level 8 but lacks sub-id 2 at level 1. A mode reading the other
    // variant's sheet would get these wrong.
    EXPECT_TRUE(adventure.HasMonsterStats(1002, 2, 1));
    EXPECT_FALSE(adventure.HasMonsterStats(1002, 2, 99));
    EXPECT_TRUE(tower.HasMonsterStats(1002, 1, 8));
    EXPECT_FALSE(tower.HasMonsterStats(1002, 2, 1)) << "floor 1 has no such monster";

    // SpawnEntry needs just the mode, so the panel is used here without a scene, and its two other
    // services stay null.
    features::TestAIInterface panel;
    panel.SetServices({&tower, nullptr, nullptr});
    EXPECT_FALSE(panel.SpawnEntry("1002_2_1"));
    const std::optional<dungeon::MobSpawnInfo> entry = panel.SpawnEntry("1002_1_8");
    // This has to stop the test on failure, because the lines below dereference the entry.
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->groupId, 1002);
    EXPECT_EQ(entry->subId, 1);
    EXPECT_EQ(entry->level, 8);
    EXPECT_FLOAT_EQ(entry->position.x, 16.0f);
    EXPECT_EQ(entry->monsterData, nullptr);
    // The count is taken just before the bad id because the misses above may have logged already.
    // Parse throws on such an id; SpawnEntry turns that into one logged error and an empty result,
    // so a typing mistake does not escape the panel.
    const std::size_t errors = log.Errors().size();
    EXPECT_FALSE(panel.SpawnEntry("1002_b"));
    EXPECT_EQ(log.Errors().size(), errors + 1) << "a bad id is logged";
}

// Loads that are never answered: the paths asked for.
class HeldResources final : public core::ResourcesLoader {
public:
    explicit HeldResources(platform::engine::AssetStore& assets) : assets(assets) {}
    // The request is dropped after its path is noted, so its completion never runs. A spawn
    // therefore stops at the point where its template has been asked for, and the number of paths
    // equals the number of spawns that got that far.
    void Load(core::LoadAssetRequest request) override { paths.push_back(request.resourcePath); }
    platform::engine::AssetStore& Assets() override { return assets; }
    std::vector<std::string> paths;

private:
    platform::engine::AssetStore& assets;
};

// The shipped spawn panel offers the id spawned last (the preference
// "cacheMonsterId"), else its own default; a spawn stores its id once the
// variant's tables allow the monster and its template is asked for.
TEST_F(TestAIModeTables, TheSpawnPanelOffersTheIdSpawnedLast) {
    // The atlases are loaded and the components registered before the panel's template is
    // instantiated, so that its input field and panel component can be found on the made objects.
    platform::ui::AtlasLibrary atlases;
    atlases.LoadFolder(kContent / "ui" / "atlases");
    platform::ui::RegisterUiComponents(registry, atlases);
    features::RegisterDevToolComponents(registry);
    test_support::MemoryPreferenceStore preferences;
    helpers::PlayerPrefsX::SetStore(&preferences);
    // The store is set globally but lives in this test. The guard clears it on every way out,
    // including a failed ASSERT, and being declared after the store it runs before the store is
    // destroyed.
    struct StoreInUse {
        ~StoreInUse() { helpers::PlayerPrefsX::SetStore(nullptr); }
    } inUse;
    // A null result lets the caller stop with an ASSERT, which cannot be used inside a function
    // that returns a value. Each call makes a fresh panel, which is how the last check sees what a
    // newly opened one offers.
    auto open = [this]() -> features::TestAIInterface* {
        auto made = platform::engine::InstantiateTemplate(assets, scene, "GUIPrefabs/Dungeon/TestAIInterface");
        EXPECT_TRUE(made.Ok()) << made.ErrorMessage();
        return made.Ok() ? made.Value()->GetComponent<features::TestAIInterface>() : nullptr;
    };
    auto id = [](features::TestAIInterface& panel) -> platform::ui::InputField& {
        return *panel.lb_id.Get()->GetComponent<platform::ui::InputField>();
    };
    features::TestAIInterface* first = open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(id(*first).Value(), "1002_2_1") << "nothing spawned yet: the default";

    auto tower = Make(TestAIInMode::BloodyTower, Difficulty::NORMAL);
    HeldResources resources{assets};
    // The default id was checked before this line: offering an id needs no services, whereas
    // spawning needs the mode and the loader.
    first->SetServices({&tower, &resources, nullptr});
    id(*first).SetValue("1002_1_8");
    // One path is recorded and the id is stored even though the load is never answered. Storing
    // thus waits for the request to be made, not for the monster to appear.
    first->Spawn();
    EXPECT_EQ(resources.paths.size(), 1u);
    EXPECT_EQ(preferences.GetString(features::TestAIInterface::CACHE_MONSTER_ID), "1002_1_8");
    test_support::LogCapture log;  // the tables log the monster floor 1 lacks
    // The refused id must leave both traces alone: the path count stays at 1 and the preference
    // keeps "1002_1_8". Otherwise the next panel would offer a monster that this variant cannot
    // spawn.
    id(*first).SetValue("1002_2_1");
    first->Spawn();
    EXPECT_EQ(resources.paths.size(), 1u) << "floor 1 has no such monster";
    EXPECT_EQ(preferences.GetString(features::TestAIInterface::CACHE_MONSTER_ID), "1002_1_8");

    features::TestAIInterface* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(id(*again).Value(), "1002_1_8");
}

// The set-up runs the battle's world, the AI system, the pools and HUD, the
// panel, the hero and the dungeon system, and ends in the AI test's finish
// with the gizmos last.
TEST(TestAIBattleModeLogic, SetUpSequenceIsInOrder) {
    // Whole lists are compared, so a missing, added or swapped step fails alike. A new step must
    // be entered here at its exact place.
    const std::vector<std::string> expected = {
        "InitBattleEnvirnomentCmd", "InitEntityWorldCmd",     "InitEntityTemplateCmd",  "InitBattleFieldSystemCmd",
        "InitTestAISystemCmd",      "PreloadSkillPrefabCommand", "InitMonsterPoolCommand", "InitEffectPoolCommand",
        "InitHUDPrefabConfigCmd",   "InitBattleInterfaceCmd", "InitHUDPoolCmd",         "InitTestAIIntefaceCmd",
        "InitBattleCameraCmd",      "SpawnMainCharacterCmd",  "InitDungeonSystemCmd",   "SetMainCameraTargetCmd",
        "TestAIFinishSetupDungeonCmd", "InitBattleGizmoDrawCmd"};
    EXPECT_EQ(features::TestAIBattleModeLogic::SetUpSequence(), expected);
}

// Binding the battle marks the variant's dungeon as entered (the test hall
// as the adventure dungeon, floor 1 as the tower floor) and binds every step
// of the set-up sequence.
TEST_F(TestAIModeTables, BindingTheBattleMarksItsDungeonAndBindsTheSequence) {
    for (TestAIInMode variant : {TestAIInMode::Adventure, TestAIInMode::BloodyTower}) {
        // Each variant gets a new context, so the commands counted below come from one mapping and
        // not from both.
        platform::inject::Context battle{&core::DLog::LogException};
        platform::inject::InjectionBinder& binder = battle.Injection();
        // These bindings supply what surrounds a battle, and they are in place before the mode
        // adds its own.
        dungeon::BindDungeonService(binder, std::make_shared<dungeon::DungeonService>());
        binder.Bind<dungeon::SetEnableWarningMaskSignal>().ToSingleton();
        binder.Bind<dungeon::ShowDungeonWinEffectSignal>().ToSingleton();
        binder.Bind<dungeon::ShowDungeonLosePopupSignal>().ToSingleton();
        binder.Bind<dungeon::LoadCharacerSelectionScreenSignal>().ToSingleton();
        binder.Bind<core::ResourcesLoader>().ToValue(std::make_shared<dungeon_test::SynchronousResources>(assets));
        // This shared pointer has an empty owner and only carries the address, so the binder can
        // hand out the fixture's scene but will never delete it.
        binder.Bind<platform::engine::Scene>().ToValue(std::shared_ptr<platform::engine::Scene>(std::shared_ptr<void>(), &scene));
        auto mode = Make(variant, Difficulty::HELL);
        mode.MapBindingContext(binder, battle.Commands());
        // The sequence has 18 names, so 18 commands must hang on the signal. A name added to the
        // list without a matching binding would make the two counts differ.
        EXPECT_EQ(binder.Get<dungeon::FinishLoadDungeonSignal>()->BoundCommands().CommandCount(),
                  features::TestAIBattleModeLogic::SetUpSequence().size());
        // The two variants write to separate places in the play state, so each is checked where it
        // records its dungeon.
        if (variant == TestAIInMode::Adventure)
            EXPECT_EQ(playState.GetCurrentAdventureDungeonEnter(), 999);
        else
            EXPECT_EQ(playState.GetCurrentBloodyDungeonEnter(), mode.CurrentlyEnterDungeonId());
        EXPECT_NO_THROW(mode.GetDungeonInterfaceLogic());
        EXPECT_NO_THROW(mode.OnDungeonWinLogic());
        EXPECT_NO_THROW(mode.OnDungeonLoseLogic());
    }
}

// The shipped entry screen: each battle button sends its variant and
// difficulty with the hero the label shows at the click; the tower always
// NORMAL; a label that names no hero sends nothing.
class AIPrepareSceneTest : public ::testing::Test {
protected:
    AIPrepareSceneTest() {
        atlases.LoadFolder(kContent / "ui" / "atlases");
        platform::camera::RegisterCameraComponents(registry);
        platform::ui::RegisterUiComponents(registry, atlases);
        features::RegisterDevToolComponents(registry);
        // The signal manager and the scene services are registered globally, and the listeners
        // attached, before the screen is loaded and given its first frame.
        core::Service::Set<core::SignalManager>(signals);
        signals->Get<features::LoadTestAISceneSignal>()->AddListener(
            [this](TestAIInMode mode, Difficulty difficulty, config::CharacterCode code) {
                heard.push_back({mode, difficulty, code});
            });
        signals->Get<features::LoadTestAIStandaloneSceneSignal>()->AddListener(
            [this](TestAIInMode mode, Difficulty difficulty, config::CharacterCode code) {
                standalone.push_back({mode, difficulty, code});
            });
        services->loadDevScene = [this] { ++backs; };
        core::Service::Set<features::TestSceneServices>(services);
        const auto loaded = scenes.LoadScene("AIPrepareScene");
        EXPECT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        scene.Update(0.02f);
    }
    // The screen's objects are destroyed and flushed while the global services are still set, so
    // clean-up code in them can still reach those. The services are then removed so that the next
    // test does not inherit them.
    ~AIPrepareSceneTest() override {
        for (int i = 0; i < scene.RootCount(); ++i) platform::engine::SceneObject::Destroy(*scene.GetRoot(i));
        scene.FlushDestroyed();
        core::Service::Unset<core::SignalManager>();
        core::Service::Unset<features::TestSceneServices>();
    }

    platform::engine::SceneObject& At(const std::string& path) {
        platform::engine::SceneObject* object = platform::ui::FindByPath(scene, "UI_Camera/AIPrepareScene/" + path);
        // Throwing names the missing path in the test's failure, where a null pointer would end
        // the whole run at the next use.
        if (object == nullptr) throw std::runtime_error("The screen has no " + path);
        return *object;
    }
    // The handler is called directly, so neither pointer position nor the event system affects the
    // result.
    void Click(const std::string& button) { At("Buttons/" + button).GetComponent<platform::ui::Button>()->OnUiClick(); }

    struct Heard {
        TestAIInMode mode;
        Difficulty difficulty;
        config::CharacterCode code;
    };

    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{kContent, queue};
    platform::ui::AtlasLibrary atlases;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneManager scenes{scene, assets};
    platform::inject::Context context{&core::DLog::LogException};
    // The signal manager is built on the context's binder, so the context has to be declared above
    // it.
    std::shared_ptr<core::SignalManager> signals = std::make_shared<core::SignalManager>(context.Injection());
    std::shared_ptr<features::TestSceneServices> services = std::make_shared<features::TestSceneServices>();
    std::vector<Heard> heard;
    // What the standalone scene's button asked for.
    std::vector<Heard> standalone;
    int backs = 0;
};

TEST_F(AIPrepareSceneTest, EachButtonSendsItsBattle) {
    struct Case {
        const char* button;
        TestAIInMode mode;
        Difficulty difficulty;
    };
    const Case cases[] = {
        {"Normal", TestAIInMode::Adventure, Difficulty::NORMAL}, {"Hard", TestAIInMode::Adventure, Difficulty::HARD},
        {"Hell", TestAIInMode::Adventure, Difficulty::HELL},     {"Insane", TestAIInMode::Adventure, Difficulty::INSANE},
        {"Bloody", TestAIInMode::BloodyTower, Difficulty::NORMAL},
    };
    for (const Case& c : cases) {
        // Clearing before each click makes the size check mean exactly one signal per click, and
        // keeps index 0 the signal of the current button.
        heard.clear();
        Click(c.button);
        ASSERT_EQ(heard.size(), 1u) << c.button;
        EXPECT_EQ(heard[0].mode, c.mode) << c.button;
        EXPECT_EQ(heard[0].difficulty, c.difficulty) << c.button;
        EXPECT_EQ(heard[0].code, config::CharacterCode::Daz) << c.button;
    }
    heard.clear();
    Click("Adventure");
    EXPECT_TRUE(heard.empty()) << "the adventure caption button does nothing";
    // This button uses the other signal: the battle list stays empty and the standalone list gets
    // one entry, for the adventure at NORMAL with the hero shown.
    Click("Scene");
    EXPECT_TRUE(heard.empty()) << "the standalone scene loads no battle scene";
    ASSERT_EQ(standalone.size(), 1u);
    EXPECT_EQ(standalone[0].mode, TestAIInMode::Adventure);
    EXPECT_EQ(standalone[0].difficulty, Difficulty::NORMAL);
    EXPECT_EQ(standalone[0].code, config::CharacterCode::Daz);
    Click("Back");
    EXPECT_EQ(backs, 1);
}

TEST_F(AIPrepareSceneTest, TheHeroIsReadAtTheClick) {
    auto* list = At("Character/popupCharacter").GetComponent<platform::ui::PopupList>();
    // Each click on the list moves it one hero on: from Daz to Ruzoz for the first battle, then to
    // Dorav for the second. A hero read once at load would give Daz both times.
    list->OnUiClick();
    Click("Hard");
    list->OnUiClick();
    Click("Bloody");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].code, config::CharacterCode::Ruzoz);
    EXPECT_EQ(heard[1].code, config::CharacterCode::Dorav);

    heard.clear();
    list->SetValue("Nobody");
    // The capture starts after the label was changed, so the error it must hold comes from the
    // battle button's click.
    test_support::LogCapture log;
    Click("Normal");
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(log.Errors().empty());
}

}  // namespace GAME_FILE_LOCAL

#endif
