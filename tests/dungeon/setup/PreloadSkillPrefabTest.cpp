/*
 * Tests the preloader that loads the hero, the monsters, the weapon skills, the cosmetic weapon
 * and the pet of a battle, collects the effect paths their skill records name, and preloads those
 * effects into the scene's pool. The fixture lends it one set of services, holds back the loads
 * until a test answers them, and collects the missing paths that each completion reports. Weapon
 * skills and the cosmetic weapon come first, the characters after them, and the effect preload
 * last. The final tests run the same work through the command that holds the set-up sequence.
 */
#include "dungeon/setup/PreloadSkillPrefab.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "av/sound/SoundManager.h"
#include "battle/DungeonBlackBoardName.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/ConfigTables.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/PreloadSkillPrefabCommand.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/assembly/SkillObjectTemplate.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "support/core/LogCapture.h"
#include "support/audio/TestSound.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/dungeon/SetupDoubles.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using dungeon::PreloadSkillPrefab;
using platform::engine::SceneTemplate;
using Paths = std::vector<std::string>;

// These must equal the paths the preloader builds from ids: group 4 and sub 2 give
// Characters/Group_4/2/4_2_Prefab. A template stored under a different spelling would be reported
// as missing.
constexpr const char* kHeroPath = "Characters/Group_1/1/1_1_Prefab";
constexpr const char* kGoblinPath = "Characters/Group_4/1/4_1_Prefab";
constexpr const char* kBatPath = "Characters/Group_4/2/4_2_Prefab";
constexpr const char* kWolfPath = "Characters/Group_4/3/4_3_Prefab";

// The default record type of SkillModel. The weapon passive test passes the passive type instead.
constexpr const char* kActiveRecords = "ActiveSkillEventFrameConfig";

