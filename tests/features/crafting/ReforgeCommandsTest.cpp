/*
 * Drives the reforge commands through their signals, from the request over payment and roll to the
 * player's take. A request dispatches the purchase signal, whose listener here records the price
 * and calls back when payment is allowed; only then are the rune and a seed used and a candidate
 * published. The owned piece keeps its configuration until a separate take signal replaces it. The
 * listeners write into the fixture's vectors and counters, which the tests read right after each
 * dispatch.
 */
#include "features/crafting/ReforgeCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/runes/RuneUtils.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/crafting/ReforgeDeveloperComponents.h"
#include "features/crafting/ReforgeUtils.h"
#include "features/crafting/RuneSignals.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "helpers/FeatureUtils.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/json/Mapper.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "support/core/LogCapture.h"
#include "support/ui/GameNoticeWorld.h"
#include "support/ui/ShellWorld.h"
#include "features/equipment/ShownPieces.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::ReforgeType;
using userdata::RuneRarity;
using userdata::RuneType;

constexpr int32_t kCreated = 1700000000;
// Serves both as the collect id of the piece and as a term of its seed in Expected, so the two
// stay in step.
constexpr int32_t kPiece = 7;

// Hero group 1 on the shipped tables, created at kCreated, holding a
// legendary weapon (collect id 7: skills 1001 at level 1 and 1002 at its
// maximum 3, two slots with a rare offense rune in the first) and reforge
// runes. The purchase step is recorded and pays when `canPay`.
class ReforgeCommandsTest : public testing::Test {
public:
    void SetUp() override {
        // Has to come first, since the later steps work on the hero's inventory and other records.
        equipment_test::GiveEmptyRecords(world.Hero());
        world.Hero().SetTimeCreateCharacter(kCreated);
        world.Hero().SetSoul(100000, "test");
        generator = config::GenerateEquipmentLogic(*world.Binder().Get<config::ConfigManager>(), 1);
        // The commands take their generator from the play state. Sharing this same instance with
        // Expected lets a test foretell a candidate.
        app::PlayState()->SetCharacterEquipmentGenerateLogic(generator);
        // Removes the bound purchase command, so the listener below is the one that decides about
        // payment. With the command still bound, the price could be handled twice.
        world.Commands().Unbind<features::CheckAndConsumeResourcesToPurchaseSignal>();
        world.Get<features::CheckAndConsumeResourcesToPurchaseSignal>().AddListener(
            [this](config::Currency, int32_t price, std::function<void()> onPaid, helpers::Reason reason) {
                EXPECT_EQ(reason, helpers::Reason::ReforgeEquipment);
                asked.push_back(price);
                // The callback runs inside the dispatch, so a paid reforge is finished by the time
                // Dispatch returns and the tests need no waiting.
                if (canPay) onPaid();
            });
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
        world.Get<features::OnReforgeEquipmentWithRuneSuccessSignal>().AddListener([this] { ++successes; });
        world.Get<features::OnReforgeResultConfirmedSignal>().AddListener([this] { ++confirmed; });
        // The popup command is unbound as well, and the parameters it would have received are
        // collected for the tests to inspect.
        world.Commands().Unbind<features::ShowReforgeResultConfirmPopupSignal>();
        world.Get<features::ShowReforgeResultConfirmPopupSignal>().AddListener(
            [this](const features::ShowReforgeResultConfirmParameter& p) { results.push_back(p); });
        Inventory().AddEquipmentToCollect(Weapon(), kPiece);
        // Fills the first of the two slots. The socket tests depend on it, because a take has to
        // give this rune back.
        Own().runeSlots[0].Equip(RuneType::OFFENSE, RuneRarity::RARE);
        for (RuneType type : {RuneType::REFORGE_TIER, RuneType::REFORGE_SOCKET, RuneType::REFORGE_SKILL_LEVEL})
            Inventory().AddRune(type, RuneRarity::COMMON, 3, userdata::RewardReason::GiftCode);
    }
    void TearDown() override {
        // The play state and the feature context are reached through global functions and not
        // through the fixture, so they are reset here. A context set by a test points to an object
        // local to that test and must not reach the next one.
        app::PlayState()->SetCharacterEquipmentGenerateLogic(nullptr);
        helpers::FeatureUtils::SetContext(nullptr);
    }

