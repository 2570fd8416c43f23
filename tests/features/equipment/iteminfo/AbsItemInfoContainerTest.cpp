/*
 * Exercises the item info panel through a small subclass, TestPanel, whose buttons and item logics
 * are fakes that record or return fixed values. Showing an item asks the logic of its kind for
 * stat lines, passes them to OnShow, which writes the first one into a label, and, if asked to,
 * refreshes the buttons, which add their names to the panel's shared asked list. The tests read
 * that label and that list to learn which logic was used and which buttons were asked, in what
 * order. The fixture builds the panel while its object is inactive and activates it once its
 * handles are filled, so the set-up has already run when a test begins.
 */
#include "features/equipment/iteminfo/AbsItemInfoContainer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Label.h"
#include "support/features/TestItem.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"

namespace GAME_FILE_LOCAL {

using app::EnhanceItemType;
using features::IItem;
using features::ShowSubStatParameter;
using ui_test::ShellWorld;

using Item = test_support::TestItem;

// A strip button that notes each time it is asked about an item.
class FakeButton final : public features::EquipmentInfoEquipSlotButton {
public:
    // The template's name for a strip button, or "Lock" for the one the fixture adds by hand.
    std::string name;
    // Points at the owning panel's list and is not owned here. It has to be set before the first
    // Show, which writes through it without a check.
    std::vector<std::string>* asked = nullptr;

