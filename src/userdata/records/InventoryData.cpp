/*
 * Keeps what a hero owns and moves runes between their stacks and the slots of equipment.
 * Equipment, pets and memory shards sit in maps keyed by collect id in decimal text, boosts in a
 * map keyed by type name, and runes and materials in lists searched by type and rarity. The rune
 * checks run before a move and throw InvalidOperationError, so a refused move leaves slots and
 * counts as they were. The list methods wrap references to the stored records, then filter and
 * sort them in one shared helper.
 */
#include "userdata/records/InventoryData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/Errors.h"
#include "helpers/EnumNames.h"
#include "platform/json/Mapper.h"
#include "userdata/CollectDataRules.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace userdata {

using platform::json::FieldTable;

InventoryData::InventoryData() {
    // These three types have a stack from the start; another type gets its stack the first time
    // GetBoostItemCollectData is asked for it.
    for (BoostItemType type : {BoostItemType::HpPotion, BoostItemType::BonusExpGainTicket, BoostItemType::BonusSoulGainTicket}) {
        boostItemCollectDatas.Set(helpers::EnumToString(type), BoostItemCollectData{.BoostItemType = type});
    }
}

void BoostItemCollectData::Consume() {
    if (quantity > 0) --quantity;
}

void BoostItemCollectData::AddQuantity(int32_t amount) {
    // Zero and negative amounts change nothing, so a stack cannot be lowered through this method.
    if (amount <= 0) return;
    // A stack that would pass the largest count stays at it.
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    // The room left is compared instead of the sum, because the sum could overflow. With a
    // quantity 2 below the largest count, an amount of 2 fills the stack exactly, while 5 is more
    // than the room of 2 and also gives the largest count.
    quantity = amount > kMost - quantity ? kMost : quantity + amount;
}

namespace {

constexpr int32_t kMostCount = std::numeric_limits<int32_t>::max();

// The smallest positive id whose decimal text is not a key of the map.
template <class Map>
int32_t SmallestFreeKey(const Map& items) {
    // Keys "1", "2" and "4" give 3, and an empty map gives 1. Ids of removed items are therefore
    // handed out again, so a reference left behind to a removed id would come to mean the next new
    // item.
    int32_t id = 1;
    while (items.Contains(std::to_string(id))) ++id;
    return id;
}

// The smallest positive collect id no stack of the list uses.
template <class Stack>
int32_t SmallestFreeStackId(const std::vector<Stack>& stacks, int32_t Stack::*collectId) {
    // Of n stacks at most n ids can be taken, so one of 1 to n + 1 is free; the two extra places
    // make n + 1 a valid index, and the search below needs no bounds check.
    std::vector<bool> used(stacks.size() + 2, false);
    for (const Stack& stack : stacks) {
        const int32_t id = stack.*collectId;
        // Ids outside the table cannot affect the answer and are skipped. Three stacks with ids 1,
        // 2 and 90 give a table of five places, 90 is ignored and the result is 3.
        if (id > 0 && static_cast<size_t>(id) < used.size()) used[static_cast<size_t>(id)] = true;
    }
    int32_t id = 1;
    while (used[static_cast<size_t>(id)]) ++id;
    return id;
}

// The items the rule accepts, sorted by the comparer when there is one.
std::vector<ICollectData> Listed(std::vector<ICollectData> items, const IGetCollectDataRule* rule,
                                 const CollectDataComparer* comparer) {
    // Without a rule every item stays. The removal keeps the order of the rest, so without a
    // comparer the list follows the order of the stored records.
    if (rule != nullptr)
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [rule](const ICollectData& item) { return !rule->IsSuitableConditions(item); }),
                    items.end());
    if (comparer != nullptr && !items.empty())
        comparer->Sort(items);
    return items;
}

std::string RuneName(RuneType type, RuneRarity rarity) {
    return fmt::format("of type '{0}' rarity '{1}'", helpers::EnumToString(type), helpers::EnumToString(rarity));
}

}  // namespace

