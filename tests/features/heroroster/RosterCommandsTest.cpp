/*
 * Runs the roster commands that create, select, delete and buy heroes against a small in-memory
 * account and config. The recorder and the signal listeners of the fixture all write to one trace,
 * so a test can compare which effects took place and in which order. The commands find their
 * services in the binder, while the localization and the account are published as global services
 * that TearDown takes back. Refusals are read from the trace when the player is told, and from
 * captured error logs when not.
 */
#include "features/heroroster/RosterCommands.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "av/localization/Localization.h"
#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/fighters/FighterFixture.h"
#include "config/heroes/HeroConfig.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "platform/cloud/AnalyticsSink.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/Sender.h"
#include "services/heroroster/BuyCharacterParameter.h"
#include "services/state/PlayState.h"
#include "services/startup/StartUpSignals.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

using config::CharacterCode;
using services::CharacterCreationSource;
using Trace = std::vector<std::string>;

// Ruzoz (group 2) starts free at level 5 with 100 soul and 5 crystals, and
// bought at level 1 with 900 soul and 50 crystals; Mount starts only free,
// and the hero table holds no skills for it.
constexpr const char* kSelection = R"({
  "characterInit": {"4_1": {"groupId": 4, "id": 1, "soul": 10},
                    "2_1": {"groupId": 2, "id": 1, "soul": 100, "crystal": 5, "level": 5}},
  "characterInitPaid": {"2_1": {"groupId": 2, "id": 1, "soul": 900, "crystal": 50, "level": 1}},
  "info": {"a": {"groupId": 2, "order": 1, "sku": "hero_2", "enableSell": true}}})";

// Ruzoz's curve and the seven active skills its loadout's slots take.
constexpr const char* kHeroes = R"({
  "level_2_1": {"1": {"level": 1, "id": 1, "groupId": 2},
                "5": {"level": 5, "id": 1, "groupId": 2, "expNeededToReachLevel": 500}},
  "characterActiveSkillStats": {
    "2_1_1001": {"groupId": 2, "subId": 1, "skillId": 1001, "order": 1, "unlockLevel": 1},
    "2_1_1002": {"groupId": 2, "subId": 1, "skillId": 1002, "order": 2, "unlockLevel": 1},
    "2_1_1003": {"groupId": 2, "subId": 1, "skillId": 1003, "order": 3, "unlockLevel": 1},
    "2_1_1004": {"groupId": 2, "subId": 1, "skillId": 1004, "order": 4, "unlockLevel": 1},
    "2_1_1005": {"groupId": 2, "subId": 1, "skillId": 1005, "order": 5, "unlockLevel": 1},
    "2_1_1006": {"groupId": 2, "subId": 1, "skillId": 1006, "order": 6, "unlockLevel": 1},
    "2_1_1007": {"groupId": 2, "subId": 1, "skillId": 1007, "order": 7, "unlockLevel": 1}}})";

// The two placeholders take the bounds of a name's length, which gives the text the tests expect:
// Names take 3 to 14 letters.
constexpr const char* kTerms =
    "NAME_LENGHT_INVALID_FORMAT = Names take {0} to {1} letters\n"
    "COMING_SOON = Coming soon\n";

// Stands in for the game's effects: sounds are dropped, and a save request becomes a word in the
// trace, where its place among the signals can be seen.
class EffectsRecorder final : public features::CommandEffects {
public:
    explicit EffectsRecorder(Trace& trace) : trace(trace) {}
    void PlaySfx(av::UISfx) override {}
    void RequestSave() override { trace.push_back("save"); }

private:
    // Held by reference, so the trace must outlive the recorder. The fixture declares it before
    // the binder, and members are destroyed in reverse order.
    Trace& trace;
};

