/*
 * Opens the one-product bundle popups in a shell world and checks what they show, what they record
 * and what closing them resets. A test dispatches the show signal with an offer, made from a
 * shipped row or a ScriptedPackage, calls world.Opened() and then reads widgets by path. Opening a
 * popup rolls its random rewards into two shared places, the try-out record and the looks kept in
 * PlayState. The shipped rolls are not scripted, so tests compare these two with each other
 * instead of naming looks. A few tests at the end call the popups' static helpers directly.
 */
#include "features/shop/previews/AncientEquipmentPackagePopup.h"
#include "features/shop/previews/BundlePackageOneProductPlusPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/drops/DropPercentages.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "platform/inject/CommandBinder.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "features/shop/PackagePlayTestData.h"
#include "features/shop/previews/AncientEquipmentPackageItemContainer.h"
#include "features/shop/previews/BundlePackageOneProductResourcesContainer.h"
#include "features/shop/ui/AbsShowPackageInfoParameter.h"
#include "helpers/DateTime.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widget.h"
#include "services/shop/ShopPopupSignals.h"
#include "services/state/BundlePackageRewardVisualInfo.h"
#include "services/state/PlayState.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/records/ItemInfo.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using userdata::ItemInfo;
using userdata::ItemType;

// One signal opens all three popups; the product decides which. In these tests row 1104 opens the
// plus popup, 1103 the relic popup and 1101 the plain one.
constexpr const char* kPlus = "UI_Camera2/BundlePackageOneProductPlusPopup";
constexpr const char* kRelics = "UI_Camera2/AncientEquipmentPackagePopup";
constexpr const char* kPlain = "UI_Camera2/BundlePackageOneProductPopup";

std::string Below(const char* popup, std::string_view path) { return std::string(popup) + "/" + std::string(path); }

// A package whose rewards, buyability and clicks the test sets and counts;
// its product is a shipped bundle's row under the store id given.
class ScriptedPackage final : public features::AbsShowPackageInfoParameter {
public:
    // The counter is captured by reference and must outlive every call of the continuation. In the
    // initializers the names inside std::move are the parameters, which hide the members of the
    // same name.
    ScriptedPackage(config::BundlePackageProductInfo row, std::vector<ItemInfo> rewards, int& continued)
        : AbsShowPackageInfoParameter([&continued] { ++continued; }, [] {}),
          row(std::move(row)),
          rewards(std::move(rewards)) {}

    void OnShow() override {}
    // Hands out clones, so the scripted rewards stay intact however often the popup asks for them.
    std::vector<ItemInfo> ItemInfos() const override {
        std::vector<ItemInfo> copies;
        for (const ItemInfo& reward : rewards) copies.push_back(reward.Clone());
        return copies;
    }
    const config::IProductInfo& ProductInfo() const override { return row; }
    std::string TextAvailable() const override { return "Purchased 0/1"; }
    // Only counts the click, so a test can tell a refused purchase (0) from one that was passed
    // on.
    void ClickBuy() override { ++buys; }
    void ClickNext() override {}
    void ClickPrevious() override {}
    std::string Title() const override { return "Scripted Pack"; }
    bool EnableShowIcon() const override { return true; }
    int32_t IconHeight() const override { return 120; }
    int32_t IconPositionY() const override { return 0; }
    std::string IconName() const override { return row.icon; }
    bool EnableBuy() const override { return buyable; }
    bool IsLimitedByTime() const override { return false; }
    helpers::DateTime GetStartTime() const override { return {}; }
    helpers::DateTime GetEndTime() const override { return {}; }

    // A copy of the shop row, so the reference returned by ProductInfo stays valid as long as the
    // package does.
    config::BundlePackageProductInfo row;
    std::vector<ItemInfo> rewards;
    // Reported through EnableBuy. A test that wants a refusal sets it to false before it
    // dispatches the offer.
    bool buyable = true;
    int buys = 0;
};

