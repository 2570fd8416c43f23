/*
 * Sends the rune requests through their signals, lets the bound commands run on the hero's
 * inventory, and checks the runes, the souls and what was announced. Soul payments and rewards are
 * replaced by recording listeners; the payment one also lowers the hero's souls, so balance checks
 * still work. Combining and breaking down show their result after a timed effect, so those tests
 * advance the world's clock before looking.
 */
#include "features/crafting/RuneCommands.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "config/economy/runes/RuneConfig.h"
#include "config/economy/runes/RuneUtils.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/crafting/RuneSignals.h"
#include "platform/inject/CommandBinder.h"
#include "services/currency/CurrencySignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/DialogSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using userdata::RuneRarity;
using userdata::RuneType;

// The shipped rune table (3 runes of a rarity make one of the next, one
// breaks into 2 of the previous) over the world's hero, whose
// souls the soul payments move. What the commands tell the player and the
// world is recorded.
class RuneCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        Fresh();
        // The listener takes the command's place. It has to lower the souls itself, or the balance
        // would not move after a payment.
        world.Commands().Unbind<app::ConsumeSoulSignal>();
        world.Get<app::ConsumeSoulSignal>().AddListener([this](int32_t value, std::string, helpers::Reason reason) {
            // Widened to 64 bits before the subtraction, so the calculation is not done in a
            // narrower type.
            world.Hero().SetSoul(int64_t{world.Hero().GetSoul()} - value, "test");
            paid.push_back({value, reason});
        });
        // Rewards are recorded but not granted, so a sale leaves the hero's souls unchanged in
        // these tests.
        world.Commands().Unbind<app::AddRewardFromItemInfoSignal>();
        world.Get<app::AddRewardFromItemInfoSignal>().AddListener(
            [this](std::shared_ptr<app::AddRewardParameter> reward) { rewards.push_back(reward); });
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](dungeon::ShowTooltipParameter p) { tooltips.push_back(p.message); });
        world.Get<features::ShowViewRuneInfoPopupSignal>().AddListener(
            [this](userdata::Rune rune) { shownMade.push_back({rune.type, rune.rarity, rune.count()}); });
        world.Get<ui::ShowBlockInputPopupSignal>().AddListener([this] { ++blocked; });
        world.Get<ui::HideBlockInputPopupSignal>().AddListener([this] { ++released; });
        // Makes a listener that raises the counter passed in. It keeps a reference, so the counter
        // has to be a fixture member and not a local of SetUp.
        const auto count = [](int& n) { return [&n] { ++n; }; };
        world.Get<features::OnCombineRuneSuccessSignal>().AddListener(count(combined));
        world.Get<features::OnDisassembleRuneSuccessSignal>().AddListener(count(disassembled));
        world.Get<features::OnSellRuneSuccessSignal>().AddListener(count(sold));
        world.Get<features::OnEquipRuneSuccessSignal>().AddListener(count(slotted));
        world.Get<features::OnUnEquipRuneSuccessSignal>().AddListener(count(unslotted));
    }
    // A hero with 100,000 souls and no runes, nothing recorded.
    void Fresh() {
        // Replaces the whole inventory, so references obtained earlier through Inventory() or
        // Own() must not be used afterwards. The listeners stay connected.
        world.Hero().SetInventoryData(std::make_unique<userdata::InventoryData>());
        world.Hero().SetSoul(100000, "test");
        paid.clear();
        rewards.clear();
        tooltips.clear();
        shownMade.clear();
        blocked = released = combined = disassembled = sold = slotted = unslotted = 0;
    }
    // The defaulted comparison lets the shown runes be checked as a whole list, order included.
    struct Stack {
        RuneType type;
        RuneRarity rarity;
        int32_t count;
        bool operator==(const Stack&) const = default;
    };
    struct Payment {
        int32_t souls;
        helpers::Reason reason;
        bool operator==(const Payment&) const = default;
    };
    userdata::InventoryData& Inventory() { return *world.Hero().GetInventoryData(); }
    void Give(RuneType type, RuneRarity rarity, int32_t count) {
        Inventory().AddRune(type, rarity, count, userdata::RewardReason::GiftCode);
    }
    int32_t Held(RuneType type, RuneRarity rarity) { return Inventory().GetRuneCount(type, rarity); }
    const config::RuneConfig& Table() { return *world.Get<config::ConfigManager>().GetConfig<config::RuneConfig>(); }
    // Stores a weapon with the given number of empty slots and returns the stored record, not the
    // local it was built from. The inventory keys pieces by their id as text.
    userdata::EquipmentCollectData& Own(int32_t collectId, int32_t slots) {
        userdata::EquipmentCollectData piece;
        piece.collectID = collectId;
        piece.configId.collectId = collectId;
        piece.configId.EquipmentType = config::EquipmentType::WEAPON;
        for (int32_t i = 0; i < slots; ++i) piece.AddRuneSlot();
        Inventory().equipmentCollectDatas.Set(std::to_string(collectId), piece);
        return *Inventory().GetEquipmentCollectData(collectId);
    }

    ui_test::ShellWorld world;
    std::vector<Payment> paid;
    std::vector<std::shared_ptr<app::AddRewardParameter>> rewards;
    std::vector<std::string> tooltips;
    std::vector<Stack> shownMade;
    int blocked = 0, released = 0, combined = 0, disassembled = 0, sold = 0, slotted = 0, unslotted = 0;
};

