/*
 * Opens the awaken screen in a simulated shell by dispatching signals, then checks what it draws
 * and what it refuses. The fixture binds logic with round numbers and shares one material
 * selection with the screen through core::Service, so a test can pick by signal or by tap and read
 * the result from the selection, the strip or the grid. Pieces have to be in the hero's inventory
 * before Pick or Item can find them, and Open has to run before the helpers that read the popup.
 */
#include "features/equipment/ui/AwakenEquipmentPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/equipment/AwakenEquipmentMaterialData.h"
#include "features/equipment/EquipmentEnhanceLogic.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/EquipmentView.h"
#include "features/equipment/PetItem.h"
#include "features/equipment/ScenePath.h"
#include "features/equipment/ShownPieces.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "features/equipment/ui/AwakenEquipmentStatContainer.h"
#include "features/equipment/ui/AwakenEquipmentSuccessPopup.h"
#include "features/equipment/ui/AwakenMaterialContainer.h"
#include "features/shop/ShopResultSignals.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/dialogs/DialogSignals.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using config::InventoryType;
using features::IItem;
using platform::ui::parts::TextOf;

constexpr const char* kPopup = "UI_Camera2/AwakenEquipmentPopup";
constexpr const char* kSuccess = "UI_Camera2/AwakenEquipmentSuccessPopup";

// The shipped equipment rules with round awaken numbers: a hundred exp an
// awaken level, eighty exp a material, a thousand souls a slot, the last
// level at 5 and a tenth of the raw main stat a level.
class RoundAwakenLogic final : public features::IItemLogic {
public:
    explicit RoundAwakenLogic(features::EquipmentEnhanceLogic::ConfigSource configs) : real(std::move(configs)) {}
    void LockItem(userdata::MainCharacterData& h, const IItem& i) override { real.LockItem(h, i); }
    void UnLockItem(userdata::MainCharacterData& h, const IItem& i) override { real.UnLockItem(h, i); }
    bool IsLocked(userdata::MainCharacterData& h, const IItem& i) override { return real.IsLocked(h, i); }
    int32_t GetMaxEnhanceLevel(const IItem& i) override { return real.GetMaxEnhanceLevel(i); }
    int32_t GetEnhanceEquipmentPrice(const IItem& i, int32_t l) override { return real.GetEnhanceEquipmentPrice(i, l); }
    bool IsEquipped(userdata::MainCharacterData& h, const IItem& i) override { return real.IsEquipped(h, i); }
    int32_t GetSellPrice(const IItem& i) override { return real.GetSellPrice(i); }
    int32_t GetSellPriceBeforeDivide(const IItem& i) override { return real.GetSellPriceBeforeDivide(i); }
    std::string GetName(userdata::MainCharacterData& h, const IItem& i) override { return real.GetName(h, i); }
    int32_t GetEquipmentAwakenMaterialExp(const IItem&) override { return 80; }
    // The whole part of the result is the level and the rest is the share of the next one: 345 exp
    // gives 3.45, shown as level 3 and 45%.
    float GetAwakenLvProgress(int32_t exp, config::Rarity, config::EquipmentTier) override {
        return static_cast<float>(exp) / 100.0f;
    }
    int32_t GetEquipmentAwakenSoulPricePerSlot(const IItem&) override { return 1000; }
    // Kept equal to the divisor in GetAwakenLvProgress, or the exp a level needs and the progress
    // shown would disagree.
    int32_t GetEquipmentAwakenExpLevelRequire(const IItem&) override { return 100; }
    float GetAwakenMainStatBonus(int32_t level) override { return 0.1f * static_cast<float>(level); }
    std::vector<userdata::EquipmentStat> GetMainStatsWithEnhance(const IItem& i, int32_t l) override {
        return real.GetMainStatsWithEnhance(i, l);
    }
    std::vector<userdata::EquipmentStat> GetEquipmentSubStatsRaw(const IItem& i) override {
        return real.GetEquipmentSubStatsRaw(i);
    }
    void DeleteItem(userdata::MainCharacterData& h, const IItem& i) override { real.DeleteItem(h, i); }
    features::ComparerItemResult CompareItem(const IItem* l, const IItem* r) override { return real.CompareItem(l, r); }
    std::shared_ptr<const IItem> GetItem(userdata::MainCharacterData& h, int32_t id) override { return real.GetItem(h, id); }
    int32_t GetAwakenMaxLevel() override { return maxLevel; }