void InventoryData::IncreaseInventoryExpandLevel(int32_t value) {
    // The level never falls: at level 2 a value of -3 gives 5. Working in 64 bits lets the
    // absolute value of the smallest int32 and the sum both fit before the cap is applied.
    const int64_t raised = int64_t{expandLevel} + std::abs(int64_t{value});
    expandLevel = static_cast<int32_t>(std::min<int64_t>(raised, kMostCount));
}

EquipmentCollectData& InventoryData::AddNewEquipment(const EquipmentConfigId& configId) {
    return AddEquipmentToCollect(configId, SmallestFreeKey(equipmentCollectDatas));
}

// The id ends up in three places that must agree: the map key, the config id and the record. The
// config id is taken by value, so the caller's own copy does not receive the collect id.
EquipmentCollectData& InventoryData::AddEquipmentToCollect(EquipmentConfigId configId, int32_t collectID) {
    const std::string key = std::to_string(collectID);
    // Set on a key in use would put the new piece in place of the owned one, so a taken id is
    // refused. AddNewEquipment cannot run into this, as it picks a free key.
    if (equipmentCollectDatas.Contains(key))
        throw core::InvalidOperationError(fmt::format("An equipment item of collect id '{0}' is already owned", collectID));
    configId.SetCollectId(collectID);
    return equipmentCollectDatas.Set(key, EquipmentCollectData(std::move(configId), collectID));
}

EquipmentCollectData* InventoryData::GetEquipmentCollectData(int32_t equipmentCollectId) {
    return equipmentCollectDatas.Find(std::to_string(equipmentCollectId));
}

const EquipmentCollectData* InventoryData::GetEquipmentCollectData(int32_t equipmentCollectId) const {
    return equipmentCollectDatas.Find(std::to_string(equipmentCollectId));
}

std::vector<EquipmentCollectData*> InventoryData::GetAllEquipmentCollectDatas() {
    std::vector<EquipmentCollectData*> pieces;
    pieces.reserve(equipmentCollectDatas.Count());
    // These point at the stored records, so changes through them are changes to the inventory, and
    // removing a piece leaves its pointer dangling.
    for (auto [key, piece] : equipmentCollectDatas) pieces.push_back(&piece);
    return pieces;
}

std::vector<ICollectData> InventoryData::EquipmentList(const IGetCollectDataRule* rule, const CollectDataComparer* comparer) {
    std::vector<ICollectData> items;
    items.reserve(equipmentCollectDatas.Count());
    for (auto [key, piece] : equipmentCollectDatas) items.emplace_back(piece);
    return Listed(std::move(items), rule, comparer);
}

std::vector<ICollectData> InventoryData::ToList(CollectType type, const CollectDataComparer* comparer,
                                                const IGetCollectDataRule* rule) {
    // Only equipment is listed here; pets, runes and materials have list methods of their own. The
    // comparer comes before the rule in this signature, the reverse of EquipmentList.
    return type == CollectType::EQUIPMENT ? EquipmentList(rule, comparer) : std::vector<ICollectData>{};
}

// Returns false, with nothing changed, when the id is not owned. Otherwise the runes go back to
// their stacks and each reference to the id is cleared before the record goes, because
// AddNewEquipment may give the same id to another piece.
bool InventoryData::RemoveEquipment(int32_t collectID, ItemLockData& locks, CharacterEquippedEquipmentData& worn) {
    const EquipmentCollectData* piece = GetEquipmentCollectData(collectID);
    if (piece == nullptr) return false;
    // This step comes first because it throws when a stack has no room for the runes; at that
    // point the piece is still owned, worn and locked as before.
    UnequipRuneSlotsOfEquipment(*piece);
    // Pets wear equipment by collect id too. Their slot entries stay in place and take -1 for
    // nothing worn.
    for (auto [key, pet] : petCollectDatas)
        for (auto [slot, wornId] : pet.petEquippedEquipmentData.equippedEquipmentData)
            if (wornId == collectID) wornId = -1;
    worn.UnEquipEverywhere(collectID);
    locks.UnlockEquipment(collectID);
    // From here on the piece pointer dangles, so nothing after this line may read it.
    equipmentCollectDatas.Remove(std::to_string(collectID));
    return true;
}