// A template whose active skill plays `vfx` (with the sound `sfx` when
// given) and, when given, summons the monster `summoned`.
std::shared_ptr<const SceneTemplate> SkillModel(const std::string& path, const std::string& vfx,
                                                const std::string& summoned = "",
                                                const std::string& recordsType = kActiveRecords,
                                                const std::string& sfx = "") {
    // The sound field is left out altogether when no sound is given, so such a record has no
    // sfxPath.
    const std::string sound = sfx.empty() ? "" : R"(, "sfxPath": ")" + sfx + R"(")";
    std::string frames = R"({"eventType": 1, "vfxAssetPath": ")" + vfx + R"(")" + sound + "}";
    if (!summoned.empty()) {
        // The summon is JSON held inside a JSON string, hence the backslashes that survive in the
        // raw literal. For 4_2_1 the field's value reads {"spawnMonsterId": "4_2_1"} once the
        // outer text is parsed.
        frames += R"(, {"eventType": 3, "spawnMonsterConfigString": "{\"spawnMonsterId\": \")" + summoned + R"(\"}"})";
    }
    const std::string json = R"({"name": "m", "components": [{"type": ")" + recordsType +
                             R"(", "name": "r", "skillConfigs": [{"skillStatsId": "s", "eventFrameConfigs": [)" +
                             frames + "]}]}]}";
    auto parsed = SceneTemplate::Parse(path, json);
    // Reports a malformed template with the parser's own message, which a bare Value call wouldn't
    // explain.
    EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    return parsed.Value();
}

// Names and ids turn into paths: the passive Rage is looked for at Skills/Equipments/1_1/Rage for
// hero 1_1, and the ancient skill {7000, 2} at Skills/Equipments/Ancients/7000/7000_2.
userdata::EquipmentCollectData Weapon(std::vector<std::string> passives, std::vector<userdata::AncientSkill> ancients = {}) {
    userdata::EquipmentCollectData weapon;
    weapon.configId.EquipmentType = config::EquipmentType::WEAPON;
    for (auto& name : passives) weapon.configId.passiveSkills.push_back({std::move(name), 1});
    weapon.configId.ancientSkills = std::move(ancients);
    return weapon;
}

// Hero 1_1 ("Fx/Slash;Fx/Spark") enters dungeon 1 with the goblin 4_1
// ("Fx/Bite", summons the bat) and the bat 4_2 ("Fx/Claw"). Loads wait for
// the test; routines run frame by frame.
class PreloadSkillPrefabTest : public ::testing::Test {
protected:
    // Record types are registered before the first SkillModel is built, because its templates name
    // them. The wolf is stored but is in no default monster list, so it stays out unless a test
    // brings it in.
    PreloadSkillPrefabTest() {
        skills::RegisterSkillRecordTypes();
        hero->groupId = 1;
        hero->subId = 1;
        definition.monstersByDungeon[1] = {config::MonsterId("4_1_1"), config::MonsterId("4_2_1")};
        store->Add(SkillModel(kHeroPath, "Fx/Slash;Fx/Spark"));
        store->Add(SkillModel(kGoblinPath, "Fx/Bite", "4_2_1"));
        store->Add(SkillModel(kBatPath, "Fx/Claw"));
        store->Add(SkillModel(kWolfPath, "Fx/Howl"));
        // Empty templates are enough, as these tests look at which effects load and not at their
        // content. Fx/Gone is left out on purpose, so that naming it yields a missing effect.
        for (const char* effect : {"Fx/Slash", "Fx/Spark", "Fx/Bite", "Fx/Claw", "Fx/Howl", "Fx/Rage", "Fx/Ring",
                                   "Fx/Cosmetic", "Fx/Arcane"}) {
            store->Add(SceneTemplate::Parse(effect, "{}").Value());
        }
    }

    // The values are matched to the struct's fields by position, so a field inserted there shifts
    // them. The sounds field isn't set here; the sound test fills it in on its own copy.
    PreloadSkillPrefab::Services Services() {
        return {hero, &binder, &resources, &mode, configs, &definition, &board, &runner, &runData, &progress,
                &cosmetic, &dailyCounts};
    }
    // The callback appends to completions, so the length of that list tells how many times
    // preloads have finished and each element holds the missing paths of one run. It captures the
    // fixture, which must still exist when it fires.
    std::shared_ptr<PreloadSkillPrefab> Start() {
        return PreloadSkillPrefab::Start(Services(), [this](const Paths& missing) { completions.push_back(missing); });
    }
    // Answers every load and lets frames pass until nothing is left to do.
    void Settle() {
        // Loads begun during a frame are answered in the next round, so several stages can pass.
        // The bound is fixed, so a preload that hangs shows up as an absent completion.
        for (int frame = 0; frame < 5; ++frame) {
            store->DeliverAll();
            runner.Tick();
        }
    }
    // Keeps the order in which the preloader collected the paths, which several tests rely on, and
    // drops the source stored with each.
    Paths Collected(const PreloadSkillPrefab& preloader) const {
        Paths paths;
        for (const auto& [path, source] : preloader.CollectedPaths()) paths.push_back(path);
        return paths;
    }
    std::vector<std::pair<std::string, int32_t>> MonsterCounts(const dungeon::LoadedMonsterPrefabs& prefabs) const {
        std::vector<std::pair<std::string, int32_t>> counts;
        for (const auto& [prefab, count] : prefabs.Entries()) counts.emplace_back(prefab->Path(), count);
        return counts;
    }
    // Null until a preloader has got as far as preloading effects, so it also serves as the sign
    // that this stage hasn't begun.
    skills::PreloadPool* Pool() const {
        return board.GetEntry<skills::PreloadPool*>(battle::DungeonBlackBoardName::SKILL_ASSET_POOL);
    }
    // Falls back to an empty list so that a missing pool fails a comparison instead of crashing
    // the test.
    Paths PoolPaths() const { return Pool() ? Pool()->AssetPaths() : Paths{}; }

    // Declared before store and resources, which are merely handles into it.
    dungeon_test::HeldLoads loads;
    test_support::QueuedAssetStore* store = loads.store;
    core::ResourcesSubSystem& resources = loads.resources;
    test_support::SteppedRoutineRunner runner;
    platform::inject::InjectionBinder binder;
    dungeon::DungeonService board;
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    // Declared before the mode and the run data, which are built from it. Changing its ids before
    // Start changes which hero prefab is loaded.
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    dungeon_test::SetupBattleMode mode{hero};
    dungeon_test::MonsterListDefinition definition;
    dungeon_test::SetupHeroRunData runData{hero};
    dungeon_test::FixedHeroProgress progress;
    dungeon_test::HeldCosmeticWeaponLoading cosmetic;
    dungeon_test::RecordingSceneLoader sceneLoader;
    dungeon_test::FixedDailyChallengeCounts dailyCounts;
    std::vector<Paths> completions;
};

TEST_F(PreloadSkillPrefabTest, LoadsTheHeroAndEveryMonsterAndPreloadsTheirSplitEffectPaths) {
    auto preloader = Start();
    EXPECT_EQ(store->PendingCount(), 3u) << "two monsters and the hero at once";
    Settle();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].empty());
    // The monsters were requested ahead of the hero and answered in that order, so their effects
    // come first. The hero's text "Fx/Slash;Fx/Spark" is split at the semicolon.
    EXPECT_EQ(Collected(*preloader), (Paths{"Fx/Bite", "Fx/Claw", "Fx/Slash", "Fx/Spark"}))
        << "the joined text names two effects and is not itself one";
    EXPECT_EQ(PoolPaths(), Collected(*preloader));
    EXPECT_EQ(binder.Get<skills::PreloadPool>().get(), Pool()) << "the scene's pool is made and bound";
    const auto monsters = binder.Get<dungeon::LoadedMonsterPrefabs>(PreloadSkillPrefab::kLoadedMonsterPrefabsName);
    EXPECT_EQ(MonsterCounts(*monsters), (std::vector<std::pair<std::string, int32_t>>{{kGoblinPath, 1}, {kBatPath, 1}}))
        << "the bat is both in the dungeon and summoned: one entry, in first-entered order";
    // Both lists are bound even when nothing was equipped, so whoever asks the binder gets an
    // empty list instead of a missing binding.
    EXPECT_TRUE(binder.Get<PreloadSkillPrefab::Templates>(PreloadSkillPrefab::kWeaponPassiveSkillPrefabsName)->empty());
    EXPECT_TRUE(binder.Get<PreloadSkillPrefab::Templates>(PreloadSkillPrefab::kAncientSkillPrefabsName)->empty());
}