    // Public and writable so that a test can move the last level while the screen is open;
    // GetAwakenMaxLevel reads it anew at each call.
    int32_t maxLevel = 5;

private:
    features::EquipmentEnhanceLogic real;
};

class RoundLogics final : public features::ItemLogics {
public:
    explicit RoundLogics(features::EquipmentEnhanceLogic::ConfigSource configs) : equipment(std::move(configs)) {}
    // Any other kind gets null, so the pet opened in one of the tests has no item logic from here.
    features::IItemLogic* GetIItemLogic(app::EnhanceItemType kind) override {
        return kind == app::EnhanceItemType::EQUIPMENT ? &equipment : nullptr;
    }
    RoundAwakenLogic equipment;
};

// The soul links add a share of the materials' exp: 25 for 320.
class QuarterSoulLink final : public features::SoulLinkAwakenBonus {
public:
    // Multiplying before dividing matters in whole numbers: 320 * 25 / 320 is 25, while 25 / 320
    // first would be 0. Other amounts are cut down, so a single material's 80 exp gives 6.
    int32_t GetAwakenBonusExp(int32_t exp, app::EnhanceItemType) override { return exp * 25 / 320; }
    std::optional<double> AwakenBonusInPercentage() override { return 7.81; }
};

// Public, so the cases' steps below can drive the world.
class AwakenEquipmentPopupTest : public testing::Test {
public:
    void SetUp() override {
        // Registered before a test sends its first signal, because the screen works on the
        // selection found through core::Service. TearDown takes it out again, so the next test
        // starts without it.
        core::Service::Set(selection);
        equipment_test::GiveEmptyRecords(world.Hero());
        auto& binder = world.Binder();
        binder.Unbind<features::ItemLogics>();
        // The logic gets a lookup rather than a config manager, so the binder is asked when the
        // logic calls for its configs. The lambda keeps a reference to the world's binder and must
        // not be called once the world is gone.
        logics = std::make_shared<RoundLogics>([&binder] { return binder.TryGet<config::ConfigManager>(); });
        binder.Bind<features::ItemLogics>().ToValue(logics);
        binder.Bind<features::SoulLinkAwakenBonus>().ToValue(std::make_shared<QuarterSoulLink>());
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](dungeon::ShowTooltipParameter shown) { tooltips.push_back(shown.message); });
    }
    void TearDown() override { core::Service::Unset<features::AwakenEquipmentMaterialData>(); }

    // Stores the piece under its id as text, the key Item looks up, and returns an item built from
    // the same record. The main stat decides the piece's place in the grid, where stronger pieces
    // come first.
    std::shared_ptr<const IItem> Own(int32_t collectId, EquipmentType type, float mainStat = 10.0f) {
        userdata::EquipmentCollectData piece = equipment_test::Piece(collectId, type, mainStat);
        piece.enhanceLevelObscuredInt = 20;
        world.Hero().GetInventoryData()->equipmentCollectDatas.Set(std::to_string(collectId), piece);
        return std::make_shared<features::EquipmentItem>(piece);
    }
    // Opens the screen the way the item panel's awaken button does.
    features::AwakenEquipmentPopup& Open(std::shared_ptr<const IItem> item) {
        // Opened runs after the dispatch and before the lookup, since the popup is found by its
        // scene path. The pointer is kept because Grid, Strip and ShownTabs read it unchecked.
        world.Get<features::ShowAwakenEquipmentPopupSignal>().Dispatch(std::move(item));
        world.Opened();
        popup = Screen();
        return *popup;
    }
    features::AwakenEquipmentPopup* Screen() {
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        return object ? object->GetComponent<features::AwakenEquipmentPopup>() : nullptr;
    }
    // Sends the signal directly instead of tapping a cell, so a pick does not depend on where the
    // piece stands in the grid.
    void Pick(int32_t collectId) {
        world.Get<features::AddAwakenEquipmentMaterialSignal>().Dispatch(Item(collectId));
    }
    // Builds a new object from the stored record at each call, so a comparison with a picked item
    // has to go by id and kind. The result of Find is dereferenced unchecked: the id must already
    // be in the inventory.
    std::shared_ptr<const IItem> Item(int32_t collectId) {
        return std::make_shared<features::EquipmentItem>(
            *world.Hero().GetInventoryData()->equipmentCollectDatas.Find(std::to_string(collectId)));
    }
    std::vector<int32_t> Grid() const {
        std::vector<int32_t> ids;
        for (const auto& key : popup->Inventory()->collectdata) ids.push_back(key.collectID);
        return ids;
    }
    // Hidden views are skipped before their item is read; the rest give the picks from first to
    // last.
    std::vector<int32_t> Strip() const {
        std::vector<int32_t> ids;
        for (const auto* view : popup->Materials()->MaterialViews())
            if (view->IsShown()) ids.push_back(view->Item()->collectID());
        return ids;
    }
    // Follows kTabOrder, so the expected lists have to name the tabs in that order too.
    std::vector<InventoryType> ShownTabs() const {
        std::vector<InventoryType> shown;
        for (InventoryType type : features::AwakenEquipmentPopup::kTabOrder)
            if (popup->Tab(type)->Owner().ActiveSelf()) shown.push_back(type);
        return shown;
    }
    features::AwakenEquipmentSuccessPopup* SuccessPopup() {
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kSuccess);
        return object ? object->GetComponent<features::AwakenEquipmentSuccessPopup>() : nullptr;
    }
    static float Bar(const platform::engine::ObjectHandle& bar) {
        return platform::ui::parts::ComponentOf<platform::ui::ProgressBar>(bar)->Value();
    }

    // Declared first and so destroyed last: the lookup held by the logic refers to this world's
    // binder.
    ui_test::ShellWorld world;
    std::shared_ptr<features::AwakenEquipmentMaterialData> selection =
        std::make_shared<features::AwakenEquipmentMaterialData>();
    std::shared_ptr<RoundLogics> logics;
    features::AwakenEquipmentPopup* popup = nullptr;
    std::vector<std::string> tooltips;
};

