/*
 * Feeds events to the achievement listeners and compares the metric updates they send: metric id,
 * amount and cookies. Most listeners are built on the spot around HeardAchievements and called
 * directly, while the death listeners are started once by BattleDeaths and hear deaths through a
 * battle's damage system. Both ways end in the same list of updates, which the main test empties
 * before each case. A second test makes the input or the achievements fail and checks that the
 * error is logged and does not reach the caller.
 */
#include "features/achievement/AchievementListeners.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "battle/SpawnedMonsterComponents.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "config/fighters/FighterFixture.h"
#include "config/heroes/HeroConfig.h"
#include "core/ecs/Entity.h"
#include "dungeon/driver/DeathQuestListeners.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/UnusedBattleMode.h"
#include "userdata/HighestValueData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/RuneAndMaterial.h"

namespace achievement {
namespace GAME_FILE_LOCAL {

using Metrics = dungeon::AchievementMetrics;
using Update = std::tuple<int32_t, int32_t, std::vector<std::string>>;

// The achievements as a listener sees them: every update heard, and stored
// counters by metric for the listeners that read one first.
class HeardAchievements final : public dungeon::AchievementLogic {
public:
    // When failing is set it throws before storing anything, so a failed update leaves no trace in
    // the list.
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) override {
        if (failing) throw std::runtime_error("the achievements are down");
        updates.emplace_back(metricId, value, cookies);
    }
    // The stored counters answer for calls without cookies; a call with cookies, or for a metric
    // with no counter, gets 0.
    int32_t GetValueByMetricId(int32_t metricId, const std::vector<std::string>& cookies) const override {
        const auto found = counters.find(metricId);
        return cookies.empty() && found != counters.end() ? found->second : 0;
    }

    // Kept in the order of arrival, which matters where one event sends several updates.
    std::vector<Update> updates;
    std::map<int32_t, int32_t> counters;
    bool failing = false;
};

// The death listeners require daily quests, but these tests look at achievements alone, so the
// updates are dropped.
class NoDailyQuests final : public dungeon::DailyQuestLogic {
public:
    void UpdateMetric(int32_t, int32_t, const std::vector<std::string>&) override {}
};

// Skill 1_1_1001 has four power runes, three arcane ones and two tactic ones.
constexpr const char* kHeroes = R"({
  "characterActiveSkillStats": {
    "1_1_1001": {"groupId": 1, "subId": 1, "skillId": 1001, "order": 1, "unlockLevel": 1,
                 "powerRunes": [1, 2, 3, 4], "arcaneRunes": [1, 2, 3], "tacticRunes": [1, 2]}}})";

userdata::HighestValueData Highest(double attack, double def, double hp) {
    userdata::HighestValueData values;
    values.PutValue(userdata::ValueName::Attack, attack);
    values.PutValue(userdata::ValueName::Def, def);
    values.PutValue(userdata::ValueName::Hp, hp);
    return values;
}

// Just the rarity is set, as it is the part that ends up in the cookies.
userdata::ItemInfo Equipment(config::Rarity rarity) {
    userdata::EquipmentConfigId piece;
    piece.Rarity = rarity;
    return userdata::ItemInfo(piece);
}

// The type is overwritten after construction, so an item can be labelled RandomRune and still
// carry a rolled rune with its count and rarity.
userdata::ItemInfo Runes(userdata::RuneRarity rarity, int32_t count, userdata::ItemType as) {
    userdata::ItemInfo item(userdata::Rune::WithInitialCount(1, count, userdata::RuneType::OFFENSE, rarity));
    item.type = as;
    return item;
}

userdata::ItemInfo Material(config::Rarity rarity, int32_t quantity) {
    userdata::CraftingMaterial stack;
    stack.rarity = rarity;
    stack.SetQuantity(quantity);
    return userdata::ItemInfo(stack);
}

// Like Runes, relabels an item that already holds its pet, which gives a RandomPet with a known
// rarity.
userdata::ItemInfo Pet(config::Rarity rarity, userdata::ItemType as) {
    userdata::PetConfigId pet;
    pet.Rarity = rarity;
    userdata::ItemInfo item(pet);
    item.type = as;
    return item;
}