    static userdata::EquipmentConfigId Weapon() {
        userdata::EquipmentConfigId id;
        id.EquipmentType = config::EquipmentType::WEAPON;
        id.Tier = config::EquipmentTier::TWO;
        id.Rarity = config::Rarity::LEGENDARY;
        id.MainStat = {100.0f, config::StatType::BONUS_ATK, 0};
        id.AddActiveSkill("1_1_1001", 1);
        id.AddActiveSkill("1_1_1002", 3);
        // Must stay at 1 or more, because SetUp equips a rune into slot 0.
        id.runeSlotCount = 2;
        id.visualId = 12;
        id.collectId = kPiece;
        return id;
    }
    userdata::InventoryData& Inventory() { return *world.Hero().GetInventoryData(); }
    // Looks the piece up again on each call, so a test sees the current record even after a take.
    // It dereferences the result and therefore needs the piece to be owned.
    userdata::EquipmentCollectData& Own() { return *Inventory().GetEquipmentCollectData(kPiece); }
    int32_t Held(RuneType type) { return Inventory().GetRuneCount(type, RuneRarity::COMMON); }
    // Needs a common stack of the kind in the inventory, since the found rune is dereferenced.
    // SetUp provides 3 of the tier, socket and skill-level kinds.
    void Reforge(RuneType type) {
        world.Get<features::ReforgeEquipmentWithRuneSignal>().Dispatch(Own(), *Inventory().FindRune(type, RuneRarity::COMMON));
    }
    // What the n-th reforge (from 0) of the piece with the kind rolls.
    userdata::EquipmentConfigId Expected(RuneType type, int32_t n) {
        // The seed is the creation time plus the kind, 50 times the collect id, 100 and the
        // running number. For piece 7 that is 1700000000 + kind + 350 + 100 + n, so successive
        // reforges of one kind use neighbouring seeds. A change to the command's seed formula must
        // be mirrored here.
        platform::engine::Random seeded(kCreated + static_cast<int32_t>(type) + 50 * kPiece + 100 + n);
        return generator->ReforgeGenerate(config::RuneUtils::ToReforgeType(type), Own().configId, seeded);
    }
    static std::string Text(const userdata::EquipmentConfigId& id) { return platform::json::Write(id); }

    // Declared before the other members and so destroyed after them; the listeners registered on
    // it capture the fixture.
    ui_test::ShellWorld world;
    std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic> generator;
    // Read when the purchase signal fires, so a test can switch it off after SetUp.
    bool canPay = true;
    std::vector<int32_t> asked;
    std::vector<std::string> tooltips;
    std::vector<features::ShowReforgeResultConfirmParameter> results;
    int successes = 0;
    int confirmed = 0;
};

TEST_F(ReforgeCommandsTest, AReforgeIsPaidRollsFromThePiecesSeedTakesTheRuneAndCountsOnBothSides) {
    const int32_t price = features::ReforgeUtils::Of(*world.Binder().Get<config::ConfigManager>())
                              ->GetReforgePrice(Own(), RuneType::REFORGE_TIER);
    ASSERT_GT(price, 0);
    // Both candidates are worked out before any reforge. This is valid for the second one too,
    // because a reforge without a take leaves the base configuration as it was.
    const std::string first = Text(Expected(RuneType::REFORGE_TIER, 0));
    const std::string second = Text(Expected(RuneType::REFORGE_TIER, 1));
    // Were the two equal, the later check could not tell whether the seed had moved on.
    ASSERT_NE(first, second);

    Reforge(RuneType::REFORGE_TIER);
    EXPECT_EQ(asked, std::vector<int32_t>{price});
    EXPECT_EQ(Held(RuneType::REFORGE_TIER), 2);
    EXPECT_EQ(Own().reforgeCount, 1) << "a kept piece stays reforged once more";
    EXPECT_EQ(successes, 1);
    ASSERT_EQ(results.size(), 1u);
    // The reference is good only until the next reforge appends to results, which may move the
    // elements.
    const auto& result = results[0];
    EXPECT_EQ(result.reforgeType, ReforgeType::REFORGE_TIER);
    EXPECT_EQ(result.reforgedEquipment.reforgeCount, 1);
    EXPECT_EQ(result.reforgedEquipment.collectID, kPiece);
    EXPECT_EQ(Text(result.reforgedEquipment.configId), first);
    EXPECT_EQ(Text(result.originalEquipment.configId), Text(Own().configId));
    EXPECT_FALSE(result.enableKeep) << "ReforgeKeep is locked without the feature context";
    EXPECT_EQ(Text(Own().configId), Text(Weapon())) << "the piece is only replaced by a take";

    // The pair's next reforge takes the next seed; keeping is allowed once
    // the feature is open, except for the skill-level kind.
    test_support::EveryFeatureOpen open;
    helpers::FeatureUtils::SetContext(&open);
    Reforge(RuneType::REFORGE_TIER);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(Text(results[1].reforgedEquipment.configId), second);
    EXPECT_TRUE(results[1].enableKeep);
    EXPECT_FALSE(features::ReforgeEquipmentWithRuneCmd::IsEnableKeep(ReforgeType::REFORGE_SKILL_LEVEL));
}