// The package popups over the shipped templates and tables, opened by the
// one-product bundle command as the hub and the shop open them.
class PackagePreviewPopupsTest : public testing::Test {
protected:
    // The hero rolls the previews with the generator of its group; the
    // try-out record is the run's.
    PackagePreviewPopupsTest() {
        // The generator and the record have to be in place before a popup opens, since opening one
        // rolls the random rewards.
        app::PlayState()->SetCharacterEquipmentGenerateLogic(
            config::GenerateEquipmentLogic(*world.Binder().Get<config::ConfigManager>(), 1));
        // The service shares this very object, so the test reads the popups' picks through tried
        // and can set its flags for them.
        core::Service::Set(tried);
    }
    // Takes back what the constructor installed, so the next test does not find this one's state.
    // It runs before the members are destroyed, so the generator is dropped while world, whose
    // configuration it was built from, is still alive.
    ~PackagePreviewPopupsTest() override {
        core::Service::Unset<features::PackagePlayTestData>();
        app::PlayState()->SetCharacterEquipmentGenerateLogic(nullptr);
    }

    const config::BundlePackageProductInfo& Shipped(int32_t productId) {
        const auto shop = world.Binder().Get<config::ConfigManager>()->GetConfig<config::ShopConfig>();
        const config::BundlePackageProductInfo* row = shop->GetBundlePackageProductInfo(productId);
        EXPECT_NE(row, nullptr);
        return *row;
    }

    // A shipped bundle as the shop tab opens it.
    void OpenShipped(int32_t productId) {
        // Of the two callbacks, the first is the continuation that closing the popup runs, and the
        // second does nothing. The offer carries a pointer to the shipped row itself, not a
        // scripted copy.
        world.Get<features::ShowBundlePackageOneProductPopupSignal>().Dispatch(features::OneProductOffer(
            features::ShowBundlePackageInfoParameter{&Shipped(productId), "GLOBAL", "Test", [this] { ++continued; },
                                                     [] {}, dungeon::ShopTabType::None, {}}));
        world.Opened();
    }

    std::shared_ptr<ScriptedPackage> Open(int32_t shippedRow, std::vector<ItemInfo> rewards) {
        auto package = std::make_shared<ScriptedPackage>(Shipped(shippedRow), std::move(rewards), continued);
        // OneProductOffer is built either from a shared package, as here, or from the parameter
        // struct that OpenShipped fills in.
        world.Get<features::ShowBundlePackageOneProductPopupSignal>().Dispatch(
            features::OneProductOffer(std::shared_ptr<features::AbsShowPackageInfoParameter>(package)));
        world.Opened();
        return package;
    }

    std::string Text(const char* popup, std::string_view path) { return world.Driver().Text(Below(popup, path)); }
    platform::engine::SceneObject* Object(const char* popup, std::string_view path) {
        return world.Driver().Find(Below(popup, path));
    }
    // Looked up in PlayState on each call instead of being kept, so a check made after closing
    // sees the object that is current then.
    app::BundlePackageRewardVisualInfo& Looks() { return *app::PlayState()->CurrentBundlePackageRewardVisualInfo; }
    // Gives the looks of the first entry of that type. An empty result means nothing was recorded
    // for it.
    std::vector<int32_t> LooksOf(EquipmentType type) {
        for (const config::VisualId& entry : Looks().GetListVisualIdPrefer())
            if (entry.equipmentType == type) return entry.visualIds;
        return {};
    }

    ui_test::ShellWorld world;
    std::shared_ptr<features::PackagePlayTestData> tried = std::make_shared<features::PackagePlayTestData>(false, false);
    int continued = 0;
};