// The battle's death listeners over one battle's damage system, without
// tables: every kill counts as a kill, none as a boss (the boss look-up has
// its own test beside the listeners).
struct BattleDeaths {
    // Both listeners share the one damage system, so a single reported death reaches either; the
    // group of the entity decides which of them counts it.
    explicit BattleDeaths(HeardAchievements& achievements) {
        monsters = std::make_shared<dungeon::MonsterDeathListener>(achievements, *battle.damage, nullptr, quests, mode);
        monsters->Act();
        heroes = std::make_shared<dungeon::HeroDeathListener>(achievements, *battle.damage, quests);
        heroes->Act();
    }
    // Group "e" with a monster id is used for a monster and group "a" without one for the hero.
    // The id component is added just when an id is given. The death is reported directly to the
    // damage system, so no health or damage has to be set up.
    void Dies(std::string_view group, const std::string& monsterId = {}) {
        core::Entity& entity = battle.world.CreateEntity();
        entity.SetGroup(group);
        if (!monsterId.empty()) entity.AddComponent(battle::MonsterIdEntityComponent(monsterId));
        battle.damage->OnEntityDeathNotBecauseOfZeroHealth(entity);
    }

    // Declared before the listeners, so it is built first and destroyed last; they are given
    // references to its damage system and to the quests and mode below.
    battle::testing::BattleSystemsWorld battle{9};
    NoDailyQuests quests;
    dungeon_test::UnusedBattleMode mode;
    std::shared_ptr<dungeon::MonsterDeathListener> monsters;
    std::shared_ptr<dungeon::HeroDeathListener> heroes;
};

