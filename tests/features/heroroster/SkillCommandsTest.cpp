/*
 * Runs the skill commands against fakes that write what they are told into one list of strings, so
 * a test can check both which services were called and in what order. The fixture binds the fakes,
 * the config tables and the signals in an injection binder, and each run builds a new command from
 * that binder. The hero object is shared by the roster, the fake payment and the checks, so a
 * change made by one run stays for the next run in the same test. Tests clear the list where
 * earlier steps may have written to it.
 */
#include "features/heroroster/skills/SkillCommands.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/constants/GameConfigConstant.h"
#include "config/fighters/FighterFixture.h"
#include "config/heroes/HeroConfig.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/signals/ControlSignals.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "features/heroroster/NewSkillUnlockDataManager.h"
#include "features/heroroster/NewSkillUnlockNotifyData.h"
#include "features/heroroster/skills/SkillLoadoutRoster.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/PlayState.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/UnusedBattleMode.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace GAME_FILE_LOCAL {

using config::loadout::RuneType;
using userdata::Preset;
using Trace = std::vector<std::string>;

// Hero 1_1 at level 1: active skill 1001 (four power, three arcane and two
// tactic levels), a signature move 30 and a passive 2001 open at level 1;
// skill 1002 opens only at level 5, so its changes are never reported.
constexpr const char* kHeroes = R"({
  "level_1_1": {"1": {"level": 1, "id": 1, "groupId": 1},
                "5": {"level": 5, "id": 1, "groupId": 1, "expNeededToReachLevel": 500}},
  "characterActiveSkillStats": {
    "1_1_1001": {"groupId": 1, "subId": 1, "skillId": 1001, "order": 1, "unlockLevel": 1,
                 "powerRunes": [1, 2, 3, 4], "arcaneRunes": [1, 2, 3], "tacticRunes": [1, 2]},
    "1_1_1002": {"groupId": 1, "subId": 1, "skillId": 1002, "order": 2, "unlockLevel": 5,
                 "powerRunes": [1, 2]}},
  "signatureSkillStats": {
    "1_1_30": {"groupId": 1, "subId": 1, "skillId": 30, "name": "JumpAttack1", "order": 30, "unlockLevel": 1}},
  "passiveSkillStats": {
    "1_1_2001": {"groupId": 1, "subId": 1, "skillId": 2001, "name": "BonusSoulGain", "order": 1, "unlockLevel": 1}}})";

// Points cost 10 crystals each, 20 at most.
constexpr const char* kGameConstants = R"({"config": {"crystalPerSkillPoint": 10, "maxSkillPointCanPurchase": 20}})";

// Sounds leave no mark in the trace, while a save request adds "save", which shows where the save
// falls among the payments and reports. The trace is held by reference, so it must outlive this
// object.
class EffectsRecorder final : public features::CommandEffects {
public:
    explicit EffectsRecorder(Trace& trace) : trace(trace) {}
    void PlaySfx(av::UISfx) override {}
    void RequestSave() override { trace.push_back("save"); }

private:
    Trace& trace;
};

// One template serves both quest services, since each lets UpdateMetric be overridden with the
// same signature; the name tells their lines apart.
template <class Logic>
class QuestRecorder final : public Logic {
public:
    QuestRecorder(std::string name, Trace& trace) : name(std::move(name)), trace(trace) {}
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) override {
        // Metric 2 with value 3 and no cookies gives "daily 2 +3 ". The space at the end stays
        // when the join is empty, so expected lines must have it too.
        trace.push_back(fmt::format("{0} {1} +{2} {3}", name, metricId, value, fmt::join(cookies, ",")));
    }

private:
    std::string name;
    Trace& trace;
};