TEST_F(PreloadSkillPrefabTest, ASummonerCountsOnlyOnceItsSummonedMonstersHaveLoaded) {
    definition.monstersByDungeon[1] = {config::MonsterId("4_1_1")};
    auto preloader = Start();
    ASSERT_EQ(store->PendingCount(), 2u);
    EXPECT_EQ(store->PendingPath(0), kGoblinPath);
    store->Deliver(1);  // the hero
    store->Deliver(0);  // the goblin: its bat is loading now
    ASSERT_EQ(store->PendingCount(), 1u);
    EXPECT_EQ(store->PendingPath(0), kBatPath);
    // Frames alone must not move the preload on: the goblin has arrived, but the bat it summons is
    // still out.
    for (int frame = 0; frame < 3; ++frame) runner.Tick();
    EXPECT_EQ(store->PendingCount(), 1u);
    EXPECT_EQ(Pool(), nullptr) << "no preload while the summoned bat is out";
    EXPECT_TRUE(completions.empty());
    store->Deliver(0);
    Settle();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(MonsterCounts(preloader->MonsterPrefabs()),
              (std::vector<std::pair<std::string, int32_t>>{{kGoblinPath, 1}, {kBatPath, 1}}));
    // The hero was delivered first here, so its effects lead the list, unlike in the test above.
    // The order follows arrival, not the order of requests.
    EXPECT_EQ(Collected(*preloader), (Paths{"Fx/Slash", "Fx/Spark", "Fx/Bite", "Fx/Claw"}));
}

