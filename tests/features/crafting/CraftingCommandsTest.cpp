/*
 * Drives the crafting signals against a hero in a shell world and checks what they leave in the
 * inventory, the crafting data, the popups and the analytics. The base fixture registers the
 * crafting services and the equipment generator that the commands work with, and takes them away
 * again after each test. The salvage fixture builds on it and puts a recorder in place of the
 * reward step. A test either unbinds a step and listens in its place, or lets the bound commands
 * run and reads the state they leave.
 */
#include "features/crafting/CraftingCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/economy/crafting/CraftConfig.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/crafting/CraftUtils.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/CraftingSignalManager.h"
#include "features/crafting/ui/CraftItemSuccessPopup.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "helpers/Reason.h"
#include "helpers/TimeUtils.h"
#include "features/crafting/ui/RuneInfoView.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/IItem.h"
#include "features/equipment/ShownPieces.h"
#include "av/localization/LocalizationText.h"
#include "platform/cloud/AnalyticsSink.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/analytics/Metric.h"
#include "services/analytics/Sender.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/state/PlayState.h"
#include "support/config/ManualClockScope.h"
#include "support/services/RecordedEvents.h"
#include "support/ui/ShellWorld.h"
#include "userdata/CraftingDataRules.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::Rarity;
using features::CraftableItem;

// Scene path of the success popup, used both to look it up and as the prefix of the path that is
// tapped.
constexpr const char* kSuccess = "UI_Camera2/CraftItemSuccessPopup";
// The table's magic weapon (5 magic and 5 common powder, 20 minutes, priced
// in souls) and a rare ore rune (free).
constexpr int32_t kWeapon = 1;
// The tests craft this rune with look 0, so its progress entry is found under the pair 24 and 0.
constexpr int32_t kRune = 24;

class CraftingCommandsTest : public testing::Test {
protected:
    // The services and the generator live outside the fixture, so whatever is set here has to be
    // undone in TearDown. The signal manager comes from this test's own world and must not stay
    // registered after it.
    void SetUp() override {
        core::Service::Set(std::make_shared<features::CraftingDataManager>());
        core::Service::Set(world.Binder().Get<features::CraftingSignalManager>());
        equipment_test::GiveEmptyRecords(world.Hero());
        // Receiving a weapon generates a piece, so the play state needs this logic before the
        // first receive.
        app::PlayState()->SetCharacterEquipmentGenerateLogic(
            config::GenerateEquipmentLogic(*world.Binder().Get<config::ConfigManager>(), 1));
        // Tooltips are kept in order as plain text, so a test can compare the whole list or look
        // at the last one.
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
        world.Get<features::OnCraftItemSuccessSignal>().AddListener([this] { ++successes; });
    }
    // Runs while `world` is still alive, because fixture members are destroyed only after
    // TearDown. The next test then starts without a service from this world.
    void TearDown() override {
        app::PlayState()->SetCharacterEquipmentGenerateLogic(nullptr);
        core::Service::Unset<features::CraftingDataManager>();
        core::Service::Unset<features::CraftingSignalManager>();
    }