// Each row names an event, the counters stored beforehand, the call that raises the event and the
// exact updates expected. An empty list means the listener must stay silent, which differs from
// sending an amount of 0.
TEST(AchievementListenersTest, EachListenerTurnsItsEventIntoItsMetricAmountAndCookies) {
    using config::loadout::RuneType;
    using userdata::ItemType;
    // Must stay in scope for the whole test, because heroes refers to a table inside this
    // registry.
    const auto heroTables = fighter_test::RegistryOf({{&config::HeroConfig::Type(), kHeroes}});
    const config::HeroConfig& heroes = *heroTables->GetConfig<config::HeroConfig>();
    HeardAchievements achievements;
    // Bound to the same achievements object that the loop passes to the cases, so the death cases
    // can ignore their argument and still be heard.
    BattleDeaths deaths(achievements);

    struct Case {
        const char* event;
        std::map<int32_t, int32_t> counters;
        std::function<void(HeardAchievements&)> act;
        std::vector<Update> expected;
    };
    // Mastery sends the new total minus the stored counter: with a total of 7, a counter of 5
    // gives 2 and a counter of 9 gives -2. A rune counts when it rises to the number of runes its
    // kind has: power 3 to 4 of four counts, 2 to 3 does not, and arcane 3 to 3 does not because
    // nothing rose. Tactic 0 to 2 shows that levels may be skipped.
    const std::vector<Case> cases{
        {"an equipment crafted", {},
         [](HeardAchievements& a) { EquipmentCraftListener(a).OnCraft(ItemType::Equipment, config::Rarity::RARE); },
         {{Metrics::CRAFT_AN_EQUIPMENT, 1, {"RARE"}}}},
        {"a rune crafted", {},
         [](HeardAchievements& a) { EquipmentCraftListener(a).OnCraft(ItemType::Rune, config::Rarity::RARE); }, {}},
        {"a reforge", {}, [](HeardAchievements& a) { EquipmentReforgeListener(a).OnReforge(); },
         {{Metrics::REFORGE_AN_EQUIPMENT, 1, {}}}},
        {"a weapon at its last level", {},
         [](HeardAchievements& a) {
             // These cookies are in lower case, unlike the "RARE" sent for a craft, so the two
             // spellings cannot be swapped.
             EquipmentUpgradeToMaxLevelListener(a).OnEquipmentUpgradeToMaxLevel(config::Rarity::LEGENDARY,
                                                                                config::EquipmentType::WEAPON);
         },
         {{Metrics::UPGRADE_AN_EQUIPMENT_TO_HIGHEST_LEVEL, 1, {"legendary", "weapon"}}}},
        {"a cosmetic wing at its last level", {},
         [](HeardAchievements& a) {
             // The kind of cosmetic is not passed on: COSMETIC_WING is sent as plain "cosmetic".
             EquipmentUpgradeToMaxLevelListener(a).OnEquipmentUpgradeToMaxLevel(config::Rarity::ULTIMATE,
                                                                                config::EquipmentType::COSMETIC_WING);
         },
         {{Metrics::UPGRADE_AN_EQUIPMENT_TO_HIGHEST_LEVEL, 1, {"ultimate", "cosmetic"}}}},
        {"highest stats risen: fractions are lost per rise", {},
         [](HeardAchievements& a) {
             // The difference is cut to a whole number, not the two values. Attack rises by 0.3
             // and sends 0, although cutting first would give 101 - 100 = 1; defence rises by 2.7
             // and sends 2. The unchanged health still sends an update of 0.
             HeroStatsChangeListener(a).OnHighestValueOfHeroStatsChange(Highest(100.9, 100.2, 500),
                                                                        Highest(101.2, 102.9, 500));
         },
         {{Metrics::REACH_AN_ATTACK_POWER_LEVEL, 0, {}},
          {Metrics::REACH_AN_ARMOR_LEVEL, 2, {}},
          {Metrics::REACH_A_HP_LEVEL, 0, {}}}},
        {"mastery trained: the counter is brought to the total", {{Metrics::REACH_A_MASTERY_LEVEL, 5}},
         [](HeardAchievements& a) { MasteryUpgradeListener(a).OnMasteryUpgrade(6, 7); },
         {{Metrics::REACH_A_MASTERY_LEVEL, 2, {}}}},
        {"mastery total below the counter: a negative amount the rule refuses",
         {{Metrics::REACH_A_MASTERY_LEVEL, 9}},
         [](HeardAchievements& a) { MasteryUpgradeListener(a).OnMasteryUpgrade(6, 7); },
         {{Metrics::REACH_A_MASTERY_LEVEL, -2, {}}}},
        {"a power rune saved at its last level", {},
         [&heroes](HeardAchievements& a) { RuneUpgradeListener(a, heroes).OnRuneUpgrade("1_1_1001", RuneType::Power, 3, 4); },
         {{Metrics::UPGRADE_ANY_RUNE_OF_ANY_ACTIVE_SKILL_TO_HIGHEST_LEVEL, 1, {"power"}}}},
        {"a tactic rune saved at its last level", {},
         [&heroes](HeardAchievements& a) { RuneUpgradeListener(a, heroes).OnRuneUpgrade("1_1_1001", RuneType::Tactic, 0, 2); },
         {{Metrics::UPGRADE_ANY_RUNE_OF_ANY_ACTIVE_SKILL_TO_HIGHEST_LEVEL, 1, {"tactic"}}}},
        {"a rune saved again at its last level", {},
         [&heroes](HeardAchievements& a) { RuneUpgradeListener(a, heroes).OnRuneUpgrade("1_1_1001", RuneType::Arcane, 3, 3); },
         {}},
        {"a rune below its last level", {},
         [&heroes](HeardAchievements& a) { RuneUpgradeListener(a, heroes).OnRuneUpgrade("1_1_1001", RuneType::Power, 2, 3); },
         {}},
        {"highest souls risen", {}, [](HeardAchievements& a) { SoulChangeListener(a).OnHighestValueOfSoulChange(1000, 1500); },
         {{Metrics::HIGHEST_SOUL, 500, {}}}},
        {"souls below the highest", {}, [](HeardAchievements& a) { SoulChangeListener(a).OnHighestValueOfSoulChange(1500, 1500); },
         {{Metrics::HIGHEST_SOUL, 0, {}}}},
        {"an equipment obtained", {},
         [](HeardAchievements& a) { ObtainItemListener(a).OnObtain(Equipment(config::Rarity::RARE)); },
         {{Metrics::OBTAIN_ITEM, 1, {"Equipment", "RARE"}}}},
        {"a random rune obtained counts as runes, by its count", {},
         [](HeardAchievements& a) {
             // The amount is the rune's count of 3, and the first cookie is "Rune" even though the
             // item is labelled RandomRune. An equipment that is not rolled yet has no rarity to
             // report, so its case expects nothing.
             ObtainItemListener(a).OnObtain(Runes(userdata::RuneRarity::MAGIC, 3, ItemType::RandomRune));
         },
         {{Metrics::OBTAIN_ITEM, 3, {"Rune", "MAGIC"}}}},
        {"a random pet obtained counts as a pet", {},
         [](HeardAchievements& a) { ObtainItemListener(a).OnObtain(Pet(config::Rarity::LEGENDARY, ItemType::RandomPet)); },
         {{Metrics::OBTAIN_ITEM, 1, {"Pet", "LEGENDARY"}}}},
        {"materials obtained, by their quantity", {},
         [](HeardAchievements& a) { ObtainItemListener(a).OnObtain(Material(config::Rarity::COMMON, 5)); },
         {{Metrics::OBTAIN_ITEM, 5, {"CraftingMaterial", "COMMON"}}}},
        {"a random equipment not yet rolled", {},
         [](HeardAchievements& a) { ObtainItemListener(a).OnObtain(userdata::ItemInfo(12, 1)); }, {}},
        {"souls obtained", {},
         [](HeardAchievements& a) { ObtainItemListener(a).OnObtain(userdata::ItemInfo(ItemType::Soul, 100, 1)); }, {}},
        {"a monster dies", {}, [&deaths](HeardAchievements&) { deaths.Dies("e", "1002_1_1"); },
         {{Metrics::KILL_A_MONSTER, 1, {}}}},
        {"the hero dies", {}, [&deaths](HeardAchievements&) { deaths.Dies("a"); }, {{Metrics::DIE, 1, {}}}},
    };
    for (const Case& c : cases) {
        // The recorder is shared by all cases, so its updates and counters are reset before each
        // one; otherwise a case would also see the updates of those before it.
        achievements.updates.clear();
        achievements.counters = c.counters;
        c.act(achievements);
        EXPECT_EQ(achievements.updates, c.expected) << c.event;
    }
}