    // Both equip-slot buttons are made from the same template and so share a name; the slot tells
    // them apart, giving "Slot1" or "Slot2" in the list. The button then activates itself, which
    // makes a refreshed strip visible.
    void Show(const std::shared_ptr<const IItem>&) override {
        asked->push_back(name == "EquipmentInfoEquipSlotButton" ? (Slot() == features::SlotType::SLOT_1 ? "Slot1" : "Slot2")
                                                                : name);
        Owner().SetActive(true);
    }
};

// Each kind's logic gives its own first line; a line compared with another
// item differs from it by 1.
class FakeLogic final : public features::IItemLogic {
public:
    FakeLogic(config::StatType type, float value) : type(type), value(value) {}
    // The overrides from here to DeleteItem exist to complete the interface. They do nothing or
    // give back false, zero or an empty value; what the tests rely on is CompareItem.
    void LockItem(userdata::MainCharacterData&, const IItem&) override {}
    void UnLockItem(userdata::MainCharacterData&, const IItem&) override {}
    bool IsLocked(userdata::MainCharacterData&, const IItem&) override { return false; }
    int32_t GetMaxEnhanceLevel(const IItem&) override { return 0; }
    int32_t GetEnhanceEquipmentPrice(const IItem&, int32_t) override { return 0; }
    bool IsEquipped(userdata::MainCharacterData&, const IItem&) override { return false; }
    int32_t GetSellPrice(const IItem&) override { return 0; }
    int32_t GetSellPriceBeforeDivide(const IItem&) override { return 0; }
    std::string GetName(userdata::MainCharacterData&, const IItem&) override { return {}; }
    int32_t GetEquipmentAwakenMaterialExp(const IItem&) override { return 0; }
    float GetAwakenLvProgress(int32_t, config::Rarity, config::EquipmentTier) override { return 0; }
    int32_t GetEquipmentAwakenSoulPricePerSlot(const IItem&) override { return 0; }
    int32_t GetEquipmentAwakenExpLevelRequire(const IItem&) override { return 0; }
    float GetAwakenMainStatBonus(int32_t) override { return 0; }
    std::vector<userdata::EquipmentStat> GetMainStatsWithEnhance(const IItem&, int32_t) override { return {}; }
    std::vector<userdata::EquipmentStat> GetEquipmentSubStatsRaw(const IItem&) override { return {}; }
    void DeleteItem(userdata::MainCharacterData&, const IItem&) override {}
    // Looks only at whether there is another item. The equipment logic alone gives BONUS_ATK, 12
    // and a difference of 0, which the panel prints as "BONUS_ATK 12 alone"; with another item the
    // difference is 1 and the last word becomes "compared".
    features::ComparerItemResult CompareItem(const IItem*, const IItem* other) override {
        features::ComparerItemResult result;
        result.leftMainLines = {{type, value, other == nullptr ? 0.0f : 1.0f}};
        result.rightMainLines = {{type, 0.0f, 0.0f}};
        return result;
    }
    std::shared_ptr<const IItem> GetItem(userdata::MainCharacterData&, int32_t) override { return nullptr; }
    int32_t GetAwakenMaxLevel() override { return 0; }

private:
    config::StatType type;
    float value;
};

class FakeLogics final : public features::ItemLogics {
public:
    // The two logics differ in both stat and value, so the text in the label shows which of them
    // was asked.
    FakeLogic equipment{config::StatType::BONUS_ATK, 12};
    FakeLogic pet{config::StatType::BONUS_HP, 3};
    // Any kind other than EQUIPMENT gets the pet logic. The pointer leads into this object, so it
    // is valid only as long as the FakeLogics lives.
    features::IItemLogic* GetIItemLogic(EnhanceItemType kind) override {
        return kind == EnhanceItemType::EQUIPMENT ? static_cast<features::IItemLogic*>(&equipment) : &pet;
    }
};

// A panel that writes its first line into its label and makes fake strip
// buttons.
class TestPanel final : public ui::AbsItemInfoContainer {
public:
    // Shared by the strip buttons and the lock, so one list holds the order across them. Tests
    // clear it before the step they want to look at.
    std::vector<std::string> asked;
    int inits = 0;
    // Filled in by the fixture. OnShow writes nothing while it resolves to no object.
    platform::engine::ObjectHandle lb_line;

protected:
    // Counts the calls, so a test can tell that a second Init does not repeat the set-up.
    void OnInit() override { ++inits; }
    // Prints stat, value and "alone" or "compared", the last chosen by whether the difference is
    // exactly 0. An empty list clears the label, so a line from an earlier item cannot be taken
    // for the new one.
    void OnShow(const IItem&, const std::vector<ShowSubStatParameter>& main, const std::vector<ShowSubStatParameter>&,
                const userdata::MainCharacterData*, bool) override {
        if (auto* object = lb_line.Get())
            object->GetComponent<platform::ui::Label>()->text =
                main.empty() ? ""
                             : fmt::format("{0} {1} {2}", helpers::EnumToString(main.front().type), main.front().value,
                                           main.front().comparerDiff == 0 ? "alone" : "compared");
    }
    int UpgradeEffectPathIndex() const override { return 0; }
    // Stands in for loading a template: it adds a bare child to the strip, named after the
    // template, with a FakeButton on it. As children are appended in the order of the calls, their
    // names later show the order in which the panel set up its strip.
    features::AbsEquipmentInfoButton* MakeInfoButton(std::string_view templateName,
                                                     platform::engine::SceneObject& strip) override {
        platform::engine::SceneObject& object = strip.OwnerScene().CreateObject(std::string(templateName), &strip);
        auto& button = object.AddComponent<FakeButton>();
        button.name = std::string(templateName);
        button.asked = &asked;
        return &button;
    }
};

// The panel's look: a background, the strip, the line, the lock and the close.
constexpr const char* kPanelTemplate = R"({"name": "ItemInfo", "layer": "UI",
  "components": [{"type": "Widget", "width": 400, "height": 300}, {"type": "Panel", "depth": 60}],
  "children": [
    {"name": "Background", "components": [{"type": "Sprite", "atlas": "AtlasElement", "sprite": "white",
      "width": 400, "height": 300, "depth": 1, "color": "0E7490"}]},
    {"name": "Base"},
    {"name": "Strip", "position": [0, -110, 0], "components": [{"type": "Table", "columns": 0}]},
    {"name": "Line", "position": [0, 60, 0], "components": [{"type": "Label", "text": "", "fontSize": 24,
      "width": 360, "height": 40, "depth": 2, "color": "FFFFFF"}]},
    {"name": "Lock", "position": [150, 110, 0]},
    {"name": "Close", "position": [180, 130, 0]}]})";