TEST_F(PackagePreviewPopupsTest, ThePlusBundlePreviewsItsRandomRewardsBesideItsResourcesAndBoxes) {
    OpenShipped(1104);
    ASSERT_TRUE(world.IsShown(kPlus));
    EXPECT_FALSE(world.IsShown(kPlain));
    EXPECT_EQ(Text(kPlus, "Panel/Title"), "Accessory Pack");
    EXPECT_EQ(Text(kPlus, "Panel/Highlights/Info1/Text"), "Random Ultimate Ring X1");
    EXPECT_EQ(Text(kPlus, "Panel/Highlights/Info2/Text"), "Random Ultimate Amulet X1");
    // This bundle grants 200 crystals and no souls, so the gem row is shown and the soul row stays
    // hidden.
    EXPECT_EQ(Text(kPlus, "Panel/Resources/Gem/Quantity"), "[b]200 Crystal");
    EXPECT_FALSE(world.IsShown(Below(kPlus, "Panel/Resources/Soul")));
    EXPECT_FALSE(world.IsShown(Below(kPlus, "Panel/NameAnchor/NamePicture")));
    EXPECT_FALSE(world.IsShown(Below(kPlus, "Panel/DoubleValue")));
    EXPECT_TRUE(world.IsShown(Below(kPlus, "Panel/Try")));

    // The two accessories, the cosmetic and the pet were rolled: each look
    // shown is what the purchase grants, and the try-out holds the rolls.
    EXPECT_FALSE(tried->Equipment.empty());
    EXPECT_EQ(tried->Cosmetic.size(), 1u);
    ASSERT_TRUE(tried->petConfigId);
    EXPECT_EQ(Looks().GetPetVisualId(), tried->petConfigId->PetConfigId.visualId);
    // The rolled looks differ from run to run, so each recorded pick is compared with the
    // purchase's entry for the same type, which must hold that one look and nothing else.
    for (const auto& [type, picked] : tried->Equipment)
        EXPECT_EQ(LooksOf(type), std::vector<int32_t>({picked->EquipmentConfigId.visualId}));
    for (const auto& [type, picked] : tried->Cosmetic)
        EXPECT_EQ(LooksOf(type), std::vector<int32_t>({picked->EquipmentConfigId.visualId}));
    // A single pet uses the one-pet view, so the slots for several pets stay hidden.
    EXPECT_TRUE(world.IsShown(Below(kPlus, "Panel/Preview/Pet/OneProductPetView/Random")));
    EXPECT_FALSE(world.IsShown(Below(kPlus, "Panel/Preview/Pets/Slot0")));
}

// The boxes grow when the package has neither souls nor crystals; any one
// of them keeps them small.
TEST_F(PackagePreviewPopupsTest, TheHighlightBoxesAreLargeOnlyWithoutSoulsAndCrystals) {
    struct Case {
        const char* name;
        std::vector<ItemType> resources;
        float height, firstY, secondY;
    };
    // Large boxes are 140 high at 200 and 50, small ones 90 high at 238 and 140. If both boxes
    // share the height, the gap is 150 - 140 = 10 or 98 - 90 = 8, so height and positions have to
    // change together.
    const Case cases[] = {
        {"neither", {}, 140, 200, 50},
        {"crystals", {ItemType::Crystal}, 90, 238, 140},
        {"souls", {ItemType::Soul}, 90, 238, 140},
    };
    // Nothing closes the popup between cases. The large layout comes first, so the second case
    // also proves that an open popup shrinks its boxes for a new offer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ItemInfo> rewards;
        rewards.emplace_back(ItemType::RandomEquipment, 13, 1);
        // For crystals and souls the amount is the second argument; the quantity stays 1.
        for (ItemType type : c.resources) rewards.emplace_back(type, 500, 1);
        Open(1104, std::move(rewards));
        ASSERT_TRUE(world.IsShown(kPlus));
        platform::engine::SceneObject* first = Object(kPlus, "Panel/Highlights/Info1");
        platform::engine::SceneObject* second = Object(kPlus, "Panel/Highlights/Info2");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_FLOAT_EQ(first->GetComponent<platform::ui::Widget>()->height, c.height);
        EXPECT_FLOAT_EQ(first->GetTransform().LocalPosition().y, c.firstY);
        EXPECT_FLOAT_EQ(second->GetTransform().LocalPosition().y, c.secondY);
        // The empty check comes first because the first case has no resources[0] to read. Souls
        // alone must not bring up the gem row.
        EXPECT_EQ(world.IsShown(Below(kPlus, "Panel/Resources/Gem")), !c.resources.empty() && c.resources[0] == ItemType::Crystal);
    }
}