// Covers two sorts of failure: input the rune listener cannot resolve, and achievements that
// throw. In both, the caller must carry on as if nothing had happened.
TEST(AchievementListenersTest, AFailureIsLoggedAsAnErrorAndTheCommandGoesOn) {
    const auto heroTables = fighter_test::RegistryOf({{&config::HeroConfig::Type(), kHeroes}});
    const config::HeroConfig& heroes = *heroTables->GetConfig<config::HeroConfig>();
    HeardAchievements achievements;
    // Created before the listeners run so that it catches what they log.
    test_support::LogCapture log;

    // The cast makes a value outside the known rune kinds. The log must name the number 7.
    RuneUpgradeListener(achievements, heroes).OnRuneUpgrade("1_1_1001", static_cast<config::loadout::RuneType>(7), 0, 9);
    EXPECT_TRUE(log.HasError("Cannot handle rune of type 7"));
    // The kind is valid here but the hero table has no such skill, so the error must name the key
    // that was looked up.
    RuneUpgradeListener(achievements, heroes).OnRuneUpgrade("9_9_9", config::loadout::RuneType::Power, 0, 9);
    EXPECT_TRUE(log.HasError("9_9_9"));
    EXPECT_TRUE(achievements.updates.empty());

    // From here on each update throws inside the recorder, so the listeners below have to catch it
    // themselves.
    achievements.failing = true;
    EXPECT_NO_THROW(EquipmentReforgeListener(achievements).OnReforge());
    EXPECT_NO_THROW(SoulChangeListener(achievements).OnHighestValueOfSoulChange(0, 10));
    // One error for each of the two calls above, so neither failure is swallowed silently or
    // logged twice.
    EXPECT_EQ(log.CountErrors("the achievements are down"), 2);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace achievement
