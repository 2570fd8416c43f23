/*
 * Exercises the commands that run when a dungeon starts, when an ancient skill is used and when a
 * doubled item bonus is claimed. Small doubles stand in for the mode, the inventory, the payment
 * and the reward port; they record what a command asked of them, and the tests read those records.
 * The start tests put the hero on a blackboard and collect spawned effect paths and positions. The
 * bonus tests split a claim in two steps, the request for payment and its answer, so the state
 * between them can be checked.
 */
#include "dungeon/commands/RunEventCmds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/stats/EntityAbilities.h"
#include "core/Errors.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/RewardGrantsPort.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "dungeon/scene/DungeonService.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/UnusedBattleMode.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"

namespace GAME_FILE_LOCAL {

using ::testing::ElementsAre;
using skills::EffectPathIndex;

class CountingStartLogic final : public dungeon::IDungeonStartLogic {
public:
    // Throws so that a start command which begins to prepare effects through this logic shows up
    // as a failing test instead of passing unnoticed.
    platform::engine::Routine EffectPrepare(platform::inject::InjectionBinder&) override { throw std::logic_error("unused"); }
    void OnDungeonStart() override { ++starts; }
    int starts = 0;
};

// A mode whose hero is of the group the test sets.
class StartingMode final : public dungeon_test::UnusedBattleMode {
public:
    const userdata::MainCharacterData& MainCharacterData() override { return hero; }
    std::shared_ptr<dungeon::IDungeonStartLogic> GetDungeonStartLogic() override { return startLogic; }

    userdata::MainCharacterData hero;
    std::shared_ptr<CountingStartLogic> startLogic = std::make_shared<CountingStartLogic>();
};

// The effect table names each spawn effect after its index.
skills::HackToolsForEffector SpawnEffectTable() {
    // The position in this vector is the index the effect is looked up by, so entries are appended
    // from 0 without gaps. The loop includes Char_5_SpawnFx itself, which keeps the last hero
    // group's effect inside the table. Index 67, for instance, gets the path "Fx/67", so a path
    // seen in a test tells which index was used.
    std::vector<skills::EffectEditorInfo> entries;
    for (int i = 0; i <= static_cast<int>(EffectPathIndex::Char_5_SpawnFx); ++i) {
        skills::EffectEditorInfo entry;
        entry.path = "Fx/" + std::to_string(i);
        entries.push_back(std::move(entry));
    }
    return skills::HackToolsForEffector(std::move(entries));
}

std::shared_ptr<const config::EntityAbilities> HeroStats() {
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 100;
    return abilities;
}

// Everything a start command needs, wired together once per test. The spawn callback captures this
// object's address, so a RunStart must stay in place and outlive the commands it hands out.
struct RunStart {
    RunStart() {
        // The board holds a plain pointer to the hero, whose entity belongs to the battle member.
        board.SetEntry<core::Entity*>(dungeon::DungeonService::Keys::MAIN_CHARACTER, &hero);
    }
    // Builds a new command on each call over the same board, mode and effect table. The recorded
    // spawns therefore add up across several executions in one test.
    dungeon::OnDungeonStartCmd Command() {
        return dungeon::OnDungeonStartCmd({&mode, &board, &effects, [this](const std::string& path, platform::engine::Vector3 at) {
                                               spawned.push_back(path);
                                               positions.push_back(at);
                                           }});
    }