// Each opening starts a fresh selection with its item as the main one, over
// the inventory background; asked for no item, nothing opens and the
// selection stays.
TEST_F(AwakenEquipmentPopupTest, OpeningStartsAFreshSelectionOverTheInventoryBackground) {
    std::vector<std::string> backgrounds;
    world.Get<ui::ShowBackgroundPopupSignal>().AddListener(
        [&backgrounds](std::string path) { backgrounds.push_back(std::move(path)); });
    const auto first = Own(1, EquipmentType::WEAPON);
    const auto second = Own(2, EquipmentType::WEAPON);
    Own(3, EquipmentType::WEAPON);
    Open(first);
    Pick(3);
    ASSERT_EQ(selection->MaterialCount(), 1u);

    Open(second);
    // Compares pointers: the selection keeps the very item that was dispatched, not a copy of it.
    EXPECT_EQ(selection->MainEquipment(), second);
    EXPECT_EQ(selection->MaterialCount(), 0u) << "the last screen's picks are dropped";
    EXPECT_EQ(popup->Main(), second);
    EXPECT_TRUE(Strip().empty());
    EXPECT_EQ(backgrounds, (std::vector<std::string>{"GUITextures/BG/BGinventory", "GUITextures/BG/BGinventory"}));

    // A pick is left in the selection and the screen is hidden first, so a request for no item
    // that opened or cleared something would show in the checks below.
    Pick(3);
    popup->Hide();
    world.Opened();
    world.Get<features::ShowAwakenEquipmentPopupSignal>().Dispatch(nullptr);
    world.Opened();
    EXPECT_FALSE(world.IsShown(kPopup));
    EXPECT_EQ(selection->MainEquipment(), second);
    EXPECT_EQ(selection->MaterialCount(), 1u);
    EXPECT_EQ(backgrounds.size(), 2u);
}

