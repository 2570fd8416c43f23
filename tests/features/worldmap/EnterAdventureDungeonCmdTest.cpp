/*
 * Follows the entry into an adventure dungeon: the command spends stamina and tickets, asks for a
 * save, sends the analytics events and then dispatches the load signal with a battle seed.
 * EntryWorld supplies all services of the command and records what it is asked for. Since the
 * order matters, it also notes the stamina at the moment of the save and the number of events at
 * the moment of the load. The tests set up the hero and the switches, call Enter() and read these
 * records.
 */
#include "features/worldmap/EnterAdventureDungeonCmd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "WorldMapEntryRig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/fighters/HeroData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "platform/cloud/AnalyticsSink.h"
#include "services/analytics/FrameRateMeter.h"
#include "services/analytics/Metric.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using userdata::BoostItemType;
using worldmap_test::WorldMapEntryRig;

// Stands in for the hero progress service and answers level 1 whatever experience the hero has.
// The hero data it generates uses the level passed in and the rig's configuration.
class LevelOne final : public dungeon::HeroProgress {
public:
    explicit LevelOne(std::shared_ptr<config::ConfigManager> configs) : configs(std::move(configs)) {}
    int32_t Level(const userdata::MainCharacterData&) override { return 1; }
    std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData& hero, int32_t level) override {
        return std::make_shared<config::HeroData>(hero.groupId, hero.subId, level, configs);
    }
    std::shared_ptr<config::ConfigManager> configs;
};

// The command over the rig, recording what it asks of the game.
struct EntryWorld {
    EntryWorld() {
        // The entry event carries the visible name of a relic, so the relic table is needed in
        // addition to what the rig sets up.
        rig.configs->MapConfig<config::AncientEquipmentConfig>(test_support::ShippedTableText("AncientEquipmentConfig"));
        services.playState = &rig.playState;
        services.setUseBoostItem = [](BoostItemType type, bool on) { app::GameStaticData::SetUseBoostItem(type, on); };
        services.currentHero = [this] { return &rig.hero; };
        services.heroProgress = &progress;
        // The list is read when the command asks for it, so a test may fill ancients after the
        // world is built.
        services.equippedAncients = [this](userdata::MainCharacterData&) { return ancients; };
        // Keeps the stamina as it stood when the save was requested. A save asked for before the
        // spending would leave the old value here.
        services.requestSave = [this] {
            ++saves;
            staminaAtSave = rig.hero.GetStaminaData().curKey;
        };
        // Records the node and hands back an empty mode. That is enough here, since the load
        // listener does not look at the mode.
        services.makeMode = [this](const config::Dungeon& node) {
            modes.push_back(node.id);
            return std::shared_ptr<dungeon::IBattleModeLogic>();
        };
        services.loadDungeon = &load;
        services.metric = &analytics;
        // This shared pointer owns nothing: it is built from an empty owner and merely points at
        // progress. The member is therefore never deleted through it, and it has to outlive the
        // analytics calls.
        analytics.SetHeroProgress([this] { return std::shared_ptr<dungeon::HeroProgress>(std::shared_ptr<void>(), &progress); });
        services.time = &rig.time;
        // Counts the events already sent when the load begins. If the total is still the same
        // after the entry, nothing was sent after the load.
        load.AddListener([this](const std::shared_ptr<dungeon::IBattleModeLogic>&, dungeon::BattleSeed seed) {
            seeds.push_back(seed);
            eventsAtLoad = sink->Events().size();
        });
    }

    // The command is built for each entry, so it gets the services as they are now, including a
    // battleSeed that a test set after the constructor.
    void Enter(int32_t node) { features::EnterAdventureDungeonCmd(services).Execute(node); }