// An account holding Daz (selected) and Dorav, the roster commands'
// services writing to one trace.
class RosterCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        av::TermTable terms;
        terms.AddLanguage({"English", "en"}, kTerms, "English.txt");
        // Set before any command runs, since the tooltips are looked up in these terms.
        core::Service::Set(std::make_shared<av::Localization>(std::move(terms)));
        daz = Add(1);
        dorav = Add(3);
        // Daz is the selected hero at the start of each test, which is what the refusal tests
        // compare against.
        account->SetSelectCharacter(daz->id);
        core::Service::Set<userdata::UserData>(account);

        binder.Bind<features::CommandEffects>().ToValue(std::make_shared<EffectsRecorder>(trace));
        binder.Bind<config::ConfigManager>().ToValue(configs);
        binder.Bind<dungeon::ShowTooltipPopupSignal>().ToSingleton();
        binder.Get<dungeon::ShowTooltipPopupSignal>()->AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { trace.push_back("tooltip " + tooltip.message); });
        binder.Bind<app::OnCreateCharacterSuccessSignal>().ToSingleton();
        binder.Get<app::OnCreateCharacterSuccessSignal>()->AddListener([this](userdata::MainCharacterData* hero) {
            trace.push_back(fmt::format("created {0} as {1}", hero->groupId, hero->id));
        });
        binder.Bind<app::OnDeleteCharacterSuccessSignal>().ToSingleton();
        binder.Get<app::OnDeleteCharacterSuccessSignal>()->AddListener(
            [this](std::shared_ptr<const userdata::MainCharacterData> hero) {
                trace.push_back(fmt::format("deleted {0}", hero->groupId));
            });
        binder.Bind<app::TapToPlaySignal>().ToSingleton();
        binder.Get<app::TapToPlaySignal>()->AddListener([this] { trace.push_back("play"); });
    }
    void TearDown() override {
        // The play state outlives the fixture. A purchase left waiting would fail the test that
        // expects none after a refusal.
        app::PlayState()->SetBuyCharacterParameter(nullptr);
        core::Service::Unset<userdata::UserData>();
        core::Service::Unset<av::Localization>();
    }

    // The account takes ownership and the caller gets a plain pointer, good only until a delete
    // command removes that hero. The id is not set here; after the two heroes of SetUp the next
    // one created is expected to get 3.
    userdata::MainCharacterData* Add(int32_t group) {
        auto hero = std::make_unique<userdata::MainCharacterData>();
        hero->groupId = group;
        hero->subId = 1;
        return &account->AddCharacter(std::move(hero));
    }
    void Create(CharacterCode code, std::string name, CharacterCreationSource source = CharacterCreationSource::Free) {
        features::CreateCharacterCmd(binder).Execute(code, std::move(name), source);
    }
    // Works for the commands that are built from the binder and take just a hero. Null is allowed
    // through, as the refusal tests need it.
    template <class Command>
    void Run(userdata::MainCharacterData* hero) {
        Command(binder).Execute(hero);
    }
    // Keeps the account's order, which matters because deleting the selected hero falls back to
    // the first one left.
    std::vector<int32_t> Groups() const {
        std::vector<int32_t> groups;
        for (const auto& hero : account->MainCharacterCollectDatas) groups.push_back(hero->groupId);
        return groups;
    }

    // Only these two tables are given, so a hero without a row in them, such as Dorav in the
    // selection table, is a case for refusal.
    std::shared_ptr<config::ConfigManager> configs = fighter_test::RegistryOf(
        {{&config::CharacterSelectionConfig::Type(), kSelection}, {&config::HeroConfig::Type(), kHeroes}});
    std::shared_ptr<userdata::UserData> account = std::make_shared<userdata::UserData>();
    userdata::MainCharacterData* daz = nullptr;
    userdata::MainCharacterData* dorav = nullptr;
    Trace trace;
    platform::inject::InjectionBinder binder;
};