bool InventoryData::ReplaceEquipment(int32_t collectID, EquipmentCollectData equipmentCollectData) {
    EquipmentCollectData* owned = GetEquipmentCollectData(collectID);
    if (owned == nullptr) return false;
    // The new record may carry another id; it takes the owned one so that it still matches its map
    // key.
    equipmentCollectData.collectID = collectID;
    *owned = std::move(equipmentCollectData);
    return true;
}

BoostItemCollectData& InventoryData::GetBoostItemCollectData(BoostItemType type) {
    const std::string key = helpers::EnumToString(type);
    // Creates the stack when it is missing, which makes even a zero AddQuantityOfBoostItem leave a
    // stack behind. GetQuantityOfBoostItem and ConsumeBoostItem use Find instead and add nothing.
    if (BoostItemCollectData* stack = boostItemCollectDatas.Find(key)) return *stack;
    return boostItemCollectDatas.Set(key, BoostItemCollectData{.BoostItemType = type});
}

int32_t InventoryData::GetQuantityOfBoostItem(BoostItemType type) const {
    const BoostItemCollectData* stack = boostItemCollectDatas.Find(helpers::EnumToString(type));
    return stack ? stack->quantity : 0;
}

void InventoryData::AddQuantityOfBoostItem(BoostItemType type, int32_t quantity) {
    GetBoostItemCollectData(type).AddQuantity(quantity);
}

bool InventoryData::ConsumeBoostItem(BoostItemType type) {
    BoostItemCollectData* stack = boostItemCollectDatas.Find(helpers::EnumToString(type));
    // A missing stack and an empty one both count as nothing to consume. Consume itself reports
    // nothing, so the answer has to be settled before the call.
    if (stack == nullptr || stack->quantity < 1) return false;
    stack->Consume();
    return true;
}

bool InventoryData::HasCollectedShard(int32_t mirrorId, int32_t shardId) const {
    // A shard's id is computed from its mirror and shard ids, so a temporary shard is enough to
    // build the key.
    return memoryShardCollectDatas.Contains(std::to_string(MemoryShardCollectData{mirrorId, shardId}.collectID()));
}

MemoryShardCollectData& InventoryData::AddMemoryShard(int32_t mirrorId, int32_t shardId) {
    const MemoryShardCollectData shard{mirrorId, shardId};
    const std::string key = std::to_string(shard.collectID());
    // Adding a shard twice keeps the first record and returns it, so callers need not ask
    // HasCollectedShard beforehand.
    if (MemoryShardCollectData* stored = memoryShardCollectDatas.Find(key)) return *stored;
    return memoryShardCollectDatas.Set(key, shard);
}

std::vector<MemoryShardCollectData> InventoryData::GetListShardCollectedOfMirror(int32_t mirrorId) const {
    std::vector<MemoryShardCollectData> shards;
    // The shards are copied, so changing the result does not touch the inventory; a mirror without
    // shards gives an empty list.
    for (const auto& [key, shard] : memoryShardCollectDatas)
        if (shard.mirrorId == mirrorId) shards.push_back(shard);
    std::stable_sort(shards.begin(), shards.end(),
                     [](const MemoryShardCollectData& a, const MemoryShardCollectData& b) { return a.shardId < b.shardId; });
    return shards;
}

PetCollectData& InventoryData::AddNewPet(const PetConfigId& petConfigId) {
    return AddPetToCollect(petConfigId, SmallestFreeKey(petCollectDatas));
}

PetCollectData& InventoryData::AddPetToCollect(const PetConfigId& configId, int32_t collectID) {
    const std::string key = std::to_string(collectID);
    // As with equipment, a taken id is refused so that an owned pet is not overwritten.
    if (petCollectDatas.Contains(key))
        throw core::InvalidOperationError(fmt::format("A pet of collect id '{0}' is already owned", collectID));
    PetCollectData pet;
    pet.collectID = collectID;
    pet.PetConfigId = configId;
    return petCollectDatas.Set(key, std::move(pet));
}

PetCollectData* InventoryData::GetPetCollectData(int32_t collectId) {
    return petCollectDatas.Find(std::to_string(collectId));
}

std::vector<PetCollectData*> InventoryData::GetAllPetCollectDatas() {
    std::vector<PetCollectData*> pets;
    for (auto [key, pet] : petCollectDatas) pets.push_back(&pet);
    return pets;
}