// The names of the clips the device loaded, in load order.
std::vector<std::string> LoadedClips(const platform::audio::AudioDevice& device) {
    std::vector<std::string> names;
    // Walks the handles from 1 upwards and stops at the first one without a name, so it relies on
    // the device numbering its clips from 1 without gaps.
    for (std::uint32_t id = 1; !device.ClipName(platform::audio::ClipHandle{id}).empty(); ++id) {
        names.emplace_back(device.ClipName(platform::audio::ClipHandle{id}));
    }
    return names;
}

TEST_F(PreloadSkillPrefabTest, GivenTheSoundsEachCharacterLoadsTheSoundsItNamesAsItArrives) {
    test_support::TempFolder audio;
    std::filesystem::create_directories(audio.Path() / "Battle");
    // A record's "Sound/Battle/slash" corresponds to Battle/slash.tone.json below the audio
    // folder, so the leading Sound part is absent on disk.
    for (const char* name : {"slash", "bite", "claw"}) {
        test_support::WriteTestSound(audio.Path() / "Battle" / (std::string(name) + ".tone.json"), 0.1f);
    }
    platform::audio::RecordingAudioDevice device;
    av::SoundClips clips(device, audio.Path());
    av::SoundManager sounds(clips, av::SoundConfig{});
    // These replace the constructor's templates for the same paths. The goblin and its bat name
    // the same sound, which sets up the check that a shared clip loads once.
    store->Add(SkillModel(kHeroPath, "Fx/Slash", "", kActiveRecords, "Sound/Battle/slash"));
    store->Add(SkillModel(kGoblinPath, "Fx/Bite", "4_2_1", kActiveRecords, "Sound/Battle/bite"));
    store->Add(SkillModel(kBatPath, "Fx/Claw", "", kActiveRecords, "Sound/Battle/bite"));
    store->Add(SkillModel(kWolfPath, "Fx/Howl", "", kActiveRecords, "Sound/Battle/claw"));
    definition.monstersByDungeon[1] = {config::MonsterId("4_1_1"), config::MonsterId("4_3_1")};
    PreloadSkillPrefab::Services services = Services();
    // Set on a copy of the services, so sounds are in play for this preloader alone.
    services.sounds = &sounds;
    auto preloader = PreloadSkillPrefab::Start(services, [this](const Paths& missing) { completions.push_back(missing); });
    ASSERT_EQ(store->PendingCount(), 3u);
    // The goblin and the wolf are asked for before the hero, which puts the hero at position 2.
    // Delivering it first shows that its sound loads without waiting for the others.
    ASSERT_EQ(store->PendingPath(2), kHeroPath);
    store->Deliver(2);
    EXPECT_EQ(LoadedClips(device), (std::vector<std::string>{"slash"}));
    store->Deliver(0);  // the goblin; its bat is asked for now
    EXPECT_EQ(LoadedClips(device), (std::vector<std::string>{"slash", "bite"}));
    Settle();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(LoadedClips(device), (std::vector<std::string>{"slash", "bite", "claw"}))
        << "the wolf's sound, and the summoned bat's named before, each loaded once";
    EXPECT_EQ(device.Started().size(), 0u) << "loaded, not played";
}