// The screen is not closed between cases, so each opening also has to undo the tabs of the one
// before: after the relic's single tab, the pet must show its four.
TEST_F(AwakenEquipmentPopupTest, EachKindOfItemShowsItsTabsAndOpensOnItsOwn) {
    struct Case {
        const char* name;
        // A plain function pointer: the lambdas capture nothing and get the fixture as an
        // argument, so each item is made when its case runs.
        std::shared_ptr<const IItem> (*item)(AwakenEquipmentPopupTest&);
        std::vector<InventoryType> tabs;
        InventoryType opensOn;
    };
    const std::vector<InventoryType> equipmentTabs = {InventoryType::WEAPON, InventoryType::ARMOR,
                                                      InventoryType::ACCESORIES, InventoryType::COSMETIC};
    const Case cases[] = {
        {"a weapon", [](AwakenEquipmentPopupTest& t) { return t.Own(1, EquipmentType::WEAPON); }, equipmentTabs,
         InventoryType::WEAPON},
        {"a helmet", [](AwakenEquipmentPopupTest& t) { return t.Own(2, EquipmentType::HELMET); }, equipmentTabs,
         InventoryType::ARMOR},
        {"a ring", [](AwakenEquipmentPopupTest& t) { return t.Own(3, EquipmentType::RING); }, equipmentTabs,
         InventoryType::ACCESORIES},
        {"wings", [](AwakenEquipmentPopupTest& t) { return t.Own(4, EquipmentType::COSMETIC_WING); }, equipmentTabs,
         InventoryType::COSMETIC},
        {"a relic", [](AwakenEquipmentPopupTest& t) { return t.Own(5, EquipmentType::ANCIENT); },
         {InventoryType::ANCIENT}, InventoryType::ANCIENT},
        {"a pet",
         [](AwakenEquipmentPopupTest&) -> std::shared_ptr<const IItem> {
             // A default pet record that is not stored with the hero is enough here, as the tabs
             // follow from the item itself.
             return std::make_shared<features::PetItem>(userdata::PetCollectData{});
         },
         {InventoryType::PET_ALL, InventoryType::PET_LEGENDARY, InventoryType::PET_RARE, InventoryType::PET_MAGIC},
         InventoryType::PET_ALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.item(*this));
        ASSERT_TRUE(world.IsShown(kPopup));
        EXPECT_EQ(ShownTabs(), c.tabs);
        EXPECT_EQ(popup->CurrentTab(), c.opensOn);
        EXPECT_TRUE(popup->Tab(c.opensOn)->IsOn());
    }
}

// Opened on a ring: the other jewels neither worn nor locked, strongest
// first, never the ring itself.
TEST_F(AwakenEquipmentPopupTest, TheGridListsTheCandidatesTheItemTakes) {
    // Of the six pieces, 1 is the main item, 4 is worn, 5 is locked and 6 is a weapon. That leaves
    // 3 with 40 and 2 with 20, in that order. Pieces 5 and 6 are the strongest, so a lost filter
    // would put them in front.
    const auto ring = Own(1, EquipmentType::RING, 10.0f);
    Own(2, EquipmentType::AMULET, 20.0f);
    Own(3, EquipmentType::RING, 40.0f);
    Own(4, EquipmentType::RING, 30.0f);
    Own(5, EquipmentType::RING, 50.0f);
    Own(6, EquipmentType::WEAPON, 90.0f);
    world.Hero().GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set("RING", 4);
    world.Hero().GetItemLockData().listCollectId.push_back(5);
    Open(ring);
    EXPECT_EQ(Grid(), (std::vector<int32_t>{3, 2}));
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/ShortCut/Box")) << "a grid with candidates hides the shortcut";
    // A treasure bought in the shop lists its pieces at once.
    Own(7, EquipmentType::RING, 35.0f);
    // Own writes just the record; this signal makes the open grid list it. Piece 7 with 35 lands
    // between 40 and 20.
    world.Get<features::OnBuyTreasureSuccessSignal>().Dispatch();
    EXPECT_EQ(Grid(), (std::vector<int32_t>{3, 7, 2}));
    // Each cell of a row has a name of its own: the second one picks the second piece.
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Inventory/Scroll/Content/Row0/BaseInventoryItem1"));
    EXPECT_TRUE(selection->IsMaterial(*Item(7)));
    // A weapon never feeds a jewel: its tab is empty and offers the shortcut.
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Tabs/Weapon"));
    EXPECT_EQ(popup->CurrentTab(), InventoryType::WEAPON);
    EXPECT_TRUE(Grid().empty());
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/ShortCut/Box"));
}