std::vector<ICollectData> InventoryData::GetPetList(const IGetCollectDataRule* rule, const CollectDataComparer* comparer) {
    std::vector<ICollectData> items;
    for (auto [key, pet] : petCollectDatas) items.emplace_back(pet);
    return Listed(std::move(items), rule, comparer);
}

Rune* InventoryData::FindRune(RuneType type, RuneRarity runeRarity) {
    // Returns null for a rune that has no stack and never appends one, unlike RuneStack. The
    // pointer is into the list and goes stale once the list grows.
    for (Rune& rune : runes)
        if (rune.type == type && rune.rarity == runeRarity) return &rune;
    return nullptr;
}

// The stack of that rune, appended empty when missing.
static Rune& RuneStack(std::vector<Rune>& runes, RuneType type, RuneRarity rarity) {
    for (Rune& rune : runes)
        if (rune.type == type && rune.rarity == rarity) return rune;
    Rune added;
    added.collectId = SmallestFreeStackId(runes, &Rune::collectId);
    added.type = type;
    added.rarity = rarity;
    // Appending may move the whole list in memory, so any Rune pointer, reference or ICollectData
    // taken earlier must be fetched again after a call that may land here.
    return runes.emplace_back(std::move(added));
}

bool InventoryData::AddRune(RuneType type, RuneRarity runeRarity, int32_t number, RewardReason rewardReason) {
    return RuneStack(runes, type, runeRarity).IncreaseBy(number, rewardReason);
}

bool InventoryData::RemoveRune(RuneType type, RuneRarity runeRarity, int32_t number, ConsumeRuneReason reason) {
    // A rune the hero never had gets an empty stack first, and DecreaseBy then answers for that
    // stack. The entry stays in the list whatever the answer is.
    return RuneStack(runes, type, runeRarity).DecreaseBy(number, reason);
}

int32_t InventoryData::GetRuneCount(RuneType type, RuneRarity runeRarity) const {
    // Searches by itself because RuneStack could append; a missing stack simply counts as 0.
    for (const Rune& rune : runes)
        if (rune.type == type && rune.rarity == runeRarity) return rune.count();
    return 0;
}

std::vector<ICollectData> InventoryData::GetRuneList(const IGetCollectDataRule* rule, const CollectDataComparer* comparer) {
    // Each element wraps a reference to a rune in the list, not a copy, so the result must not be
    // kept across a call that can append a stack.
    std::vector<ICollectData> items(runes.begin(), runes.end());
    return Listed(std::move(items), rule, comparer);
}

CraftingMaterial* InventoryData::GetMaterial(CraftingMaterialType type, config::Rarity rarity) {
    for (CraftingMaterial& material : materials)
        if (material.type == type && material.rarity == rarity) return &material;
    return nullptr;
}

int32_t InventoryData::GetMaterialCount(CraftingMaterialType type, config::Rarity rarity) const {
    for (const CraftingMaterial& material : materials)
        if (material.type == type && material.rarity == rarity) return material.quantity();
    return 0;
}

// The stack of that material, appended empty when missing.
static CraftingMaterial& MaterialStack(std::vector<CraftingMaterial>& materials, CraftingMaterialType type,
                                       config::Rarity rarity) {
    for (CraftingMaterial& material : materials)
        if (material.type == type && material.rarity == rarity) return material;
    // Works as RuneStack does: the new stack takes the smallest free id, and appending it may move
    // all the others.
    CraftingMaterial added;
    added.collectID = SmallestFreeStackId(materials, &CraftingMaterial::collectID);
    added.type = type;
    added.rarity = rarity;
    return materials.emplace_back(std::move(added));
}

bool InventoryData::AddMaterial(CraftingMaterialType type, config::Rarity rarity, int32_t amount, RewardReason reason) {
    return MaterialStack(materials, type, rarity).Add(amount, reason);
}

bool InventoryData::ConsumeMaterial(CraftingMaterialType type, config::Rarity rarity, int32_t amount,
                                    ConsumeCraftingMaterialReason reason) {
    // A material without a stack gets an empty one first, as in RemoveRune, and the result is that
    // stack's own answer.
    return MaterialStack(materials, type, rarity).Consume(amount, reason);
}