// A character's looks and animations name effect templates and materials
// beside its skill records: they are read as the character arrives, the
// materials decoded. A material that does not decode is left to its first
// use, which reports it.
TEST_F(PreloadSkillPrefabTest, EachCharacterReadsTheEffectsAndMaterialsItNamesAsItArrives) {
    using platform::engine::AssetKind;
    // This local hides the fixture's hero, whose ids still lead the preloader to kHeroPath. The
    // second material is the one whose text won't decode.
    auto hero = SceneTemplate::Parse(kHeroPath, R"({"name": "m", "components": [
        {"type": "Looks", "originalMaterialPath": "Materials/InGame/Mat_body", "cursedMaterialPath": "Materials/InGame/Mat_broken",
         "animationConfigs": [{"effectConfigs": [{"vfxPrefabPath": "Effect/Skill/Arrival"}]}]}]})");
    ASSERT_TRUE(hero.Ok()) << hero.ErrorMessage();
    store->Add(hero.Value());
    store->Add(SceneTemplate::Parse("Effect/Skill/Arrival", "{}").Value());
    store->Add(std::make_shared<platform::engine::TextAsset>("Materials/InGame/Mat_body", R"({"name": "body"})"));
    store->Add(std::make_shared<platform::engine::TextAsset>("Materials/InGame/Mat_broken", "not a material"));
    definition.monstersByDungeon[1] = {};
    test_support::LogCapture log;
    // The returned pointer is dropped at once, yet the delivery below still has its effect, so a
    // running preload doesn't depend on the caller keeping it.
    Start();
    ASSERT_EQ(store->PendingCount(), 1u);
    EXPECT_TRUE(store->LoadedAtOnce().empty());
    store->Deliver(0);
    // The character names three assets and they are read directly, without passing through the
    // pending queue. The effect comes ahead of the materials although the materials stand first in
    // the JSON.
    EXPECT_EQ(store->LoadedAtOnce(), (std::vector<std::pair<std::string, AssetKind>>{
                                         {"Effect/Skill/Arrival", AssetKind::Template},
                                         {"Materials/InGame/Mat_body", AssetKind::Text},
                                         {"Materials/InGame/Mat_broken", AssetKind::Text}}));
    // The material that can't be decoded must leave no trace in the log at this stage.
    EXPECT_TRUE(log.Problems().empty()) << ::testing::PrintToString(log.Problems());
}

TEST_F(PreloadSkillPrefabTest, TheDailyChallengeSizesItsMonsterPoolsAndTheLastEntryWins) {
    mode.mode = config::BattleMode::DailyChallenge;
    // Counts are keyed by group and sub id, so {4, 1} sets the goblin's pool size to 5.
    dailyCounts.counts[{4, 1}] = 5;
    dailyCounts.counts[{4, 2}] = 3;
    // The bat loads as a dungeon monster (3) before the goblin summons it (1).
    definition.monstersByDungeon[1] = {config::MonsterId("4_2_1"), config::MonsterId("4_1_1")};
    auto preloader = Start();
    Settle();
    // The bat was entered first with 3, and its summoning entered it again with 1. The second
    // entry changes the count but not the place, so the bat stays ahead of the goblin.
    EXPECT_EQ(MonsterCounts(preloader->MonsterPrefabs()),
              (std::vector<std::pair<std::string, int32_t>>{{kBatPath, 1}, {kGoblinPath, 5}}));
}

TEST_F(PreloadSkillPrefabTest, AFailedLoadIsLoggedCountedAndReportedSoThePreloadEnds) {
    test_support::LogCapture capture;
    definition.monstersByDungeon[1] = {config::MonsterId("4_1_1"), config::MonsterId("9_9_1")};
    auto preloader = Start();
    Settle();
    ASSERT_EQ(completions.size(), 1u) << "the missing monster does not hold the set-up";
    EXPECT_EQ(completions[0], (Paths{"Characters/Group_9/9/9_9_Prefab"}));
    EXPECT_TRUE(capture.HasError("Load assets error: No template at 'Characters/Group_9/9/9_9_Prefab'"));

    // In the daily challenge a failed dungeon monster is reported but not logged.
    test_support::LogCapture challengeCapture;
    // Emptied so that the size check after the second run counts that run's completion alone.
    completions.clear();
    mode.mode = config::BattleMode::DailyChallenge;
    auto challenge = Start();
    Settle();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0], (Paths{"Characters/Group_9/9/9_9_Prefab"}));
    EXPECT_EQ(challengeCapture.CountErrors("Load assets error"), 0);
}

TEST_F(PreloadSkillPrefabTest, AMissingEffectIsReportedByTheCompletion) {
    // One half of the joined text exists and the other doesn't, so the report must name Fx/Gone
    // alone and not the whole text.
    store->Add(SkillModel(kHeroPath, "Fx/Slash;Fx/Gone"));
    auto preloader = Start();
    Settle();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0], (Paths{"Fx/Gone"}));
}

