/*
 * Opens the cosmetic gallery in a ShellWorld by dispatching its show signal, drives it by tapping
 * scene paths, and checks the cells, marks, offers and trial that come out. The looks being tried
 * live in one CosmeticGalleryPopupDataManager, which the fixture registers with core::Service and
 * also keeps as tryOn, so a test can compare what the popup shows with the state behind it. A test
 * opens the popup first, taps or calls Try on a cell, lets frames run, and then reads the cells
 * again, because a tab change reuses them. The last test needs no world and checks how entries are
 * cut into rows.
 */
#include "features/equipment/gallery/CosmeticGalleryPopup.h"

#include <gtest/gtest.h>

#include <variant>

#include <memory>
#include <string>
#include <vector>

#include "config/registry/ConfigManager.h"
#include "config/shop/ShopBundleCatalog.h"
#include "core/Service.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroVisuals.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "features/equipment/CosmeticGalleryPopupDataManager.h"
#include "features/equipment/ScenePath.h"
#include "features/equipment/gallery/CosmeticGalleryCharacterView.h"
#include "features/equipment/gallery/CosmeticGalleryInventoryView.h"
#include "features/equipment/gallery/CosmeticGalleryTabs.h"
#include "helpers/views/SimpleWrapContent.h"
#include "platform/cloud/AnalyticsSink.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/analytics/Metric.h"
#include "services/analytics/Sender.h"
#include "services/shop/ShopPopupSignals.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using features::CosmeticGalleryInventoryItemView;
using features::CosmeticGalleryPopup;

// Scene path of the opened popup. Tap and the IsShown checks add "/" and a child path to it, so a
// renamed or moved popup is corrected here alone.
constexpr const char* kPopup = "UI_Camera1/CosmeticGalleryPopup";

// The shipped gallery: the Steel set (rare, popular) and the Ember set
// (legendary, new and event), and four looks of each cosmetic type.
class CosmeticGalleryPopupTest : public testing::Test {
protected:
    // Runs before a test calls Open, so the popup finds both the data manager and the gallery
    // configuration in place when it is built.
    void SetUp() override {
        core::Service::Set(tryOn);
        config::SetupCosmeticGallery(*world.Binder().Get<config::ConfigManager>(), 1, 1);
    }
    // The service is set through a static call and is not tied to this fixture's lifetime. Without
    // the Unset, the next test in the same process would start with this test's manager still
    // registered.
    void TearDown() override { core::Service::Unset<features::CosmeticGalleryPopupDataManager>(); }

    // Dispatches the signal, lets the world finish the opening, and only then searches the scene,
    // since the popup's object is looked up by path. The check is an EXPECT because gtest's ASSERT
    // macros need a function that returns void.
    CosmeticGalleryPopup& Open() {
        world.Get<dungeon::ShowCosmeticGalleryPopupSignal>().Dispatch();
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<CosmeticGalleryPopup>();
    }
    // Takes a path relative to the popup. The two frames let the tap's effect reach the scene
    // before the caller reads it. A failed ASSERT leaves this helper but not the calling test,
    // which goes on with its next line; the path in the message tells which tap failed.
    void Tap(const std::string& path) {
        ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/" + path)) << path;
        world.Frames(2);
    }
    // The cells the list shows, top row first, in row order.
    std::vector<CosmeticGalleryInventoryItemView*> Cells(CosmeticGalleryPopup& popup) {
        std::vector<CosmeticGalleryInventoryItemView*> shown;
        auto* list = platform::ui::parts::ComponentOf<helpers::SimpleWrapContent>(popup.Inventory()->SimpleWrapContent);
        if (list == nullptr) return shown;
        for (platform::engine::SceneObject* row : list->Ring()) {
            if (!row->ActiveSelf()) continue;
            // An active row can still hold a hidden cell: five entries in rows of two leave the
            // sixth cell unused. Testing the cell's state in the hierarchy keeps that one out of
            // the result.
            for (const auto& cell : platform::engine::ComponentsInChildren<CosmeticGalleryInventoryItemView>(*row))
                if (cell->Owner().ActiveInHierarchy()) shown.push_back(cell.get());
        }
        return shown;
    }
    // Reads the labels in the order Cells gives, so comparing with a list of names checks the
    // filter and the sorting at once.
    std::vector<std::string> Names(CosmeticGalleryPopup& popup) {
        std::vector<std::string> names;
        for (auto* cell : Cells(popup)) names.push_back(platform::ui::parts::TextOf(cell->lb_name));
        return names;
    }
    // A cell whose mark handle resolves to nothing counts as unmarked, so a test that expects a
    // mark also fails when the mark object is absent.
    static bool IsMarked(const CosmeticGalleryInventoryItemView& cell) {
        const platform::engine::SceneObject* mark = cell.wgSelect.Get();
        return mark != nullptr && mark->ActiveSelf();
    }