TEST_F(PackagePreviewPopupsTest, ClosingRunsTheContinuationOnceAndForgetsTheLooksAndTheTryOut) {
    // The third way is an outside event: a successful first top-up purchase closes this popup as
    // well, without any input on it.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"close button", [this] { ASSERT_TRUE(world.Driver().Tap(Below(kPlus, "Panel/Close"))); }},
        {"back", [this] { world.PressBack(); }},
        {"first top-up bought", [this] { world.Get<ui::OnBuyFirstTopUpPackageSuccessSignal>().Dispatch({}); }},
    };
    int expected = 0;
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        OpenShipped(1104);
        // Set by hand as if the try-out had been used, so the false values below prove that
        // closing reset the flags.
        tried->IsTestBtnClicked = true;
        tried->IsFirstTimeBtnClicked = true;
        // Confirms that looks were recorded at all; otherwise the empty list after closing would
        // prove nothing.
        EXPECT_FALSE(Looks().GetListVisualIdPrefer().empty());
        close();
        world.Opened();
        EXPECT_FALSE(world.IsShown(kPlus));
        // The expected count rises by one per way, so a continuation run twice for one closing
        // fails here.
        EXPECT_EQ(continued, ++expected);
        EXPECT_FALSE(tried->IsTestBtnClicked);
        EXPECT_FALSE(tried->IsFirstTimeBtnClicked);
        EXPECT_TRUE(Looks().GetListVisualIdPrefer().empty());
        // -1 stands for no recorded pet look.
        EXPECT_EQ(Looks().GetPetVisualId(), -1);
    }
}

// No close is sent between the offers, so each popup has to give way when the next one opens. The
// round from plus to relics to plain and back to plus replaces each of the three once.
TEST_F(PackagePreviewPopupsTest, OnlyOneOfTheOneProductPopupsIsOpenAtATime) {
    OpenShipped(1104);
    ASSERT_TRUE(world.IsShown(kPlus));
    OpenShipped(1103);
    EXPECT_TRUE(world.IsShown(kRelics));
    EXPECT_FALSE(world.IsShown(kPlus));
    OpenShipped(1101);
    EXPECT_TRUE(world.IsShown(kPlain));
    EXPECT_FALSE(world.IsShown(kRelics));
    OpenShipped(1104);
    EXPECT_TRUE(world.IsShown(kPlus));
    EXPECT_FALSE(world.IsShown(kPlain));
}

TEST_F(PackagePreviewPopupsTest, ThePlainBundlePreviewsItsRandomPieceAndTriesItOut) {
    std::vector<std::shared_ptr<dungeon::IBattleModeLogic>> tries;
    // Without the bound command the signal starts no dungeon, and the listener below keeps the
    // requested mode instead.
    world.Commands().Unbind<dungeon::LoadDungeonSignal>();
    world.Get<dungeon::LoadDungeonSignal>().AddListener(
        [&tries](std::shared_ptr<dungeon::IBattleModeLogic> mode, dungeon::BattleSeed) { tries.push_back(mode); });
    // Crystals, souls and one random piece of equipment.
    OpenShipped(1101);
    ASSERT_TRUE(world.IsShown(kPlain));
    ASSERT_EQ(tried->Equipment.size(), 1u);
    // type and picked refer into the record's map, so they hold only while no new roll replaces
    // its contents.
    const auto& [type, picked] = *tried->Equipment.begin();
    EXPECT_EQ(LooksOf(type), std::vector<int32_t>({picked->EquipmentConfigId.visualId}));
    EXPECT_FALSE(tried->petConfigId);
    EXPECT_TRUE(world.IsShown(Below(kPlain, "Panel/Rewards")));
    ASSERT_TRUE(world.IsShown(Below(kPlain, "Panel/Try")));
    world.Driver().Tap(Below(kPlain, "Panel/Try"));
    EXPECT_TRUE(tried->IsTestBtnClicked);
    // One tap has to ask for exactly one dungeon, besides setting the flag that marks a try-out.
    EXPECT_EQ(tries.size(), 1u);
}