    // The recipe found is dereferenced at once, so `id` must be one the table has. The test of the
    // unknown recipe 9999 therefore writes its entry with userdata::CraftItem and does not come
    // through here.
    CraftableItem Recipe(int32_t id, int32_t visualId) {
        const auto utils = features::CraftUtils::Current();
        return CraftableItem::Of(*utils->GetConfig().GetCraftRecipe(id), visualId);
    }
    // Adds to the powder already held and does not set a total: stocking 5 on top of 1 leaves 6.
    void Stock(Rarity rarity, int32_t count) {
        world.Hero().GetInventoryData()->AddMaterial(userdata::CraftingMaterialType::POWDER, rarity, count,
                                                     userdata::RewardReason{});
    }
    int32_t Powder(Rarity rarity) { return world.Hero().GetInventoryData()->GetMaterialCount(rarity); }
    // Reads the price from the current configuration, so the tests hold when the table's prices
    // change.
    int32_t Price(const CraftableItem& item) { return features::CraftUtils::Current()->GetCraftCost(item); }
    // The tests read the results straight after this returns, so they count on the whole craft
    // being handled within the dispatch.
    void Craft(const CraftableItem& item) { world.Get<features::CraftItemSignal>().Dispatch(features::CrafItemParameter{item}); }
    // Needs an entry already started for this recipe and look. A failed ASSERT_TRUE leaves only
    // this helper, so the calling test goes on with its own checks. The pending popup is brought
    // up by world.Opened() before returning, which lets the caller look at it directly.
    void Receive(int32_t recipeId, int32_t visualId, std::function<void()> callback = nullptr) {
        const auto progress = userdata::GetCraftItemProgress(world.Hero().GetCraftingData(), recipeId, visualId);
        ASSERT_TRUE(progress.has_value());
        world.Get<features::ReceiveCraftItemSignal>().Dispatch(features::ReceiveCraftItemParams{*progress, callback});
        world.Opened();
    }
    // Compared before and after a step, so the tests depend on the difference and not on what the
    // hero starts with.
    int32_t Pieces() { return world.Hero().GetInventoryData()->TotalEquipmentCount(); }
    // From now on the engine service's events are recorded.
    void RecordAnalytics() {
        // The target writes into the fixture's `analytics` sink. Events sent before this call are
        // not in it, so it has to come before the action under test.
        world.Get<services::Metric>().GetSender().AddTarget(std::make_unique<services::EngineAnalyticsTarget>(analytics));
    }
    std::vector<std::string> AnalyticsNames() const { return test_support::EngineEventNames(*analytics); }
    std::string AnalyticsValue(const std::string& name, const std::string& key) const {
        return test_support::EngineParamText(*analytics, name, key);
    }
    // The piece added last.
    const userdata::EquipmentCollectData& Newest() { return *world.Hero().GetInventoryData()->GetAllEquipmentCollectDatas().back(); }

    // A new fixture object is made for each test, so inventory, bindings and listeners do not
    // carry over.
    ui_test::ShellWorld world;
    std::shared_ptr<platform::cloud::RecordingSink> analytics = std::make_shared<platform::cloud::RecordingSink>();
    std::vector<std::string> tooltips;
    int successes = 0;
};

// The purchase step is recorded: it runs its continuation when `canPay`.
TEST_F(CraftingCommandsTest, ACraftIsPaidOnceInSoulsAndMaterials) {
    // With the clock fixed, the start time stored by the paid craft can be compared for equality
    // with the current time.
    test_support::ManualClockScope clock("2026-01-01T00:00:00");
    bool canPay = false;
    std::vector<int32_t> asked;
    // The bound command has to go first, otherwise it would answer the signal as well as the
    // recorder below.
    world.Commands().Unbind<features::CheckAndConsumeResourcesToPurchaseSignal>();
    world.Get<features::CheckAndConsumeResourcesToPurchaseSignal>().AddListener(
        [&](config::Currency currency, int32_t price, std::function<void()> onPaid, helpers::Reason reason) {
            EXPECT_EQ(currency, config::Currency::Soul);
            EXPECT_EQ(reason, helpers::Reason::CraftItem);
            asked.push_back(price);
            // The craft goes on only through this call. Left out, it stores no entry and takes no
            // powder, which is what the unpaid case relies on.
            if (canPay) onPaid();
        });
    const CraftableItem weapon = Recipe(kWeapon, 5);
    const int32_t price = Price(weapon);
    // With a price of 0 the checks below could not tell a paid craft from a free one.
    ASSERT_GT(price, 0);
    int updates = 0;
    world.Get<features::OnUpdateCraftingDataSignal>().AddListener([&] { ++updates; });

    // Short of materials: refused before any payment.
    Stock(Rarity::MAGIC, 5);
    // The recipe needs 5 magic and 5 common powder. Only the magic is there, so the craft stops at
    // the materials and `asked` stays empty.
    Craft(weapon);
    EXPECT_EQ(tooltips, std::vector<std::string>{"Not enough crafting materials"});
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(world.Hero().GetCraftingData().items.empty());

    // Not paid: nothing starts and nothing is taken.
    Stock(Rarity::COMMON, 6);
    // Now 5 magic and 6 common are held, so the materials suffice and only the payment is missing.
    // The one spare common powder shows later that the cost is subtracted and the stack is not
    // simply emptied.
    Craft(weapon);
    EXPECT_EQ(asked, std::vector<int32_t>{price});
    EXPECT_TRUE(world.Hero().GetCraftingData().items.empty());
    EXPECT_EQ(Powder(Rarity::MAGIC), 5);

    // Paid: started now, every material taken, the data announced.
    canPay = true;
    // Cleared so that the next comparison covers this craft alone and proves that the price is
    // asked exactly once.
    asked.clear();
    Craft(weapon);
    EXPECT_EQ(asked, std::vector<int32_t>{price});
    const auto started = userdata::GetCraftItemProgress(world.Hero().GetCraftingData(), kWeapon, 5);
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->startTime, helpers::TimeUtils::CurrentTimeInSecond());
    // The cost is taken from each stack: 5 - 5 = 0 magic and 6 - 5 = 1 common.
    EXPECT_EQ(Powder(Rarity::MAGIC), 0);
    EXPECT_EQ(Powder(Rarity::COMMON), 1);
    // The two refused crafts announced nothing, so the count since the listener was added is still
    // 1.
    EXPECT_EQ(updates, 1);

    // The same recipe in the same look again: its craft stands, unpaid.
    Stock(Rarity::MAGIC, 5);
    // Back to 5 magic and 1 + 5 = 6 common, so a lack of materials cannot be what stops the second
    // craft. The standing entry for recipe 1 with look 5 does.
    Stock(Rarity::COMMON, 5);
    asked.clear();
    Craft(weapon);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Powder(Rarity::MAGIC), 5);
    EXPECT_EQ(world.Hero().GetCraftingData().items.size(), 1u);

    // A free recipe asks for nothing to be paid.
    Stock(Rarity::RARE, 5);
    Craft(Recipe(kRune, 0));
    // The purchase step is not skipped for a free recipe: it is asked with a price of 0, and its
    // continuation starts the craft.
    EXPECT_EQ(asked, std::vector<int32_t>{0});
    EXPECT_TRUE(userdata::GetCraftItemProgress(world.Hero().GetCraftingData(), kRune, 0).has_value());
}