// Analytics whose invest events fail.
class FailingMetric final : public dungeon::Metric {
public:
    bool IsTrackingEnterDungeonMode() override { return false; }
    void EndTrackEnterDungeonMode(double) override {}
    void SendEnterDungeonMode() override {}
    void SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData&, const std::string&) override {}
    void SendPlayerProgressionUseHpPotionInDungeonMode(const dungeon::DefaultPlayerProgressionData&, float,
                                                       float) override {}
    bool IsTrackingPlayerProgressionDieInDungeonMode() override { return false; }
    void UseHpPotionOfPlayerProgressionInDungeonMode() override {}
    bool IsTrackingPlayerProgressionDieInTowerMode() override { return false; }
    void UseHpPotionOfPlayerProgressionInTowerMode() override {}
    void SendPlayerProgressionEndMatch(config::BattleMode, bool, double) override {}
    void SendPlayerProgressionLevelUp(const dungeon::DefaultPlayerProgressionData&, int32_t) override {}
    void SendWinPlayerProgressionWinInTowerMode(double, bool, int32_t) override {}
    void EndTrackPlayerProgressionDieInDungeonMode(double) override {}
    void SendPlayerProgressionDieInDungeonMode(const std::string&) override {}
    void SendPlayerProgressionDieInTowerMode(double, const std::string&) override {}
    void SendPlayerProgressionRessurectInDungeonMode(const dungeon::DefaultPlayerProgressionData&) override {}
    void StartTrackPlayerProgressionDieInDungeonMode(const dungeon::DefaultPlayerProgressionData&, double) override {}
    void StartTrackPlayerProgressionLoseDungeonMode(const dungeon::DefaultPlayerProgressionData&, double) override {}
    bool IsTrackingPlayerProgressionLoseInDungeonMode() override { return false; }
    void SendPlayerProgressionLoseDungeonMode(double, const std::string&, int32_t) override {}
    void SendPlayerProgressionLoseTowerMode(double, const std::string&, int32_t) override {}
    // The one call here that throws. The rest of the class does nothing or answers false, so the
    // "analytics down" a test finds in the log can be traced to this report.
    void SendCoreloopInvestSkillPoint(const userdata::MainCharacterData&, int32_t, int32_t, const std::string&,
                                      const std::string&) override {
        throw std::runtime_error("analytics down");
    }
};

// A running battle whose hero is a copy of the player's.
class RunningBattle final : public dungeon_test::UnusedBattleMode {
public:
    // The skill records are made here because SetControllerLayoutId writes straight through the
    // record pointer.
    RunningBattle() { hero.SetSkillData(std::make_unique<userdata::CharacterSkillData>()); }
    const userdata::MainCharacterData& MainCharacterData() override { return hero; }
    void SetControllerLayoutId(int32_t layoutId) override {
        hero.GetCharacterSkillData()->SetControllerLayoutId(layoutId);
    }
    // A different object from the fixture's hero, so a layout change has to reach both, and a test
    // can check each one by itself.
    userdata::MainCharacterData hero;
};