TEST_F(PreloadSkillPrefabTest, WeaponPassivesLoadFirstAndAFailedOneStillLetsThePreloadGoOn) {
    store->Add(SkillModel("Skills/Equipments/1_1/Rage", "Fx/Rage", "", "PassiveSkillEventFrameConfig"));
    progress.equipment = {Weapon({"Rage", "Shockwave"})};
    test_support::LogCapture capture;
    auto preloader = Start();
    // Fetched before anything has been delivered and read again at the end, where it holds one
    // template. The list is therefore bound at the start and filled in place; binding a new list
    // later would leave early readers with an empty one.
    const auto passives = binder.Get<PreloadSkillPrefab::Templates>(PreloadSkillPrefab::kWeaponPassiveSkillPrefabsName);
    ASSERT_EQ(store->PendingCount(), 2u) << "only the two passives load first";
    EXPECT_EQ(store->PendingPath(0), "Skills/Equipments/1_1/Rage");
    EXPECT_EQ(store->PendingPath(1), "Skills/Equipments/1_1/Shockwave");
    store->Deliver(0);
    EXPECT_EQ(store->PendingCount(), 1u);
    store->Deliver(0);  // fails: there is no such template
    // The goblin, the bat and the hero are requested once both passives have been answered, and a
    // failure counts as an answer just as a delivery does.
    EXPECT_EQ(store->PendingCount(), 3u) << "stage three started";
    Settle();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0], (Paths{"Skills/Equipments/1_1/Shockwave"}));
    // The failed passive leaves no null entry behind: two were asked for and one is in the list.
    ASSERT_EQ(passives->size(), 1u);
    EXPECT_EQ(Collected(*preloader).front(), "Fx/Rage") << "the passive's effects are collected before the rest";
    EXPECT_EQ(capture.Count("weapon vfx Fx/Rage"), 1);
}

TEST_F(PreloadSkillPrefabTest, AncientRelicSkillsAreLoadedAndBoundAsTheirList) {
    store->Add(SkillModel("Skills/Equipments/Ancients/7000/7000_2", "Fx/Ring"));
    // Nothing is stored for {7001, 1}, so one of the two relics loads and the other is reported by
    // its full path.
    progress.equipment = {Weapon({}, {{7000, 2}, {7001, 1}})};
    auto preloader = Start();
    Settle();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0], (Paths{"Skills/Equipments/Ancients/7001/7001_1"}));
    EXPECT_EQ(binder.Get<PreloadSkillPrefab::Templates>(PreloadSkillPrefab::kAncientSkillPrefabsName)->size(), 1u);
    EXPECT_TRUE(preloader->CollectedPaths().Contains("Fx/Ring"));
}

TEST_F(PreloadSkillPrefabTest, TheCosmeticWeaponsEffectsAreCollectedOnceAfterItLoads) {
    mode.visuals.cosmeticWeapon.available = true;
    test_support::LogCapture capture;
    auto preloader = Start();
    EXPECT_EQ(store->PendingCount(), 0u) << "stage three waits for the cosmetic weapon";
    // Fx/Slash is named by the hero too, so this also covers an effect that two sources share: it
    // has to be logged once, not twice.
    cosmetic.Answer(SkillModel("Cosmetics/Sword", "Fx/Cosmetic;Fx/Slash"));
    Settle();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(capture.Count("path 'Fx/Cosmetic'"), 1) << "once, although three templates loaded";
    EXPECT_EQ(capture.Count("path 'Fx/Slash'"), 1);
    EXPECT_TRUE(preloader->CollectedPaths().Contains("Fx/Cosmetic"));

    // A cosmetic weapon that fails to load is logged and the preload goes on without its effects.
    test_support::LogCapture failedCapture;
    // The mode still offers a cosmetic weapon, so the second preloader waits for an answer as the
    // first one did.
    completions.clear();
    auto without = Start();
    cosmetic.Answer(nullptr, "broken bundle");
    Settle();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(failedCapture.HasError("Cannot load the cosmetic weapon: broken bundle"));
    EXPECT_FALSE(without->CollectedPaths().Contains("Fx/Cosmetic"));
}