// The relic recipe's look 7000 is the skill Hunter's Horn.
TEST_F(CraftingCommandsTest, ACraftIsReportedWithItsCostAndARelicWithItsSkill) {
    constexpr int32_t kRelic = 19;
    struct Case {
        const char* label;
        int32_t recipe;
        int32_t visualId;
        // The events of this case's craft alone, in the order they are sent.
        std::vector<std::string> events;
        std::string itemType;
        std::string rarity;
    };
    const std::vector<Case> cases{
        {"a weapon", kWeapon, 5, {"Coreloop.Craft", "core_craft_item"}, "WEAPON", "MAGIC"},
        {"a relic", kRelic, 7000, {"Coreloop.Craft", "core_craft_item", "Ancient.Craft"}, "ANCIENT", "RARE"},
    };
    RecordAnalytics();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Every rarity is stocked for each case, so the test need not know which powders a recipe
        // takes.
        for (const Rarity rarity : {Rarity::COMMON, Rarity::MAGIC, Rarity::RARE, Rarity::LEGENDARY, Rarity::ULTIMATE})
            Stock(rarity, 50);
        // Set again for each case, because this test leaves the real purchase step bound and the
        // price has to be affordable both times.
        world.Hero().soul = 10000;
        const CraftableItem item = Recipe(c.recipe, c.visualId);
        // The sink keeps the events of both cases, so the comparison starts at this index. After
        // the weapon's two events the relic's three begin two places further on.
        const std::size_t before = analytics->Events().size();
        Craft(item);
        ASSERT_TRUE(userdata::GetCraftItemProgress(world.Hero().GetCraftingData(), c.recipe, c.visualId).has_value());
        const std::vector<std::string> all = AnalyticsNames();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.events);
        // Both cases send this event name, and the second expects ANCIENT, so the lookup has to
        // give the value of the latest event.
        EXPECT_EQ(AnalyticsValue("Coreloop.Craft", "itemType"), c.itemType);
        EXPECT_EQ(AnalyticsValue("core_craft_item", "rarity"), c.rarity);
        EXPECT_EQ(AnalyticsValue("core_craft_item", "value"), std::to_string(Price(item)));
    }
    // Only the relic case sends Ancient.Craft, so its parameters can still be read after the loop.
    // The look id doubles as the skill id, 7000.
    EXPECT_EQ(AnalyticsValue("Ancient.Craft", "visualName1"), "Hunter's Horn");
    EXPECT_EQ(AnalyticsValue("Ancient.Craft", "skillId1"), "7000");
    EXPECT_EQ(AnalyticsValue("Ancient.Craft", "characterId"), AnalyticsValue("Ancient.Craft", "heroName"));
}