    ui_test::ShellWorld world;
    // The same object that SetUp hands to core::Service, which is why a test can ask it directly
    // what the taps have changed.
    std::shared_ptr<features::CosmeticGalleryPopupDataManager> tryOn =
        std::make_shared<features::CosmeticGalleryPopupDataManager>();
};

TEST_F(CosmeticGalleryPopupTest, OpensOnTheNewRecommendationsAndEachMainTabStartsOnItsFirstSubTab) {
    CosmeticGalleryPopup& popup = Open();
    world.Frames(2);
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/MainTabs/Recommend/Active"));
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/RecommendTabs/New/Active"));
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/WeaponTabs"));
    // The new entries: the four ultimate looks, then the legendary Ember set
    // alone in the last row, its second cell hidden.
    EXPECT_EQ(Names(popup),
              (std::vector<std::string>{"Astral Blade", "Astral Helm", "Astral Armour", "Astral Wings", "Ember Set"}));

    // One main tab, the group of sub-tabs it must bring up, and the sub-tab that must be active in
    // it. For "Armor" the loop taps MainTabs/Armor and expects ArmorTabs/Head/Active below the
    // popup.
    struct Case {
        const char* mainTab;
        const char* subTabs;
        const char* firstSubTab;
    };
    for (const Case& c : {Case{"Set", "SetTabs", "All"}, Case{"Weapon", "WeaponTabs", "Ultimate"},
                          Case{"Armor", "ArmorTabs", "Head"}, Case{"Wing", "WingTabs", "Ultimate"}}) {
        Tap(std::string("MainTabs/") + c.mainTab);
        EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/" + c.subTabs + "/" + c.firstSubTab + "/Active")) << c.mainTab;
        EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/RecommendTabs")) << c.mainTab;
    }
    // Leaving the weapons on their second sub-tab and coming back starts on the first again.
    Tap("MainTabs/Weapon");
    // Moves off the default first; without this tap the return to the weapons would show Ultimate
    // even if the last sub-tab were remembered.
    Tap("WeaponTabs/Legendary");
    Tap("MainTabs/Set");
    Tap("MainTabs/Weapon");
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/WeaponTabs/Ultimate/Active"));
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/WeaponTabs/Legendary/Active"));
}

TEST_F(CosmeticGalleryPopupTest, SubTabsFilterAndSortTheEntries) {
    CosmeticGalleryPopup& popup = Open();
    Tap("MainTabs/Set");
    EXPECT_EQ(Names(popup), (std::vector<std::string>{"Ember Set", "Steel Set"})) << "the legendary set first";
    Tap("SetTabs/Event");
    EXPECT_EQ(Names(popup), (std::vector<std::string>{"Ember Set"}));
    // No sub-tab is tapped here: a main tab starts on its first one, Ultimate for weapons, so the
    // single ultimate blade is expected.
    Tap("MainTabs/Weapon");
    EXPECT_EQ(Names(popup), (std::vector<std::string>{"Astral Blade"}));
    Tap("WeaponTabs/Rare");
    const auto rare = Cells(popup);
    // The loop below passes on an empty list, so the list has to be shown non-empty first.
    ASSERT_FALSE(rare.empty());
    for (auto* cell : rare) EXPECT_EQ(cell->itemData->Rarity(), config::Rarity::RARE);
    Tap("MainTabs/Recommend");
    Tap("RecommendTabs/Popular");
    // Rarity first; within a rarity the set before the single looks.
    const auto popular = Cells(popup);
    ASSERT_GE(popular.size(), 2u);
    // The list's size stands for "no set found", as no index can reach it. The ASSERT_LT after the
    // search therefore proves that a set is present before it is used as an index.
    std::size_t set = popular.size();
    for (std::size_t i = 0; i < popular.size(); ++i)
        if (popular[i]->itemData->ItemType() == config::CosmeticGalleryItemType::SET) set = i;
    ASSERT_LT(set, popular.size());
    // Splits the list at the set. Entries before it must be strictly rarer, so a single look of
    // the set's own rarity placed ahead of it fails; entries from the set onwards may be equal or
    // less rare. At i == set the entry is compared with itself, which LE allows.
    for (std::size_t i = 0; i < popular.size(); ++i) {
        if (i < set)
            EXPECT_GT(popular[i]->itemData->Rarity(), popular[set]->itemData->Rarity()) << i;
        else
            EXPECT_LE(popular[i]->itemData->Rarity(), popular[set]->itemData->Rarity()) << i;
    }

    // A filter that takes nothing empties the list.
    struct Nothing final : config::ICosmeticGalleryValidator {
        bool IsValid(const config::ICosmeticGalleryItemData&) const override { return false; }
    };
    // Goes past the tabs and hands the list a filter directly, since no tab is known to be empty
    // with this configuration.
    popup.ShowInventory(Nothing{}, features::CosmeticGalleryDefaultComparer());
    world.Frames(2);
    EXPECT_TRUE(Cells(popup).empty());
}