TEST_F(PackagePreviewPopupsTest, TheRelicPackShowsTwoExamplesOfDifferentLooksThatThePurchaseGrants) {
    OpenShipped(1103);
    ASSERT_TRUE(world.IsShown(kRelics));
    EXPECT_EQ(Text(kRelics, "Panel/Title"), "Relic Pack");
    EXPECT_EQ(Text(kRelics, "Panel/Resources/Soul/Quantity"), "[b]30,000 Soul");
    EXPECT_EQ(Text(kRelics, "Panel/Resources/Gem/Quantity"), "[b]500 Crystal");
    // Both relics are recorded under ANCIENT, not one under each relic slot, so this single entry
    // has to hold two looks.
    const std::vector<int32_t> looks = LooksOf(EquipmentType::ANCIENT);
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_NE(looks[0], looks[1]);
    platform::engine::SceneObject* relics = Object(kRelics, "Panel/Relics");
    ASSERT_NE(relics, nullptr);
    const auto* container = relics->GetComponent<features::AncientEquipmentPackageItemContainer>();
    ASSERT_NE(container, nullptr);
    // Compares order as well as content: the first example shown must be the first look recorded.
    EXPECT_EQ(container->PreviewedLooks(), looks);
    ASSERT_EQ(container->RandomItems().size(), 2u);
    for (const auto* row : container->RandomItems()) EXPECT_TRUE(row->Owner().ActiveSelf());
}

// A package short of its two random relics previews what it has (logged).
TEST_F(PackagePreviewPopupsTest, ARelicPackWithFewerRewardsPreviewsWhatItHas) {
    std::vector<ItemInfo> rewards;
    rewards.emplace_back(ItemType::Crystal, 500, 1);
    rewards.emplace_back(ItemType::Soul, 1000, 1);
    rewards.emplace_back(ItemType::RandomEquipment, 15, 1);
    Open(1103, std::move(rewards));
    ASSERT_TRUE(world.IsShown(kRelics));
    const auto* container =
        Object(kRelics, "Panel/Relics")->GetComponent<features::AncientEquipmentPackageItemContainer>();
    // Both views exist however few relics the package has; the surplus one is switched off rather
    // than removed, so the count stays 2 while only the first is active.
    ASSERT_EQ(container->ItemViews().size(), 2u);
    EXPECT_TRUE(container->ItemViews()[0]->Owner().ActiveSelf());
    EXPECT_FALSE(container->ItemViews()[1]->Owner().ActiveSelf());
    EXPECT_TRUE(container->RandomItems()[0]->Owner().ActiveSelf());
    EXPECT_FALSE(container->RandomItems()[1]->Owner().ActiveSelf());
    // One relic reward gives one recorded look, so the missing second example adds nothing to what
    // the purchase grants.
    EXPECT_EQ(LooksOf(EquipmentType::ANCIENT).size(), 1u);
}

// A package that cannot be bought says so on its button, hides its
// availability and answers the buy button with a tooltip.
TEST_F(PackagePreviewPopupsTest, APackageThatCannotBeBoughtRefusesWithATooltip) {
    struct Case {
        const char* name;
        int32_t row;
        const char* popup;
    };
    for (const Case& c : {Case{"plus", 1104, kPlus}, Case{"relics", 1103, kRelics}}) {
        SCOPED_TRACE(c.name);
        std::vector<ItemInfo> rewards;
        rewards.emplace_back(ItemType::Crystal, 500, 1);
        // Built here rather than through Open, because buyable has to be false before the popup
        // reads the package.
        auto package = std::make_shared<ScriptedPackage>(Shipped(c.row), std::move(rewards), continued);
        package->buyable = false;
        world.Get<features::ShowBundlePackageOneProductPopupSignal>().Dispatch(
            features::OneProductOffer(std::shared_ptr<features::AbsShowPackageInfoParameter>(package)));
        world.Opened();
        ASSERT_TRUE(world.IsShown(c.popup));
        EXPECT_EQ(Text(c.popup, "Panel/Purchase/Label"), "Not available");
        EXPECT_FALSE(world.IsShown(Below(c.popup, "Panel/Available")));
        // The tap has to succeed, so the button still takes input; the refusal happens in its
        // handler, which shows the tooltip and leaves ClickBuy uncalled.
        ASSERT_TRUE(world.Driver().Tap(Below(c.popup, "Panel/Purchase")));
        world.Frames(5);
        EXPECT_EQ(package->buys, 0);
        EXPECT_TRUE(world.IsShown("UI_Camera4/TooltipPopup/Frame/Text"));
        world.PressBack();
        world.Opened();
    }
}