    // The engine service's events: names, oldest first, and one value of
    // the last event of a name.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : sink->Events())
            if (event.custom) names.push_back(event.name);
        return names;
    }
    // Later matches overwrite earlier ones, so the last event of that name wins. Whole numbers are
    // turned into text, which lets a test compare an id with "-1". The result is empty if the
    // event or the parameter is missing or its value has another type.
    std::string TextOf(std::string_view name, std::string_view key) const {
        std::string text;
        for (const auto& event : sink->Events())
            if (event.custom && event.name == name)
                for (const auto& param : event.params)
                    if (param.name == key) {
                        if (const auto* value = std::get_if<std::string>(&param.value)) text = *value;
                        if (const auto* value = std::get_if<int64_t>(&param.value)) text = std::to_string(*value);
                    }
        return text;
    }

    // The order of these members counts: progress takes its configuration from rig, and analytics
    // takes sink. The callbacks hold a pointer to this object, so it must not be copied or moved.
    WorldMapEntryRig rig;
    LevelOne progress{rig.configs};
    std::shared_ptr<platform::cloud::RecordingSink> sink = std::make_shared<platform::cloud::RecordingSink>();
    services::Metric analytics{sink};
    dungeon::LoadDungeonSignal load;
    std::vector<config::ChargedAncientSkill> ancients;
    features::EnterAdventureDungeonCmd::Services services;
    int saves = 0;
    // The negative start value cannot be mistaken for a real amount, so it shows that no save was
    // asked for.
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
    // Node 1 costs 5, so 60 becomes 55, while 3 ends at 0 and not at -2. Too little stamina does
    // not stop this command; it still saves and loads.
    for (const Case& c : std::vector<Case>{{"enough stamina", 60.0f, 77, 55.0f},
                                           {"too little: floored at 0", 3.0f, 5, 0.0f},
                                           {"no seed given", 60.0f, std::nullopt, 55.0f}}) {
        EntryWorld world;
        world.rig.hero.GetStaminaData().curKey = c.stamina;
        // Without this callback the command has to find a seed of its own. That value cannot be
        // foretold, so the test just asks that there is one and that the log names the same
        // number.
        if (c.givenSeed) world.services.battleSeed = [seed = *c.givenSeed] { return dungeon::BattleSeed(seed); };
        test_support::LogCapture log;
        world.Enter(1);
        EXPECT_FLOAT_EQ(world.rig.hero.GetStaminaData().curKey, c.staminaAfter) << c.name;
        EXPECT_EQ(world.saves, 1) << c.name;
        EXPECT_FLOAT_EQ(world.staminaAtSave, c.staminaAfter) << c.name << ": the save follows the spending";
        EXPECT_EQ(world.modes, std::vector<int32_t>{1}) << c.name;
        ASSERT_EQ(world.seeds.size(), 1u) << c.name;
        // The value is read without a check below, so a missing seed has to end the test here.
        ASSERT_TRUE(world.seeds[0].has_value()) << c.name;
        if (c.givenSeed) {
            EXPECT_EQ(*world.seeds[0], *c.givenSeed) << c.name;
        }
        EXPECT_EQ(log.Count("Node 1's battle seed: " + std::to_string(*world.seeds[0])), 1) << c.name;
        EXPECT_EQ(world.eventsAtLoad, world.sink->Events().size()) << c.name << ": the analytics go before the load";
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
    // A ticket is spent when it is switched on and in stock: two experience tickets become one. At
    // the maximum level both are kept. Spending the last soul ticket leaves its switch on, but
    // entering with none in stock turns the switch off. The potion stays at 3 even though it is
    // on.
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
        // An empty value leaves the switch at its starting state, which is on for the soul ticket
        // and off for the auto ticket.
        if (c.switchedOn) app::GameStaticData::SetUseBoostItem(c.kind, *c.switchedOn);
        // So much experience puts the hero at the maximum level for the ticket rule, although
        // LevelOne goes on answering 1.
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
        std::string soulBooster;
        std::string relicName;
        std::string relicId;
    };
    // The one soul ticket is spent on entering, yet the event says True because the switch is
    // still on afterwards. Without a ticket the switch is turned off first and the event says
    // False. A relic slot with nothing in it is sent as an empty name and the id -1.
    const std::vector<Case> cases{
        {"a soul ticket owned, no relic", 1, {}, "True", "", "-1"},
        {"no soul ticket, one relic", 0, {config::ChargedAncientSkill(7000, 1)}, "False", "Hunter's Horn", "7000"},
    };
    for (const Case& c : cases) {
        EntryWorld world;
        world.rig.Own(BoostItemType::BonusExpGainTicket, 1);
        world.rig.Own(BoostItemType::BonusSoulGainTicket, c.soulTickets);
        world.ancients = c.ancients;
        world.Enter(1);
        // The whole list is compared, so an additional custom event or a changed order fails as
        // well.
        EXPECT_EQ(world.Names(), (std::vector<std::string>{"PlayerProgression.EnterDungeonMode",
                                                           "progress_start_dungeon", "progress_start_match"}))
            << c.name << ": the trackers start silently";
        // The event does not send the plain node number: node 1 goes out as 1_1.
        EXPECT_EQ(world.TextOf("PlayerProgression.EnterDungeonMode", "nodeId"), "1_1") << c.name;
        EXPECT_EQ(world.TextOf("PlayerProgression.EnterDungeonMode", "useExpBooster"), "True") << c.name;
        EXPECT_EQ(world.TextOf("PlayerProgression.EnterDungeonMode", "useSoulBooster"), c.soulBooster) << c.name;
        EXPECT_EQ(world.TextOf("progress_start_dungeon", "useHpPotion"), "True") << c.name;
        EXPECT_EQ(world.TextOf("progress_start_dungeon", "visual_name_1"), c.relicName) << c.name;
        EXPECT_EQ(world.TextOf("progress_start_dungeon", "skill_id1"), c.relicId) << c.name;
        // Neither case has a second relic, so this slot has to be empty even when the first one is
        // filled.
        EXPECT_EQ(world.TextOf("progress_start_dungeon", "skill_id2"), "-1") << c.name;
        EXPECT_EQ(world.TextOf("progress_start_match", "match_mode"), "dungeon") << c.name;
        // Entering also starts the trackers for the possible endings of the run and for the frame
        // rate, which have sent no event up to this point.
        EXPECT_TRUE(world.analytics.IsTrackingPlayerProgressionDieInDungeonMode()) << c.name;
        EXPECT_TRUE(world.analytics.IsTrackingPlayerProgressionLoseInDungeonMode()) << c.name;
        EXPECT_TRUE(world.analytics.IsTrackingPlayerProgressionWinDungeonMode()) << c.name;
        EXPECT_TRUE(world.analytics.FrameRate().IsTrackingFps()) << c.name;
    }
}

TEST(EnterAdventureDungeonCmdTest, ANodeTheTableLacksSpendsNothing) {
    EntryWorld world;
    world.rig.Own(BoostItemType::BonusExpGainTicket, 1);
    // The node has to be looked up before anything is spent. The exception leaves the stamina at
    // the rig's 60 and the ticket in stock, with neither a save nor a load.
    EXPECT_ANY_THROW(world.Enter(9999));
    EXPECT_FLOAT_EQ(world.rig.hero.GetStaminaData().curKey, 60.0f);
    EXPECT_EQ(world.rig.hero.GetInventoryData()->GetQuantityOfBoostItem(BoostItemType::BonusExpGainTicket), 1);
    EXPECT_EQ(world.saves, 0);
    EXPECT_TRUE(world.seeds.empty());
}

}  // namespace GAME_FILE_LOCAL