TEST_F(CosmeticGalleryPopupTest, TryingMarksTheEntryAndDressesTheSlotsAndASwitchHidesItsLook) {
    CosmeticGalleryPopup& popup = Open();
    Tap("MainTabs/Set");
    auto sets = Cells(popup);
    ASSERT_EQ(sets.size(), 2u);
    // The sets are sorted with the legendary one first, so this tries the Ember set; its wing look
    // is the 102 expected below.
    sets[0]->Try();
    world.Frames(1);
    EXPECT_TRUE(IsMarked(*sets[0]));
    EXPECT_FALSE(IsMarked(*sets[1]));
    // The list's cells are reused by the next tab: keep the entry itself.
    const config::ICosmeticGalleryItemData* triedSet = sets[0]->itemData;
    const auto wing = features::CosmeticGalleryCharacterView::GetCharacterVisualInfo(EquipmentType::COSMETIC_WING);
    EXPECT_TRUE(wing.available);
    EXPECT_EQ(wing.visualId, 102);

    // A helmet after the set: the set's other looks stay, its mark goes.
    Tap("MainTabs/Armor");
    auto helmets = Cells(popup);
    ASSERT_FALSE(helmets.empty());
    helmets[0]->Try();
    world.Frames(1);
    EXPECT_TRUE(IsMarked(*helmets[0]));
    // Asks the manager by the entry kept earlier, because the set's cell is no longer on show
    // under the armour tab.
    EXPECT_FALSE(tryOn->IsSelect(*triedSet));
    EXPECT_EQ(features::CosmeticGalleryCharacterView::GetCharacterVisualInfo(EquipmentType::COSMETIC_WING).visualId, 102);

    // The wing's switch: the slot keeps the look, with the off sprite; the preview gets none.
    features::CosmeticGalleryCharacterView* character = popup.Character();
    ASSERT_NE(character, nullptr);
    features::CosmeticGalleryEquipmentSlotView* wingSlot = nullptr;
    for (auto* slot : character->Slots())
        if (slot->type == EquipmentType::COSMETIC_WING) wingSlot = slot;
    ASSERT_NE(wingSlot, nullptr);
    // The wing's anchor is a right-hand one: its switch sits on the left.
    const std::string switchPath = equipment_test::PathOf(wingSlot->Owner()) + "/VisualLeft";
    ASSERT_TRUE(world.Driver().Tap(switchPath));
    world.Frames(1);
    // Two views of one slot: the preview's info turns unavailable with id 0, while the manager
    // still holds the wing's look. The switch thus hides a look without removing it.
    const auto off = features::CosmeticGalleryCharacterView::GetCharacterVisualInfo(EquipmentType::COSMETIC_WING);
    EXPECT_FALSE(off.available);
    EXPECT_EQ(off.visualId, 0);
    EXPECT_TRUE(tryOn->GetEquipmentInfo(EquipmentType::COSMETIC_WING).has_value());

    // Reset takes every look off and keeps the switch.
    Tap("Hero/Reset");
    EXPECT_FALSE(tryOn->GetEquipmentInfo(EquipmentType::COSMETIC_HELMET).has_value());
    // The armour tab is still open, so the first cell is the helmet tried above. The cells are
    // read afresh instead of reusing the earlier pointers.
    EXPECT_FALSE(IsMarked(*Cells(popup)[0]));
    EXPECT_FALSE(tryOn->IsEnableVisual(EquipmentType::COSMETIC_WING));
}