// Sprite names are lower case with the type before the rarity, while the text has the rarity
// before the type. The flag only adds the RANDOM prefix: without it the separator stays in front,
// as in _RARE_AMULET.
TEST(PlusInfoTest, NamesItsSpritesAndTextFromTheTypeAndRarity) {
    using Info = features::BundlePackageOneProductPlusPopup::PlusInfo;
    EXPECT_EQ(Info::GetBgSpriteName(config::Rarity::ULTIMATE), "ultimate_card_bg");
    EXPECT_EQ(Info::GetIconSpriteName(EquipmentType::RING, config::Rarity::ULTIMATE), "icon_card_ring_ultimate");
    EXPECT_EQ(Info::GetIconSpriteName(EquipmentType::CHEST_ARMOR, config::Rarity::LEGENDARY),
              "icon_card_chest_armor_legendary");
    EXPECT_EQ(Info::GetTextDes(EquipmentType::RING, config::Rarity::ULTIMATE, true), "RANDOM_ULTIMATE_RING");
    EXPECT_EQ(Info::GetTextDes(EquipmentType::AMULET, config::Rarity::RARE, false), "_RARE_AMULET");
}

// Over the shipped texts.
TEST_F(PackagePreviewPopupsTest, AResourceRowShowsEssencesByQuantityAndSoulsAndCrystalsByValue) {
    struct Case {
        ItemInfo reward;
        // nullopt means the reward has no text in a resource row, as for random equipment.
        std::optional<std::string> text;
    };
    // Crystal with value 300 and quantity 2 reads 300, so the quantity is ignored there. For
    // crafting material the value selects the kind, 3 or 4, and the quantity is the amount; kind 5
    // gets no text.
    const Case cases[] = {
        {ItemInfo(ItemType::Soul, 12000, 1), "[b]12,000 Soul"},
        {ItemInfo(ItemType::Crystal, 300, 2), "[b]300 Crystal"},
        {ItemInfo(ItemType::CraftingMaterial, 3, 1500), "[b]1,500 Legendary Powder"},
        {ItemInfo(ItemType::CraftingMaterial, 4, 20), "[b]20 Ultimate Powder"},
        {ItemInfo(ItemType::CraftingMaterial, 5, 20), std::nullopt},
        {ItemInfo(ItemType::RandomEquipment, 13, 1), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reward.type));
        EXPECT_EQ(features::OneProductResourcesView::QuantityText(c.reward), c.text);
    }
}

TEST(AncientEquipmentPackageItemViewTest, TheTierRangeIsTheRulesFirstAndLastGrade) {
    using config::EquipmentTier;
    using Rule = config::JsonRandomEquipmentConfig::RandomEquipment;
    // Wraps the grades in an optional, so a rule with an empty list can be told from no rule at
    // all.
    const auto rule = [](std::vector<std::string> grades) {
        Rule made;
        made.grades = std::move(grades);
        return std::optional<Rule>(made);
    };
    struct Case {
        const char* name;
        std::optional<Rule> rule;
        EquipmentTier min, max;
    };
    // A missing rule and one without grades both fall back to ONE through THREE. The number before
    // the equals sign is the tier, so a lone "2=100" gives TWO at both ends, and "2=50" with
    // "3=50" gives TWO to THREE.
    const Case cases[] = {
        {"no rule", std::nullopt, EquipmentTier::ONE, EquipmentTier::THREE},
        {"no grades", rule({}), EquipmentTier::ONE, EquipmentTier::THREE},
        {"one grade", rule({"2=100"}), EquipmentTier::TWO, EquipmentTier::TWO},
        {"several", rule({"2=50", "3=50"}), EquipmentTier::TWO, EquipmentTier::THREE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquipmentTier min{}, max{};
        features::AncientEquipmentPackageItemView::GetMinMaxTier(c.rule, min, max);
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(max, c.max);
    }
}

}  // namespace GAME_FILE_LOCAL