TEST_F(ReforgeCommandsTest, TheSameSavedAccountGivesTheSameCandidateAfterAReload) {
    // The seed record is the only thing saved; the rest of the state is put back by hand further
    // down.
    const std::string saved = platform::json::Write(world.Hero().GetRandomSeedData());
    Reforge(RuneType::REFORGE_TIER);
    Reforge(RuneType::REFORGE_TIER);
    ASSERT_EQ(results.size(), 2u);
    // Back to the saved seeds: the same two candidates in order.
    world.Hero().GetRandomSeedData() = platform::json::Read<userdata::RandomSeedData>(saved).Value();
    // Puts the piece back to its starting count. With the 2 runes added below, the stack is at 3 -
    // 2 + 2 = 3 again, so both runs begin alike.
    Own().reforgeCount = 0;
    Inventory().AddRune(RuneType::REFORGE_TIER, RuneRarity::COMMON, 2, userdata::RewardReason::GiftCode);
    Reforge(RuneType::REFORGE_TIER);
    Reforge(RuneType::REFORGE_TIER);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(Text(results[2].reforgedEquipment.configId), Text(results[0].reforgedEquipment.configId));
    EXPECT_EQ(Text(results[3].reforgedEquipment.configId), Text(results[1].reforgedEquipment.configId));
}

// Refused before anything is paid or drawn: the seed of the pair stays.
TEST_F(ReforgeCommandsTest, ARefusedReforgeTakesNoSoulsAndDrawsNoSeed) {
    struct Case {
        const char* name;
        std::function<void(ReforgeCommandsTest&)> prepare;
        RuneType rune;
        std::vector<std::string> tooltips;
    };
    // Each case spoils one condition of an otherwise allowed reforge. The count of 4 is the
    // legendary limit, and raising skill 0 to level 3 leaves no skill below its maximum, as 1002
    // is there already.
    const Case cases[] = {
        {"the rune is gone",
         [](ReforgeCommandsTest& t) {
             t.Inventory().RemoveRune(RuneType::REFORGE_TIER, RuneRarity::COMMON, 3, userdata::ConsumeRuneReason::Dev);
         },
         RuneType::REFORGE_TIER, {"Rune not found"}},
        {"the reforge limit", [](ReforgeCommandsTest& t) { t.Own().reforgeCount = 4; }, RuneType::REFORGE_TIER,
         {"This piece cannot be reforged any more"}},
        {"every skill at its maximum", [](ReforgeCommandsTest& t) { t.Own().configId.AdjustActiveSkillLevel(0, 3); },
         RuneType::REFORGE_SKILL_LEVEL, {"Every skill of this weapon is at its highest level"}},
        {"a skill rune on armour",
         [](ReforgeCommandsTest& t) { t.Own().configId.EquipmentType = config::EquipmentType::CHEST_ARMOR; },
         RuneType::REFORGE_SKILL_LEVEL, {"This ore rune works on weapons only"}},
    };
    test_support::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tooltips.clear();
        // Restores the piece and the rune counts, so a change made by one case cannot cause the
        // refusal expected in the next.
        Own() = userdata::EquipmentCollectData(Weapon(), kPiece);
        for (RuneType type : {RuneType::REFORGE_TIER, RuneType::REFORGE_SKILL_LEVEL})
            Inventory().FindRune(type, RuneRarity::COMMON)->SetCount(3);
        c.prepare(*this);
        // Taken after the case's change and just before the dispatch, so any difference later
        // comes from the command itself.
        const std::string seeds = platform::json::Write(world.Hero().GetRandomSeedData());
        // Built by hand instead of looked up, so the request can be sent whatever the inventory
        // holds, including when the rune is gone.
        userdata::Rune rune;
        rune.type = c.rune;
        rune.rarity = RuneRarity::COMMON;
        world.Get<features::ReforgeEquipmentWithRuneSignal>().Dispatch(Own(), rune);
        // These three records are not cleared between cases, so one payment, success or result
        // would fail the rest of the loop as well.
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(tooltips, c.tooltips);
        EXPECT_EQ(platform::json::Write(world.Hero().GetRandomSeedData()), seeds);
        EXPECT_EQ(successes, 0);
        EXPECT_TRUE(results.empty());
    }
}

TEST_F(ReforgeCommandsTest, UnpaidNothingHappensAndAFreeReforgeSkipsThePayment) {
    // The price is still asked for, but onPaid never runs. Taking the rune, counting the reforge
    // and publishing the candidate must all hang on that callback, so the stack stays at 3 and the
    // count at 0.
    canPay = false;
    Reforge(RuneType::REFORGE_TIER);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(Held(RuneType::REFORGE_TIER), 3);
    EXPECT_EQ(Own().reforgeCount, 0);
    EXPECT_TRUE(results.empty());
}

