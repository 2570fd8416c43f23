/*
 * Fills, adjusts and describes the rolled identity of an equipment piece, and manages the rune
 * slots of the owned piece holding that identity. The first active skill lives in skillId and
 * skillLevel and further ones in activeSkills, so adding, counting and adjusting active skills all
 * branch on whether skillId is empty. A piece sizes its slot list from the identity at
 * construction and in ResetRuneSlots; between those the list changes on its own. A slot's isEmpty
 * flag alone decides whether its rune counts. The JsonFields tables pair names with members for
 * the JSON mapper.
 */
#include "userdata/records/EquipmentCollectData.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/EnumNames.h"
#include "platform/json/Mapper.h"

namespace userdata {

// An empty skillId is what marks the primary place as free. Adding "a" and then "b" to a fresh
// identity leaves "a" in skillId and "b" as activeSkills[0]; after ClearAllActiveSkills the next
// add fills the primary place again.
void EquipmentConfigId::AddActiveSkill(const std::string& id, int32_t level) {
    if (skillId.empty()) {
        skillId = id;
        skillLevel = level;
        return;
    }
    activeSkills.push_back({id, level});
}

// Counts the primary skill only when it has an id, so this is also the exclusive upper bound for
// the index of AdjustActiveSkillLevel.
int32_t EquipmentConfigId::ActiveSkillCount() const {
    return static_cast<int32_t>(activeSkills.size()) + (skillId.empty() ? 0 : 1);
}

namespace {

// Shared bounds check of the two level setters. The sign is tested before the cast because a
// negative int turns into a huge size_t.
bool IndexIn(int32_t index, size_t count) {
    if (index >= 0 && static_cast<size_t>(index) < count) return true;
    core::DLog::LogError("Invalid index of " + std::to_string(index));
    return false;
}

std::string StatText(const EquipmentStat& stat) {
    return fmt::format("{0} {1}", helpers::EnumToString(stat.type), stat.value);
}

}  // namespace

bool EquipmentConfigId::AdjustActiveSkillLevel(int32_t index, int32_t level) {
    // This check makes the indexing below valid: with a primary skill the count is one more than
    // activeSkills holds, and the index is lowered by one to match.
    if (!IndexIn(index, static_cast<size_t>(ActiveSkillCount()))) return false;
    // Without a primary skill the further skills are all there is.
    const int32_t further = skillId.empty() ? index : index - 1;
    // Only index 0 with a primary skill gives -1 here. With a primary skill index 2 reaches
    // activeSkills[1]; without one it reaches activeSkills[2].
    if (further < 0)
        skillLevel = level;
    else
        activeSkills[static_cast<size_t>(further)].level = level;
    return true;
}

bool EquipmentConfigId::AdjustPassiveSkillLevel(int32_t index, int32_t level) {
    if (!IndexIn(index, passiveSkills.size())) return false;
    passiveSkills[static_cast<size_t>(index)].level = level;
    return true;
}

// Id and level are reset together with the list; a skillId left behind would still count as a
// skill and send the next added one to activeSkills.
void EquipmentConfigId::ClearAllActiveSkills() {
    skillId.clear();
    skillLevel = 0;
    activeSkills.clear();
}

void EquipmentConfigId::SetAncientSkillId(int32_t id) {
    // The tier is read only when the entry is created. A later change of Tier, or of the id
    // through this method, leaves the stored level as it was.
    if (ancientSkills.empty())
        ancientSkills.push_back({id, static_cast<int32_t>(Tier)});
    else
        ancientSkills.front().id = id;
}

std::string EquipmentConfigId::ToString() const {
    std::string stats;
    // The separator goes in front of every stat but the first, so no trailing comma has to be cut,
    // and a piece without bonus stats prints "[]".
    for (const EquipmentStat& stat : Stats) stats += (stats.empty() ? "" : ", ") + StatText(stat);
    return fmt::format("Type {0}, grade {1}, rarity {2}, main stats {3}, bonus stats [{4}]",
                       helpers::EnumToString(EquipmentType), helpers::EnumToString(Tier), helpers::EnumToString(Rarity),
                       StatText(MainStat), stats);
}

void RuneSlot::Equip(RuneType type, RuneRarity rarity) {
    // Thrown before anything is written, so the rune already in the slot survives a refused call.
    // Swapping a rune in one step is what Replace is for.
    if (!isEmpty) throw core::InvalidOperationError("Rune slot is not empty. Cannot equip new rune");
    Replace(type, rarity);
}

void RuneSlot::Replace(RuneType type, RuneRarity rarity) {
    isEmpty = false;
    runeType = type;
    runeRarity = rarity;
}

RuneType RuneSlot::CurrentEquippedRuneType() const {
    // Unequip only raises the flag and leaves the old kind in runeType, so without this test a
    // stale rune would be answered.
    if (isEmpty) throw core::InvalidOperationError("Rune slot is empty");
    return runeType;
}

RuneRarity RuneSlot::CurrentEquippedRuneRarity() const {
    if (isEmpty) throw core::InvalidOperationError("Rune slot is empty");
    return runeRarity;
}

// The parameter hides the member of the same name and is moved from in the initialiser list.
// ResetRuneSlots reads the member, which is filled by then; the body must not read runeSlotCount
// from the parameter's name.
EquipmentCollectData::EquipmentCollectData(EquipmentConfigId configId, int32_t collectId)
    : collectID(collectId), configId(std::move(configId)) {
    ResetRuneSlots();
}

// The identity's runeSlotCount stays as it is, so a later ResetRuneSlots drops the added slot.
// Growing the vector may move its elements, which ends the validity of pointers got from
// FindRuneSlot.
int32_t EquipmentCollectData::AddRuneSlot() {
    runeSlots.emplace_back();
    return static_cast<int32_t>(runeSlots.size()) - 1;
}

RuneSlot* EquipmentCollectData::FindRuneSlot(int32_t slotIndex) {
    return slotIndex >= 0 && static_cast<size_t>(slotIndex) < runeSlots.size() ? &runeSlots[static_cast<size_t>(slotIndex)]
                                                                              : nullptr;
}

const RuneSlot* EquipmentCollectData::FindRuneSlot(int32_t slotIndex) const {
    // Casting const away is allowed because the other overload only looks the slot up and changes
    // nothing; the result is const again on return.
    return const_cast<EquipmentCollectData*>(this)->FindRuneSlot(slotIndex);
}

// Answers copies in slot order. Their positions are not the slot indices once an empty slot was
// skipped, and changing a copy does not change the piece.
std::vector<RuneSlot> EquipmentCollectData::FindNotEmptyRuneSlots() const {
    std::vector<RuneSlot> filled;
    for (const RuneSlot& slot : runeSlots)
        if (!slot.IsEmpty()) filled.push_back(slot);
    return filled;
}

bool EquipmentCollectData::HasNotEmptyRuneSlot() const {
    return std::any_of(runeSlots.begin(), runeSlots.end(), [](const RuneSlot& slot) { return !slot.IsEmpty(); });
}

// The empty test comes first because an empty slot still holds a kind and a rarity: a new one
// reads OFFENSE and DAMAGED and would otherwise match a search for that rune.
std::vector<RuneSlot> EquipmentCollectData::FindRuneSlotsContain(RuneType runeType, RuneRarity runeRarity) const {
    std::vector<RuneSlot> holding;
    for (const RuneSlot& slot : runeSlots)
        if (!slot.IsEmpty() && slot.runeType == runeType && slot.runeRarity == runeRarity) holding.push_back(slot);
    return holding;
}

void EquipmentCollectData::ResetRuneSlots() {
    // A negative count is raised to 0 before the cast, since as a size_t it would ask for an
    // enormous list. Every old slot is replaced, so runes to be kept must be taken out beforehand.
    runeSlots.assign(static_cast<size_t>(std::max(configId.runeSlotCount, 0)), RuneSlot{});
}

EquipmentConfigId& EquipmentConfigId::FakeData(config::EquipmentType equipmentType, config::EquipmentTier tier,
                                               config::Rarity rarity, std::optional<EquipmentStat> mainStat,
                                               const std::vector<EquipmentStat>& stats) {
    EquipmentType = equipmentType;
    Tier = tier;
    Rarity = rarity;
    // Merged in place (`stats` may be Stats itself): the first stat of a type
    // keeps its place and the later ones add their values to it, in order.
    if (&stats != &Stats) Stats = stats;
    // Everything before kept is merged already and has distinct types. With types B, A, B and
    // values 2, 1, 3 the loop leaves B 5, A 1 and moves kept to the third place.
    auto kept = Stats.begin();
    // kept never gets ahead of the stat being read, so writing through it overwrites no unread
    // stat. Merging adds only value; the first stat's cacheValueBeforeRebalance144 stays.
    for (const EquipmentStat& stat : Stats) {
        const auto same = std::find_if(Stats.begin(), kept, [&stat](const EquipmentStat& k) { return k.type == stat.type; });
        if (same == kept)
            *kept++ = stat;
        else
            same->value += stat.value;
    }
    // From kept on there are only leftovers whose values were already added to an earlier stat.
    Stats.erase(kept, Stats.end());
    // The types are distinct now, so this order is the only one by type.
    std::sort(Stats.begin(), Stats.end(), [](const EquipmentStat& a, const EquipmentStat& b) { return a.type < b.type; });
    // Without a given stat the previous MainStat stays, as do the skills, rune slot count and ids,
    // which this method does not touch.
    if (mainStat) MainStat = *mainStat;
    return *this;
}

using platform::json::FieldTable;

const FieldTable<EquipmentStat>& EquipmentStat::JsonFields() {
    // The static local is built on the first call and shared by all later ones, so the reference
    // stays valid for the callers.
    static const auto table = FieldTable<EquipmentStat>("EquipmentStat")
                                  .Field("value", &EquipmentStat::value)
                                  .Field("type", &EquipmentStat::type)
                                  .Field("cacheValueBeforeRebalance144", &EquipmentStat::cacheValueBeforeRebalance144);
    return table;
}

const FieldTable<ActiveSkill>& ActiveSkill::JsonFields() {
    static const auto table = FieldTable<ActiveSkill>("ActiveSkill").Field("id", &ActiveSkill::id).Field("level", &ActiveSkill::level);
    return table;
}

const FieldTable<PassiveSkill>& PassiveSkill::JsonFields() {
    static const auto table =
        FieldTable<PassiveSkill>("PassiveSkill").Field("name", &PassiveSkill::name).Field("level", &PassiveSkill::level);
    return table;
}

const FieldTable<AncientSkill>& AncientSkill::JsonFields() {
    static const auto table = FieldTable<AncientSkill>("AncientSkill").Field("id", &AncientSkill::id).Field("level", &AncientSkill::level);
    return table;
}

const FieldTable<EquipmentConfigId>& EquipmentConfigId::JsonFields() {
    static const auto table = FieldTable<EquipmentConfigId>("EquipmentConfigId")
                                  .Field("skillId", &EquipmentConfigId::skillId)
                                  .Field("skillLevel", &EquipmentConfigId::skillLevel)
                                  .Field("runeSlotCount", &EquipmentConfigId::runeSlotCount)
                                  .Field("passiveSkills", &EquipmentConfigId::passiveSkills)
                                  .Field("activeSkills", &EquipmentConfigId::activeSkills)
                                  .Field("ancientSkills", &EquipmentConfigId::ancientSkills)
                                  .Field("collectId", &EquipmentConfigId::collectId)
                                  .Field("EquipmentType", &EquipmentConfigId::EquipmentType)
                                  .Field("Tier", &EquipmentConfigId::Tier)
                                  .Field("Rarity", &EquipmentConfigId::Rarity)
                                  .Field("MainStat", &EquipmentConfigId::MainStat)
                                  .Field("Stats", &EquipmentConfigId::Stats)
                                  .Field("visualId", &EquipmentConfigId::visualId)
                                  .Field("visualCategory", &EquipmentConfigId::visualCategory);
    return table;
}

const FieldTable<RuneSlot>& RuneSlot::JsonFields() {
    static const auto table = FieldTable<RuneSlot>("RuneSlot")
                                  .Field("isEmpty", &RuneSlot::isEmpty)
                                  .Field("runeType", &RuneSlot::runeType)
                                  .Field("runeRarity", &RuneSlot::runeRarity);
    return table;
}

const FieldTable<EquipmentCollectData>& EquipmentCollectData::JsonFields() {
    // collectID here and collectId inside configId are separate fields; the constructor sets only
    // the former.
    static const auto table = FieldTable<EquipmentCollectData>("EquipmentCollectData")
                                  .Field("collectID", &EquipmentCollectData::collectID)
                                  .Field("configId", &EquipmentCollectData::configId)
                                  .Field("runeSlots", &EquipmentCollectData::runeSlots)
                                  .Field("reforgeCount", &EquipmentCollectData::reforgeCount)
                                  .Field("ownerName", &EquipmentCollectData::ownerName)
                                  .Field("usedCharge", &EquipmentCollectData::usedCharge)
                                  .Field("enhanceLevelObscuredInt", &EquipmentCollectData::enhanceLevelObscuredInt)
                                  .Field("awakenExpObscured", &EquipmentCollectData::awakenExpObscured)
                                  .Field("ancientExpObscured", &EquipmentCollectData::ancientExpObscured);
    return table;
}

}  // namespace userdata