TEST_F(CraftingCommandsTest, AReceivedPieceGoesToTheInventoryAndShowsItsPopup) {
    // The entry is written straight into the crafting data, so price and powder play no part and
    // only the receiving is tested.
    userdata::CraftItem(world.Hero().GetCraftingData(), kWeapon, 5, 0);
    const int32_t before = Pieces();
    std::vector<std::string> order;
    // The callback notes whether the popup is still up when it runs. The single entry "callback"
    // expected below proves both that it ran once and that the popup was hidden by then.
    Receive(kWeapon, 5, [&] { order.push_back(world.IsShown(kSuccess) ? "callback while shown" : "callback"); });
    EXPECT_EQ(Pieces(), before + 1);
    const userdata::EquipmentCollectData& piece = Newest();
    EXPECT_EQ(piece.configId.visualId, 5) << "the entry's look";
    EXPECT_EQ(piece.Rarity(), Rarity::MAGIC);
    EXPECT_TRUE(piece.HasOwnerName());
    EXPECT_TRUE(world.Hero().GetCraftingData().items.empty());
    EXPECT_EQ(successes, 1);
    // Stops the test here if the popup is missing, because the next line dereferences the object
    // found.
    ASSERT_TRUE(world.IsShown(kSuccess));
    auto* popup = platform::ui::FindByPath(world.Scene(), kSuccess)->GetComponent<features::CraftItemSuccessPopup>();
    ASSERT_NE(popup->EquipmentInfo(), nullptr);
    EXPECT_TRUE(popup->EquipmentInfo()->Owner().ActiveSelf());
    // Confirming hides the popup, then runs the callback.
    ASSERT_TRUE(world.Driver().Tap(std::string(kSuccess) + "/Mask"));
    // The effects of the tap are read only after the frames have run.
    world.Frames();
    EXPECT_FALSE(world.IsShown(kSuccess));
    EXPECT_EQ(order, std::vector<std::string>{"callback"});
}

TEST_F(CraftingCommandsTest, TheSameSaveReceivesTheSamePiece) {
    // A copy, so it keeps the starting seeds while the receives below work on the hero's own.
    const userdata::RandomSeedData seeds = world.Hero().GetRandomSeedData();
    std::vector<userdata::EquipmentConfigId> made;
    for (int copy = 0; copy < 2; ++copy) {
        // The seeds are put back before each receive. Without this the second piece would start
        // from whatever the first left behind, and the two could differ.
        world.Hero().GetRandomSeedData() = seeds;
        userdata::CraftItem(world.Hero().GetCraftingData(), kWeapon, 5, 0);
        Receive(kWeapon, 5);
        made.push_back(Newest().configId);
        // Closes the first popup, so the second round starts from the same screen.
        world.PressBack();
        world.Frames();
    }
    // Main stat value, tier and number of stats stand for the piece as a whole. The look is left
    // out, since the entry fixes it at 5 both times.
    EXPECT_EQ(made[0].MainStat.value, made[1].MainStat.value);
    EXPECT_EQ(made[0].Tier, made[1].Tier);
    EXPECT_EQ(made[0].Stats.size(), made[1].Stats.size());
}

TEST_F(CraftingCommandsTest, AReceivedRuneJoinsItsStack) {
    const CraftableItem rune = Recipe(kRune, 0);
    // std::get throws if the recipe's item is not a rune, so this line also checks the kind. The
    // type and rarity read here name the stack that has to grow.
    const auto& made = std::get<userdata::Rune>(rune.item);
    userdata::CraftItem(world.Hero().GetCraftingData(), kRune, 0, 0);
    Receive(kRune, 0);
    EXPECT_EQ(world.Hero().GetInventoryData()->GetRuneCount(made.type, made.rarity), 1);
    EXPECT_TRUE(world.Hero().GetCraftingData().items.empty());
    auto* popup = platform::ui::FindByPath(world.Scene(), kSuccess)->GetComponent<features::CraftItemSuccessPopup>();
    ASSERT_NE(popup->RuneInfo(), nullptr);
    EXPECT_TRUE(popup->RuneInfo()->Owner().ActiveSelf());
    // One popup serves both kinds: it holds a rune panel and an equipment panel, and only the one
    // for the received kind is active.
    EXPECT_FALSE(popup->EquipmentInfo()->Owner().ActiveSelf());
    // The back key confirms as the button does.
    world.PressBack();
    world.Frames();
    EXPECT_FALSE(world.IsShown(kSuccess));
}