// Asks for more than the stack allows and follows the effect through time.
TEST_F(RuneCommandsTest, CombiningTakesWhatTheStackAllowsAndShowsTheRunesMadeAfterItsEffect) {
    Give(RuneType::OFFENSE, RuneRarity::COMMON, 7);
    // Priced for two combinations, not for the five requested: the player pays for what is made.
    const int32_t costOfTwo = config::RuneUtils::GetCombineRuneCost(RuneType::OFFENSE, RuneRarity::COMMON, 2, Table());
    // Five combinations would need 15 runes. Of the 7 held, 7 / 3 = 2 combinations use up 6, which
    // leaves 1 common and makes 2 magic.
    world.Get<features::CombineRuneSignal>().Dispatch(RuneType::OFFENSE, RuneRarity::COMMON, 5);
    EXPECT_EQ(Held(RuneType::OFFENSE, RuneRarity::COMMON), 1);
    EXPECT_EQ(Held(RuneType::OFFENSE, RuneRarity::MAGIC), 2);
    EXPECT_EQ(world.Hero().GetSoul(), 100000 - costOfTwo);
    // Input is blocked through the effect; the made runes show after it.
    EXPECT_EQ(blocked, 1);
    // Half a second in, the success has been announced but the effect still runs, so input stays
    // blocked and nothing is shown.
    world.Seconds(0.5f);
    EXPECT_EQ(combined, 1);
    EXPECT_TRUE(shownMade.empty());
    EXPECT_EQ(released, 0);
    // Brings the total to 1.2 seconds, past the end of the effect.
    world.Seconds(0.7f);
    EXPECT_EQ(released, 1);
    // Both new runes arrive as one entry with count 2, not as two entries.
    EXPECT_EQ(shownMade, (std::vector<Stack>{{RuneType::OFFENSE, RuneRarity::MAGIC, 2}}));
}

// Requests that change nothing: no souls, no success, no effect.
TEST_F(RuneCommandsTest, ACombinationItCannotMakeChangesNothing) {
    // Each row names a request, the stock and souls behind it, and the tooltips expected.
    struct Case {
        const char* name;
        RuneType type;
        RuneRarity rarity;
        int32_t held, requested, souls;
        std::vector<std::string> tooltips;
    };
    for (const Case& c : {
             // In each row one condition fails while the rest would allow it. Nine legendary runes
             // would be enough for three combinations, so the rarity alone refuses. The shortage
             // of souls is the one refusal the player is told about.
             Case{"a legendary rune", RuneType::OFFENSE, RuneRarity::LEGENDARY, 9, 1, 100000, {}},
             Case{"fewer runes than one combination takes", RuneType::OFFENSE, RuneRarity::COMMON, 2, 1, 100000, {}},
             Case{"an amount below 1", RuneType::OFFENSE, RuneRarity::COMMON, 9, 0, 100000, {}},
             Case{"a reforge rune", RuneType::REFORGE_TIER, RuneRarity::COMMON, 9, 1, 100000, {}},
             Case{"too few souls", RuneType::OFFENSE, RuneRarity::RARE, 3, 1, 0, {"Not enough souls"}},
         }) {
        SCOPED_TRACE(c.name);
        // Has to come before the souls are set, because it resets them to 100,000.
        Fresh();
        world.Hero().SetSoul(c.souls, "test");
        Give(c.type, c.rarity, c.held);
        world.Get<features::CombineRuneSignal>().Dispatch(c.type, c.rarity, c.requested);
        // Waits out the time a real effect would take, so a late popup would be caught too.
        world.Seconds(1.2f);
        EXPECT_EQ(Held(c.type, c.rarity), c.held);
        EXPECT_TRUE(paid.empty());
        EXPECT_EQ(tooltips, c.tooltips);
        // Neither counter can go below zero, so a sum of 0 means both are 0.
        EXPECT_EQ(combined + blocked, 0);
        EXPECT_TRUE(shownMade.empty());
    }
}

