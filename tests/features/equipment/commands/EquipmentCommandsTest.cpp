/*
 * Runs the equipment commands in freshly built worlds and compares the ordered lines they leave in
 * the trace with the expected ones, so a swapped order fails just as a missing step does. Tables
 * of cases go through a shared runner that sets a world up, empties its trace and then makes the
 * request; small builders assemble the expected lines that several cases share. State that the
 * trace can't show, such as the souls left or a stored level, is checked in separate worlds at the
 * end of several tests. The expected numbers follow from the round prices and starting stock of
 * CommandWorld, so changing those moves the numbers here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/equipment/EquipItemLogic.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/commands/AwakenCommands.h"
#include "features/equipment/commands/CommandWorld.h"
#include "features/equipment/commands/EnhanceEquipmentCmd.h"
#include "features/equipment/commands/EquipCommands.h"
#include "features/equipment/commands/InventoryCommands.h"
#include "features/equipment/commands/SellCommands.h"
#include "support/core/LogCapture.h"
#include "userdata/HighestValueData.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace GAME_FILE_LOCAL {

using equipment_commands_test::CommandWorld;
using equipment_commands_test::Trace;
using features::IItem;
using userdata::ValueName;

using ItemList = std::vector<std::shared_ptr<const IItem>>;

// A step of a test: what is set up before the trace starts, then the request.
using Step = std::function<void(CommandWorld&)>;

// `arrange` may be null when the starting world is enough. `act` must be set, since it is called
// unchecked and an empty std::function throws. `trace` is the whole expected output of `act`, so
// an empty one states that the request does nothing the trace would show.
struct TraceCase {
    const char* name;
    Step arrange;
    Step act;
    Trace trace;
};

// Builds a new world for every case, so no case sees the souls, items or records another one left.
// `configure` runs before `arrange`, which lets a case override what its table shares. A mismatch
// is reported with the case's name and the remaining cases still run.
void ExpectTraces(const std::vector<TraceCase>& cases, const std::function<void(CommandWorld&)>& configure = {}) {
    for (const TraceCase& c : cases) {
        SCOPED_TRACE(c.name);
        CommandWorld world;
        if (configure) configure(world);
        if (c.arrange) c.arrange(world);
        // The set-up goes through the same hero and selection as the request, so whatever it wrote
        // must be dropped here, or it would stand in front of the expected lines.
        world.Forget();
        c.act(world);
        EXPECT_EQ(world.trace, c.trace);
    }
}

// Puts the record at exactly what the hero has with nothing on. A later rise then equals what the
// item adds: with a ring, 121 against 100 gives 21.
void RecordBareStats(CommandWorld& world) {
    userdata::HighestValueData& highest = world.hero.GetHighestValueData();
    highest.PutValue(ValueName::Attack, 100);
    highest.PutValue(ValueName::Def, 50);
    highest.PutValue(ValueName::Hp, 1000);
}

// Writes the worn record directly instead of running an equip command, so the highest stats and
// the rest of the request's effects stay out of the set-up. `slot` is the record's key, such as
// "RING".
void Wear(CommandWorld& world, const char* slot, int32_t collectId) {
    world.hero.GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set(slot, collectId);
}

// The piece is a copy but the hero is the world's own, so the equip changes the records that the
// test reads afterwards.
std::shared_ptr<features::AbsEquipItemLogic> PutOnHero(CommandWorld& world, int32_t collectId) {
    return std::make_shared<features::CharacterEquipEquipmentLogic>(world.Piece(collectId), world.hero);
}

TEST(EquipCommands, AnEquipAnnouncesTheItemRaisesTheHighestStatsSavesAndTellsTheTutorial) {
    ExpectTraces({
        {"a ring over the bare hero raises the attack by its 21",
         RecordBareStats,
         [](CommandWorld& w) { w.Run<features::EquipEquipmentCmd>(PutOnHero(w, 5)); },
         {"equipped 5", "achievement 8 +21", "achievement 9 +0", "achievement 10 +0", "save", "tutorial 18"}},
        {"a weaker outfit than the best one rises by 0",
         [](CommandWorld& w) {
             // With ring 5 on, the hero reaches 121, 50 and 1000, all below these records. The
             // differences are negative, so this case holds that a rise stops at 0 and the
             // achievements are not counted down.
             w.hero.GetHighestValueData().PutValue(ValueName::Attack, 500);
             w.hero.GetHighestValueData().PutValue(ValueName::Def, 500);
             w.hero.GetHighestValueData().PutValue(ValueName::Hp, 5000);
         },
         [](CommandWorld& w) { w.Run<features::EquipEquipmentCmd>(PutOnHero(w, 5)); },
         {"equipped 5", "achievement 8 +0", "achievement 9 +0", "achievement 10 +0", "save", "tutorial 18"}},
        {"a record without values takes the hero's whole stats",
         nullptr,
         [](CommandWorld& w) { w.Run<features::EquipEquipmentCmd>(PutOnHero(w, 3)); },
         {"equipped 3", "achievement 8 +100", "achievement 9 +50", "achievement 10 +1400", "save", "tutorial 18"}},
        {"a piece for a pet still looks at the hero",
         RecordBareStats,
         [](CommandWorld& w) {
             // Ring 7 goes to pet 2, so the hero's own stats still equal the bare record and each
             // of the three rises is 0.
             w.Run<features::EquipEquipmentCmd>(std::make_shared<features::PetEquipEquipmentLogic>(
                 w.Piece(7), *w.hero.GetInventoryData()->GetPetCollectData(2)));
         },
         {"equipped 7", "achievement 8 +0", "achievement 9 +0", "achievement 10 +0", "save", "tutorial 18"}},
        {"a hero without fighter data keeps its record",
         [](CommandWorld& w) { w.progress->makes = false; },
         [](CommandWorld& w) { w.Run<features::EquipEquipmentCmd>(PutOnHero(w, 5)); },
         {"equipped 5", "save", "tutorial 18"}},
    });

    // The trace shows the rises but not what was stored. Here the amulet's 400 on top of 1000 must
    // be kept as the new health record, and the slot must hold its id.
    CommandWorld world;
    world.Run<features::EquipEquipmentCmd>(PutOnHero(world, 3));
    EXPECT_FLOAT_EQ(world.hero.GetHighestValueData().GetValue(ValueName::Hp), 1400);
    EXPECT_EQ(*world.hero.GetCharacterEquippedEquipmentData()->equippedEquipmentData.Find("AMULET"), 3);
}

TEST(EquipCommands, AFailingLogicEndsTheRequestBeforeItsAnnouncementAndSave) {
    class Failing final : public features::AbsEquipItemLogic {
    public:
        // Throwing from the equip itself shows that nothing is announced or saved ahead of it, and
        // that the command lets the exception through to its caller.
        void Equip() override { throw std::runtime_error("no slot"); }
        std::shared_ptr<const IItem> ItemSelect() const override { return nullptr; }
    };
    CommandWorld world;
    EXPECT_THROW(world.Run<features::EquipEquipmentCmd>(std::make_shared<Failing>()), std::runtime_error);
    // The trace was not emptied before the request, so this also relies on a new world starting
    // with no lines.
    EXPECT_TRUE(world.trace.empty());
}

TEST(EquipCommands, AutoEquipUnequipAndUnequipAllKeepTheirOrderOfSoundSaveAndAnnouncement) {
    class Proposal final : public features::IAutoEquipEquipmentParameter {
    public:
        explicit Proposal(Trace& trace) : trace(trace) {}
        std::shared_ptr<const config::EntityAbilities> EntityAbilitiesBefore() const override { return nullptr; }
        std::shared_ptr<const config::EntityAbilities> EntityAbilitiesAfter() const override { return nullptr; }
        void Equip() override { trace.push_back("the amulet put on"); }
        // A reference to the trace of the case's world, which outlives the command run that uses
        // it.
        Trace& trace;
    };
    class Undress final : public features::IUnequipAllEquipmentParameter {
    public:
        explicit Undress(Trace& trace) : trace(trace) {}
        void Excute() override { trace.push_back("the pet undressed"); }
        Trace& trace;
    };
    ExpectTraces({
        {"auto-equipping only an accessory still plays the weapon's sound", nullptr,
         [](CommandWorld& w) { w.Run<features::AutoEquipEquipmentCmd>(std::make_shared<Proposal>(w.trace)); },
         {"the amulet put on", "sound EQUIP_WEAPON", "auto-equipped", "save"}},
        {"taking a ring off", [](CommandWorld& w) { Wear(w, "RING", 5); },
         [](CommandWorld& w) {
             // The ring was put into the slot by the set-up, so there is something to take off.
             // The logic gets a copy of the piece together with the world's own hero.
             w.Run<features::UnEquipEquipmentCmd>(
                 std::make_shared<features::CharacterUnEquipEquipmentLogic>(w.Piece(5), w.hero));
         },
         {"unequipped 5", "save"}},
        {"undressing a pet announces it after the save", nullptr,
         [](CommandWorld& w) { w.Run<features::UnequipAllEquipmentCmd>(std::make_shared<Undress>(w.trace)); },
         {"the pet undressed", "sound UNEQUIP_WEAPON", "save", "unequipped all"}},
    });
}

// The enhance steps of an equipment piece from level `from` for 10 × (from + 1) souls.
Trace Enhanced(int32_t collectId, int32_t from) {
    // For piece 5 at level 4 the first line names the old level 4, visual 45 and the price 50,
    // while the announcement names the new level 5. The slot and rarity are fixed text, so this
    // fits the rings of the world but not the amulet or the pet.
    const std::string level = std::to_string(from);
    const std::string price = std::to_string(10 * (from + 1));
    return {"upgrade item RING RARE level " + level + " visual " + std::to_string(40 + collectId) + " for " + price,
            "daily 3 +1",
            "campaign 3 +1",
            "enhanced " + std::to_string(collectId) + " at level " + std::to_string(from + 1),
            "souls -" + price + " UpgradePet",
            "sound EQUIPMENT_ENHANCE",
            "anniversary UPGRADE_EQUIPMENT +1",
            "tutorial 7"};
}

// `first` is taken by value and extended, so a shared constant passed in stays unchanged for the
// next case.
Trace Joined(Trace first, const Trace& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Replaces the 2000 souls the hero starts with; it does not add to them.
void SetSouls(CommandWorld& world, int64_t souls) { world.hero.SetSoul(souls, "test"); }

TEST(EnhanceEquipmentCmd, ChecksSoulsBeforeTheCapAndCountsTheBaseCapOnEveryLaterRequest) {
    // This line is expected whenever a request gets past the souls check and the ring stands at
    // level 20 afterwards, whether the request raised it there or was refused at the cap. The
    // refusal for missing souls comes earlier and leaves it out.
    const Trace maxLevelHook{"achievement 5 +1 [rare accessory]"};
    // The highest stats are looked at in their own case only.
    ExpectTraces(
        {
            {"a ring from level 0", nullptr, [](CommandWorld& w) { w.Run<features::EnhanceEquipmentCmd>(w.Piece(5)); },
             Enhanced(5, 0)},
            {"the item copy is stale: the owned level counts",
             [](CommandWorld& w) { w.Owned(5).enhanceLevelObscuredInt = 4; },
             [](CommandWorld& w) {
                 // `auto` makes a copy, so resetting the level touches the item handed in and not
                 // the owned record at level 4. The request must then cost 50 souls and reach
                 // level 5; going by the copy it would cost 10 and reach level 1.
                 auto stale = w.Owned(5);
                 stale.enhanceLevelObscuredInt = 0;
                 w.Run<features::EnhanceEquipmentCmd>(std::make_shared<features::EquipmentItem>(stale));
             },
             Enhanced(5, 4)},
            {"exactly the price in souls", [](CommandWorld& w) { SetSouls(w, 10); },
             [](CommandWorld& w) { w.Run<features::EnhanceEquipmentCmd>(w.Piece(5)); }, Enhanced(5, 0)},
            {"one soul too few", [](CommandWorld& w) { SetSouls(w, 9); },
             [](CommandWorld& w) { w.Run<features::EnhanceEquipmentCmd>(w.Piece(5)); }, {"tooltip NOT_ENOUGH_SOUL"}},
            {"at the cap with too few souls for the next price",
             [](CommandWorld& w) {
                 // The price of level 21 would be 210, so 200 souls fall short. Both refusals
                 // apply here, and the souls tooltip alone shows that the souls are checked first.
                 w.Owned(5).enhanceLevelObscuredInt = 20;
                 SetSouls(w, 200);
             },
             [](CommandWorld& w) { w.Run<features::EnhanceEquipmentCmd>(w.Piece(5)); }, {"tooltip NOT_ENOUGH_SOUL"}},
            {"reaching the base cap", [](CommandWorld& w) { w.Owned(5).enhanceLevelObscuredInt = 19; },
             [](CommandWorld& w) { w.Run<features::EnhanceEquipmentCmd>(w.Piece(5)); },
             Joined(Enhanced(5, 19), maxLevelHook)},
            {"refused at the cap, the hook still counts", [](CommandWorld& w) { w.Owned(5).enhanceLevelObscuredInt = 20; },
             [](CommandWorld& w) { w.Run<features::EnhanceEquipmentCmd>(w.Piece(5)); },
             Joined({"tooltip EQUIPMENT_REACHED_MAX_ENHANCE_LEVEL"}, maxLevelHook)},
            {"a pet feeds its own daily quest and no campaign", nullptr,
             [](CommandWorld& w) { w.Run<features::EnhanceEquipmentCmd>(w.Pet(2)); },
             {"upgrade pet Pet2 MAGIC level 0", "daily 16 +1", "enhanced 2 at level 1", "souls -10 UpgradePet",
              "sound EQUIPMENT_ENHANCE", "anniversary UPGRADE_EQUIPMENT +1", "tutorial 7"}},
            {"a piece sold meanwhile", nullptr,
             [](CommandWorld& w) {
                 // The copy has to be taken before the record goes, as the request needs an item
                 // the hero once owned. It then ends without a tooltip, a payment or a save.
                 const auto copy = w.Piece(5);
                 w.hero.GetInventoryData()->equipmentCollectDatas.Remove("5");
                 w.Run<features::EnhanceEquipmentCmd>(copy);
             },
             {}},
        },
        [](CommandWorld& w) { w.progress->makes = false; });

    ExpectTraces({{"a worn ring raises the highest attack by its gain",
                   [](CommandWorld& w) {
                       // The ring must be worn for its gain to reach the hero's stats. The attack
                       // record is raised to 121 after RecordBareStats, which would otherwise set
                       // it back to 100; enhanced, the hero has 100 + 22 = 122, one above the
                       // record.
                       Wear(w, "RING", 5);
                       RecordBareStats(w);
                       w.hero.GetHighestValueData().PutValue(ValueName::Attack, 121);
                   },
                   [](CommandWorld& w) { w.Run<features::EnhanceEquipmentCmd>(w.Piece(5)); },
                   // trunc(21 × 1.05) = 22
                   Joined(Enhanced(5, 0), {"achievement 8 +1", "achievement 9 +0", "achievement 10 +0"})}});

    // Checks the stored results behind the trace: the owned ring is at level 1 and 2000 - 10 souls
    // are left.
    CommandWorld world;
    world.Run<features::EnhanceEquipmentCmd>(world.Piece(5));
    EXPECT_EQ(world.Owned(5).enhanceLevelObscuredInt, 1);
    EXPECT_EQ(world.hero.GetSoul(), 1990);
}

// The pay and deletion steps of an awakening of piece 5 for `price` souls.
Trace Paid(int32_t price) {
    // Covers the payment alone; callers add the deletions and the announcement. The purchase line
    // is written before the souls are checked, which is why the unpaid cases below list it without
    // the line that takes the souls.
    return {"purchase " + std::to_string(price) + " Soul AwakenEquipment",
            "souls -" + std::to_string(price) + " AwakenEquipment"};
}

// The price and the exp count the materials that remain after dropping those no longer owned and
// the main item itself. For a pet, the closing report is written even when the payment fails.
TEST(AwakenEquipmentCmd, PricesCapsAndConsumesOnlyTheMaterialsStillOwned) {
    // Returns a step that keeps its ids by value, because it runs long after this call has
    // returned. The pieces are looked up inside the step, as the world they belong to does not
    // exist while the table is built.
    const auto awaken = [](std::vector<int32_t> materials, int32_t main = 5) {
        return [materials, main](CommandWorld& w) {
            ItemList items;
            for (const int32_t id : materials) items.push_back(w.Piece(id));
            w.Run<features::AwakenEquipmentCmd>(w.Piece(main), items);
        };
    };
    // Three materials cost 3 × 500 and give 3 × 10 exp. The cap is 5 levels of 100 exp, so 490 +
    // 20 ends at 500, yet both materials are paid for and consumed. A soul link bonus of 0.25 on
    // 10 exp is 2.5, cut to 2, which makes 12. With 999 souls the price of 1000 is refused and no
    // material is deleted.
    ExpectTraces({
        {"three materials at 500 a slot", nullptr, awaken({3, 7, 8}),
         Joined(Paid(1500), {"delete 3", "delete 7", "delete 8", "awakened 5 with exp 30"})},
        {"one step below the cap ends at it", [](CommandWorld& w) { w.Owned(5).awakenExpObscured = 490; },
         awaken({7, 8}), Joined(Paid(1000), {"delete 7", "delete 8", "awakened 5 with exp 500"})},
        {"the soul links' quarter of 10 exp is 2", [](CommandWorld& w) { w.soulLinkBonus = 0.25; }, awaken({7}),
         Joined(Paid(500), {"delete 7", "awakened 5 with exp 12"})},
        {"too few souls", [](CommandWorld& w) { SetSouls(w, 999); }, awaken({7, 8}),
         {"purchase 1000 Soul AwakenEquipment", "tooltip NOT_ENOUGH_SOUL"}},
        {"no material", nullptr, awaken({}), {"tooltip NEED_SELECT_AT_LEAST_1_MATERIAL"}},
        {"a material sold meanwhile is neither priced nor consumed", nullptr,
         [](CommandWorld& w) {
             // The sold copy stays in the list while its record is gone, so two items are listed
             // but one slot is paid: 500 souls and 10 exp.
             const auto sold = w.Piece(7);
             w.hero.GetInventoryData()->equipmentCollectDatas.Remove("7");
             w.Run<features::AwakenEquipmentCmd>(w.Piece(5), ItemList{sold, w.Piece(8)});
         },
         Joined(Paid(500), {"delete 8", "awakened 5 with exp 10"})},
        {"the main item among its own materials", nullptr, awaken({5, 7}),
         Joined(Paid(500), {"delete 7", "awakened 5 with exp 10"})},
        {"a pet's awakening is reported even when unpaid", [](CommandWorld& w) { SetSouls(w, 0); },
         [](CommandWorld& w) { w.Run<features::AwakenEquipmentCmd>(w.Pet(2), ItemList{w.Piece(7)}); },
         {"purchase 500 Soul AwakenEquipment", "tooltip NOT_ENOUGH_SOUL", "awaken pet Pet2 MAGIC"}},
    });

    // The selection is filled as it would be while the player chooses, to show that an awakening
    // also updates it: the main item is replaced by one with the new exp and the materials are
    // cleared.
    CommandWorld world;
    world.selection->SetMainEquipment(world.Piece(5));
    world.selection->AddMaterial(world.Piece(7));
    world.Run<features::AwakenEquipmentCmd>(world.Piece(5), ItemList{world.Piece(7)});
    // ASSERT ends the test here on null, as the next check dereferences the main item.
    ASSERT_NE(world.selection->MainEquipment(), nullptr);
    EXPECT_EQ(world.selection->MainEquipment()->awakenExp(), 10) << "the selection holds the awakened item";
    EXPECT_EQ(world.selection->MaterialCount(), 0u);
    EXPECT_EQ(world.hero.GetInventoryData()->GetEquipmentCollectData(7), nullptr);
    EXPECT_EQ(world.hero.GetSoul(), 1500);
}

// A repeated addition and the removal of a piece that was not chosen are still announced, though
// the selection stays as it was. Additions refused because the piece is the main item, worn or
// locked write nothing.
TEST(AwakenMaterialCommands, TheSelectionTakesFreeMaterialsOnceAndAnnouncesEveryRequest) {
    const auto add = [](int32_t id) {
        return [id](CommandWorld& w) { w.Run<features::AddAwakenEquipmentMaterialCmd>(w.Piece(id)); };
    };
    const auto mainIsFive = [](CommandWorld& w) { w.selection->SetMainEquipment(w.Piece(5)); };
    ExpectTraces({
        {"a free piece, twice", mainIsFive,
         [add](CommandWorld& w) {
             add(7)(w);
             add(7)(w);
             // The two announcements are identical, so the count is added to the trace to show
             // that the second request did not choose the piece again.
             w.trace.push_back("chosen " + std::to_string(w.selection->MaterialCount()));
         },
         {"material added 7", "material added 7", "chosen 1"}},
        {"the main item", mainIsFive, add(5), {}},
        {"a worn piece", [mainIsFive](CommandWorld& w) {
             // Ring 5 is the main item while ring 8 is worn, so the refusal can come from the
             // wearing and not from the main item rule. The locked case below is built the same
             // way.
             mainIsFive(w);
             Wear(w, "RING", 8);
         }, add(8), {}},
        {"a locked piece", [mainIsFive](CommandWorld& w) {
             mainIsFive(w);
             w.hero.GetItemLockData().LockIEquipment(8);
         },
         add(8), {}},
        {"removing one never chosen", mainIsFive,
         [](CommandWorld& w) { w.Run<features::RemoveAwakenEquipmentMaterialCmd>(w.Piece(8)); },
         {"material removed 8"}},
        {"removing a chosen one", [mainIsFive](CommandWorld& w) {
             mainIsFive(w);
             w.selection->AddMaterial(w.Piece(7));
         },
         [](CommandWorld& w) {
             w.Run<features::RemoveAwakenEquipmentMaterialCmd>(w.Piece(7));
             w.trace.push_back("chosen " + std::to_string(w.selection->MaterialCount()));
         },
         {"material removed 7", "chosen 0"}},
    });
}

// A single sale adds the souls before it deletes the piece; a sale of a list deletes from the last
// item to the first and then adds one total. The reports come after the save, in list order, and
// each piece of equipment is reported with the whole total instead of its own price.
TEST(SellCommands, SalesPayOnceForWhatIsStillOwnedAndReportEveryListedItem) {
    const Trace sold{"sold one", "sound EQUIPMENT_SELL", "save"};
    const Trace soldAll{"sold all", "sound EQUIPMENT_SELL", "save"};
    // Assigning the map replaces all entries, so other pieces sell for 50. The pet has a logic of
    // its own and keeps its 50 as well.
    const auto prices = [](CommandWorld& w) { w.equipmentLogic->sellPrices = {{7, 100}, {8, 250}}; };
    ExpectTraces({
        {"one piece, twice", prices,
         [](CommandWorld& w) {
             // The same copy is handed in twice. The second request finds no owned record, so it
             // pays, deletes and reports nothing.
             const auto copy = w.Piece(7);
             w.Run<features::SellOneEquipmentCmd>(copy);
             w.Run<features::SellOneEquipmentCmd>(copy);
         },
         Joined(Joined({"souls +100 SellEquipment SellEquipment", "delete 7"}, sold), {"sell item RING RARE for 100"})},
        {"a pet", nullptr, [](CommandWorld& w) { w.Run<features::SellOneEquipmentCmd>(w.Pet(2)); },
         Joined(Joined({"souls +50 SellEquipment SellEquipment", "delete 2"}, sold), {"sell pet Pet2 MAGIC"})},
        {"an empty list", nullptr, [](CommandWorld& w) { w.Run<features::SellAllEquipmentCmd>(ItemList{}); },
         Joined({"souls +0 SellEquipment SellEquipment"}, soldAll)},
        {"two pieces, from the last, for one addition", prices,
         [](CommandWorld& w) { w.Run<features::SellAllEquipmentCmd>(ItemList{w.Piece(7), w.Piece(8)}); },
         Joined(Joined({"delete 8", "delete 7", "souls +350 SellEquipment SellEquipment"}, soldAll),
                {"sell item RING RARE for 350", "sell item RING RARE for 350"})},
        {"a piece sold meanwhile adds nothing and is still reported", prices,
         [](CommandWorld& w) {
             // Piece 7 adds no souls and is not deleted, which leaves 250 + 50 = 300. It still
             // gets its report line, first in the list and with that total.
             const auto gone = w.Piece(7);
             w.hero.GetInventoryData()->equipmentCollectDatas.Remove("7");
             w.Run<features::SellAllEquipmentCmd>(ItemList{gone, w.Piece(8), w.Pet(2)});
         },
         Joined(Joined({"delete 2", "delete 8", "souls +300 SellEquipment SellEquipment"}, soldAll),
                {"sell item RING RARE for 300", "sell item RING RARE for 300", "sell pet Pet2 MAGIC"})},
        {"a total past the 32-bit range saturates",
         [](CommandWorld& w) { w.equipmentLogic->sellPrices = {{7, std::numeric_limits<int32_t>::max()}, {8, 10}}; },
         [](CommandWorld& w) { w.Run<features::SellAllEquipmentCmd>(ItemList{w.Piece(7), w.Piece(8)}); },
         Joined(Joined({"delete 8", "delete 7", "souls +2147483647 SellEquipment SellEquipment"}, soldAll),
                {"sell item RING RARE for 2147483647", "sell item RING RARE for 2147483647"})},
    });

    // The capture is set up before the request so that the error falls within it. The message
    // names 2147483657, the sum before it is cut to 2147483647, so the total has to be added up in
    // a type wider than 32 bits.
    test_support::LogCapture log;
    CommandWorld world;
    world.equipmentLogic->sellPrices = {{7, std::numeric_limits<int32_t>::max()}, {8, 10}};
    world.Run<features::SellAllEquipmentCmd>(ItemList{world.Piece(7), world.Piece(8)});
    EXPECT_TRUE(log.HasError("The sale total 2147483657 is past the 32-bit range"));
}

// In these cases a level costs 100 crystals and the highest level is 5. The save closes every
// request, even one that buys nothing or can't be paid.
TEST(ExpandInventoryCmd, BuysOnlyTheLevelsUpToTheMaximumAndAlwaysSaves) {
    struct Case {
        const char* name;
        int32_t level;
        int32_t crystals;
        int32_t request;
        Trace trace;
        int32_t levelAfter;
    };
    // Builds the lines of a paid request. `levels` is the number really bought, not the number
    // asked for: asking for 4 at level 3 buys 2 for 200.
    const auto bought = [](int32_t levels, int32_t price) {
        const std::string cost = std::to_string(price);
        return Trace{"purchase " + cost + " Crystal ExpandInventory", "crystals -" + cost + " ExpandInventory",
                     "expanded", "expand " + std::to_string(levels) + " for " + cost + " crystal", "save"};
    };
    // The two limits of the request type guard the arithmetic: level 3 plus the largest request
    // does not fit 32 bits, yet it must buy just the 2 levels left. Zero or fewer levels to buy
    // must not reach the purchase, so requests to shrink and a request at the maximum leave the
    // save as their one line.
    const std::vector<Case> cases{
        {"four asked, two left", 3, 500, 4, bought(2, 200), 5},
        {"one level", 0, 500, 1, bought(1, 100), 1},
        {"the largest request", 3, 500, std::numeric_limits<int32_t>::max(), bought(2, 200), 5},
        {"a request to shrink", 3, 500, -1, {"save"}, 3},
        {"the smallest request", 3, 500, std::numeric_limits<int32_t>::min(), {"save"}, 3},
        {"at the maximum", 5, 500, 1, {"save"}, 5},
        {"too few crystals", 0, 100, 2, {"purchase 200 Crystal ExpandInventory", "tooltip NOT_ENOUGH_CRYSTAL", "save"}, 0},
    };
    // Runs its own loop instead of ExpectTraces because each case also checks the level
    // afterwards, which must stay put when the crystals don't suffice.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandWorld world;
        world.hero.GetInventoryData()->SetExpandLevel(c.level);
        world.hero.SetCrystal(c.crystals, "test");
        world.Forget();
        world.Run<features::ExpandInventoryCmd>(c.request);
        EXPECT_EQ(world.trace, c.trace);
        EXPECT_EQ(world.hero.GetInventoryData()->GetInventoryExpandLevel(), c.levelAfter);
    }
}

// A lock or unlock that changes something is announced and then saved; a repeated one does
// neither. Showing or hiding a piece is announced on a change as well, but no save follows.
TEST(LockAndLookCommands, OnlyAChangeIsAnnouncedAndOnlyLocksAreSaved) {
    ExpectTraces({
        {"lock, lock, unlock, unlock", nullptr,
         [](CommandWorld& w) {
             w.Run<features::LockEquipmentCmd>(w.Piece(7));
             w.Run<features::LockEquipmentCmd>(w.Piece(7));
             w.Run<features::UnlockEquipmentCmd>(w.Piece(7));
             w.Run<features::UnlockEquipmentCmd>(w.Piece(7));
         },
         {"locked 7", "save", "unlocked 7", "save"}},
        {"a pet's lock", nullptr, [](CommandWorld& w) { w.Run<features::LockEquipmentCmd>(w.Pet(2)); },
         {"locked 2", "save"}},
        {"a piece sold meanwhile", nullptr,
         [](CommandWorld& w) {
             // Taken before the removal, so the lock request gets an item that is no longer owned
             // and must leave no announcement and no save.
             const auto copy = w.Piece(7);
             w.hero.GetInventoryData()->equipmentCollectDatas.Remove("7");
             w.Run<features::LockEquipmentCmd>(copy);
         },
         {}},
        {"hide, hide, show, show a wing", nullptr,
         [](CommandWorld& w) {
             w.Run<features::DisableEquipmentVisualCmd>(config::EquipmentType::COSMETIC_WING);
             w.Run<features::DisableEquipmentVisualCmd>(config::EquipmentType::COSMETIC_WING);
             w.Run<features::EnableEquipmentVisualCmd>(config::EquipmentType::COSMETIC_WING);
             w.Run<features::EnableEquipmentVisualCmd>(config::EquipmentType::COSMETIC_WING);
         },
         {"look hidden COSMETIC_WING", "look shown COSMETIC_WING"}},
        {"a wing hidden by a hero without a worn record", nullptr,
         [](CommandWorld& w) {
             // Without a worn record there is no stored look to compare with. The request must
             // still get through and announce the wing as hidden.
             w.hero.SetEquipEquipmentData(nullptr);
             w.Run<features::DisableEquipmentVisualCmd>(config::EquipmentType::COSMETIC_WING);
         },
         {"look hidden COSMETIC_WING"}},
    });

    // The announcements alone don't prove that anything was stored, so the lock and the hidden
    // look are read back from the hero's records.
    CommandWorld world;
    world.Run<features::LockEquipmentCmd>(world.Piece(7));
    EXPECT_TRUE(world.hero.GetItemLockData().IsLocked(7));
    world.Run<features::DisableEquipmentVisualCmd>(config::EquipmentType::COSMETIC_WING);
    EXPECT_FALSE(world.hero.GetCharacterEquippedEquipmentData()->IsEnableVisual(config::EquipmentType::COSMETIC_WING));
}

}  // namespace GAME_FILE_LOCAL