// A receive that fails must not cost the player the craft. The entry stays in the crafting data,
// and neither the success signal, the popup nor the callback follows.
TEST_F(CraftingCommandsTest, ACraftThatCannotBeMadeIsKept) {
    // A recipe the table does not have.
    userdata::CraftItem(world.Hero().GetCraftingData(), 9999, 0, 0);
    bool called = false;
    Receive(9999, 0, [&] { called = true; });
    EXPECT_EQ(world.Hero().GetCraftingData().items.size(), 1u);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(world.IsShown(kSuccess)) << "no popup ends an automatic collection";
    // The callback runs on confirming the popup, so without a popup it has no occasion to run.
    EXPECT_FALSE(called);
}

TEST_F(CraftingCommandsTest, StarterRewardsAreGrantedOncePerFeature) {
    std::vector<std::shared_ptr<app::AddRewardParameter>> grants;
    // The grants are recorded and not carried out, so no reward popup or inventory change follows
    // from them.
    world.Commands().Unbind<app::AddRewardFromItemInfoSignal>();
    world.Get<app::AddRewardFromItemInfoSignal>().AddListener(
        [&](const std::shared_ptr<app::AddRewardParameter>& grant) { grants.push_back(grant); });
    using Feature = config::CraftConfig::Feature;
    // Each feature claims twice. The first claim is noted in the crafting data under the feature's
    // number and the second finds it there, so four dispatches give two grants.
    for (const Feature feature : {Feature::CRAFT, Feature::CRAFT, Feature::SALVAGE, Feature::SALVAGE})
        world.Get<features::ClaimCraftInitRewardsSignal>().Dispatch(feature);
    ASSERT_EQ(grants.size(), 2u);
    for (const auto& grant : grants) {
        EXPECT_EQ(grant->rewardReason, userdata::RewardReason::Tutorial);
        EXPECT_EQ(grant->source, "Craft.InitReward");
        EXPECT_TRUE(grant->showPopup);
        // An empty grant would also count towards the two above, so the contents are checked
        // separately.
        EXPECT_FALSE(grant->ItemInfos.empty());
    }
    EXPECT_TRUE(userdata::IsClaimedInitRewards(world.Hero().GetCraftingData(), static_cast<int32_t>(Feature::CRAFT)));
    EXPECT_TRUE(userdata::IsClaimedInitRewards(world.Hero().GetCraftingData(), static_cast<int32_t>(Feature::SALVAGE)));
}

// Salvage over pieces of the hero's inventory, with the reward step
// recorded instead of granted.
class SalvageCommandsTest : public CraftingCommandsTest {
protected:
    // The base set-up comes first, since the commands need the services it registers. TearDown is
    // inherited, because everything added here belongs to the world.
    void SetUp() override {
        CraftingCommandsTest::SetUp();
        // With the reward step gone, the yield of a salvage shows up in `grants` and not in the
        // hero's powder counts.
        world.Commands().Unbind<app::AddRewardFromItemInfoSignal>();
        world.Get<app::AddRewardFromItemInfoSignal>().AddListener(
            [this](const std::shared_ptr<app::AddRewardParameter>& grant) { grants.push_back(grant); });
        world.Get<features::OnSelectSalvageItemSignal>().AddListener([this] { ++selections; });
        world.Get<features::OnSalvageItemSuccessSignal>().AddListener([this] { ++salvages; });
    }
    // Puts a new weapon into the inventory and returns the item view of it, tied to the record by
    // its collect id. Each call adds another piece, and only the rarity varies.
    std::shared_ptr<const features::IItem> NewPiece(Rarity rarity) {
        userdata::EquipmentConfigId identity;
        identity.FakeData(config::EquipmentType::WEAPON, config::EquipmentTier::ONE, rarity, std::nullopt, {});
        const int32_t id = world.Hero().GetInventoryData()->AddNewEquipment(identity).collectID;
        return world.Get<features::ItemLogics>().GetIItemLogic(app::EnhanceItemType::EQUIPMENT)->GetItem(world.Hero(), id);
    }
    // With `isAdd` false the signal takes the item out of the picks.
    void Pick(const std::shared_ptr<const features::IItem>& item, bool isAdd = true) {
        world.Get<features::SelectItemToSalvageSignal>().Dispatch(features::SelectItemToSalvageParameter{item, isAdd});
    }
    // Salvages exactly the items passed in, whatever is picked at the time. The tests use this to
    // salvage pieces that were never picked.
    void Salvage(std::vector<std::shared_ptr<const features::IItem>> items) {
        world.Get<features::ExtractItemToMaterialSignal>().Dispatch(features::ExtractItemToMaterialParameter{std::move(items)});
    }
    // The granted material stacks as (material id, quantity).
    std::vector<std::pair<int32_t, int32_t>> Granted() {
        // Keeps the order of the grants and of the stacks inside them, because one test checks
        // that order.
        std::vector<std::pair<int32_t, int32_t>> stacks;
        for (const auto& grant : grants)
            for (const auto& item : grant->ItemInfos) stacks.emplace_back(item->value, item->quantity);
        return stacks;
    }
    // Fetched from the services on each call, so it is the same manager that the commands change.
    std::shared_ptr<features::CraftingDataManager> Manager() { return core::Service::Get<features::CraftingDataManager>(); }