// The hero with 100 crystals and empty skill records, the skill commands'
// services as fakes writing to one trace, and a payment that takes the
// crystals when the hero has them.
class SkillCommandsTest : public ::testing::Test {
protected:
    // Group 1 and sub id 1 select the 1_1 rows of the hero table. The roster gets functions
    // instead of objects, so it sees the hero pointer as it is at each call, and a test may set it
    // to null later. The unlock managers are made anew whenever they are asked for, so nothing put
    // into them is kept, and the level-up callback drops its arguments.
    SkillCommandsTest() {
        hero->groupId = 1;
        hero->subId = 1;
        hero->SetSkillData(std::make_unique<userdata::CharacterSkillData>());
        hero->SetCrystal(100, "test");
        binder.Bind<ui::HeroRosterPort>().ToValue(std::make_shared<features::SkillLoadoutRoster>(
            [this] { return hero.get(); }, [this] { return configs; }, [](int32_t, int32_t) {},
            [] { return std::make_shared<features::NewSkillUnlockDataManager>(); },
            [] { return std::make_shared<features::NewSkillUnlockNotifyData>(); }));
        binder.Bind<features::CommandEffects>().ToValue(std::make_shared<EffectsRecorder>(trace));
        binder.Bind<config::ConfigManager>().ToValue(configs);
        // This metric owns the list the other fakes write to, so analytics lines fall between
        // theirs in the order of the calls.
        binder.Bind<dungeon::Metric>().ToValue(metric);
        binder.Bind<dungeon::AchievementLogic>().ToValue(
            std::make_shared<QuestRecorder<dungeon::AchievementLogic>>("achievement", trace));
        binder.Bind<dungeon::DailyQuestLogic>().ToValue(
            std::make_shared<QuestRecorder<dungeon::DailyQuestLogic>>("daily", trace));
        Listen<features::OnAddCharacterSkillPointSuccessSignal>("added");
        Listen<features::OnPurchaseSkillPointSuccessSignal>("bought");
        binder.Bind<dungeon::OnChangeControllerLayoutSignal>().ToSingleton();
        binder.Get<dungeon::OnChangeControllerLayoutSignal>()->AddListener([this] { trace.push_back("layout changed"); });
        binder.Bind<features::CheckAndConsumeResourcesToPurchaseSignal>().ToSingleton();
        // The attempt is written before the balance is checked, so a refused payment leaves two
        // lines: with 49 crystals and a price of 50, the pay line and NOT_ENOUGH_CRYSTAL. A
        // balance equal to the price is enough. onPaid is called within the dispatch, so whatever
        // it grants is in the trace before the command goes on to its next step.
        binder.Get<features::CheckAndConsumeResourcesToPurchaseSignal>()->AddListener(
            [this](config::Currency currency, int32_t price, std::function<void()> onPaid, helpers::Reason reason) {
                trace.push_back(fmt::format("pay {0} {1} for {2}", price, helpers::EnumToString(currency),
                                            helpers::EnumToString(reason)));
                if (hero->GetCrystal() < price) {
                    trace.push_back("NOT_ENOUGH_CRYSTAL");
                    return;
                }
                hero->ConsumeCrystal(price, "test", reason);
                onPaid();
            });
    }
    // The play state lives outside the fixture, so a battle set by one test has to be taken out
    // again or the next test would start with it.
    ~SkillCommandsTest() override { app::PlayState()->SetBattleModeLogic(nullptr); }

    // The signal is bound as a singleton before it is fetched, so that the listener sits on the
    // same instance a command gets from the binder. The label is captured as a bare pointer and
    // has to outlive the fixture, as a string literal does.
    template <class S>
    void Listen(const char* what) {
        binder.Bind<S>().ToSingleton();
        binder.Get<S>()->AddListener([this, what](int32_t value) { trace.push_back(fmt::format("{0} {1}", what, value)); });
    }
    // The arguments are taken by value, so passing Stored() hands the command a copy of the
    // loadout and not a reference into the hero it is about to change. Each run makes a new
    // command, which lets a test replace a binding between runs.
    template <class Command, class... Args>
    void Run(Args... args) {
        std::make_shared<Command>(binder)->Execute(std::move(args)...);
    }
    // Returns a reference into the hero, so writing through it sets the "before" side that a later
    // save is compared with.
    userdata::SkillEquippedData& Stored() { return hero->GetPreset(Preset::PVE).GetSkillEquippedData(); }

    std::shared_ptr<config::ConfigManager> configs = fighter_test::RegistryOf(
        {{&config::HeroConfig::Type(), kHeroes}, {&config::GameConfigConstant::Type(), kGameConstants}});
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    // Must stay above trace: members are initialised in the order they are declared, and trace is
    // bound to a list inside this object.
    std::shared_ptr<dungeon_test::RecordingMetric> metric = std::make_shared<dungeon_test::RecordingMetric>();
    Trace& trace = metric->events;
    // Declared last and so destroyed first, while the hero and the trace that its fakes and
    // listeners refer to still exist.
    platform::inject::InjectionBinder binder;
};