std::vector<ICollectData> InventoryData::GetMaterialList(const IGetCollectDataRule* rule, const CollectDataComparer* comparer) {
    std::vector<ICollectData> items(materials.begin(), materials.end());
    return Listed(std::move(items), rule, comparer);
}

namespace {

// The owned piece of the given piece's collect id.
EquipmentCollectData& Owned(InventoryData& inventory, const EquipmentCollectData& piece) {
    // Callers may pass a copy of a piece, so only its collect id is used; checks and changes then
    // apply to the stored record.
    EquipmentCollectData* owned = inventory.GetEquipmentCollectData(piece.collectID);
    if (owned == nullptr)
        throw core::InvalidOperationError(
            fmt::format("Equipment of collect id '{0}' is not in the inventory", piece.collectID));
    return *owned;
}

RuneSlot& ExistingSlot(EquipmentCollectData& piece, int32_t slotIndex) {
    RuneSlot* slot = piece.FindRuneSlot(slotIndex);
    if (slot == nullptr)
        throw core::InvalidOperationError(fmt::format("Equipment does not have rune slot of index '{0}'", slotIndex));
    return *slot;
}

// Throws for a missing slot as well as for an empty one, so callers can read the rune's type and
// rarity straight away.
RuneSlot& FilledSlot(EquipmentCollectData& piece, int32_t slotIndex) {
    RuneSlot& slot = ExistingSlot(piece, slotIndex);
    if (slot.IsEmpty()) throw core::InvalidOperationError(fmt::format("Rune slot of index '{0}' is empty", slotIndex));
    return slot;
}

void CheckStackTakes(Rune& stack, int32_t number) {
    if (!stack.IsIncreasableBy(number))
        throw core::InvalidOperationError(fmt::format("Rune {0} cannot be increased by {1}",
                                                      RuneName(stack.type, stack.rarity), number));
}

}  // namespace

void InventoryData::CheckIfRunesHaveEnoughStorage(const EquipmentCollectData& equipmentCollectData, int32_t slotIndex) {
    const RuneSlot& slot = FilledSlot(Owned(*this, equipmentCollectData), slotIndex);
    // One rune comes back from one slot. The lookup may append the stack, so after this check has
    // passed the stack is known to exist.
    CheckStackTakes(RuneStack(runes, slot.runeType, slot.runeRarity), 1);
}

void InventoryData::CheckIfRunesHaveEnoughStorage(const EquipmentCollectData& equipmentCollectData) {
    const EquipmentCollectData& piece = Owned(*this, equipmentCollectData);
    // Slots holding the same rune all go onto one stack.
    for (const RuneSlot& slot : piece.FindNotEmptyRuneSlots()) {
        // The whole group is checked at once. If three slots hold the same rune and its stack has
        // room for 2, a check of 1 per slot would pass each time, yet the third rune would not
        // fit; asking for 3 throws before any slot is emptied.
        const auto alike = static_cast<int32_t>(piece.FindRuneSlotsContain(slot.runeType, slot.runeRarity).size());
        CheckStackTakes(RuneStack(runes, slot.runeType, slot.runeRarity), alike);
    }
}

void InventoryData::CheckIfRuneIsSufficient(const EquipmentCollectData& equipmentCollectData, int32_t slotIndex,
                                            RuneType runeType, RuneRarity runeRarity) {
    const RuneSlot& slot = ExistingSlot(Owned(*this, equipmentCollectData), slotIndex);
    // A filled slot is refused, not swapped, so the rune already in it cannot be lost; it has to
    // be unequipped first.
    if (!slot.IsEmpty())
        throw core::InvalidOperationError(
            fmt::format("Rune slot of index '{0}' is not empty, cannot equip other rune", slotIndex));
    // FindRune is used so that a failed check does not leave an empty stack in the list.
    const Rune* stack = FindRune(runeType, runeRarity);
    if (stack == nullptr)
        throw core::InvalidOperationError("Not found rune " + RuneName(runeType, runeRarity));
    if (!stack->IsDecreasableBy(1))
        throw core::InvalidOperationError("Insufficient rune " + RuneName(runeType, runeRarity));
}