    std::vector<std::shared_ptr<app::AddRewardParameter>> grants;
    int selections = 0;
    int salvages = 0;
};

TEST_F(SalvageCommandsTest, PicksStopAtTwentyAndKeepOneCopy) {
    const auto first = NewPiece(Rarity::MAGIC);
    Pick(first);
    // The second pick of the same piece leaves the count at 1, yet the selection signal goes out
    // both times.
    Pick(first);
    EXPECT_EQ(Manager()->GetSalvageItemCount(), 1u);
    EXPECT_EQ(selections, 2) << "a repeated pick is still announced";
    // Taking out a piece that was never picked changes nothing, so the count stays at 1.
    Pick(NewPiece(Rarity::MAGIC), false);
    EXPECT_EQ(Manager()->GetSalvageItemCount(), 1u);
    // Adds 19 new pieces to the one already picked: 1 + 19 = 20, the limit.
    for (int i = 1; i < 20; ++i) Pick(NewPiece(Rarity::MAGIC));
    ASSERT_EQ(Manager()->GetSalvageItemCount(), 20u);
    const int before = selections;
    // The twenty-first pick is refused with a tooltip, and listeners of the selection hear
    // nothing.
    Pick(NewPiece(Rarity::RARE));
    EXPECT_EQ(Manager()->GetSalvageItemCount(), 20u);
    EXPECT_EQ(selections, before) << "a refused pick announces nothing";
    EXPECT_EQ(tooltips.back(), av::LocalizationText::GetString("AWAKEN_REACH_MAX_MATERIAL", true));
    // A full selection still lets pieces go, which leaves 20 - 1 = 19.
    Pick(first, false);
    EXPECT_EQ(Manager()->GetSalvageItemCount(), 19u);
}

TEST_F(SalvageCommandsTest, SalvageGrantsTheMergedYieldAndDeletesThePieces) {
    const auto magic = NewPiece(Rarity::MAGIC);
    const auto rare = NewPiece(Rarity::RARE);
    const auto damaged = NewPiece(Rarity::DAMAGED);
    const int32_t before = Pieces();
    // Only one of the three pieces is picked, so the empty selection expected after the salvage
    // shows that the picks are cleared.
    Pick(magic);
    Salvage({magic, rare, damaged});
    // Three pieces give one grant, so the player sees a single reward popup.
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0]->rewardReason, userdata::RewardReason::SalvageItem);
    EXPECT_EQ(grants[0]->source, "Craft.SalvageItem");
    EXPECT_TRUE(grants[0]->showPopup);
    const auto stacks = Granted();
    ASSERT_FALSE(stacks.empty());
    // Strictly falling material ids prove two things at once: the order, and that no id occurs
    // twice. Two unmerged stacks of one powder would have equal ids and fail here.
    for (std::size_t i = 1; i < stacks.size(); ++i)
        EXPECT_GT(stacks[i - 1].first, stacks[i].first) << "one stack per rarity, highest first";
    EXPECT_EQ(Pieces(), before - 3);
    EXPECT_EQ(Manager()->GetSalvageItemCount(), 0u);
    EXPECT_EQ(salvages, 1);

    // A piece already gone yields nothing; nothing picked still succeeds.
    grants.clear();
    // The view of the magic piece still exists, but its record was deleted above, so there is
    // nothing to grant.
    Salvage({magic});
    Salvage({});
    EXPECT_TRUE(grants.empty());
    // One real salvage and two empty ones: the success signal is sent for each, 1 + 2 = 3.
    EXPECT_EQ(salvages, 3);
}