TEST_F(RosterCommandsTest, NamesAreCountedInUtf16UnitsWithinTheBounds) {
    struct Case {
        std::string name;
        bool valid;
    };
    // The bounds are 3 and 14 units. An accented letter is one unit in two bytes, and an emoji is
    // two units in four bytes. Seven letters and three emoji make 13 units and pass, though they
    // take 19 bytes; nine letters and three emoji make 15 and fail, though they are only 12
    // characters.
    const Case cases[] = {
        {"Ab", false},
        {"Abc", true},
        {std::string(14, 'a'), true},
        {std::string(15, 'a'), false},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", true},  // three letters in six bytes
        {std::string(7, 'a') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", true},  // 7 + 3 x 2 units
        {std::string(9, 'a') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(features::CreateCharacterCmd::IsNameLengthValid(each.name), each.valid);
    }
}

TEST_F(RosterCommandsTest, RefusedCreationsCreateNothing) {
    struct Case {
        CharacterCode code;
        const char* name;
        // An empty trace means the player is told nothing and the reason goes to the error log
        // instead.
        Trace said;
        const char* logged;
        // The default lets the rows leave the source out; only the paid one names it.
        CharacterCreationSource source = CharacterCreationSource::Free;
    };
    // Each row stops at a different check: the name's length, a hero that is not available yet, a
    // group already owned, missing paid data and missing skills. Mount has free data, so its last
    // row gets past the data and is refused only for having no skills.
    const Case cases[] = {
        {CharacterCode::Ruzoz, "Al", {"tooltip Names take 3 to 14 letters"}, nullptr},
        {CharacterCode::Ruzoz, "Abcdefghijklmno", {"tooltip Names take 3 to 14 letters"}, nullptr},
        {CharacterCode::Char5, "Fifth", {"tooltip Coming soon"}, nullptr},
        {static_cast<CharacterCode>(9), "Stray", {"tooltip Coming soon"}, nullptr},
        {CharacterCode::Dorav, "Again", {}, "already holds a hero of group 3"},
        {CharacterCode::Mount, "Unsold", {}, "No Paid starting data for hero 4_1", CharacterCreationSource::Paid},
        {CharacterCode::Mount, "Skillless", {}, "No hero created: Hero group 4 sub id 1 has 0 active skills"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        trace.clear();
        // Made anew for each case, so an error logged by an earlier one cannot satisfy this check.
        test_support::LogCapture log;
        Create(each.code, each.name, each.source);
        EXPECT_EQ(trace, each.said);
        if (each.logged) {
            EXPECT_TRUE(log.HasError(each.logged));
        }
        // A refusal, even a late one, must leave no half-made hero behind and must not move the
        // selection.
        EXPECT_EQ(Groups(), (std::vector<int32_t>{1, 3}));
        EXPECT_EQ(account->GetCurrentCharacterData(), daz);
    }
}

TEST_F(RosterCommandsTest, EachSourceCreatesFromItsStartingData) {
    struct Case {
        CharacterCreationSource source;
        int32_t soul, crystal, exp;
    };
    // The experience comes from the starting level: level 5 needs 500 on Ruzoz's curve, while the
    // paid hero starts at level 1, whose row names no experience, and so has 0.
    const Case cases[] = {
        {CharacterCreationSource::Free, 100, 5, 500},
        {CharacterCreationSource::LevelRequired, 100, 5, 500},  // the free data too
        {CharacterCreationSource::Paid, 900, 50, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.source));
        trace.clear();
        Create(CharacterCode::Ruzoz, "Newcomer", each.source);
        // Creating also selects, so the new hero is read back as the current one.
        userdata::MainCharacterData* hero = account->GetCurrentCharacterData();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->groupId, 2);
        EXPECT_EQ(hero->subId, 1);
        EXPECT_EQ(hero->id, 3) << "one above the highest id";
        EXPECT_EQ(hero->GetDisplayName(), "Newcomer");
        EXPECT_EQ(hero->GetSoul(), each.soul);
        EXPECT_EQ(hero->GetCrystal(), each.crystal);
        EXPECT_EQ(hero->GetExp(), each.exp);
        EXPECT_GT(hero->GetTimeCreateCharacter(), 0);
        EXPECT_TRUE(hero->GetPreset(userdata::Preset::PVE).HasInited());
        EXPECT_EQ(trace, (Trace{"save", "created 2 as 3"})) << "saved before the screens hear of it";
        // Ruzoz must go before the next round, because a second hero of the same group is refused.
        // It also brings the highest id back to 2, so that each round expects 3.
        Run<features::DeleteCharacterCmd>(hero);
    }
}

TEST_F(RosterCommandsTest, ANewHerosFirstBalancesAreItsFirstGains) {
    struct Case {
        CharacterCreationSource source;
        Trace gains;
    };
    const Case cases[] = {
        {CharacterCreationSource::Free,
         {"Coreloop.SoulIn 100", "core_earn_currency 100", "Coreloop.CrystalIn 5", "core_earn_currency 5"}},
        {CharacterCreationSource::Paid,
         {"Coreloop.SoulIn 900", "core_earn_currency 900", "Coreloop.CrystalIn 50", "core_earn_currency 50"}},
    };
    const auto events = std::make_shared<platform::cloud::RecordingSink>();
    const auto metric = std::make_shared<services::Metric>();
    metric->GetSender().AddTarget(std::make_unique<services::EngineAnalyticsTarget>(events));
    // Bound in this test alone; the others create heroes with no metric in the binder.
    binder.Bind<services::Metric>().ToValue(metric);
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.source));
        // The sink keeps the events of all rounds, so this count marks where the current round's
        // begin.
        const std::size_t before = events->Events().size();
        Create(CharacterCode::Ruzoz, "Newcomer", each.source);
        Trace gains;
        for (std::size_t i = before; i < events->Events().size(); ++i) {
            const auto& event = events->Events()[i];
            // Keeps names that start with Coreloop., which is what rfind at position 0 tests, and
            // names with urrency in them, which matches the word with a small or a capital c.
            // Other events are skipped.
            if (event.name.find("urrency") == std::string::npos && event.name.rfind("Coreloop.", 0) != 0) continue;
            std::string line = event.name;
            for (const auto& param : event.params) {
                if (param.name == "source") {
                    EXPECT_EQ(std::get<std::string>(param.value), "System.DataInitialization");
                }
                // The amount is named quantity or value depending on the event, and both forms are
                // accepted: 100 soul gives Coreloop.SoulIn 100. The amount must be stored as a
                // 64-bit integer, or std::get throws.
                if (param.name == "quantity" || param.name == "value") line += " " + std::to_string(std::get<int64_t>(param.value));
            }
            gains.push_back(line);
        }
        EXPECT_EQ(gains, each.gains);
        // Frees the group for the next round. Whatever this sends is recorded before the next
        // count is taken, so it stays out of that round's gains.
        Run<features::DeleteCharacterCmd>(account->GetCurrentCharacterData());
    }
}