// The grant is the smaller of what is asked and what the limit leaves, and never below zero. With
// 18 bought and a limit of 20, asking for 5 gives 2.
TEST(PurchaseSkillPointLimit, GrantsWhatTheLimitLeavesWithoutWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t bought, asked, limit, granted;
    };
    // The rows with kMax would overflow if bought and asked were added first: kMax - 1 bought,
    // kMax asked and a limit of kMax must still give 1. A negative request, a negative limit and a
    // count already past the limit, such as 25 of 20, each give 0.
    const Case cases[] = {
        {18, 5, 20, 2},  {0, 5, 20, 5},       {18, -3, 20, 0},      {20, 1, 20, 0}, {0, 0, 20, 0},
        {18, kMax, 20, 2}, {kMax, kMax, 20, 0}, {kMax - 1, kMax, kMax, 1}, {5, kMin, 20, 0}, {0, 5, -4, 0},
        {25, 3, 20, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(features::PurchaseSkillPointCmd::PointsToBuy(c.bought, c.asked, c.limit), c.granted)
            << c.bought << " bought, " << c.asked << " asked, limit " << c.limit;
}

// The price covers the points granted, not those asked: 18 bought and 5 asked leaves 2, at 10
// crystals each, so 20 are paid. When nothing can be granted, no payment is tried at all. The save
// follows in each case, even after a refused payment.
TEST_F(SkillCommandsTest, PurchasesChargeThePricePerPointAndAlwaysSave) {
    struct Case {
        const char* name;
        int32_t bought, asked, crystals;
        Trace trace;
        int32_t boughtAfter;
    };
    // In the first case the purchase event keeps the 5 that were asked, and its 20 is the count
    // after the grant, so it is sent once the points have been added. In the last case 5 points
    // cost 50, one crystal more than the hero has.
    const std::vector<Case> cases = {
        {"near the limit", 18, 5, 100,
         {"pay 20 Crystal for BuySkillPoint", "bought 2", "buy points 5 asked 0+20", "save"}, 20},
        {"below one", 18, -3, 100, {"save"}, 18},
        {"at the limit", 20, 1, 100, {"save"}, 20},
        {"too few crystals", 0, 5, 49, {"pay 50 Crystal for BuySkillPoint", "NOT_ENOUGH_CRYSTAL", "save"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Purchases can be changed just by adding, so the difference is added to reach the wanted
        // start. It is negative in some rows, such as 0 - 20 before the last case.
        hero->AddSkillPoinPurchase(c.bought - hero->GetSkillPointPurchased());
        hero->SetCrystal(c.crystals, "test");
        trace.clear();
        Run<features::PurchaseSkillPointCmd>(c.asked);
        EXPECT_EQ(trace, c.trace);
        EXPECT_EQ(hero->GetSkillPointPurchased(), c.boughtAfter);
    }
}

TEST_F(SkillCommandsTest, AddedPointsGoByLevelForALevelUpAndAsBonusOtherwise) {
    struct Case {
        userdata::RewardReason reason;
        int32_t byLevel, bonus;
    };
    // The rows build on each other because the hero is not reset: the level points stay at 2 while
    // the bonus grows from 0 to 2 and then to 4.
    const Case cases[] = {
        {userdata::RewardReason::LevelUp, 2, 0},
        {userdata::RewardReason::GiftCode, 2, 2},
        {userdata::RewardReason::DungeonEnd, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(helpers::EnumToString(c.reason));
        trace.clear();
        Run<features::AddCharacterSkillPointCmd>(2, c.reason);
        EXPECT_EQ(hero->GetCharacterSkillData()->pointBylevel, c.byLevel);
        EXPECT_EQ(hero->GetCharacterSkillData()->pointBonus, c.bonus);
        EXPECT_EQ(trace, (Trace{"save", "added 2"}));
    }

    test_support::LogCapture log;
    trace.clear();
    // Keeps the character alive while the fixture's pointer is null. The roster reads that pointer
    // when called, so the command meets a missing hero without any new binding.
    const auto account = hero;
    hero = nullptr;
    Run<features::AddCharacterSkillPointCmd>(2, userdata::RewardReason::GiftCode);
    EXPECT_TRUE(trace.empty()) << "no hero: nothing saved, nothing reported";
    EXPECT_TRUE(log.HasError("no hero"));
}

// Compares the stored loadout with the edited one, rune by rune and skill by skill. A rise sends
// an invest event and then a daily quest step worth the number of levels; a fall sends an uninvest
// event and no quest step. Signature and passive skills have no rune, hence "none" in their
// events.
TEST_F(SkillCommandsTest, SavingReportsEveryChangeOfTheAvailableSkillsThenTakesTheLoadout) {
    hero->GetCharacterSkillData()->AddPointBonus(7);
    Stored().SetRuneLevel(1001, RuneType::Power, 2);
    Stored().SetRuneLevel(1001, RuneType::Arcane, 3);
    Stored().SetSignatureSkillLevel(30, 1);
    userdata::SkillEquippedData edited = Stored();
    // Power goes from 2 to 4, and 4 is the last entry of the skill's powerRunes, so the
    // achievement line comes before its invest event. The passive gains 3 levels and gets no
    // achievement line.
    edited.SetRuneLevel(1001, RuneType::Power, 4);   // up 2, to its last level
    edited.SetRuneLevel(1001, RuneType::Arcane, 1);  // down 2
    edited.SetRuneLevel(1001, RuneType::Tactic, 0);  // unchanged
    edited.SetRuneLevel(1002, RuneType::Power, 2);   // not open at level 1
    edited.SetSignatureSkillLevel(30, 0);
    edited.SetPassiveSkillLevel(2001, 3);
    edited.listActiveSkillEquipped = {1001};

    Run<features::SaveCharacterSkillDataCmd>(edited, Preset::PVE);
    EXPECT_EQ(trace, (Trace{
                         "achievement 1 +1 power",
                         "invest 1_1_1001 Power 7+0",
                         "daily 2 +2 ",
                         "uninvest 1_1_1001 Arcane 7+0",
                         "uninvest 1_1_30 none 7+0",
                         "invest 1_1_2001 none 7+0",
                         "daily 2 +3 ",
                         "save",
                     }));
    EXPECT_EQ(Stored().GetRuneLevel(1001, RuneType::Power), 4);
    EXPECT_EQ(Stored().GetRuneLevel(1002, RuneType::Power), 2) << "the whole loadout is taken";
    EXPECT_EQ(Stored().listActiveSkillEquipped, (std::vector<int32_t>{1001}));

    trace.clear();
    // The first run has stored the edited loadout, so both sides are now equal and the save
    // request is what remains.
    Run<features::SaveCharacterSkillDataCmd>(Stored(), Preset::PVE);
    EXPECT_EQ(trace, (Trace{"save"})) << "an unchanged loadout reports nothing";
}

// The exception costs the rest of that report: the daily quest step that would follow an invest
// event is missing from the trace. The save request and the new loadout are not affected.
TEST_F(SkillCommandsTest, AFailingReportIsLoggedAndTheSaveGoesOn) {
    // The fixture still holds the recording metric, so the trace, which is a list inside it, stays
    // valid after the binding is gone.
    binder.Unbind<dungeon::Metric>();
    binder.Bind<dungeon::Metric>().ToValue(std::make_shared<FailingMetric>());
    userdata::SkillEquippedData edited = Stored();
    edited.SetRuneLevel(1001, RuneType::Tactic, 1);
    test_support::LogCapture log;
    Run<features::SaveCharacterSkillDataCmd>(edited, Preset::PVP);
    EXPECT_TRUE(log.HasError("analytics down"));
    EXPECT_EQ(trace, (Trace{"save"}));
    EXPECT_EQ(hero->GetPreset(Preset::PVP).GetSkillEquippedData().GetRuneLevel(1001, RuneType::Tactic), 1);
}

// First without a battle, then with one. The player's record takes the new layout both times, and
// the controls are told through the signal even when no battle is running.
TEST_F(SkillCommandsTest, ALayoutChangeReachesARunningBattleAndItsControls) {
    Run<features::ChangeControllerLayoutCmd>(3);
    EXPECT_EQ(hero->GetCharacterSkillData()->GetControllerLayoutId(2), 3);
    EXPECT_EQ(trace, (Trace{"layout changed"})) << "no save of its own";

    const auto battle = std::make_shared<RunningBattle>();
    app::PlayState()->SetBattleModeLogic(battle);
    // The second change uses another id than the first, so a value left over from the earlier run
    // cannot pass.
    Run<features::ChangeControllerLayoutCmd>(1);
    EXPECT_EQ(hero->GetCharacterSkillData()->GetControllerLayoutId(2), 1);
    EXPECT_EQ(battle->hero.GetCharacterSkillData()->GetControllerLayoutId(2), 1);
}

}  // namespace GAME_FILE_LOCAL