TEST_F(AwakenEquipmentPopupTest, TheLevelLabelPercentageAndBarsFollowThePicks) {
    const auto main = Own(1, EquipmentType::WEAPON);
    for (int32_t id = 2; id <= 5; ++id) Own(id, EquipmentType::WEAPON);
    features::AwakenMaterialContainer& materials = *Open(main).Materials();
    EXPECT_EQ(TextOf(materials.lb_lv), "Lv.0");
    EXPECT_EQ(TextOf(materials.lb_percent), "0%");
    EXPECT_EQ(TextOf(materials.lb_materialCount), "0/20");
    EXPECT_EQ(TextOf(materials.lbDesc), "Soul link: awaken experience +7.81%");
    for (int32_t id = 2; id <= 5; ++id) Pick(id);
    // 320 exp and 25 from the soul links: 3.45 levels, 3.2 without them.
    EXPECT_EQ(TextOf(materials.lb_lv), "Lv.3");
    EXPECT_EQ(TextOf(materials.lb_percent), "45%");
    // The plain bar leaves the soul links out and the extra bar counts them. Both drop the whole
    // levels: 3.2 leaves 0.2 and 3.45 leaves 0.45.
    EXPECT_NEAR(Bar(materials.ProgressBar), 0.2f, 1e-4f);
    EXPECT_NEAR(Bar(materials.ExtraProgressBar), 0.45f, 1e-4f);
    EXPECT_EQ(TextOf(materials.lb_materialCount), "4/20");
    EXPECT_EQ(TextOf(materials.lb_price), "4,000");

    // At the last level the percentage reads so and the bar is full.
    logics->equipment.maxLevel = 3;
    // Setting maxLevel sends no signal, so the container is told to redraw. The picks are worth
    // 3.2 levels even without the bonus, so the new last level of 3 is reached.
    materials.UpdateData();
    EXPECT_EQ(TextOf(materials.lb_percent), "Max level");
    EXPECT_FLOAT_EQ(Bar(materials.ProgressBar), 1.0f);
}

TEST_F(AwakenEquipmentPopupTest, APickIsRefusedPastTwentyMaterialsOrPastTheLastLevel) {
    // Twenty materials give 1600 exp and 125 from the soul links, or 17.25 levels. A last level of
    // 100 keeps well clear of that, so the first refusal can come from the count alone.
    logics->equipment.maxLevel = 100;
    const auto main = Own(100, EquipmentType::WEAPON, 1.0f);
    // Main stats run from 99 for piece 1 down to 79 for piece 21, which puts piece 1 in the grid's
    // first cell.
    for (int32_t id = 1; id <= 21; ++id) Own(id, EquipmentType::WEAPON, 100.0f - static_cast<float>(id));
    Open(main);
    for (int32_t id = 2; id <= 21; ++id) Pick(id);
    EXPECT_EQ(selection->MaterialCount(), 20u) << "the 20th pick is taken";
    const std::string firstCell = std::string(kPopup) + "/Inventory/Scroll/Content/Row0/BaseInventoryItem";
    ASSERT_TRUE(world.Driver().Tap(firstCell));  // piece 1, the strongest
    EXPECT_EQ(selection->MaterialCount(), 20u);
    EXPECT_EQ(tooltips, std::vector<std::string>{"No more than 20 materials"});

    // With fewer picks, one more is refused once they reach the last level.
    world.Get<features::RemoveAwakenEquipmentMaterialSignal>().Dispatch(Item(21));
    // The removal brings the picks down to 19, so the count limit no longer applies. They hold
    // 1520 exp plus 118 from the soul links, which is 16.38 levels and well past the new last
    // level of 3.
    logics->equipment.maxLevel = 3;
    tooltips.clear();
    ASSERT_TRUE(world.Driver().Tap(firstCell));
    EXPECT_EQ(selection->MaterialCount(), 19u);
    EXPECT_EQ(tooltips, std::vector<std::string>{"These materials already reach the last awaken level"});
}