class AbsItemInfoContainerTest : public testing::Test {
protected:
    void SetUp() override {
        // Done before the panel exists, so that it gets the fakes when it looks up its item
        // logics.
        world.Binder().Bind<features::ItemLogics>().ToValue(logics);
        auto& resources = *world.Binder().Get<core::ResourcesLoader>();
        platform::engine::SceneObject& camera = dungeon::PopupCameraObject(world.Scene(), resources, helpers::PopupCamera::UI_2);
        const auto look = platform::engine::SceneTemplate::Parse("ItemInfo", kPanelTemplate);
        ASSERT_TRUE(look.Ok()) << look.ErrorMessage();
        platform::engine::SceneObject& root = *world.Scene().Instantiate(*look.Value(), &camera).Value();
        root.SetLayer(camera.Layer(), true);
        // Keeps the panel from starting up while its handles are still empty. Its set-up fills the
        // strip through table_button, so the activation at the end of this method must stay after
        // the last handle is assigned.
        root.SetActive(false);
        panel = &root.AddComponent<TestPanel>();
        // The lock is not part of the strip and does not come from MakeInfoButton, so it gets its
        // fake, its name and the list here.
        auto& lock = root.FindChild("Lock")->AddComponent<FakeButton>();
        lock.name = "Lock";
        lock.asked = &panel->asked;
        panel->LockButton = root.FindChild("Lock")->Handle();
        panel->table_button = root.FindChild("Strip")->Handle();
        panel->baseInfoContainer = root.FindChild("Base")->Handle();
        panel->btn_close = root.FindChild("Close")->Handle();
        panel->lb_line = root.FindChild("Line")->Handle();
        root.SetActive(true);
    }
    // Lists the children in scene order, hidden ones included, so it works before an item has been
    // shown.
    std::vector<std::string> StripNames() {
        std::vector<std::string> names;
        platform::engine::SceneObject* strip = panel->table_button.Get();
        for (int i = 0; i < strip->ChildCount(); ++i) names.push_back(strip->GetChild(i)->Name());
        return names;
    }
    std::string Line() { return panel->lb_line.Get()->GetComponent<platform::ui::Label>()->text; }

    ShellWorld world;
    std::shared_ptr<FakeLogics> logics = std::make_shared<FakeLogics>();
    // Belongs to its scene object inside world; the fixture only borrows it.
    TestPanel* panel = nullptr;
};

TEST_F(AbsItemInfoContainerTest, SetsUpTheStripOnceInItsOrderWithEveryButtonHidden) {
    // The order of creation, which differs from the order in which the buttons are refreshed, as
    // the next test shows. The last two names are equal because both slot buttons come from one
    // template.
    const std::vector<std::string> strip = {
        "EquipmentInfoRuneButton", "EquipmentInfoSellButton",   "EquipmentInfoEnhanceButton",
        "EquipmentInfoAwakenButton", "EquipmentInfoAncientEnhanceButton", "EquipmentInfoEquipButton",
        "EquipmentInfoRemoveButton", "EquipmentInfoEquipSlotButton", "EquipmentInfoEquipSlotButton"};
    EXPECT_EQ(StripNames(), strip);
    EXPECT_EQ(panel->equipSlot1Button->Slot(), features::SlotType::SLOT_1);
    EXPECT_EQ(panel->equipSlot2Button->Slot(), features::SlotType::SLOT_2);
    platform::engine::SceneObject* stripObject = panel->table_button.Get();
    for (int i = 0; i < stripObject->ChildCount(); ++i) EXPECT_FALSE(stripObject->GetChild(i)->ActiveSelf()) << i;
    EXPECT_FALSE(panel->LockButton.Get()->ActiveSelf());
    EXPECT_EQ(panel->inits, 1);
    // The flag is false after the set-up has run, so it must not be read as "already initialised".
    // The call to Init below shows that OnInit is still not repeated.
    EXPECT_FALSE(panel->isInit);
    panel->Init();
    EXPECT_EQ(panel->inits, 1) << "the set-up runs once";
    EXPECT_EQ(StripNames().size(), strip.size());
}

// Shown alone, an item shows the lines its own kind's logic gives it, and
// the strip is asked in the refresh order.
TEST_F(AbsItemInfoContainerTest, AnItemAloneShowsItsKindsLinesAndAsksTheStripInOrder) {
    struct Case {
        EnhanceItemType kind;
        const char* line;
    };
    for (const Case& c : {Case{EnhanceItemType::EQUIPMENT, "BONUS_ATK 12 alone"}, Case{EnhanceItemType::PET, "BONUS_HP 3 alone"}}) {
        // The buttons append to one list, so without clearing it the second case would also hold
        // the first one's ten names.
        panel->asked.clear();
        panel->Show(std::make_shared<Item>(7, c.kind), true);
        EXPECT_TRUE(panel->isShow);
        EXPECT_EQ(Line(), c.line);
        EXPECT_EQ(panel->asked, (std::vector<std::string>{"EquipmentInfoSellButton", "EquipmentInfoEnhanceButton",
                                                          "EquipmentInfoEquipButton", "EquipmentInfoRemoveButton", "Lock",
                                                          "EquipmentInfoRuneButton", "EquipmentInfoAwakenButton", "Slot1",
                                                          "Slot2", "EquipmentInfoAncientEnhanceButton"}));
    }
    panel->asked.clear();
    panel->Show(std::make_shared<Item>(8, EnhanceItemType::PET), false);
    EXPECT_TRUE(panel->asked.empty()) << "without updateButton the strip is left as it is";
}