TEST_F(RuneCommandsTest, BreakingDownGivesThePreviousRarityAndShowsWhatCameOfIt) {
    Give(RuneType::DEFENSE, RuneRarity::RARE, 3);
    // Five are requested but three are held, so all three are broken: 3 times 2 gives 6 magic
    // runes.
    world.Get<features::DisassembleRuneSignal>().Dispatch(RuneType::DEFENSE, RuneRarity::RARE, 5);
    EXPECT_EQ(Held(RuneType::DEFENSE, RuneRarity::RARE), 0);
    EXPECT_EQ(Held(RuneType::DEFENSE, RuneRarity::MAGIC), 6);
    EXPECT_EQ(disassembled, 1);
    // Breaking down is free, unlike combining.
    EXPECT_TRUE(paid.empty());
    world.Seconds(1.2f);
    EXPECT_EQ(blocked, 1);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(shownMade, (std::vector<Stack>{{RuneType::DEFENSE, RuneRarity::MAGIC, 6}}));

    // A damaged rune has no previous rarity; none held, nothing to break.
    Give(RuneType::DEFENSE, RuneRarity::DAMAGED, 2);
    world.Get<features::DisassembleRuneSignal>().Dispatch(RuneType::DEFENSE, RuneRarity::DAMAGED, 1);
    world.Get<features::DisassembleRuneSignal>().Dispatch(RuneType::TACTIC, RuneRarity::RARE, 1);
    world.Seconds(1.2f);
    EXPECT_EQ(Held(RuneType::DEFENSE, RuneRarity::DAMAGED), 2);
    // Still the one success from above, so neither of the two requests was announced.
    EXPECT_EQ(disassembled, 1);
}

TEST_F(RuneCommandsTest, SellingPaysTheRunesAsOneSoulReward) {
    Give(RuneType::SURVIVAL, RuneRarity::MAGIC, 5);
    const int32_t priceOfOne = config::RuneUtils::GetRuneSellPrice(RuneType::SURVIVAL, RuneRarity::MAGIC, 1, Table());
    // A copy taken while five runes were held; the sales below do not change it.
    const userdata::Rune stack = *Inventory().FindRune(RuneType::SURVIVAL, RuneRarity::MAGIC);
    world.Get<features::SellRuneSignal>().Dispatch(stack, 3);
    EXPECT_EQ(Held(RuneType::SURVIVAL, RuneRarity::MAGIC), 2);
    EXPECT_EQ(sold, 1);
    ASSERT_EQ(rewards.size(), 1u);
    ASSERT_EQ(rewards[0]->ItemInfos.size(), 1u);
    EXPECT_EQ(rewards[0]->ItemInfos[0]->type, userdata::ItemType::Soul);
    // The three runes are paid in a single reward entry, so the amount is three times the price of
    // one.
    EXPECT_EQ(rewards[0]->ItemInfos[0]->value, 3 * priceOfOne);
    EXPECT_TRUE(rewards[0]->showPopup);
    EXPECT_EQ(rewards[0]->rewardReason, userdata::RewardReason::SellRune);

    // More than the hero holds, or none: nothing sold.
    world.Get<features::SellRuneSignal>().Dispatch(stack, 3);
    world.Get<features::SellRuneSignal>().Dispatch(stack, 0);
    // The copied stack still says 5, but after the first sale two are held, so a request for 3 is
    // measured against the inventory. A sale is refused as a whole and not cut down to what is
    // there, as combining and breaking down are.
    EXPECT_EQ(Held(RuneType::SURVIVAL, RuneRarity::MAGIC), 2);
    EXPECT_EQ(sold, 1);
}