TEST_F(PreloadSkillPrefabTest, TheArcaneFormLoadsOnlyForGroupThreeWithItsSkillEquipped) {
    store->Add(SkillModel("Characters/Group_3/1/3_1_Prefab", "Fx/Slash"));
    store->Add(SkillModel("Characters/Group_3/2/3_2_Prefab", "Fx/Arcane"));
    // Without monsters the pending count is the hero alone, or the hero and the arcane form.
    definition.monstersByDungeon[1] = {};
    const struct {
        int32_t group;
        std::vector<int32_t> actives;
        // Both conditions are tried separately: group 3 without 1008 and group 1 with 1008 must
        // each load the hero and nothing more. The arcane form is the prefab with sub id 2,
        // reached from hero 3_1.
        bool arcane;
    } cases[] = {{3, {1001, 1008}, true}, {3, {1001}, false}, {1, {1008}, false}};
    for (const auto& c : cases) {
        hero->groupId = c.group;
        runData.actives = c.actives;
        auto preloader = Start();
        EXPECT_EQ(store->PendingCount(), c.arcane ? 2u : 1u) << c.group;
        Settle();
        // Asks the preloader for its own collected paths. The scene's pool is shared by the three
        // rounds and would still hold Fx/Arcane from the first.
        EXPECT_EQ(preloader->CollectedPaths().Contains("Fx/Arcane"), c.arcane) << c.group;
    }
}

TEST_F(PreloadSkillPrefabTest, TheEquippedPetLoadsFromItsVisualRow) {
    // Folder and prefab are joined into the path, so visual 7 leads to
    // Characters/Group_4/3/4_3_Prefab, the wolf. Visual 8 has the same group and sub id yet must
    // not bring the wolf in, so the ids aren't used as a substitute.
    configs->MapConfig<config::PetVisualConfig>(R"({"pets": {
        "7": {"visualId": 7, "groupId": 4, "subId": 3, "rarity": "MAGIC", "visualFolderParent": "Characters/Group_4/3/",
              "prefabPath": "4_3_Prefab", "visualCategory": []},
        "8": {"visualId": 8, "groupId": 4, "subId": 3, "rarity": "MAGIC", "visualFolderParent": "", "prefabPath": "",
              "visualCategory": []}}})");
    const std::pair<int32_t, bool> cases[] = {{7, true}, {8, false}};
    for (const auto& [visualId, loads] : cases) {
        mode.visuals.pet = userdata::PetCollectData{};
        mode.visuals.pet->PetConfigId.visualId = visualId;
        auto preloader = Start();
        Settle();
        EXPECT_EQ(preloader->CollectedPaths().Contains("Fx/Howl"), loads) << visualId;
        EXPECT_TRUE(MonsterCounts(preloader->MonsterPrefabs()).size() == 2u) << "a pet is not a pooled monster";
    }
}

TEST_F(PreloadSkillPrefabTest, ASecondPreloaderAddsToTheScenesPoolAndKeepsTheFirstMonsterTable) {
    auto first = Start();
    Settle();
    const auto firstMonsters = binder.Get<dungeon::LoadedMonsterPrefabs>(PreloadSkillPrefab::kLoadedMonsterPrefabsName);
    skills::PreloadPool* pool = Pool();

    // Turns the hero into 4_3, whose prefab is the wolf already in the store, so the second run
    // adds exactly one new effect, Fx/Howl.
    hero->groupId = 4;
    hero->subId = 3;
    definition.monstersByDungeon[1] = {};
    auto second = Start();
    Settle();
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(Pool(), pool);
    EXPECT_EQ(PoolPaths(), (Paths{"Fx/Bite", "Fx/Claw", "Fx/Slash", "Fx/Spark", "Fx/Howl"}));
    // The binder keeps the table of the first preloader, so the monsters of a later one are
    // reachable through that preloader's MonsterPrefabs and not through this binding.
    EXPECT_EQ(binder.Get<dungeon::LoadedMonsterPrefabs>(PreloadSkillPrefab::kLoadedMonsterPrefabsName), firstMonsters);
}

