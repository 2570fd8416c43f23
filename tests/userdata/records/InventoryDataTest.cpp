/*
 * Checks the inventory and the records around it: equipment, pets, rune and material stacks, boost
 * items, memory shards, worn slots and locks. Pieces and stacks are found by collect id, and
 * RemoveEquipment ties the records together by returning runes to their stacks and clearing the
 * piece from worn slots and locks. Operations that cannot finish throw InvalidOperationError or
 * return false. The last part fixes the saved JSON keys and the text form of equipment slots.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "platform/json/Mapper.h"
#include "userdata/CollectDataRules.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using userdata::CharacterEquippedEquipmentData;
using userdata::EquipmentCollectData;
using userdata::EquipmentConfigId;
using userdata::InventoryData;
using userdata::ItemLockData;
using userdata::RuneRarity;
using userdata::RuneType;

EquipmentConfigId Piece(EquipmentType type, int32_t runeSlots = 0) {
    EquipmentConfigId piece;
    piece.EquipmentType = type;
    piece.runeSlotCount = runeSlots;
    return piece;
}

// Returns the keys in the order the object yields them, so the comparisons below check the order
// as well as the names.
std::vector<std::string> Keys(const platform::json::Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Ids fill gaps: with 1, 2 and 4 taken the next piece gets 3, and once 1 is removed the next gets
// 1. Pets are numbered on their own, so the first pet gets 1 although a piece already has that id.
TEST(InventoryDataTest, NewPiecesAndPetsTakeTheSmallestFreeCollectId) {
    InventoryData inventory;
    for (int32_t id : {1, 2, 4}) inventory.AddEquipmentToCollect(Piece(EquipmentType::RING), id);
    EquipmentCollectData& third = inventory.AddNewEquipment(Piece(EquipmentType::WEAPON, 3));
    EXPECT_EQ(third.collectID, 3);
    EXPECT_EQ(third.configId.collectId, 3) << "the identity carries its piece's id";
    EXPECT_EQ(third.runeSlots.size(), 3u);
    // Three slots have the indexes 0 to 2, so 3 and -1 both give null.
    EXPECT_EQ(third.FindRuneSlot(3), nullptr);
    EXPECT_EQ(third.FindRuneSlot(-1), nullptr);

    // RemoveEquipment needs both records because it also clears the piece from them; here they are
    // empty.
    ItemLockData locks;
    CharacterEquippedEquipmentData worn;
    EXPECT_TRUE(inventory.RemoveEquipment(1, locks, worn));
    EXPECT_EQ(inventory.AddNewEquipment(Piece(EquipmentType::HELMET)).collectID, 1);
    // An id given explicitly must be free. The refused piece is not added, which leaves 3 + 1 - 1
    // + 1 = 4 pieces.
    EXPECT_THROW(inventory.AddEquipmentToCollect(Piece(EquipmentType::RING), 2), core::InvalidOperationError);
    EXPECT_EQ(inventory.TotalEquipmentCount(), 4);

    userdata::PetConfigId pet;
    EXPECT_EQ(inventory.AddNewPet(pet).collectID, 1);
    EXPECT_EQ(inventory.AddNewPet(pet).collectID, 2);
    EXPECT_TRUE(inventory.RemovePet(1));
    EXPECT_EQ(inventory.AddNewPet(pet).collectID, 1);
}

// Stacks 2 and 3 exist, so the first new stack takes 1 and the second takes 4.
TEST(InventoryDataTest, StacksTakeTheSmallestIdNoStackUses) {
    InventoryData inventory;
    inventory.runes.push_back(userdata::Rune::WithInitialCount(2, 1, RuneType::OFFENSE, RuneRarity::COMMON));
    inventory.runes.push_back(userdata::Rune::WithInitialCount(3, 1, RuneType::DEFENSE, RuneRarity::COMMON));
    ASSERT_TRUE(inventory.AddRune(RuneType::TACTIC, RuneRarity::RARE, 2, userdata::RewardReason::CraftItem));
    ASSERT_TRUE(inventory.AddRune(RuneType::SURVIVAL, RuneRarity::RARE, 1, userdata::RewardReason::CraftItem));
    EXPECT_EQ(inventory.FindRune(RuneType::TACTIC, RuneRarity::RARE)->collectId, 1);
    EXPECT_EQ(inventory.FindRune(RuneType::SURVIVAL, RuneRarity::RARE)->collectId, 4);

    EXPECT_EQ(inventory.GetRuneCount(RuneType::FORGE, RuneRarity::MAGIC), 0);
    EXPECT_EQ(inventory.runes.size(), 4u) << "a count asks for no stack";
    // Unlike a count, a removal adds the missing stack before it fails, so the list grows from 4
    // to 5.
    EXPECT_FALSE(inventory.RemoveRune(RuneType::FORGE, RuneRarity::MAGIC, 1, userdata::ConsumeRuneReason::Sell));
    EXPECT_EQ(inventory.runes.size(), 5u) << "removing a rune never owned leaves an empty stack";
    EXPECT_EQ(inventory.runes.back().count(), 0);

    EXPECT_TRUE(inventory.AddMaterial(userdata::CraftingMaterialType::POWDER, config::Rarity::RARE, 5,
                                      userdata::RewardReason::SalvageItem));
    // Asking for 6 of 5 takes nothing, which the next line shows by still being able to take all
    // 5.
    EXPECT_FALSE(inventory.ConsumeMaterial(config::Rarity::RARE, 6, userdata::ConsumeCraftingMaterialReason::Craft));
    EXPECT_TRUE(inventory.ConsumeMaterial(config::Rarity::RARE, 5, userdata::ConsumeCraftingMaterialReason::Craft));
    EXPECT_EQ(inventory.GetMaterialCount(config::Rarity::RARE), 0);
    // A stack that has been used up stays in the list with its id.
    EXPECT_EQ(inventory.GetMaterial(config::Rarity::RARE)->collectID, 1);
}

// One piece with three rune slots: slot 0 holds an OFFENSE COMMON rune,
// slots 1 and 2 are empty; the hero holds two OFFENSE COMMON runes.
struct RuneSlotFixture {
    InventoryData inventory;
    // Points into the inventory of this same fixture. A copied fixture would still point into the
    // first one, so each test builds its own.
    EquipmentCollectData* piece = nullptr;

    RuneSlotFixture() {
        piece = &inventory.AddNewEquipment(Piece(EquipmentType::WEAPON, 3));
        // Filled directly on the slot, which takes nothing from a stack. The two runes added next
        // are therefore all still in the stack.
        piece->runeSlots[0].Equip(RuneType::OFFENSE, RuneRarity::COMMON);
        inventory.AddRune(RuneType::OFFENSE, RuneRarity::COMMON, 2, userdata::RewardReason::CraftItem);
    }
};

// Each case runs on a new fixture and lists the exact message expected. Equipping takes one rune
// from the stack of two, leaving 1, and unequipping puts one back, making 3. A refused call must
// leave the inventory as it was.
TEST(InventoryDataTest, RuneSlotOperationsNameEveryFaultAndChangeNothingWhenRefused) {
    using Op = std::function<void(RuneSlotFixture&)>;
    struct Case {
        const char* name;
        Op op;
        std::string error;  // empty: succeeds
        // The count of OFFENSE COMMON runes only, also in the cases that deal with other runes.
        int32_t stackAfter;
        bool slot1Filled;
    };
    const auto equip = [](int32_t slot, RuneType type, RuneRarity rarity) {
        // The arguments are captured by value because the returned function runs later, when the
        // parameters no longer exist. Only the fixture is passed by reference.
        return [=](RuneSlotFixture& f) { f.inventory.EquipRuneSlotOfEquipment(*f.piece, slot, type, rarity); };
    };
    const auto unequip = [](int32_t slot) {
        return [=](RuneSlotFixture& f) { f.inventory.UnequipRuneSlotOfEquipment(*f.piece, slot); };
    };
    const std::vector<Case> cases{
        {"equip into an empty slot", equip(1, RuneType::OFFENSE, RuneRarity::COMMON), "", 1, true},
        {"equip into a missing slot", equip(3, RuneType::OFFENSE, RuneRarity::COMMON),
         "Equipment does not have rune slot of index '3'", 2, false},
        {"equip into a filled slot", equip(0, RuneType::OFFENSE, RuneRarity::COMMON),
         "Rune slot of index '0' is not empty, cannot equip other rune", 2, false},
        {"equip a rune never owned", equip(1, RuneType::TACTIC, RuneRarity::RARE),
         "Not found rune of type 'TACTIC' rarity 'RARE'", 2, false},
        {"equip from an empty stack",
         [](RuneSlotFixture& f) {
             // Removing 0 of a rune never owned leaves an empty stack. Without it the next call
             // would fail with the not found message instead of the insufficient one.
             f.inventory.RemoveRune(RuneType::DEFENSE, RuneRarity::MAGIC, 0, userdata::ConsumeRuneReason::Sell);
             f.inventory.EquipRuneSlotOfEquipment(*f.piece, 1, RuneType::DEFENSE, RuneRarity::MAGIC);
         },
         "Insufficient rune of type 'DEFENSE' rarity 'MAGIC'", 2, false},
        {"unequip a filled slot", unequip(0), "", 3, false},
        {"unequip an empty slot", unequip(1), "Rune slot of index '1' is empty", 2, false},
        {"unequip a missing slot", unequip(-1), "Equipment does not have rune slot of index '-1'", 2, false},
        {"unequip onto a full stack",
         [](RuneSlotFixture& f) {
             // The stack is filled to the int32_t limit, so the rune in slot 0 has no room to go
             // back to.
             f.inventory.FindRune(RuneType::OFFENSE, RuneRarity::COMMON)->SetCount(std::numeric_limits<int32_t>::max());
             f.inventory.UnequipRuneSlotOfEquipment(*f.piece, 0);
         },
         "Rune of type 'OFFENSE' rarity 'COMMON' cannot be increased by 1", std::numeric_limits<int32_t>::max(), false},
        {"a copy reaches the owned piece",
         [](RuneSlotFixture& f) {
             // The piece is looked up by its collect id, so passing a copy still takes the rune
             // from the inventory's stack.
             const EquipmentCollectData copy = *f.piece;
             f.inventory.EquipRuneSlotOfEquipment(copy, 2, RuneType::OFFENSE, RuneRarity::COMMON);
         },
         "", 1, false},
        {"a piece no longer owned",
         [](RuneSlotFixture& f) {
             EquipmentCollectData gone = *f.piece;
             // The only piece owned has id 1, so changing the id is enough to have it refused,
             // although the rest of the copy is the same.
             gone.collectID = 9;
             f.inventory.EquipRuneSlotOfEquipment(gone, 1, RuneType::OFFENSE, RuneRarity::COMMON);
         },
         "Equipment of collect id '9' is not in the inventory", 2, false},
    };
    for (const Case& c : cases) {
        RuneSlotFixture f;
        // Taken before the operation, so it does not hold the empty stack that a case may create.
        const std::string before = platform::json::Write(f.inventory);
        std::string error;
        try {
            // An operation that succeeds leaves error empty, which is what the successful cases
            // expect. An exception of another type is not caught here and fails the test.
            c.op(f);
        } catch (const core::InvalidOperationError& thrown) {
            error = thrown.what();
        }
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(f.inventory.GetRuneCount(RuneType::OFFENSE, RuneRarity::COMMON), c.stackAfter) << c.name;
        EXPECT_EQ(!f.piece->runeSlots[1].IsEmpty(), c.slot1Filled) << c.name;
        // The full stack case is left out because its own setup changes the count, so its
        // inventory would differ from the snapshot even when the call is refused.
        if (!c.error.empty() && c.stackAfter == 2) {
            // Only the empty stack a test asked for may have appeared.
            InventoryData written = platform::json::DeepClone(f.inventory);
            // Done on a clone, so the inventory under test keeps its stacks.
            std::erase_if(written.runes, [](const userdata::Rune& rune) { return rune.count() == 0; });
            EXPECT_EQ(platform::json::Write(written), before) << c.name;
        }
    }
}

TEST(InventoryDataTest, RemovingAPieceReturnsItsRunesAndLeavesItWornAndLockedNowhere) {
    RuneSlotFixture f;
    // A second rune of the same kind, so the removal has to return two runes to one stack: 2 + 2 =
    // 4.
    f.piece->runeSlots[2].Equip(RuneType::OFFENSE, RuneRarity::COMMON);
    // Copied now, because piece must not be used once the removal has destroyed what it points to.
    const int32_t id = f.piece->collectID;
    userdata::PetCollectData& pet = f.inventory.AddNewPet({});
    // The pet wears the same piece as the hero, so the removal has to clear its slot too.
    pet.petEquippedEquipmentData.equippedEquipmentData.Set("WEAPON", id);
    ItemLockData locks;
    locks.LockIEquipment(id);
    // Locking twice keeps one entry, so a single unlock is enough.
    locks.LockIEquipment(id);
    EXPECT_EQ(locks.listCollectId.size(), 1u);
    CharacterEquippedEquipmentData worn;
    worn.EquipEquipment(EquipmentType::WEAPON, id, config::SlotType::DEFAULT);
    // Another piece in another slot, to show that the removal clears only the slots that hold the
    // removed id.
    worn.EquipEquipment(EquipmentType::ANCIENT, 7, config::SlotType::SLOT_1);

    EXPECT_TRUE(f.inventory.RemoveEquipment(id, locks, worn));
    EXPECT_EQ(f.inventory.GetEquipmentCollectData(id), nullptr);
    EXPECT_EQ(f.inventory.GetRuneCount(RuneType::OFFENSE, RuneRarity::COMMON), 4) << "two slots of one rune add 2";
    // -1 marks an empty slot; the key itself stays in the dictionary.
    EXPECT_EQ(*pet.petEquippedEquipmentData.equippedEquipmentData.Find("WEAPON"), -1);
    EXPECT_EQ(worn.GetEquipppedEquipmentCollectId(EquipmentType::WEAPON, config::SlotType::DEFAULT), -1);
    EXPECT_EQ(worn.GetEquipppedEquipmentCollectId(EquipmentType::ANCIENT, config::SlotType::SLOT_1), 7);
    EXPECT_FALSE(locks.IsLocked(id));
    EXPECT_FALSE(f.inventory.RemoveEquipment(id, locks, worn)) << "a second removal finds nothing";
}

// Slots 0 and 1 hold the same rune, so two must fit at once. Checking each slot alone would accept
// the first, and the piece would be left half emptied. The total has to be checked before anything
// changes.
TEST(InventoryDataTest, RemovalRefusedByAFullStackKeepsThePiece) {
    RuneSlotFixture f;
    f.piece->runeSlots[1].Equip(RuneType::OFFENSE, RuneRarity::COMMON);
    // One more fits, two do not.
    f.inventory.FindRune(RuneType::OFFENSE, RuneRarity::COMMON)->SetCount(std::numeric_limits<int32_t>::max() - 1);
    ItemLockData locks;
    locks.LockIEquipment(f.piece->collectID);
    CharacterEquippedEquipmentData worn;
    EXPECT_THROW(f.inventory.RemoveEquipment(f.piece->collectID, locks, worn), core::InvalidOperationError);
    EXPECT_EQ(f.inventory.TotalEquipmentCount(), 1);
    EXPECT_FALSE(f.piece->runeSlots[0].IsEmpty());
    // The lock also has to outlive the refusal, so it may be released only after the runes are
    // known to fit.
    EXPECT_TRUE(locks.IsLocked(f.piece->collectID));
}

TEST(InventoryDataTest, ListsKeepWhatTheRuleAcceptsInTheComparersOrder) {
    InventoryData inventory;
    for (int32_t id : {7, 2, 5}) inventory.AddEquipmentToCollect(Piece(EquipmentType::RING), id);
    const auto ids = [](const std::vector<userdata::ICollectData>& items) {
        std::vector<int32_t> out;
        for (const auto& item : items) out.push_back(item.collectID());
        return out;
    };
    userdata::DefaultCollectDataComparer byId;
    userdata::DefaultGetCollectDataRule rule;
    // Without a rule nothing is left out, and without a comparer nothing is sorted.
    EXPECT_EQ(ids(inventory.EquipmentList(nullptr, nullptr)), (std::vector<int32_t>{7, 2, 5})) << "map order";
    EXPECT_EQ(ids(inventory.EquipmentList(&rule, &byId)), (std::vector<int32_t>{2, 5, 7}));
    // The listed item points at the piece stored in the inventory and not at a copy, so the
    // addresses must be equal.
    EXPECT_EQ(inventory.EquipmentList(&rule, &byId).front().AsEquipment(), inventory.GetEquipmentCollectData(2));
    EXPECT_TRUE(inventory.EquipmentList(&rule.RejectAll(), &byId).empty());
    // ToList takes the comparer before the rule, the other way round from EquipmentList.
    EXPECT_EQ(ids(inventory.ToList(userdata::CollectType::EQUIPMENT, &byId, nullptr)), (std::vector<int32_t>{2, 5, 7}));
    for (auto type : {userdata::CollectType::RUNE, userdata::CollectType::PET, userdata::CollectType::MATERIAL})
        EXPECT_TRUE(inventory.ToList(type, &byId, nullptr).empty());
}

TEST(InventoryDataTest, BoostItemsAndShards) {
    InventoryData inventory;
    // A new inventory already has entries for these three items. AutoTicket is not among them, and
    // its quantity reads as 0 below.
    EXPECT_EQ(Keys(platform::json::ToJson(inventory)["boostItemCollectDatas"]),
              (std::vector<std::string>{"HpPotion", "BonusExpGainTicket", "BonusSoulGainTicket"}));
    inventory.AddQuantityOfBoostItem(userdata::BoostItemType::AutoTicket, 0);
    // Amounts of zero or less are ignored, so the quantity cannot be lowered this way.
    inventory.AddQuantityOfBoostItem(userdata::BoostItemType::AutoTicket, -3);
    EXPECT_EQ(inventory.GetQuantityOfBoostItem(userdata::BoostItemType::AutoTicket), 0);
    inventory.AddQuantityOfBoostItem(userdata::BoostItemType::AutoTicket, 2);
    EXPECT_EQ(inventory.GetQuantityOfBoostItem(userdata::BoostItemType::AutoTicket), 2);

    userdata::MemoryShardCollectData& shard = inventory.AddMemoryShard(3, 7);
    // The key is built from both ids: mirror 3 and shard 7 give 3 * 1000 + 7 = 3007.
    EXPECT_TRUE(inventory.memoryShardCollectDatas.Contains("3007"));
    // Adding a shard that is already owned returns the existing record, so the list below holds
    // shard 7 only once.
    EXPECT_EQ(&inventory.AddMemoryShard(3, 7), &shard);
    inventory.AddMemoryShard(3, 1);
    inventory.AddMemoryShard(4, 2);
    const auto shards = inventory.GetListShardCollectedOfMirror(3);
    ASSERT_EQ(shards.size(), 2u);
    // Shard 7 was added first but comes second, so the list is ordered by shard id. The shard of
    // mirror 4 is left out.
    EXPECT_EQ(shards[0].shardId, 1);
    EXPECT_EQ(shards[1].shardId, 7);

    // The size of the amount is added whatever its sign, so -2 raises the level from 0 to 2.
    inventory.IncreaseInventoryExpandLevel(-2);
    EXPECT_EQ(inventory.GetInventoryExpandLevel(), 2);
    // The size of the smallest int32_t is 2147483648, one more than the type can hold, so the sum
    // must be taken in a wider type and is then limited to the maximum.
    inventory.IncreaseInventoryExpandLevel(std::numeric_limits<int32_t>::min());
    EXPECT_EQ(inventory.GetInventoryExpandLevel(), std::numeric_limits<int32_t>::max());
}

TEST(InventoryDataTest, RecordsRoundTripWithExactlyTheirSavedKeys) {
    InventoryData inventory;
    // Gives each part that is compared at the end a value other than its default, so a field lost
    // in saving would show.
    EquipmentCollectData& piece = inventory.AddNewEquipment(Piece(EquipmentType::WEAPON, 1));
    piece.configId.AddActiveSkill("1_1_3", 2);
    piece.SetOwnerName("Ari");
    inventory.AddRune(RuneType::OFFENSE, RuneRarity::MAGIC, 3, userdata::RewardReason::CraftItem);
    inventory.AddMaterial(userdata::CraftingMaterialType::POWDER, config::Rarity::RARE, 4,
                          userdata::RewardReason::SalvageItem);
    const auto tree = platform::json::ToJson(inventory);
    // These names are the save format. A field renamed in code would no longer find its value in
    // existing saves, and a field added to the record makes this check fail until it is listed.
    EXPECT_EQ(Keys(tree), (std::vector<std::string>{"equipmentCollectDatas", "boostItemCollectDatas",
                                                    "memoryShardCollectDatas", "petCollectDatas", "runes",
                                                    "materials", "expandLevel"}));
    const auto& saved = tree["equipmentCollectDatas"]["1"];
    EXPECT_EQ(Keys(saved), (std::vector<std::string>{"collectID", "configId", "runeSlots", "reforgeCount", "ownerName",
                                                     "usedCharge", "enhanceLevelObscuredInt", "awakenExpObscured",
                                                     "ancientExpObscured"}));
    EXPECT_EQ(Keys(saved["configId"]),
              (std::vector<std::string>{"skillId", "skillLevel", "runeSlotCount", "passiveSkills", "activeSkills",
                                        "ancientSkills", "collectId", "EquipmentType", "Tier", "Rarity", "MainStat",
                                        "Stats", "visualId", "visualCategory"}));
    EXPECT_EQ(Keys(saved["runeSlots"][0]), (std::vector<std::string>{"isEmpty", "runeType", "runeRarity"}));
    // Both mCount and count are written for a stack, so neither may be dropped from the record
    // unnoticed.
    EXPECT_EQ(Keys(tree["runes"][0]),
              (std::vector<std::string>{"collectId", "type", "rarity", "RuneLogData", "mCount", "count"}));
    EXPECT_EQ(Keys(tree["materials"][0]), (std::vector<std::string>{"rarity", "type", "collectID", "quantity", "mCount",
                                                                    "CraftingMaterialLogData"}));

    CharacterEquippedEquipmentData worn;
    worn.EquipEquipment(EquipmentType::ANCIENT, 1, config::SlotType::SLOT_2);
    EXPECT_EQ(Keys(platform::json::ToJson(worn)),
              (std::vector<std::string>{"equippedEquipmentData", "visualEnableData"}));
    EXPECT_EQ(Keys(platform::json::ToJson(ItemLockData{})), (std::vector<std::string>{"listCollectId", "petCollectId"}));

    // Keys the records do not know, at the top and deep inside a piece, must not stop the load.
    // They are dropped, so writing the result again gives the same text as the first inventory.
    auto withUnknown = tree;
    withUnknown["somethingNew"] = 5;
    withUnknown["equipmentCollectDatas"]["1"]["configId"]["later"] = "x";
    const auto read = platform::json::Read<InventoryData>(withUnknown.dump());
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(platform::json::Write(read.Value()), platform::json::Write(inventory));
}

// DEFAULT adds nothing to the type name, while SLOT_1 and SLOT_2 add a dash and 0 or 1. The number
// after the dash is the slot, so the 2 in ANCIENT_2-0 belongs to the type and the key reads back
// as SLOT_1.
TEST(EquippedEquipmentDataTest, SlotKeysLooksAndLocks) {
    struct KeyCase {
        EquipmentType type;
        config::SlotType slot;
        std::string key;
    };
    for (const KeyCase& c : std::vector<KeyCase>{{EquipmentType::WEAPON, config::SlotType::DEFAULT, "WEAPON"},
                                                 {EquipmentType::ANCIENT, config::SlotType::SLOT_1, "ANCIENT-0"},
                                                 {EquipmentType::ANCIENT, config::SlotType::SLOT_2, "ANCIENT-1"},
                                                 {EquipmentType::ANCIENT_2, config::SlotType::SLOT_1, "ANCIENT_2-0"}}) {
        EXPECT_EQ(CharacterEquippedEquipmentData::ParseToKey(c.type, c.slot), c.key);
        EXPECT_EQ(CharacterEquippedEquipmentData::ParseToSlotType(c.key), c.slot) << c.key;
    }
    // Text after the dash that is not a number throws and does not fall back to a slot.
    EXPECT_THROW(CharacterEquippedEquipmentData::ParseToSlotType("ANCIENT-x"), core::FormatError);

    CharacterEquippedEquipmentData worn;
    // Reading a slot that was never set stores -1 under its key, so even this lookup changes what
    // is saved.
    EXPECT_EQ(worn.GetEquipppedEquipmentCollectId(EquipmentType::WEAPON, config::SlotType::DEFAULT), -1);
    EXPECT_EQ(*worn.equippedEquipmentData.Find("WEAPON"), -1) << "an asked-for slot is saved";
    // UNDEFINED means that no slot holds the id.
    EXPECT_EQ(worn.GetEquippedEquipmentSlotType(4), config::SlotType::UNDEFINED);
    worn.EquipEquipment(EquipmentType::ANCIENT, 4, config::SlotType::SLOT_2);
    EXPECT_EQ(worn.GetEquippedEquipmentSlotType(4), config::SlotType::SLOT_2);
    EXPECT_TRUE(worn.IsEquippedEquipment(4));
    worn.UnEquipEquipment(EquipmentType::ANCIENT, config::SlotType::SLOT_2);
    EXPECT_FALSE(worn.IsEquippedEquipment(4));

    EXPECT_TRUE(worn.IsEnableVisual(EquipmentType::COSMETIC_WING));
    // Setting the flag has no effect on the answer for a helmet, whereas for a weapon the stored
    // flag decides.
    worn.SetEnableVisual(EquipmentType::HELMET, true);
    EXPECT_FALSE(worn.IsEnableVisual(EquipmentType::HELMET)) << "a helmet is never drawn";
    EXPECT_FALSE(worn.IsEnableVisual(EquipmentType::CHEST_ARMOR));
    worn.SetEnableVisual(EquipmentType::WEAPON, false);
    EXPECT_FALSE(worn.IsEnableVisual(EquipmentType::WEAPON));

    ItemLockData locks;
    // Unlocking an id that was never locked is allowed and does nothing.
    locks.UnlockEquipment(3);
    locks.LockPet(2);
    locks.LockPet(2);
    EXPECT_EQ(locks.petCollectId, (std::vector<int32_t>{2}));
    EXPECT_TRUE(locks.IsLockedPet(2));
    locks.UnlockPet(2);
    EXPECT_FALSE(locks.IsLockedPet(2));
}

}  // namespace GAME_FILE_LOCAL