TEST_F(CosmeticGalleryPopupTest, BuyOpensTheBundlesOfferAndTheTestButtonStartsTheTrialInTheTriedLooks) {
    CosmeticGalleryPopup& popup = Open();
    std::vector<features::ShowBundlePackageInfoParameter> offers;
    // std::get throws if the offer holds another alternative, so an offer of the wrong kind fails
    // the test instead of being recorded.
    world.Get<features::ShowBundlePackageOneProductPopupSignal>().AddListener(
        [&](const features::OneProductOffer& shown) {
            offers.push_back(std::get<features::ShowBundlePackageInfoParameter>(shown));
        });
    // Takes away the command bound to the signal, so the tap on the buy button is answered by the
    // listener above without the bound command running as well.
    world.Commands().Unbind<features::ShowBundlePackageOneProductPopupSignal>();
    Tap("MainTabs/Set");
    auto sets = Cells(popup);
    ASSERT_FALSE(sets.empty());
    ASSERT_TRUE(world.Driver().Tap(equipment_test::PathOf(*sets[0]->btn_buy.Get())));
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_NE(offers[0].product, nullptr);
    EXPECT_EQ(offers[0].product->productId, sets[0]->itemData->CosmeticGalleryInfo().BundleProductId());
    EXPECT_EQ(offers[0].category, "costume");
    EXPECT_EQ(offers[0].shownFrom, "CosmeticGallery");
    EXPECT_EQ(offers[0].shopTabType, dungeon::ShopTabType::None);

    sets[0]->Try();
    // Unbound before the tap on Hero/Test, so that the signal reaches the listener, which keeps
    // the mode, and the bound command does not load a dungeon.
    world.Commands().Unbind<dungeon::LoadDungeonSignal>();
    std::vector<std::shared_ptr<dungeon::IBattleModeLogic>> trials;
    world.Get<dungeon::LoadDungeonSignal>().AddListener(
        [&](std::shared_ptr<dungeon::IBattleModeLogic> mode, dungeon::BattleSeed) { trials.push_back(mode); });
    Tap("Hero/Test");
    ASSERT_EQ(trials.size(), 1u);
    EXPECT_EQ(trials[0]->BattleMode(), config::BattleMode::CostumeTest);
    // Filled in by GetWingInfo. The expected id comes from the last of the set's visual infos, so
    // the check relies on the wing being last in that list.
    dungeon::CharacterVisualInfo wing;
    trials[0]->EquippedEquipmentVisualInfo().GetWingInfo(world.Hero(), wing);
    EXPECT_TRUE(wing.available);
    EXPECT_EQ(wing.visualId, sets[0]->itemData->EquipmentVisualAvailableInfos().back().visualId);
}

TEST_F(CosmeticGalleryPopupTest, AVisitIsTimedFromItsOpeningToItsClosing) {
    const auto events = std::make_shared<platform::cloud::RecordingSink>();
    // Added before the popup opens, so the sink would also see an event sent too early; the count
    // of 0 while the gallery is open depends on that.
    world.Get<services::Metric>().GetSender().AddTarget(std::make_unique<services::EngineAnalyticsTarget>(events));
    // Counts the recorded events of one name, so other events sent during the visit do not disturb
    // the result.
    const auto sent = [&events](const std::string& name) {
        int count = 0;
        for (const auto& event : events->Events()) count += event.name == name ? 1 : 0;
        return count;
    };
    CosmeticGalleryPopup& popup = Open();
    EXPECT_EQ(sent("ShopAndIap.PlayCostumeGallery"), 0);
    popup.Hide();
    world.Frames(2);
    EXPECT_EQ(sent("ShopAndIap.PlayCostumeGallery"), 1) << "sent once the gallery closes";
}

TEST(CosmeticGalleryInventoryViewTest, CutsTheEntriesIntoRowsOfTwo) {
    // Null entries are enough, as cutting only deals out the pointers. Five entries give rows of
    // 2, 2 and 1, and an empty list gives no row at all, not one empty row.
    std::vector<const config::ICosmeticGalleryItemData*> entries(5, nullptr);
    const auto rows = features::CosmeticGalleryInventoryView::CutIntoRows(entries);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].ItemInfos.size(), 2u);
    EXPECT_EQ(rows[2].ItemInfos.size(), 1u);
    EXPECT_TRUE(features::CosmeticGalleryInventoryView::CutIntoRows({}).empty());
}

}  // namespace GAME_FILE_LOCAL