TEST_F(PreloadSkillPrefabTest, ASceneClearStopsTheCompletion) {
    auto preloader = Start();
    store->DeliverAll();
    // The first loads have been answered by now, but the routine that would go on to the effects
    // is stopped before its first frame, so neither the pool nor the completion comes about.
    runner.scheduler.StopAllStoppable();
    for (int frame = 0; frame < 5; ++frame) runner.Tick();
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(Pool(), nullptr) << "nothing is preloaded into a cleared scene";
}

TEST_F(PreloadSkillPrefabTest, TheCommandBindsTheHeroDataAndHoldsTheSequenceUntilTheEnd) {
    auto command = std::make_shared<dungeon::PreloadSkillPrefabCommand>(
        dungeon::PreloadSkillPrefabCommand::Services{Services(), &sceneLoader});
    command->Execute();
    EXPECT_TRUE(command->IsRetained());
    // Bound within Execute, before a single load has been answered, so the hero data doesn't
    // depend on the outcome of the preload.
    ASSERT_TRUE(binder.HasBinding<config::HeroData>());
    EXPECT_EQ(binder.Get<config::HeroData>()->level, progress.level);
    Settle();
    EXPECT_FALSE(command->IsRetained());
    EXPECT_TRUE(sceneLoader.errors.empty());
}

TEST_F(PreloadSkillPrefabTest, TheCommandLeavesTheBattleNamingWhatIsMissing) {
    test_support::LogCapture capture;
    definition.monstersByDungeon[1] = {config::MonsterId("9_9_1"), config::MonsterId("4_1_1")};
    store->Add(SkillModel(kHeroPath, "Fx/Slash;Fx/Gone"));
    auto command = std::make_shared<dungeon::PreloadSkillPrefabCommand>(
        dungeon::PreloadSkillPrefabCommand::Services{Services(), &sceneLoader});
    command->Execute();
    Settle();
    // Missing characters are listed ahead of missing effects, since effects are preloaded after
    // the characters have settled. The log and the scene loader get the same list.
    EXPECT_EQ(sceneLoader.errors, (Paths{"The battle could not be set up: missing skill assets "
                                         "Characters/Group_9/9/9_9_Prefab, Fx/Gone"}));
    EXPECT_TRUE(capture.HasError("Skill preload missing: Characters/Group_9/9/9_9_Prefab, Fx/Gone"));
    EXPECT_TRUE(command->IsRetained()) << "the battle is left, not set up further";
}

TEST_F(PreloadSkillPrefabTest, TheCommandWithoutTheHeroRosterLeavesTheBattle) {
    auto services = Services();
    // The command needs the roster for the hero data as well. Its message says HeroProgress where
    // the preloader on its own says heroProgress, so the failure is caught before the preloader is
    // started.
    services.heroProgress = nullptr;
    auto command = std::make_shared<dungeon::PreloadSkillPrefabCommand>(
        dungeon::PreloadSkillPrefabCommand::Services{services, &sceneLoader});
    EXPECT_THROW(command->Execute(), std::exception);
    EXPECT_EQ(sceneLoader.errors, (Paths{"The battle could not be set up: HeroProgress is null"}));
}

TEST_F(PreloadSkillPrefabTest, RefusesAMissingService) {
    auto services = Services();
    services.heroProgress = nullptr;
    try {
        // The empty callback does no harm because the services are checked before it could be
        // called. FAIL ends the test by returning and not by throwing, so the catch below sees the
        // preloader's exception alone.
        PreloadSkillPrefab::Start(services, {});
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "heroProgress is null");
    }
}

}  // namespace GAME_FILE_LOCAL