TEST_F(RuneCommandsTest, SlottingFillsTheFirstEmptySlotForFree) {
    Give(RuneType::TACTIC, RuneRarity::COMMON, 2);
    userdata::EquipmentCollectData& piece = Own(4, 2);
    // Fills slot 0 directly, without taking a rune from the inventory, so slot 1 is the first
    // empty one.
    piece.FindRuneSlot(0)->Equip(RuneType::OFFENSE, RuneRarity::COMMON);
    const userdata::Rune stack = *Inventory().FindRune(RuneType::TACTIC, RuneRarity::COMMON);
    // A copy of the piece taken before: the command finds the owned one.
    const userdata::EquipmentCollectData copy = piece;
    world.Get<features::EquipRuneToSlotSignal>().Dispatch(copy, stack);
    // Read again from the inventory, since the copy given to the command shows nothing about the
    // owned piece.
    EXPECT_FALSE(Inventory().GetEquipmentCollectData(4)->FindRuneSlot(1)->IsEmpty());
    EXPECT_EQ(Inventory().GetEquipmentCollectData(4)->FindRuneSlot(1)->CurrentEquippedRuneType(), RuneType::TACTIC);
    // One of the two runes went into the slot.
    EXPECT_EQ(Held(RuneType::TACTIC, RuneRarity::COMMON), 1);
    EXPECT_EQ(slotted, 1);
    EXPECT_TRUE(paid.empty());

    // A piece whose slots are all filled, or without slots: the tooltip.
    world.Get<features::EquipRuneToSlotSignal>().Dispatch(copy, stack);
    world.Get<features::EquipRuneToSlotSignal>().Dispatch(Own(5, 0), stack);
    // One tooltip for each refused request: the piece with both slots filled and the piece with
    // none.
    EXPECT_EQ(tooltips, (std::vector<std::string>(2, "This piece has no empty rune slot")));
    EXPECT_EQ(Held(RuneType::TACTIC, RuneRarity::COMMON), 1);
    EXPECT_EQ(slotted, 1);
}

TEST_F(RuneCommandsTest, TakingARuneOutPaysItsPriceOnlyWhenItsStackHasRoom) {
    const int32_t price = config::RuneUtils::GetUnequipRunePrice(RuneType::OFFENSE, RuneRarity::RARE, Table());
    // A price of zero would make the shortage below impossible to set up, as price - 1 would be
    // negative.
    ASSERT_GT(price, 0);
    userdata::EquipmentCollectData& piece = Own(4, 1);
    piece.FindRuneSlot(0)->Equip(RuneType::OFFENSE, RuneRarity::RARE);
    const userdata::EquipmentCollectData copy = piece;

    // Too few souls: the tooltip, the rune stays.
    world.Hero().SetSoul(price - 1, "test");
    // One soul short, which tests the edge of the price check.
    world.Get<features::UnequipRuneSignal>().Dispatch(copy, 0);
    EXPECT_EQ(tooltips, std::vector<std::string>{"Not enough souls"});
    EXPECT_FALSE(Inventory().GetEquipmentCollectData(4)->FindRuneSlot(0)->IsEmpty());

    // A stack at the count's limit cannot take it back: nothing is paid.
    world.Hero().SetSoul(100000, "test");
    // The stack now holds the largest int32_t, so one more rune would overflow the count.
    Give(RuneType::OFFENSE, RuneRarity::RARE, std::numeric_limits<int32_t>::max());
    world.Get<features::UnequipRuneSignal>().Dispatch(copy, 0);
    // The room in the stack has to be checked before the payment, or the player would pay and keep
    // the rune in the slot.
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(Inventory().GetEquipmentCollectData(4)->FindRuneSlot(0)->IsEmpty());
    EXPECT_EQ(unslotted, 0);

    // Lowers the same stack to 10, which removes the last obstacle; the rune taken out makes it
    // 11.
    Inventory().FindRune(RuneType::OFFENSE, RuneRarity::RARE)->SetCount(10);
    world.Get<features::UnequipRuneSignal>().Dispatch(copy, 0);
    EXPECT_EQ(paid, (std::vector<Payment>{{price, helpers::Reason::UnEquipRune}}));
    EXPECT_TRUE(Inventory().GetEquipmentCollectData(4)->FindRuneSlot(0)->IsEmpty());
    EXPECT_EQ(Held(RuneType::OFFENSE, RuneRarity::RARE), 11);
    EXPECT_EQ(unslotted, 1);

    // An empty slot or a slot the piece lacks: nothing.
    world.Get<features::UnequipRuneSignal>().Dispatch(copy, 0);
    // The piece has one slot, so index 3 does not exist. The copy still shows slot 0 filled, yet
    // the request before this one finds it empty, because the owned piece decides.
    world.Get<features::UnequipRuneSignal>().Dispatch(copy, 3);
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(unslotted, 1);
}

}  // namespace GAME_FILE_LOCAL