    battle::testing::BattleSystemsWorld battle{5};
    // Initialised from battle, so it has to stay declared after it. The position 7.5 is what the
    // spawn test later expects as the effect's x.
    core::Entity& hero = battle.CreateHero(7.5f, HeroStats());
    dungeon::DungeonService board;
    StartingMode mode;
    skills::HackToolsForEffector effects = SpawnEffectTable();
    std::vector<std::string> spawned;
    std::vector<platform::engine::Vector3> positions;
};

TEST(OnDungeonStartCmdTest, EachHeroGroupGetsItsSpawnEffectAndOtherGroupsGroupOnes) {
    struct Case {
        int32_t groupId;
        EffectPathIndex effect;
    };
    // Groups 1 to 5 map to their own effect. 0 and 6 are the nearest values outside that range and
    // -1 covers negatives; the three of them fall back to the effect of group 1.
    const std::vector<Case> cases{{1, EffectPathIndex::Char_1_SpawnFx}, {2, EffectPathIndex::Char_2_SpawnFx},
                                  {3, EffectPathIndex::Char_3_SpawnFx}, {4, EffectPathIndex::Char_4_SpawnFx},
                                  {5, EffectPathIndex::Char_5_SpawnFx}, {0, EffectPathIndex::Char_1_SpawnFx},
                                  {6, EffectPathIndex::Char_1_SpawnFx}, {-1, EffectPathIndex::Char_1_SpawnFx}};
    for (const Case& c : cases) EXPECT_EQ(dungeon::OnDungeonStartCmd::GetEffect(c.groupId), c.effect) << c.groupId;
}

TEST(OnDungeonStartCmdTest, TheSpawnEffectPlaysWhereTheHeroStandsAndTheStartLogicHearsOnce) {
    RunStart run;
    // Group 9 has no effect of its own, so the fallback Char_1_SpawnFx is chosen, which the table
    // renders as "Fx/67".
    run.mode.hero.groupId = 9;
    run.Command().Execute();
    EXPECT_THAT(run.spawned, ElementsAre("Fx/67"));
    ASSERT_EQ(run.positions.size(), 1u);
    EXPECT_FLOAT_EQ(run.positions[0].x, 7.5f);
    EXPECT_EQ(run.mode.startLogic->starts, 1);

    // The group is changed on the same mode, so the second command must pick up the new value.
    // Group 4 lies three places after group 1 in the table: 67 + 3 gives "Fx/70".
    run.mode.hero.groupId = 4;
    run.Command().Execute();
    EXPECT_THAT(run.spawned, ElementsAre("Fx/67", "Fx/70"));
    EXPECT_EQ(run.mode.startLogic->starts, 2);
}

TEST(OnDungeonStartCmdTest, WithoutTheHeroNothingStarts) {
    RunStart run;
    // Replaces the entry set by the constructor with null. The error has to come before the effect
    // and the start logic are reached, otherwise a failed start would leave half its work done.
    run.board.SetEntry<core::Entity*>(dungeon::DungeonService::Keys::MAIN_CHARACTER, nullptr);
    EXPECT_THROW(run.Command().Execute(), core::NullReferenceError);
    EXPECT_TRUE(run.spawned.empty());
    EXPECT_EQ(run.mode.startLogic->starts, 0);
}

// The relics the test puts in the ancient slots, in slot order.
class WornRelics final : public dungeon::HeroInventory {
public:
    userdata::MainCharacterData* GetMainCharacterData() override { return nullptr; }
    int32_t GetCurrentInventorySlot() override { return 0; }
    int32_t GetNumOfEquipmentInInventory() override { return 0; }
    // Hands out pointers into the relics vector, so a charge the command adds lands in the stored
    // relic and Charges() can see it. A later Wear() may reallocate the vector and leave these
    // pointers dangling, so relics are put on before the command runs.
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override {
        std::vector<userdata::EquipmentCollectData*> worn;
        for (auto& relic : relics) worn.push_back(&relic);
        return worn;
    }

    // A relic whose ancient skills are these, first first.
    void Wear(std::vector<int32_t> skills) {
        userdata::EquipmentCollectData relic;
        for (int32_t id : skills) relic.configId.ancientSkills.push_back({id, 1});
        relics.push_back(relic);
    }
    // Returns the used charges in slot order, which lets a case state both which relic was charged
    // and that its neighbours were not.
    std::vector<int32_t> Charges() const {
        std::vector<int32_t> charges;
        for (const auto& relic : relics) charges.push_back(relic.usedCharge);
        return charges;
    }

    std::vector<userdata::EquipmentCollectData> relics;
};

TEST(OnUsedAncientSkillCmdTest, TheFirstWornRelicWhoseFirstAncientSkillWasUsedGetsTheCharge) {
    struct Case {
        const char* name;
        // One inner list per worn relic, holding that relic's ancient skill ids in order. An empty
        // inner list is a relic without skills, an empty outer list means no relic at all.
        std::vector<std::vector<int32_t>> relics;
        std::string usedSkill;
        std::vector<int32_t> charges;
        bool logged;
    };
    // The used skill arrives as three numbers joined by underscores, and the third is compared
    // with the relic's first ancient skill. With "0_0_501", a relic holding {502, 501} is compared
    // by 502, does not match, keeps charge 0 and leads to the logged error.
    const std::vector<Case> cases{
        {"two relics with the skill: the first in slot order", {{501}, {501}}, "0_0_501", {1, 0}, false},
        {"the matching relic second", {{502}, {501}}, "0_0_501", {0, 1}, false},
        {"only the first ancient skill counts", {{502, 501}}, "0_0_501", {0}, true},
        {"a relic without ancient skills never matches", {{}}, "0_0_501", {0}, true},
        {"no relic worn", {}, "0_0_501", {}, true},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so an error logged by one case cannot satisfy the check of
        // the next.
        test_support::LogCapture log;
        WornRelics inventory;
        for (const auto& skills : c.relics) inventory.Wear(skills);
        dungeon::OnUsedAncientSkillCmd(&inventory).Execute({c.usedSkill});
        EXPECT_EQ(inventory.Charges(), c.charges) << c.name;
        EXPECT_EQ(log.HasError("Ancient doesn't exist"), c.logged) << c.name;
    }
}

TEST(OnUsedAncientSkillCmdTest, ASkillIdThatIsNotThreeNumbersChangesNothing) {
    WornRelics inventory;
    inventory.Wear({501});
    dungeon::OnUsedAncientSkillCmd command(&inventory);
    // The relic would match 501, so an unchanged charge shows that the malformed id was rejected
    // before any relic was touched.
    EXPECT_THROW(command.Execute({"501"}), core::FormatError);
    EXPECT_THAT(inventory.Charges(), ElementsAre(0));
}

// A payment that succeeds when the test says so, answering at once or when
// the test lets it.
class ScriptedPurchases final : public dungeon::VideoPointPurchases {
public:
    int32_t GetCurrentVideoPoint() override { return 3; }
    void PurchaseWithVideoPoints(int32_t price, helpers::Reason reason, std::function<void()> onPurchase) override {
        // Recorded before the outcome is decided, so a refused payment still counts as asked.
        asked.push_back({price, reason});
        // The callback is kept, not called, which gives the test a moment between request and
        // payment. With pays false nothing is kept and a later Answer() has no effect.
        if (pays) pending = std::move(onPurchase);
    }
    void Answer() {
        // The exchange empties pending before the callback runs, so a second Answer() cannot grant
        // the reward twice.
        if (pending) std::exchange(pending, {})();
    }