TEST_F(AbsItemInfoContainerTest, NoItemHidesThePanel) {
    // An item is shown first, so that the checks below see the panel go from shown to hidden and
    // drop its item, not just its starting state.
    panel->Show(std::make_shared<Item>(7, EnhanceItemType::EQUIPMENT), true);
    panel->Show(nullptr, true);
    EXPECT_FALSE(panel->isShow);
    EXPECT_EQ(panel->collectData, nullptr);
    EXPECT_FALSE(panel->Owner().ActiveSelf());
}

// The lock, unlock and enhance listeners act only for the item shown, while
// the panel is shown.
TEST_F(AbsItemInfoContainerTest, TheListenersActOnlyForTheShownItem) {
    // The effect gets its particle system on a child, and the handle given to the panel is the
    // parent's, so playing it has to reach down the hierarchy.
    platform::engine::SceneObject& effect = world.Scene().CreateObject("Upgrade", panel->Owner().Parent());
    auto& particles = world.Scene().CreateObject("Sparks", &effect).AddComponent<platform::render::ParticleSystem>();
    panel->fx = effect.Handle();
    struct Case {
        const char* name;
        int32_t eventItem;
        bool shown;
        bool acts;
    };
    // The panel shows item 7 in all three cases. Only the first has both a matching event item and
    // a visible panel; each of the others breaks one of the two conditions.
    const Case cases[] = {{"the item shown", 7, true, true},
                          {"another item", 8, true, false},
                          {"a hidden panel", 7, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->Show(std::make_shared<Item>(7, EnhanceItemType::EQUIPMENT), false);
        // Deactivates the object directly instead of showing null, so the panel is hidden without
        // being told to drop its item. The ids still match, and visibility alone has to stop the
        // listener.
        if (!c.shown) panel->Owner().SetActive(false);
        const auto item = std::make_shared<Item>(c.eventItem, EnhanceItemType::EQUIPMENT);
        panel->asked.clear();
        panel->OnLockEquipment(item);
        // Ten is a full refresh: the nine buttons of the strip and the lock. Zero means that the
        // event was ignored.
        EXPECT_EQ(panel->asked.size(), c.acts ? 10u : 0u);
        panel->asked.clear();
        panel->OnUnlockEquipment(item);
        EXPECT_EQ(panel->asked.size(), c.acts ? 10u : 0u);
        // Stopped in every round, so that a playing system afterwards can only come from the
        // enhance event of this case.
        particles.Stop();
        panel->OnEnhanceEquipment(item);
        EXPECT_EQ(particles.IsPlaying(), c.acts);
    }
}

TEST_F(AbsItemInfoContainerTest, CloseHidesThenTellsItsListeners) {
    int closed = 0;
    int removedCalls = 0;
    // The check inside the listener runs during ClickClose itself, which is how it can see that
    // the panel is already hidden when listeners are told.
    panel->ListenerOnClose([&] {
        ++closed;
        EXPECT_FALSE(panel->isShow) << "hidden first";
    });
    // The returned id is the handle for removal. Its counter staying at 0 shows that one listener
    // can be taken off without disturbing the other.
    const uint64_t removed = panel->ListenerOnClose([&removedCalls] { ++removedCalls; });
    panel->RemoveListenerOnClose(removed);
    panel->Show(std::make_shared<Item>(7, EnhanceItemType::EQUIPMENT), true);
    panel->ClickClose(nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(removedCalls, 0);
    EXPECT_FALSE(panel->Owner().ActiveSelf());
}

TEST_F(AbsItemInfoContainerTest, IsDrawnWithItsItem) {
    panel->Show(std::make_shared<Item>(7, EnhanceItemType::EQUIPMENT), true);
    // Gives the world frames to draw the panel before the picture is saved.
    world.Frames(3);
    test_support::TempFolder folder;
    const auto file = folder.Path() / "iteminfo.png";
    world.SavePng(file);
    std::string error;
    // A picture that cannot be read gives a false value and a reason in error. The box searched
    // below is 840 - 440 = 400 wide and 510 - 210 = 300 high, the size of the template's
    // background, and 0E, 74, 90 are the parts of its colour.
    const auto picture = test_support::PngPicture::Read(file, &error);
    ASSERT_TRUE(picture) << error;
    // The panel's background colour is at the panel's place.
    EXPECT_TRUE(picture->Shows(0x0E, 0x74, 0x90, 0, test_support::PngPicture::Box{440, 210, 840, 510}));
}

}  // namespace GAME_FILE_LOCAL