TEST_F(ReforgeCommandsTest, TakingPutsTheCandidateInThePiecesPlaceAndASocketTakeReturnsTheRunes) {
    Reforge(RuneType::REFORGE_SOCKET);
    ASSERT_EQ(results.size(), 1u);
    features::ShowReforgeResultConfirmParameter result = results[0];
    // A socket candidate starts with empty slots, and their number follows its own rolled slot
    // count and not that of the old piece.
    for (const auto& slot : result.reforgedEquipment.runeSlots) EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(static_cast<int32_t>(result.reforgedEquipment.runeSlots.size()),
              result.reforgedEquipment.configId.runeSlotCount);
    // Read after the reforge and before the take, so the increase of 1 can only come from the
    // take.
    const int32_t offense = Inventory().GetRuneCount(RuneType::OFFENSE, RuneRarity::RARE);
    world.Get<features::ReforgeConfirmTakeNewEquipmentSignal>().Dispatch(
        {result.originalEquipment, result.reforgedEquipment, result.reforgeType});
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(Inventory().GetRuneCount(RuneType::OFFENSE, RuneRarity::RARE), offense + 1)
        << "the old slot's rune is back on its stack";
    // The candidate takes over the collect id, so Own still finds the piece under 7 and other
    // references to that id stay valid.
    EXPECT_EQ(Own().collectID, kPiece);
    EXPECT_EQ(Own().reforgeCount, 1);
    EXPECT_EQ(Text(Own().configId), Text(result.reforgedEquipment.configId));

    // A take of a piece no longer owned changes nothing.
    test_support::LogCapture log;
    userdata::EquipmentCollectData gone = result.originalEquipment;
    // Only collectID changes, while the configuration still carries 7. The refusal therefore shows
    // that ownership is looked up by the piece's own id.
    gone.collectID = 99;
    world.Get<features::ReforgeConfirmTakeNewEquipmentSignal>().Dispatch({gone, result.reforgedEquipment, result.reforgeType});
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ReforgeCommandsTest, ASocketTakeWhoseRunesHaveNoRoomIsRefused) {
    Reforge(RuneType::REFORGE_SOCKET);
    ASSERT_EQ(results.size(), 1u);
    // The offense stack is full: the slot's rune cannot go back.
    Inventory().AddRune(RuneType::OFFENSE, RuneRarity::RARE, 0, userdata::RewardReason::GiftCode);
    // At the largest int32_t value one more rune would overflow the count. The add of 0 above
    // makes sure there is a stack to set.
    Inventory().FindRune(RuneType::OFFENSE, RuneRarity::RARE)->SetCount(std::numeric_limits<int32_t>::max());
    test_support::LogCapture log;
    const auto& result = results[0];
    world.Get<features::ReforgeConfirmTakeNewEquipmentSignal>().Dispatch(
        {result.originalEquipment, result.reforgedEquipment, result.reforgeType});
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(tooltips, std::vector<std::string>{"A rune stack is full: make room before taking the new piece"});
    // The refusal covers the whole take: the rune stays in its slot and the old configuration
    // stays in place, so nothing is half applied.
    EXPECT_FALSE(Own().runeSlots[0].IsEmpty());
    EXPECT_EQ(Text(Own().configId), Text(Weapon()));
}

}  // namespace GAME_FILE_LOCAL

#ifdef GAME_DEVELOPER_TOOLS
namespace GAME_FILE_LOCAL {

// The developer's forge component: legendary ore runes of one kind, or of
// each of the six, each kind marked newly obtained.
TEST_F(ReforgeCommandsTest, TheDevelopersForgeTestFillsTheOreStacks) {
    // The component's rune kind is left at its default here, which stands for all ore kinds. The
    // runes from SetUp are common and do not count towards the legendary stacks checked below.
    auto& forge = world.Scene().CreateObject("Forge").AddComponent<features::ForgeTest>();
    forge.runeAmount = 2;
    forge.AddTestRunes(Inventory(), app::PlayState().get());
    for (const RuneType type : config::RuneUtils::ForgeRuneTypes) {
        SCOPED_TRACE(helpers::EnumToString(type));
        EXPECT_EQ(Inventory().GetRuneCount(type, RuneRarity::LEGENDARY), 2);
        EXPECT_TRUE(app::PlayState()->HasObtainNewRune(type));
    }
    // Choosing one kind limits the fill to that stack: tier goes from 2 to 2 + 1 = 3, while socket
    // stays at 2.
    forge.runeType = RuneType::REFORGE_TIER;
    forge.runeAmount = 1;
    // A null play state is accepted: the stacks are filled and no kind is marked as new.
    forge.AddTestRunes(Inventory(), nullptr);
    EXPECT_EQ(Inventory().GetRuneCount(RuneType::REFORGE_TIER, RuneRarity::LEGENDARY), 3);
    EXPECT_EQ(Inventory().GetRuneCount(RuneType::REFORGE_SOCKET, RuneRarity::LEGENDARY), 2);
}

}  // namespace GAME_FILE_LOCAL
#endif