TEST_F(AwakenEquipmentPopupTest, TappingAPickInTheStripGivesItBackAndTheRestCloseUp) {
    const auto main = Own(1, EquipmentType::WEAPON);
    Own(2, EquipmentType::WEAPON, 30.0f);
    Own(3, EquipmentType::WEAPON, 20.0f);
    Own(4, EquipmentType::WEAPON, 10.0f);
    features::AwakenEquipmentPopup& screen = Open(main);
    // Picked out of grid order, which is 2, 3, 4 by main stat, to show that the strip follows the
    // order of picking.
    Pick(3);
    Pick(2);
    Pick(4);
    EXPECT_EQ(Strip(), (std::vector<int32_t>{3, 2, 4}));
    const std::vector<features::AwakenMaterialView*>& views = screen.Materials()->MaterialViews();
    const auto depthOf = [](const features::AwakenMaterialView* view) {
        return platform::ui::parts::WidgetOf(view->picture->sp_icon)->depth;
    };
    EXPECT_LT(depthOf(views[0]), depthOf(views[1])) << "each later pick is drawn above";
    // Takes out the middle pick, so the one after it has to move up a place.
    views[1]->Remove();
    EXPECT_EQ(Strip(), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(selection->MaterialCount(), 2u);
    EXPECT_EQ(TextOf(screen.Materials()->lb_materialCount), "2/20");
    // The grid's cell of the piece given back drops its mark.
    const std::string cell = std::string(kPopup) + "/Inventory/Scroll/Content/Row0/BaseInventoryItem";
    EXPECT_FALSE(world.IsShown(cell + "/Select")) << "piece 2 leads the grid and is no longer picked";
    ASSERT_TRUE(world.Driver().Tap(cell));
    EXPECT_EQ(Strip(), (std::vector<int32_t>{3, 4, 2})) << "a new pick joins the end";
    EXPECT_TRUE(world.IsShown(cell + "/Select"));
}

TEST_F(AwakenEquipmentPopupTest, TheStatRowsShowBeforeAndAfterInTheirColours) {
    // Built by hand instead of through Own, because the sub stat has to be in the record before it
    // is stored.
    userdata::EquipmentCollectData piece = equipment_test::Piece(1, EquipmentType::WEAPON, 100.0f);
    piece.enhanceLevelObscuredInt = 20;
    piece.configId.Stats.push_back({5.0f, config::StatType::BONUS_HP});
    world.Hero().GetInventoryData()->equipmentCollectDatas.Set("1", piece);
    for (int32_t id = 2; id <= 5; ++id) Own(id, EquipmentType::WEAPON);
    features::AwakenEquipmentStatContainer& stats = *Open(Item(1)).Stats();
    const features::AwakenStatRowView& mainRow = *stats.Rows()[0];
    const features::AwakenStatRowView& subRow = *stats.Rows()[1];
    // Skips the colour tag that opens a label: a bracket, eight hex digits and a bracket make ten
    // characters.
    const auto number = [](const platform::engine::ObjectHandle& label) { return TextOf(label).substr(10); };
    ASSERT_TRUE(subRow.Owner().ActiveSelf());
    EXPECT_FALSE(stats.Rows()[2]->Owner().ActiveSelf());
    // rfind with position 0 can match at the very start alone, which makes it a starts-with test.
    EXPECT_EQ(TextOf(mainRow.lb_type).rfind("[FFFFFFFF]", 0), 0u) << TextOf(mainRow.lb_type);
    EXPECT_EQ(TextOf(subRow.lb_type).rfind("[B8B1A6FF]", 0), 0u) << TextOf(subRow.lb_type);
    EXPECT_FALSE(mainRow.sp_dot.Get()->ActiveSelf());
    EXPECT_TRUE(subRow.sp_dot.Get()->ActiveSelf());
    for (const auto* row : {&mainRow, &subRow}) {
        EXPECT_EQ(TextOf(row->lb_after).rfind("[E3DBB4FF]", 0), 0u) << "no pick: nothing changes";
        EXPECT_EQ(number(row->lb_after), number(row->lb_before));
    }
    // Three awaken levels more add to the main stat.
    for (int32_t id = 2; id <= 5; ++id) Pick(id);
    // Four picks reach level 3, a bonus of 0.3 on the main stat, and the after label changes
    // colour along with its number.
    EXPECT_EQ(TextOf(mainRow.lb_after).rfind("[A2CB27FF]", 0), 0u) << TextOf(mainRow.lb_after);
    EXPECT_GT(std::stof(number(mainRow.lb_after)), std::stof(number(mainRow.lb_before)));
}

TEST_F(AwakenEquipmentPopupTest, EveryWayOfClosingTheSuccessPopupRedrawsTheScreen) {
    const auto main = Own(1, EquipmentType::WEAPON);
    Open(main);
    int redraws = 0;
    world.Get<features::UpdateAwakenEquipmentPopupSignal>().AddListener([&redraws] { ++redraws; });
    struct Case {
        const char* name;
        // Returns void because ASSERT_TRUE leaves the function it stands in. A failed tap
        // therefore ends the closer and not the test, and the check that the popup is gone still
        // runs.
        void (*close)(AwakenEquipmentPopupTest&);
    };
    const Case cases[] = {
        {"its button",
         [](AwakenEquipmentPopupTest& t) {
             ASSERT_TRUE(t.world.Driver().Tap(equipment_test::PathOf(*t.SuccessPopup()->btnClick.Get())));
         }},
        {"the catcher", [](AwakenEquipmentPopupTest& t) { ASSERT_TRUE(t.world.Driver().Tap(std::string(kSuccess) + "/Mask")); }},
        {"the panel's close",
         [](AwakenEquipmentPopupTest& t) {
             ASSERT_TRUE(t.world.Driver().Tap(std::string(kSuccess) + "/Pane/Detail/EquipmentInfoContainer/Close"));
         }},
        {"the back key", [](AwakenEquipmentPopupTest& t) { t.world.PressBack(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before the popup opens, so opening and closing it together may send one redraw and
        // no more.
        redraws = 0;
        world.Get<features::OnAwakenEquipmentSuccessSignal>().Dispatch(main);
        world.Opened();
        ASSERT_TRUE(world.IsShown(kSuccess));
        EXPECT_EQ(SuccessPopup()->Panel()->collectData->collectID(), 1);
        c.close(*this);
        world.Opened();
        EXPECT_FALSE(world.IsShown(kSuccess));
        EXPECT_EQ(redraws, 1);
        EXPECT_TRUE(world.IsShown(kPopup)) << "the screen stays, redrawn";
    }
}

TEST_F(AwakenEquipmentPopupTest, IsDrawnWithEveryPartFromItsAtlases) {
    const auto main = Own(1, EquipmentType::WEAPON);
    Own(2, EquipmentType::WEAPON);
    Open(main);
    // With a pick the strip has a filled view to draw as well, so its sprites are covered too.
    Pick(2);
    world.Frames(3);
    // Below the item pictures, whose icons are the test pieces' own.
    EXPECT_FALSE(world.DrawsMissingSprite(0, 300, 1280, 720)) << "a sprite missing from its atlas";
}

}  // namespace GAME_FILE_LOCAL
