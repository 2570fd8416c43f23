/*
 * Checks the popup that deals drawn items as cards, first its rules for card kind, grade and
 * order, then its course over time. A draw goes in through the signal, the popup plays its
 * opening, the cards are turned by tap, by the open-all button or by themselves, and the done
 * buttons then end the draw and call back. The fixture records the sounds and counts the finished
 * draws, while tests move time on by seconds or frames. The popup is either removed at the end or
 * kept hidden for the next draw.
 */
#include "features/shop/draw/DrawShopBoughtPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "av/sound/UISfx.h"
#include "config/shop/ShopProductRows.h"
#include "features/shop/ShopTreasureDraws.h"
#include "features/shop/draw/CardFaceRenderer.h"
#include "features/shop/draw/DrawShopBoughtCardView.h"
#include "features/shop/ui/ItemInfo3DCoreView.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/TestDriver.h"
#include "support/ui/ShellWorld.h"
#include "userdata/records/ItemInfo.h"

namespace GAME_FILE_LOCAL {

using features::DrawCardType;
using features::DrawShopBoughtCardView;
using features::DrawShopBoughtPopup;
using userdata::ItemInfo;
using userdata::ItemType;

constexpr const char* kPopup = "UI_Camera4/DrawShopBoughtPopup";

std::string Below(std::string_view path) { return std::string(kPopup) + "/" + std::string(path); }

// The tier is the same for each piece, so cases differ only by type and rarity.
std::shared_ptr<ItemInfo> Piece(config::EquipmentType type, config::Rarity rarity) {
    userdata::EquipmentConfigId piece;
    piece.EquipmentType = type;
    piece.Rarity = rarity;
    piece.Tier = config::EquipmentTier::ONE;
    return std::make_shared<ItemInfo>(piece);
}

std::shared_ptr<ItemInfo> RuneOf(userdata::RuneType type, userdata::RuneRarity rarity) {
    return std::make_shared<ItemInfo>(userdata::Rune::WithInitialCount(1, 3, type, rarity));
}

std::shared_ptr<ItemInfo> PetOf(config::Rarity rarity) {
    userdata::PetConfigId pet;
    pet.Rarity = rarity;
    return std::make_shared<ItemInfo>(pet);
}

struct CardKindCase {
    std::shared_ptr<ItemInfo> item;
    DrawCardType kind;
    bool highGrade;
};

TEST(DrawCardRulesTest, EachItemIsDealtOnTheCardOfItsKindAndGrade) {
    using config::EquipmentType;
    using config::Rarity;
    using userdata::RuneRarity;
    using userdata::RuneType;
    // A rune item made from its type and numbers alone, with no rune given. It still has to get a
    // kind and a grade: a plain rune card of low grade.
    auto bare = std::make_shared<ItemInfo>(ItemType::Rune, 0, 1);
    // The bar for high grade depends on the item: RARE is enough for a rune, while gear and pets
    // of that rarity stay low and need LEGENDARY or ULTIMATE. Of the runes, REFORGE_TIER goes on
    // the ore card but FORGE does not. An item with no card of its own, such as crystals, falls
    // back to the weapon card.
    const CardKindCase cases[] = {
        {Piece(EquipmentType::WEAPON, Rarity::RARE), DrawCardType::WEAPON, false},
        {Piece(EquipmentType::CHEST_ARMOR, Rarity::LEGENDARY), DrawCardType::CHEST_ARMOR, true},
        {Piece(EquipmentType::HELMET, Rarity::MAGIC), DrawCardType::HELMET, false},
        {Piece(EquipmentType::PANT, Rarity::COMMON), DrawCardType::PANT, false},
        {Piece(EquipmentType::RING, Rarity::ULTIMATE), DrawCardType::RING, true},
        {Piece(EquipmentType::AMULET, Rarity::RARE), DrawCardType::AMULET, false},
        {Piece(EquipmentType::COSMETIC_WEAPON, Rarity::RARE), DrawCardType::COSMETIC_WEAPON, false},
        {Piece(EquipmentType::COSMETIC_HELMET, Rarity::RARE), DrawCardType::COSMETIC_HELMET, false},
        {Piece(EquipmentType::COSMETIC_CHEST_ARMOR, Rarity::RARE), DrawCardType::COSMETIC_CHEST_ARMOR, false},
        {Piece(EquipmentType::COSMETIC_WING, Rarity::RARE), DrawCardType::COSMETIC_WING, false},
        {Piece(EquipmentType::ANCIENT, Rarity::ULTIMATE), DrawCardType::ANCIENT, true},
        // A second relic slot is no card kind of its own.
        {Piece(EquipmentType::ANCIENT_2, Rarity::RARE), DrawCardType::WEAPON, false},
        {RuneOf(RuneType::OFFENSE, RuneRarity::RARE), DrawCardType::RUNE, true},
        {RuneOf(RuneType::TACTIC, RuneRarity::MAGIC), DrawCardType::RUNE, false},
        {RuneOf(RuneType::REFORGE_TIER, RuneRarity::LEGENDARY), DrawCardType::ORE_RUNE, true},
        {RuneOf(RuneType::FORGE, RuneRarity::COMMON), DrawCardType::RUNE, false},
        {bare, DrawCardType::RUNE, false},
        {PetOf(Rarity::RARE), DrawCardType::PET, false},
        {PetOf(Rarity::LEGENDARY), DrawCardType::PET, true},
        {std::make_shared<ItemInfo>(ItemType::Crystal, 100, 1), DrawCardType::WEAPON, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(DrawShopBoughtPopup::GetCardTextureType(*cases[i].item), cases[i].kind) << "case " << i;
        EXPECT_EQ(DrawShopBoughtPopup::IsHighQualityCard(*cases[i].item), cases[i].highGrade) << "case " << i;
    }
}

TEST(DrawCardRulesTest, TheFirstHighGradeItemIsSwappedToTheFront) {
    using config::EquipmentType;
    using config::Rarity;
    auto a = Piece(EquipmentType::WEAPON, Rarity::MAGIC);
    auto b = Piece(EquipmentType::HELMET, Rarity::RARE);
    auto c = Piece(EquipmentType::RING, Rarity::LEGENDARY);
    auto d = Piece(EquipmentType::AMULET, Rarity::ULTIMATE);
    std::vector<std::shared_ptr<ItemInfo>> items{a, b, c, d};
    // Item c at index 2 is the first of high grade and changes places with a, giving c, b, a, d.
    // It is a swap and not a shift, and d stays last though its rarity is higher.
    DrawShopBoughtPopup::ShuffleCards(items);
    EXPECT_EQ(items, (std::vector<std::shared_ptr<ItemInfo>>{c, b, a, d}));
    std::vector<std::shared_ptr<ItemInfo>> low{a, b};
    // With no high-grade item the order stays as dealt.
    DrawShopBoughtPopup::ShuffleCards(low);
    EXPECT_EQ(low, (std::vector<std::shared_ptr<ItemInfo>>{a, b}));
}

// The popup over the shipped templates, opened by the draw's signal as the
// card shop and the rewards open it, its time run 20 ms a frame.
class DrawShopBoughtPopupTest : public testing::Test {
protected:
    void Draw(std::vector<std::shared_ptr<ItemInfo>> items, const config::ShopTreasureProductInfo* product = nullptr,
              bool disableWhenFinish = true) {
        // The first dispatch has an empty callback, so it does not add to finished, and its false
        // flag keeps the popup for the real draw.
        auto& show = world.Get<features::ShowShopTreasureChestFxPopupSignal>();
        // The popup is made by a draw with nothing to deal (kept, hidden), so
        // its sounds are heard from the draw under test on.
        if (Popup() == nullptr) show.Dispatch(features::ShowShopTreasureChestFxParameter({}, [] {}, false));
        // The recorder is set before each draw under test, as the popup may have been made anew
        // since the last one.
        if (DrawShopBoughtPopup* made = Popup()) made->SetSounds([this](av::UISfx sound) { played.push_back(sound); });
        show.Dispatch(features::ShowShopTreasureChestFxParameter(product, std::move(items), [this] { ++finished; },
                                                                 disableWhenFinish));
    }
    // The popup is looked up at each call because a finished draw may remove it; a pointer kept
    // across frames could dangle. Null means that it is gone.
    DrawShopBoughtPopup* Popup() {
        platform::engine::SceneObject* object = world.Driver().Find(kPopup);
        return object != nullptr ? object->GetComponent<DrawShopBoughtPopup>() : nullptr;
    }
    // The popup has to exist here, since its result is used without a check.
    const std::vector<DrawShopBoughtCardView*>& Cards() { return Popup()->Cards(); }
    bool Shown(std::string_view path) { return world.IsShown(Below(path)); }
    // Frames until the cards take taps (the presentation's end frame).
    void UntilDealt(float seconds) { world.Seconds(seconds); }
    // These are all MAGIC weapons and so of low grade; a pack made only of them keeps its order
    // and uses the ordinary reveal sound.
    std::vector<std::shared_ptr<ItemInfo>> Pack(std::size_t count) {
        std::vector<std::shared_ptr<ItemInfo>> items;
        for (std::size_t i = 0; i < count; ++i) items.push_back(Piece(config::EquipmentType::WEAPON, config::Rarity::MAGIC));
        return items;
    }
    int Count(av::UISfx sound) const { return static_cast<int>(std::count(played.begin(), played.end(), sound)); }

    ui_test::ShellWorld world;
    std::vector<av::UISfx> played;
    int finished = 0;
};

struct SingleCase {
    const char* name;
    config::Rarity rarity;
    // Seconds from the show until the card turns, and until the done buttons.
    float opensAfter;
    av::UISfx reveal;
};

TEST_F(DrawShopBoughtPopupTest, ASingleCardTurnsByItselfAndNeverOffersOpenAll) {
    // The single presentation deals at frame 12 and ends at frame 24 (0.8 s);
    // a high-grade card waits 0.7 s more before it turns.
    const SingleCase cases[] = {
        {"low grade", config::Rarity::RARE, 0.8f, av::UISfx::SHOP_CHEST_REVEAL_ITEM},
        {"high grade", config::Rarity::LEGENDARY, 1.5f, av::UISfx::SHOP_CHEST_REVEAL_HIGH_GRADE_ITEM},
    };
    for (const SingleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the sounds lets each case expect a count of exactly one.
        played.clear();
        Draw({Piece(config::EquipmentType::HELMET, c.rarity)});
        ASSERT_NE(Popup(), nullptr);
        // The card is looked at 0.1 s before its turn and 0.05 s after it: at 0.7 s and 0.85 s for
        // the low grade, at 1.4 s and 1.55 s for the high one.
        world.Seconds(c.opensAfter - 0.1f);
        ASSERT_EQ(Cards().size(), 1u);
        EXPECT_FALSE(Cards()[0]->IsOpened());
        EXPECT_FALSE(Shown("OpenAll"));
        world.Seconds(0.15f);
        EXPECT_TRUE(Cards()[0]->IsOpened());
        EXPECT_EQ(Count(c.reveal), 1);
        EXPECT_FALSE(Shown("Done"));
        // The done buttons come delaySetToDone (0.2 s) after the turn.
        world.Seconds(0.2f);
        EXPECT_TRUE(Shown("Done"));
        EXPECT_TRUE(Shown("Close"));
        EXPECT_FALSE(Shown("OpenAll"));
        EXPECT_FALSE(Shown("BuyMore"));
        // The details show 0.7 s after the turn, on the card's front.
        world.Seconds(0.6f);
        EXPECT_TRUE(Cards()[0]->ShowsFront());
        EXPECT_TRUE(Cards()[0]->Core()->IsViewInfoShown());
        EXPECT_EQ(Count(av::UISfx::SHOP_CHEST_DRAW_SINGLE), 1);
        // The draw was sent with disableWhenFinish left at true, so Done removes the popup instead
        // of hiding it; the next case then starts with a new one.
        world.Driver().Tap(Below("Done"));
        world.Frames(2);
        EXPECT_EQ(Popup(), nullptr);
    }
    EXPECT_EQ(finished, 2);
}

TEST_F(DrawShopBoughtPopupTest, APackDealsItsOnlyHighGradeItemFirstWithALight) {
    std::vector<std::shared_ptr<ItemInfo>> items = Pack(4);
    auto high = Piece(config::EquipmentType::RING, config::Rarity::ULTIMATE);
    // The only high-grade item goes in last, so finding it at index 0 shows that the popup
    // reordered the pack.
    items.push_back(high);
    Draw(items);
    // The pack's sound is there as soon as the signal returns, before a frame has run.
    EXPECT_EQ(Count(av::UISfx::SHOP_CHEST_DRAW_PACK), 1);
    UntilDealt(1.3f);
    ASSERT_EQ(Cards().size(), 5u);
    EXPECT_TRUE(Cards()[0]->IsHighGrade());
    for (std::size_t i = 1; i < Cards().size(); ++i) EXPECT_FALSE(Cards()[i]->IsHighGrade()) << i;
    const auto* dealt = world.Driver().Find(Below("Frame/Cards/Dealt"));
    ASSERT_NE(dealt, nullptr);
    int lights = 0;
    // The lights are children of the same object as the dealt cards, so they are counted by name.
    for (int i = 0; i < dealt->ChildCount(); ++i) lights += dealt->GetChild(i)->Name() == "CardLightShine" ? 1 : 0;
    EXPECT_EQ(lights, 1);
    // Dealt from the pack: nothing opens by itself, the pack goes at the end frame.
    world.Seconds(0.2f);
    EXPECT_TRUE(Shown("OpenAll"));
    EXPECT_FALSE(Cards()[0]->IsOpened());
    EXPECT_FALSE(Shown("Frame/Cards/Opening/CardPack"));
}

TEST_F(DrawShopBoughtPopupTest, OpeningEveryCardByHandLeavesOpenAllWhichThenOnlyEndsTheDraw) {
    Draw(Pack(3));
    UntilDealt(1.5f);
    ASSERT_EQ(Cards().size(), 3u);
    for (DrawShopBoughtCardView* card : Cards()) {
        EXPECT_TRUE(card->IsClickable());
        card->OnClick();
        // A card stops taking taps within the click itself, so a second tap in the same frame
        // cannot open it again.
        EXPECT_FALSE(card->IsClickable());
    }
    world.Frames(2);
    EXPECT_EQ(Count(av::UISfx::SHOP_CHEST_REVEAL_ITEM), 3);
    // Turning the last card by hand does not end the draw; the player still has to press the
    // button.
    EXPECT_TRUE(Shown("OpenAll"));
    EXPECT_FALSE(Shown("Done"));
    world.Driver().Tap(Below("OpenAll"));
    EXPECT_FALSE(Shown("OpenAll"));
    world.Frames(2);
    EXPECT_TRUE(Shown("Done"));
    // The count is still 3, so pressing the button did not turn the open cards again.
    EXPECT_EQ(Count(av::UISfx::SHOP_CHEST_REVEAL_ITEM), 3);
}

TEST_F(DrawShopBoughtPopupTest, OpenAllTurnsOneCardAFrame) {
    Draw(Pack(4));
    UntilDealt(1.5f);
    // One card is opened by hand first, to see how opening the rest deals with it.
    Cards()[1]->OnClick();
    world.Driver().Tap(Below("OpenAll"));
    const auto opened = [this] {
        int count = 0;
        for (const DrawShopBoughtCardView* card : Cards()) count += card->IsOpened() ? 1 : 0;
        return count;
    };
    // The tap opens a card at once, which makes two with the one opened by hand. Each frame then
    // adds one, so no frame is spent on the card that was already open.
    EXPECT_EQ(opened(), 2);
    world.Frames(1);
    EXPECT_EQ(opened(), 3);
    world.Frames(1);
    EXPECT_EQ(opened(), 4);
    EXPECT_FALSE(Shown("Done"));
    // The buttons are not there in the frame of the last card; they are checked two frames later.
    world.Frames(2);
    EXPECT_TRUE(Shown("Done"));
}

TEST_F(DrawShopBoughtPopupTest, BuyingMoreIsOfferedForPaidDrawsOnly) {
    // The two products differ only in their equipmentCategory. The draw receives their addresses,
    // so they are declared outside the loop and outlive it.
    config::ShopTreasureProductInfo paid;
    paid.equipmentCategory = "WEAPON";
    config::ShopTreasureProductInfo free;
    free.equipmentCategory = "FREE_EQUIPMENT";
    struct Case {
        const char* name;
        const config::ShopTreasureProductInfo* product;
        bool buyMore;
    };
    for (const Case& c : {Case{"paid", &paid, true}, Case{"free", &free, false}, Case{"no product", nullptr, false}}) {
        SCOPED_TRACE(c.name);
        Draw({Piece(config::EquipmentType::WEAPON, config::Rarity::COMMON)}, c.product);
        // A single low-grade card turns at 0.8 s and its buttons follow 0.2 s later, so 1.2 s is
        // enough.
        world.Seconds(1.2f);
        EXPECT_TRUE(Shown("Done"));
        EXPECT_EQ(Shown("BuyMore"), c.buyMore);
        // Close ends the draw just as Done does, callback included, which the count of 3 below
        // confirms.
        world.Driver().Tap(Below("Close"));
        world.Frames(2);
    }
    EXPECT_EQ(finished, 3);
}

TEST_F(DrawShopBoughtPopupTest, TheCardFacesShowTheFirstItemsKind) {
    // Both items are of low grade, so nothing is swapped and the pet stays first; the weapon
    // behind it must not affect the faces.
    Draw({PetOf(config::Rarity::MAGIC), Piece(config::EquipmentType::WEAPON, config::Rarity::COMMON)});
    EXPECT_EQ(Popup()->CardType(), static_cast<int32_t>(DrawCardType::PET));
    world.Frames(1);
    // The pack is looked up early, while the opening still shows it; by the end frame it is
    // hidden.
    const auto* pack = world.Driver().Find(Below("Frame/Cards/Opening/CardPack/Pack"));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetComponent<features::CardFaceRenderer>()->ShownTexture(), "Effect/UI/Card/Materials/card_pack_pet");
    UntilDealt(1.3f);
    for (DrawShopBoughtCardView* card : Cards()) {
        const auto faces = platform::engine::ComponentsInChildren<features::CardFaceRenderer>(card->Owner());
        ASSERT_FALSE(faces.empty());
        // The weapon's card shows the pet back too, so the faces belong to the draw and not to the
        // single item.
        EXPECT_EQ(faces.front()->ShownTexture(), "Effect/UI/Card/Materials/card_back_pet");
    }
}

TEST_F(DrawShopBoughtPopupTest, ADrawKeptForTheNextHidesOnCloseAndShowsAgain) {
    // The last argument keeps the popup: Done calls back and hides it, but the object stays.
    Draw({Piece(config::EquipmentType::WEAPON, config::Rarity::COMMON)}, nullptr, false);
    world.Seconds(1.2f);
    world.Driver().Tap(Below("Done"));
    world.Frames(1);
    EXPECT_EQ(finished, 1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(world.IsShown(kPopup));
    Draw(Pack(2), nullptr, false);
    EXPECT_TRUE(world.IsShown(kPopup));
    world.Seconds(1.3f);
    // Two cards and not three: the card of the earlier draw is gone from the reused popup.
    EXPECT_EQ(Cards().size(), 2u);
}

TEST_F(DrawShopBoughtPopupTest, ADrawOfMoreCardsThanThePackHoldsIsRefused) {
    Draw(Pack(12));
    // The callback has already run when the signal returns, before a frame has passed, so whoever
    // asked for the draw is not left waiting. The popup is then removed, though it was first made
    // by a draw that keeps it.
    EXPECT_EQ(finished, 1);
    world.Frames(2);
    EXPECT_EQ(Popup(), nullptr);
}

}  // namespace GAME_FILE_LOCAL