TEST_F(RosterCommandsTest, SelectingSavesAndPlaysOnlyAHeroOfTheAccount) {
    // The selection is saved before play starts, and the trace checks that order.
    Run<features::SelectCharacterCmd>(dorav);
    EXPECT_EQ(account->GetCurrentCharacterData(), dorav);
    EXPECT_EQ(trace, (Trace{"save", "play"}));

    trace.clear();
    test_support::LogCapture log;
    // A hero that was never added to the account. It and null are refused in the same way, which
    // gives the two errors counted below.
    userdata::MainCharacterData stranger;
    Run<features::SelectCharacterCmd>(&stranger);
    Run<features::SelectCharacterCmd>(nullptr);
    EXPECT_EQ(account->GetCurrentCharacterData(), dorav);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(log.CountErrors("No hero selected: the account does not hold it"), 2);
}

TEST_F(RosterCommandsTest, DeletingTheSelectedHeroSelectsTheFirstRemainingOne) {
    // Added last, so the order is 1, 3, 2. With group 3 gone the first one left is Daz, not the
    // hero next to the deleted one.
    userdata::MainCharacterData* ruzoz = Add(2);
    account->SetSelectCharacter(dorav->id);
    Run<features::DeleteCharacterCmd>(dorav);
    EXPECT_EQ(Groups(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(account->GetCurrentCharacterData(), daz);
    EXPECT_EQ(trace, Trace{"deleted 3"}) << "no save: the next one writes it";

    trace.clear();
    // Daz became the selected hero through the first deletion, so this deletes the current hero
    // again and the selection moves on to Ruzoz.
    Run<features::DeleteCharacterCmd>(daz);
    EXPECT_EQ(account->GetCurrentCharacterData(), ruzoz);
    Run<features::DeleteCharacterCmd>(ruzoz);
    EXPECT_TRUE(account->MainCharacterCollectDatas.empty()) << "the last hero goes too";
    EXPECT_EQ(account->GetCurrentCharacterData(), nullptr);
    EXPECT_EQ(trace, (Trace{"deleted 1", "deleted 2"}));
}

TEST_F(RosterCommandsTest, DeletingAnotherHeroKeepsTheSelectionAndAStrangerIsRefused) {
    Run<features::DeleteCharacterCmd>(dorav);
    EXPECT_EQ(account->GetCurrentCharacterData(), daz);

    test_support::LogCapture log;
    userdata::MainCharacterData stranger;
    Run<features::DeleteCharacterCmd>(&stranger);
    Run<features::DeleteCharacterCmd>(nullptr);
    EXPECT_EQ(Groups(), std::vector<int32_t>{1});
    // Only the first deletion left a mark: the two refused calls send no signal.
    EXPECT_EQ(trace, Trace{"deleted 3"});
    EXPECT_EQ(log.CountErrors("No hero deleted: the account does not hold it"), 2);
}

TEST_F(RosterCommandsTest, ABuyRemembersItsHeroForThePurchaseResult) {
    test_support::LogCapture log;
    auto ruzoz = std::make_shared<app::BuyCharacterParameter>(CharacterCode::Ruzoz);
    features::BuyCharacterCmd(binder).Execute(ruzoz);
    // Compares the pointers, so the play state must hold the very parameter that was passed in. It
    // is kept even though the purchase cannot go on without a store.
    EXPECT_EQ(app::PlayState()->GetBuyCharacterParameter(), ruzoz);
    EXPECT_TRUE(log.HasError("No hero bought: there is no store to buy through"));
}

TEST_F(RosterCommandsTest, ABuyWithoutATableRowOrHeroIsRefused) {
    struct Case {
        std::shared_ptr<app::BuyCharacterParameter> parameter;
        const char* logged;
    };
    // Three ways to have no hero to sell: no parameter, a hero without a row in the info table,
    // which lists only group 2, and a code outside the known ones. The texts must match the logged
    // messages letter for letter.
    const Case cases[] = {
        {nullptr, "No hero bought: the purchase names no hero"},
        {std::make_shared<app::BuyCharacterParameter>(CharacterCode::Dorav), "No hero bought: Undifined: 3"},
        {std::make_shared<app::BuyCharacterParameter>(static_cast<CharacterCode>(9)),
         "No hero bought: Undifined group id: 9"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.logged);
        test_support::LogCapture log;
        features::BuyCharacterCmd(binder).Execute(each.parameter);
        EXPECT_TRUE(log.HasError(each.logged));
        // A refused purchase must not be remembered, or a later purchase result could be taken for
        // it.
        EXPECT_EQ(app::PlayState()->GetBuyCharacterParameter(), nullptr) << "nothing waits for a purchase";
    }
}

}  // namespace GAME_FILE_LOCAL