Rune& InventoryData::UnequipRuneSlotOfEquipment(const EquipmentCollectData& equipmentCollectData, int32_t slotIndex) {
    // Throws for an unowned piece, a missing or empty slot, or a full stack, before anything has
    // changed; the steps below rely on it.
    CheckIfRunesHaveEnoughStorage(equipmentCollectData, slotIndex);
    RuneSlot& slot = FilledSlot(Owned(*this, equipmentCollectData), slotIndex);
    // The stack is looked up while the slot still holds its rune, because the type and rarity are
    // read from the slot and Unequip empties it.
    Rune& stack = RuneStack(runes, slot.runeType, slot.runeRarity);
    slot.Unequip();
    stack.IncreaseBy(1, RewardReason::UnequipFromEquipment);
    return stack;
}

Rune& InventoryData::EquipRuneSlotOfEquipment(const EquipmentCollectData& equipmentCollectData, int32_t slotIndex,
                                              RuneType runeType, RuneRarity runeRarity) {
    CheckIfRuneIsSufficient(equipmentCollectData, slotIndex, runeType, runeRarity);
    // The check above has found this stack, so the pointer is not null. Nothing below appends to
    // the list, so the returned reference still holds when the caller gets it.
    Rune& stack = *FindRune(runeType, runeRarity);
    stack.DecreaseBy(1, ConsumeRuneReason::EquipToEquipment);
    ExistingSlot(Owned(*this, equipmentCollectData), slotIndex).Equip(runeType, runeRarity);
    return stack;
}

void InventoryData::UnequipRuneSlotsOfEquipment(const EquipmentCollectData& equipmentCollectData) {
    // Covers all slots together, so the loop below does not stop halfway with some runes returned
    // and others still in the piece.
    CheckIfRunesHaveEnoughStorage(equipmentCollectData);
    EquipmentCollectData& piece = Owned(*this, equipmentCollectData);
    for (RuneSlot& slot : piece.runeSlots) {
        if (slot.IsEmpty()) continue;
        // The rune goes onto its stack before the slot is emptied, since the slot is what tells
        // which stack it is.
        RuneStack(runes, slot.runeType, slot.runeRarity).IncreaseBy(1, RewardReason::UnequipFromEquipment);
        slot.Unequip();
    }
}

const FieldTable<BoostItemCollectData>& BoostItemCollectData::JsonFields() {
    // The table is built on the first call and shared afterwards. The quoted names are the JSON
    // keys, so renaming one would miss data stored under the old name.
    static const auto table = FieldTable<BoostItemCollectData>("BoostItemCollectData")
                                  .Field("collectID", &BoostItemCollectData::collectID)
                                  .Field("BoostItemType", &BoostItemCollectData::BoostItemType)
                                  .Field("quantity", &BoostItemCollectData::quantity);
    return table;
}

const FieldTable<MemoryShardCollectData>& MemoryShardCollectData::JsonFields() {
    // The last two entries are methods computed from the shard, not stored members, so they are
    // registered through Property.
    static const auto table = FieldTable<MemoryShardCollectData>("MemoryShardCollectData")
                                  .Field("mirrorId", &MemoryShardCollectData::mirrorId)
                                  .Field("shardId", &MemoryShardCollectData::shardId)
                                  .Property("collectID", &MemoryShardCollectData::collectID)
                                  .Property("collectType", &MemoryShardCollectData::collectType);
    return table;
}

const FieldTable<InventoryData>& InventoryData::JsonFields() {
    // A new member of InventoryData has to be added here too, or it takes no part in the JSON
    // mapping.
    static const auto table = FieldTable<InventoryData>("InventoryData")
                                  .Field("equipmentCollectDatas", &InventoryData::equipmentCollectDatas)
                                  .Field("boostItemCollectDatas", &InventoryData::boostItemCollectDatas)
                                  .Field("memoryShardCollectDatas", &InventoryData::memoryShardCollectDatas)
                                  .Field("petCollectDatas", &InventoryData::petCollectDatas)
                                  .Field("runes", &InventoryData::runes)
                                  .Field("materials", &InventoryData::materials)
                                  .Field("expandLevel", &InventoryData::expandLevel);
    return table;
}

}  // namespace userdata