TEST_F(SalvageCommandsTest, TheAnalyticsHearHowManyPiecesWereSalvaged) {
    RecordAnalytics();
    const auto magic = NewPiece(Rarity::MAGIC);
    // The three pieces are reported together: one pair of events with quantity 3, not one pair per
    // piece.
    Salvage({magic, NewPiece(Rarity::RARE), NewPiece(Rarity::DAMAGED)});
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"Coreloop.Salvage", "core_salvage"}));
    EXPECT_EQ(AnalyticsValue("Coreloop.Salvage", "quantity"), "3");
    EXPECT_EQ(AnalyticsValue("core_salvage", "quantity"), "3");

    // Nothing salvaged: nothing to report.
    Salvage({magic});
    Salvage({});
    // Still the two events of the first salvage, although the success signal is sent for empty
    // salvages too.
    EXPECT_EQ(AnalyticsNames().size(), 2u);
}

TEST_F(SalvageCommandsTest, TheSameSaveSalvagesThePieceIntoTheSameMaterials) {
    const auto piece = NewPiece(Rarity::LEGENDARY);
    // Copied by value, because the first salvage deletes the record and the second round has to
    // restore it.
    const userdata::EquipmentCollectData kept = *world.Hero().GetInventoryData()->GetEquipmentCollectData(piece->collectID());
    const userdata::RandomSeedData seeds = world.Hero().GetRandomSeedData();
    std::vector<std::vector<std::pair<int32_t, int32_t>>> yields;
    for (int copy = 0; copy < 2; ++copy) {
        world.Hero().GetRandomSeedData() = seeds;
        // Only the second round needs the piece put back. It gets its old collect id, since
        // `piece` refers to the record by that id.
        if (copy == 1) world.Hero().GetInventoryData()->AddEquipmentToCollect(kept.configId, kept.collectID);
        grants.clear();
        Salvage({piece});
        yields.push_back(Granted());
    }
    // Two empty yields would also be equal, so the comparison below needs this check to mean
    // anything.
    EXPECT_FALSE(yields[0].empty());
    EXPECT_EQ(yields[0], yields[1]);
}

TEST_F(SalvageCommandsTest, SellingPaysForWhatIsTaken) {
    Stock(Rarity::RARE, 10);
    // A stack apart from the inventory, standing for what the seller last saw. Its quantity may
    // differ from what the hero holds.
    userdata::CraftingMaterial stack;
    stack.rarity = Rarity::RARE;
    const auto price = [](int32_t amount) {
        return static_cast<int32_t>(features::CraftUtils::Current()->GetMaterialSellPrice(Rarity::RARE, amount));
    };
    struct Case {
        const char* name;
        // The quantity the passed stack claims to have, and the amount to sell.
        int32_t stackQuantity, asked;
        // Powder left in the inventory afterwards. The cases share one inventory, so each starts
        // from the figure before it: 10, 10, 7, then 0.
        int32_t left;
        std::vector<int32_t> paid;
    };
    const Case cases[] = {
        {"nothing asked", 10, 0, 10, {}},
        {"more than held", 20, 11, 10, {}},
        {"a stale stack: only what it had", 3, 5, 7, {price(3)}},
        {"the whole stack", 7, 7, 0, {price(7)}},
    };
    // The amount sold is capped by the stack passed in: 5 asked of a stack of 3 sells 3, leaving
    // 10 - 3 = 7. A stack that claims 20 lets 11 through, but only 10 are held, so the sale is
    // refused as a whole.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grants.clear();
        stack.SetQuantity(c.stackQuantity);
        world.Get<features::SellMaterialSignal>().Dispatch(stack, c.asked);
        EXPECT_EQ(Powder(Rarity::RARE), c.left);
        std::vector<int32_t> paid;
        for (const auto& grant : grants) {
            EXPECT_EQ(grant->rewardReason, userdata::RewardReason::SellMaterial);
            for (const auto& item : grant->ItemInfos) {
                EXPECT_EQ(item->type, userdata::ItemType::Soul);
                // For souls the amount is in `value`, whereas for materials `value` is the id and
                // `quantity` the count.
                paid.push_back(item->value);
            }
        }
        EXPECT_EQ(paid, c.paid);
    }
    // Were the price 0, the expected payments above would prove little.
    EXPECT_GT(price(3), 0);
}

}  // namespace GAME_FILE_LOCAL
