#include "features/worldmap/EnterAdventureDungeonCmd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "WorldMapEntryRig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/fighters/HeroData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/worldmap/WorldMapAnalytics.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using userdata::BoostItemType;
using worldmap_test::WorldMapEntryRig;

class LevelOne final : public dungeon::HeroProgress {
public:
    int32_t Level(const userdata::MainCharacterData&) override { return 1; }
    std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData&, int32_t) override {
        return nullptr;
    }
};

// The command over the rig, recording what it asks of the game.
struct EntryWorld {
    EntryWorld() {
        rig.configs->MapConfig<config::AncientEquipmentConfig>(test_support::ShippedTableText("AncientEquipmentConfig"));
        services.playState = &rig.playState;
        services.setUseBoostItem = [](BoostItemType type, bool on) { app::GameStaticData::SetUseBoostItem(type, on); };
        services.currentHero = [this] { return &rig.hero; };
        services.heroProgress = &progress;
        services.equippedAncients = [this](userdata::MainCharacterData&) { return ancients; };
        services.requestSave = [this] {
            ++saves;
            staminaAtSave = rig.hero.GetStaminaData().curKey;
        };
        services.makeMode = [this](const config::Dungeon& node) {
            modes.push_back(node.id);
            return std::shared_ptr<dungeon::IBattleModeLogic>();
        };
        services.loadDungeon = &load;
        services.metric = &analytics;
        services.time = &rig.time;
        load.AddListener([this](const std::shared_ptr<dungeon::IBattleModeLogic>&, dungeon::BattleSeed seed) {
            seeds.push_back(seed);
            eventsAtLoad = analytics.Sent().size();
        });
    }

    void Enter(int32_t node) { features::EnterAdventureDungeonCmd(services).Execute(node); }

    // The entry event's text.
    std::string EntryEvent() const {
        for (const std::string& event : analytics.Sent())
            if (event.starts_with("PlayerProgression.EnterDungeonMode")) return event;
        return "";
    }

    WorldMapEntryRig rig;
    LevelOne progress;
    features::WorldMapAnalytics analytics{nullptr};
    dungeon::LoadDungeonSignal load;
    std::vector<config::ChargedAncientSkill> ancients;
    features::EnterAdventureDungeonCmd::Services services;
    int saves = 0;
    float staminaAtSave = -1.0f;
    std::vector<int32_t> modes;
    std::vector<dungeon::BattleSeed> seeds;
    std::size_t eventsAtLoad = 0;
};

TEST(EnterAdventureDungeonCmdTest, SpendsTheStaminaSavesSendsThenLoadsWithTheSeed) {
    struct Case {
        const char* name;
        float stamina;
        std::optional<int32_t> givenSeed;
        float staminaAfter;
    };
    for (const Case& c : std::vector<Case>{{"enough stamina", 60.0f, 77, 55.0f},
                                           {"too little: floored at 0", 3.0f, 5, 0.0f},
                                           {"no seed given", 60.0f, std::nullopt, 55.0f}}) {
        EntryWorld world;
        world.rig.hero.GetStaminaData().curKey = c.stamina;
        if (c.givenSeed) world.services.battleSeed = [seed = *c.givenSeed] { return dungeon::BattleSeed(seed); };
        test_support::LogCapture log;
        world.Enter(1);
        EXPECT_FLOAT_EQ(world.rig.hero.GetStaminaData().curKey, c.staminaAfter) << c.name;
        EXPECT_EQ(world.saves, 1) << c.name;
        EXPECT_FLOAT_EQ(world.staminaAtSave, c.staminaAfter) << c.name << ": the save follows the spending";
        EXPECT_EQ(world.modes, std::vector<int32_t>{1}) << c.name;
        ASSERT_EQ(world.seeds.size(), 1u) << c.name;
        ASSERT_TRUE(world.seeds[0].has_value()) << c.name;
        if (c.givenSeed) {
            EXPECT_EQ(*world.seeds[0], *c.givenSeed) << c.name;
        }
        EXPECT_EQ(log.Count("Node 1's battle seed: " + std::to_string(*world.seeds[0])), 1) << c.name;
        EXPECT_EQ(world.eventsAtLoad, world.analytics.Sent().size()) << c.name << ": the analytics go before the load";
        EXPECT_TRUE(world.analytics.IsTrackingEnterDungeonMode()) << c.name;
    }
}

