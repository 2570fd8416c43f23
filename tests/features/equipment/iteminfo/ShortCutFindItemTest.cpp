/*
 * Puts a shortcut component into a shell scene and checks, for the item kind it is told to show,
 * its message, its button's text and the signal sent when the button is used. The fixture wires
 * the component by hand and binds the two popup signals. The tests listen on those signals, call
 * Show to choose the kind, then ShortCut to act on it. That order matters, because ShortCut is
 * given no kind and follows the last Show. Texts are read back through the shell's test driver.
 */
#include "features/equipment/iteminfo/ShortCutFindItem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TestDriver.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace GAME_FILE_LOCAL {

using Type = ui::ShortCutFindItem::FindItemType;
using ui::CraftingTabType;
using ui::ShopTreastureType;
using ui_test::ShellWorld;

constexpr const char* kTooltipText = "UI_Camera4/TooltipPopup/Frame/Text";

// The shell with a shortcut made in its scene: a message label and a
// button with its label.
class ShortCutFindItemTest : public testing::Test {
protected:
    // The object stays inactive until its labels, signals and bindings are in place, so the
    // component is not active while half wired.
    void SetUp() override {
        platform::engine::SceneObject& object = world.Scene().CreateObject("ShortCut");
        object.SetActive(false);
        shortCut = &object.AddComponent<ui::ShortCutFindItem>();
        platform::engine::SceneObject& message = world.Scene().CreateObject("Message", &object);
        message.AddComponent<platform::ui::Label>();
        platform::engine::SceneObject& button = world.Scene().CreateObject("Button", &object);
        world.Scene().CreateObject("Label", &button).AddComponent<platform::ui::Label>();
        shortCut->lb_shortCut = message.Handle();
        shortCut->btn_shortCut = button.Handle();
        shortCut->SetSignals(&world.Binder());
        world.Binder().Bind<ui::ShowShopTreasurePopupSignal>().ToSingleton();
        world.Binder().Bind<ui::ShowCraftingPopupSignal>().ToSingleton();
        object.SetActive(true);
    }
    // Paths are relative to the shortcut's object: Button/Label is looked up as
    // ShortCut/Button/Label.
    std::string Text(const char* path) { return world.Driver().Text(std::string("ShortCut/") + path); }

    ShellWorld world;
    ui::ShortCutFindItem* shortCut = nullptr;
};

// Each kind's message, its button's text and where the button leads.
TEST_F(ShortCutFindItemTest, EachKindLeadsToWhereMoreComeFrom) {
    struct Case {
        Type type;
        const char* message;
        const char* button;
        std::optional<ShopTreastureType> shop;  // none: salvage
    };
    // Two rows stand apart: ore runes share the rune shop, and crafting material has no shop, so
    // its button must open the salvage tab.
    const Case cases[] = {
        {Type::WEAPON, "You have no weapon yet.", "Card shop", ShopTreastureType::WEAPON},
        {Type::ARMOR, "You have no armor yet.", "Card shop", ShopTreastureType::ARMOR},
        {Type::ACCESSORY, "You have no accessory yet.", "Card shop", ShopTreastureType::ACCESSORY},
        {Type::COSMETIC, "You have no costume yet.", "Card shop", ShopTreastureType::COSMETIC},
        {Type::PET, "You have no pet yet.", "Card shop", ShopTreastureType::PET},
        {Type::RUNE, "You have no rune yet.", "Card shop", ShopTreastureType::RUNE},
        {Type::ORE_RUNE, "You have no ore rune yet.", "Card shop", ShopTreastureType::RUNE},
        {Type::CRAFTING_MATERIAL, "You have no crafting material yet.", "Salvage", std::nullopt},
        {Type::ANCIENT, "You have no relic yet.", "Card shop", ShopTreastureType::ANCIENT},
    };
    std::optional<ShopTreastureType> shopOpened;
    std::optional<CraftingTabType> craftingOpened;
    // Both listeners write to locals of this test, so the signals must not be dispatched once it
    // has returned.
    world.Get<ui::ShowShopTreasurePopupSignal>().AddListener([&shopOpened](ShopTreastureType t) { shopOpened = t; });
    world.Get<ui::ShowCraftingPopupSignal>().AddListener([&craftingOpened](CraftingTabType t) { craftingOpened = t; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The listeners stay for the whole loop. Without the reset, ORE_RUNE could pass on the
        // value that RUNE left behind.
        shopOpened.reset();
        craftingOpened.reset();
        shortCut->Show(c.type);
        EXPECT_EQ(Text("Message"), c.message);
        EXPECT_EQ(Text("Button/Label"), c.button);
        shortCut->ShortCut(nullptr);
        EXPECT_EQ(shopOpened, c.shop);
        // One popup opens and the other stays shut: for PET the shop has a value and crafting is
        // empty, for CRAFTING_MATERIAL it is the other way round.
        EXPECT_EQ(craftingOpened, c.shop ? std::nullopt : std::optional(CraftingTabType::Salvage));
    }
}

// A kind outside the list reads as a weapon and its button does nothing.
TEST_F(ShortCutFindItemTest, AKindOutsideTheListOpensNothing) {
    int opened = 0;
    world.Get<ui::ShowShopTreasurePopupSignal>().AddListener([&opened](ShopTreastureType) { ++opened; });
    shortCut->Show(static_cast<Type>(42));
    EXPECT_EQ(Text("Message"), "You have no weapon yet.");
    shortCut->ShortCut(nullptr);
    EXPECT_EQ(opened, 0);
}

// Until the card shop is in the game, its shortcut says it is coming.
TEST_F(ShortCutFindItemTest, AShopNotBuiltYetSaysItIsComing) {
    // Undoes the binding made in SetUp, so the shortcut has no shop signal to send and must fall
    // back to the tooltip.
    world.Binder().Unbind<ui::ShowShopTreasurePopupSignal>();
    shortCut->Show(Type::PET);
    shortCut->ShortCut(nullptr);
    world.Frames(5);
    EXPECT_EQ(world.Driver().Text(kTooltipText), "Coming soon");
}

}  // namespace GAME_FILE_LOCAL