    bool pays = true;
    std::vector<std::pair<int32_t, helpers::Reason>> asked;
    std::function<void()> pending;
};

class RecordingGrants final : public dungeon::RewardGrants {
public:
    void AddRewardFromItemInfo(dungeon::AddRewardParameter parameter) override { granted.push_back(std::move(parameter)); }
    std::vector<dungeon::AddRewardParameter> granted;
};

struct BonusClaim {
    BonusClaim() {
        onReceive->AddListener([this] { ++received; });
    }
    void Claim(dungeon::ItemInfoList items) {
        // The command is a temporary and is gone before the test calls Answer(), so the purchase
        // callback has to work without it.
        dungeon::ReceiveX2ItemCmd({purchases, grants, onReceive}).Execute(std::move(items));
    }
    static dungeon::ItemInfoList TwoItems() {
        auto soul = std::make_shared<userdata::ItemInfo>();
        soul->type = userdata::ItemType::Soul;
        soul->value = 50;
        auto crystal = std::make_shared<userdata::ItemInfo>();
        crystal->type = userdata::ItemType::Crystal;
        crystal->value = 5;
        return {soul, crystal};
    }

    std::shared_ptr<ScriptedPurchases> purchases = std::make_shared<ScriptedPurchases>();
    std::shared_ptr<RecordingGrants> grants = std::make_shared<RecordingGrants>();
    std::shared_ptr<dungeon::OnReceiveX2ItemSignal> onReceive = std::make_shared<dungeon::OnReceiveX2ItemSignal>();
    int received = 0;
};

TEST(ReceiveX2ItemCmdTest, TheItemsAreGrantedWithThePopupOnlyAfterOneVideoPointIsPaid) {
    BonusClaim claim;
    const auto items = BonusClaim::TwoItems();
    claim.Claim(items);
    // One request at price 1 for two items: the price is for the claim, not per item.
    ASSERT_EQ(claim.purchases->asked.size(), 1u);
    EXPECT_EQ(claim.purchases->asked[0], std::make_pair(1, helpers::Reason::ItemBonus));
    // Payment has been asked for but not answered, so neither the grant nor the signal may have
    // happened yet.
    EXPECT_TRUE(claim.grants->granted.empty());
    EXPECT_EQ(claim.received, 0);

    claim.purchases->Answer();
    ASSERT_EQ(claim.grants->granted.size(), 1u);
    const dungeon::AddRewardParameter& grant = claim.grants->granted[0];
    EXPECT_EQ(grant.ItemInfos, items);
    EXPECT_TRUE(grant.showPopup);
    EXPECT_EQ(grant.source, "");
    EXPECT_EQ(grant.rewardReason, userdata::RewardReason::DungeonX2Item);
    EXPECT_TRUE(grant.finish);
    EXPECT_EQ(claim.received, 1);
}

TEST(ReceiveX2ItemCmdTest, AnEmptyClaimOrAPaymentRefusedGrantsAndDispatchesNothing) {
    BonusClaim empty;
    // An empty list must stop before the payment, or the player would be charged a point for
    // nothing.
    empty.Claim({});
    EXPECT_TRUE(empty.purchases->asked.empty());

    BonusClaim refused;
    refused.purchases->pays = false;
    refused.Claim(BonusClaim::TwoItems());
    // Has nothing to call here, since the refusal kept no callback; it shows that a late answer
    // changes nothing.
    refused.purchases->Answer();
    EXPECT_EQ(refused.purchases->asked.size(), 1u);

    for (const BonusClaim* claim : {&empty, &refused}) {
        EXPECT_TRUE(claim->grants->granted.empty());
        EXPECT_EQ(claim->received, 0);
    }
}

}  // namespace GAME_FILE_LOCAL