TEST(EnterAdventureDungeonCmdTest, TicketsSwitchedOnAreSpentTheHpPotionIsNot) {
    struct Case {
        const char* name;
        BoostItemType kind;
        std::optional<bool> switchedOn;
        int32_t owned;
        bool atMaximumLevel;
        int32_t ownedAfter;
        bool onAfter;
    };
    const std::vector<Case> cases{
        {"an experience ticket", BoostItemType::BonusExpGainTicket, true, 2, false, 1, true},
        {"an experience ticket at the maximum level", BoostItemType::BonusExpGainTicket, true, 2, true, 2, true},
        {"an experience ticket switched off", BoostItemType::BonusExpGainTicket, false, 2, false, 2, false},
        {"a soul ticket", BoostItemType::BonusSoulGainTicket, std::nullopt, 1, false, 0, true},
        {"a soul ticket without stock", BoostItemType::BonusSoulGainTicket, true, 0, false, 0, false},
        {"the auto ticket, off unless chosen", BoostItemType::AutoTicket, std::nullopt, 3, false, 3, false},
        {"the auto ticket chosen", BoostItemType::AutoTicket, true, 3, false, 2, true},
        {"the HP potion", BoostItemType::HpPotion, true, 3, false, 3, true},
    };
    for (const Case& c : cases) {
        EntryWorld world;
        world.rig.Own(c.kind, c.owned);
        if (c.switchedOn) app::GameStaticData::SetUseBoostItem(c.kind, *c.switchedOn);
        if (c.atMaximumLevel) world.rig.hero.SetExp(100000000);
        world.Enter(1);
        EXPECT_EQ(world.rig.hero.GetInventoryData()->GetQuantityOfBoostItem(c.kind), c.ownedAfter) << c.name;
        EXPECT_EQ(world.rig.IsOn(c.kind), c.onAfter) << c.name;
    }
}

TEST(EnterAdventureDungeonCmdTest, TheEntryEventTellsTheBoostsAsTheyEndedAndTheRelicSlots) {
    struct Case {
        const char* name;
        int32_t soulTickets;
        std::vector<config::ChargedAncientSkill> ancients;
        std::string expected;
    };
    const std::string hero = "PlayerProgression.EnterDungeonMode hero 1_1 node 1 map 1 ";
    const std::vector<Case> cases{
        {"a soul ticket owned, no relic", 1, {},
         hero + "exp booster true soul booster true hp potion true, ancient 1 '' -1, ancient 2 '' -1"},
        {"no soul ticket, one relic", 0, {config::ChargedAncientSkill(7000, 1)},
         hero + "exp booster true soul booster false hp potion true, ancient 1 'Hunter's Horn' 7000, ancient 2 '' -1"},
    };
    for (const Case& c : cases) {
        EntryWorld world;
        world.rig.Own(BoostItemType::BonusExpGainTicket, 1);
        world.rig.Own(BoostItemType::BonusSoulGainTicket, c.soulTickets);
        world.ancients = c.ancients;
        world.Enter(1);
        EXPECT_EQ(world.EntryEvent(), c.expected) << c.name;
        const std::vector<std::string>& sent = world.analytics.Sent();
        const std::vector<std::string> order{"General.StartTrackEnterDungeonMode",
                                             "PlayerProgression.StartTrackLoseDungeonMode",
                                             "PlayerProgression.StartTrackDieInDungeonMode",
                                             "PlayerProgression.StartTrackWinDungeonMode",
                                             "PlayerProgression.WinDungeonMode.Ancient",
                                             "PlayerProgression.EnterDungeonMode",
                                             "PlayerProgression.StartMatch",
                                             "PlayerProgression.StartTrackEndMatch",
                                             "Ancient.EnterPvE"};
        ASSERT_EQ(sent.size(), order.size()) << c.name;
        for (std::size_t i = 0; i < order.size(); ++i) EXPECT_TRUE(sent[i].starts_with(order[i])) << sent[i];
    }
}

TEST(EnterAdventureDungeonCmdTest, ANodeTheTableLacksSpendsNothing) {
    EntryWorld world;
    world.rig.Own(BoostItemType::BonusExpGainTicket, 1);
    EXPECT_ANY_THROW(world.Enter(9999));
    EXPECT_FLOAT_EQ(world.rig.hero.GetStaminaData().curKey, 60.0f);
    EXPECT_EQ(world.rig.hero.GetInventoryData()->GetQuantityOfBoostItem(BoostItemType::BonusExpGainTicket), 1);
    EXPECT_EQ(world.saves, 0);
    EXPECT_TRUE(world.seeds.empty());
}

}  // namespace GAME_FILE_LOCAL
