/*
 * Checks what happens to another player's snapshot before a duel: it is rebuilt from JSON, then
 * PrepareOpponent changes it in place against the shipped tables. The fixture binds the duel's
 * services over those tables, and ExpectGuarded holds the results that a normal duel and a replay
 * share. The tutorial duel takes another path, chosen by a flag in the play state that must be set
 * before the opponent is prepared. The replay test also proves that the stored record keeps its
 * unclamped values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/arena/ArenaDuelBindings.h"
#include "battle/templates/HeroRunData.h"
#include "config/ConfigTables.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "features/arena/ArenaRecordFile.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/RecordCacheData.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "features/arena/duel/ArenaDuelEntry.h"
#include "features/equipment/GameEquipmentInventory.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/Json.h"
#include "services/state/PlayState.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kSource = GAME_SOURCE_DIR;

// A path that cannot be opened gives an empty string rather than an error, so a missing file shows
// up later, where the text is parsed.
std::string TextOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The seed's snapshot of a player or a bot, as the cloud hands it out.
std::string SeedSnapshot(const char* part, const char* id) {
    const platform::json::Json seed = platform::json::Parse(TextOf(kSource / "data/cloud/seed.json"));
    return platform::json::Dump(seed.at(part).at(id).at("snapshot"));
}

// Another player's snapshot, read as the arena reads one: two worn relics of
// one ancient skill, a weapon whose bonus attack (900) lies far outside its
// table's 4 to 8, experience far past the level curve, live skills but an
// adventure preset never initialised, and a pet.
std::shared_ptr<userdata::MainCharacterData> Read(const std::string& text) {
    std::string why;
    auto hero = features::MainCharacterDataStorage::Rebuild(features::SnapshotServices{}, text, why);
    EXPECT_NE(hero, nullptr) << why;
    return hero;
}

// The duel's services as the game binds them, over the shipped tables.
class ArenaSnapshotGuardTest : public ::testing::Test {
protected:
    // The bindings come before Get, which resolves the duel's services through them. The tables
    // lambda hands out the fixture's own shared configs, so the duel and the expectations below
    // read the same rows.
    void SetUp() override {
        configs->Init();
        const auto tables = [this] { return configs; };
        binder.Bind<features::ArenaOnlineServices>().ToValue(std::make_shared<features::ArenaOnlineServices>());
        features::BindGameEquipmentInventory(binder, tables);
        app::BindArenaDuel(binder, tables);
        services = binder.Get<features::ArenaDuelServices>();
    }
    // The play state outlives the fixture, so the flag is reset here too; a test that stops at a
    // failed ASSERT would otherwise pass it on to the next one.
    void TearDown() override { app::PlayState()->isInTutorialArena = false; }

    // PrepareOpponent has no tutorial argument, so the flag is written to the play state first. It
    // is written for false as well, which keeps a normal duel independent of earlier state.
    void Prepare(userdata::MainCharacterData& opponent, bool tutorial) {
        app::PlayState()->isInTutorialArena = tutorial;
        features::CheckEnterDuelArenaCmd(services, nullptr).PrepareOpponent(opponent);
    }
    // Matches on the row's level field instead of using the level as an index. A level missing
    // from the curve gives -1.
    int32_t ExperienceOfLevel(int32_t level) const {
        for (const config::HeroLevelStats* row : *Curve())
            if (row->level == level) return row->expNeededToReachLevel;
        return -1;
    }
    const std::vector<const config::HeroLevelStats*>* Curve() const {
        return configs->GetConfig<config::HeroConfig>()->GetListUserExp(1, 1);
    }
    static const userdata::EquipmentStat& WeaponBonus(userdata::MainCharacterData& hero) {
        return hero.GetInventoryData()->GetEquipmentCollectData(1)->configId.Stats.at(0);
    }
    static std::vector<int32_t> Skills(userdata::MainCharacterData& hero, userdata::Preset preset) {
        return hero.GetPreset(preset).GetSkillEquippedData().GetListActiveSkillEquipped();
    }
    // The weapon starts with a bonus of 900. Afterwards its value must lie within 4 to 8, while
    // the 900 survives in cacheValueBeforeRebalance144. Only the range is checked, not the exact
    // value chosen. SLOT_2 must be the sole empty ancient slot, so the relic in the other slot has
    // to stay on.
    void ExpectGuarded(userdata::MainCharacterData& hero) const {
        EXPECT_EQ(hero.GetExp(), Curve()->back()->expNeededToReachLevel) << "kept to the curve";
        const userdata::EquipmentStat& bonus = WeaponBonus(hero);
        EXPECT_GE(bonus.value, 4.0f);
        EXPECT_LE(bonus.value, 8.0f);
        EXPECT_FLOAT_EQ(bonus.cacheValueBeforeRebalance144, 900.0f);
        EXPECT_EQ(config::AncientUtils::GetEmptyAncientSlot(hero), std::vector<config::SlotType>{config::SlotType::SLOT_2})
            << "the second relic of one skill is taken off";
    }

    // Members are built in this order and destroyed in reverse: the asset store takes the queue,
    // and the tables' text loader takes the store, so both must come before what uses them.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{kSource / "data", queue};
    std::shared_ptr<config::ConfigManager> configs =
        std::make_shared<config::ConfigManager>(config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0");
    platform::inject::InjectionBinder binder;
    std::shared_ptr<features::ArenaDuelServices> services;
};

TEST_F(ArenaSnapshotGuardTest, AnOpponentIsFilledThenClampedAndWhatItDoesNotOwnIsDropped) {
    const struct {
        const char* name;
        std::string text;
        // The worn pet after the guard.
        int32_t pet;
    } cases[] = {
        {"the test rival", TextOf(kSource / "tests/content/arena/relic-rival.json"), 1},
        {"the seed's player", SeedSnapshot("players", "seed21_Vale_1700072000"), 1},
        // The bot wears pet 7, which its collection lacks.
        {"the seed's bot", SeedSnapshot("bots", "Bot_Knight_6"), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto opponent = Read(c.text);
        ASSERT_NE(opponent, nullptr);
        // Without this precondition the check after Prepare would prove nothing, since the preset
        // could have been initialised by the snapshot itself.
        ASSERT_FALSE(opponent->GetPreset(userdata::Preset::PVE).HasInited());
        Prepare(*opponent, false);
        EXPECT_TRUE(opponent->GetPreset(userdata::Preset::PVE).HasInited());
        EXPECT_EQ(Skills(*opponent, userdata::Preset::PVE), (std::vector<int32_t>{1001, 1002, 1004})) << "the live skills";
        ExpectGuarded(*opponent);
        EXPECT_EQ(opponent->GetPetEquippedData().petCollectId, c.pet);
    }
}

// Uses the same rival as the normal duel, but with the flag set. Experience must now equal the
// level 10 row instead of the end of the curve, and the pet that the normal duel keeps must be
// gone.
TEST_F(ArenaSnapshotGuardTest, TheTutorialOpponentFightsAtLevelTenWithARegeneratedPvpLoadoutAndNoPet) {
    const auto opponent = Read(TextOf(kSource / "tests/content/arena/relic-rival.json"));
    ASSERT_NE(opponent, nullptr);
    Prepare(*opponent, true);
    EXPECT_EQ(opponent->GetExp(), ExperienceOfLevel(10));
    EXPECT_TRUE(opponent->GetPvpPreset().HasInited());
    const std::vector<int32_t> arena = Skills(*opponent, userdata::Preset::PVP);
    // An empty list would let the loop below pass without checking a single skill.
    EXPECT_FALSE(arena.empty());
    const auto heroes = configs->GetConfig<config::HeroConfig>();
    for (const int32_t skill : arena) {
        // Rows are keyed by a prefix and the skill's number, so skill 1001 is looked up as
        // "1_1_1001".
        const auto* row = heroes->characterActiveSkillStats.Find("1_1_" + std::to_string(skill));
        ASSERT_NE(row, nullptr) << skill;
        EXPECT_LE(row->unlockLevel, 10) << skill << " is unlocked at level 10";
    }
    EXPECT_EQ(Skills(*opponent, userdata::Preset::PVE), (std::vector<int32_t>{1001, 1002, 1004})) << "the adventure's stays";
    EXPECT_EQ(opponent->GetPetEquippedData().petCollectId, -1);
    EXPECT_FALSE(app::PlayState()->isInTutorialArena) << "the flag is cleared";
}

// A record read back from the device's file: its opponent passes the guard
// in the replay, and the record itself is left as it was.
TEST_F(ArenaSnapshotGuardTest, AReplaysOpponentPassesTheGuardOnACopy) {
    test_support::TempFolder temp;
    auto folder = platform::engine::PersistentFolder::Open(temp.Path());
    ASSERT_TRUE(folder.Ok());
    const features::ArenaRecordFile file(*folder.Value(), features::SnapshotServices{});
    const features::RecordCacheData records = file.FromText(TextOf(kSource / "tests/content/arena/relic-rival-replay.json"));
    const std::vector<features::ArenaLeaderboardRowData> rows = records.GetRecord("dev_Ann_1");
    ASSERT_EQ(rows.size(), 1u);

    // A copy of the services is changed, so the fixture's own stay as bound. The replaced loadDuel
    // keeps the parameter it is handed instead of starting a duel, which lets the test inspect the
    // opponent. It captures a local by reference and must therefore run before PlayArenaReplay
    // returns, as the ASSERT on loaded requires.
    features::ArenaDuelServices replaying = *services;
    std::shared_ptr<battle::ArenaModeParameter> loaded;
    replaying.loadDuel = [&](std::shared_ptr<battle::ArenaModeParameter> duel,
                             std::shared_ptr<const dungeon::SelectArenaRuneParameter>) { loaded = std::move(duel); };
    replaying.duel = [] { return nullptr; };
    ASSERT_TRUE(features::PlayArenaReplay(replaying, rows[0]));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ArenaReplayData->randomSeed, 20261228);
    EXPECT_EQ(loaded->OpponentId, "seed21_Vale_1700072000");
    ExpectGuarded(*loaded->rightData);

    // The row's own opponent still shows 900 where the loaded one was clamped. Were the guard run
    // on the record's data directly, this value would have dropped to between 4 and 8.
    const userdata::MainCharacterData& recorded = *rows[0].ArenaReplayData->opponentData;
    EXPECT_FLOAT_EQ(recorded.GetInventoryData()->GetEquipmentCollectData(1)->configId.Stats.at(0).value, 900.0f);
}

}  // namespace GAME_FILE_LOCAL
