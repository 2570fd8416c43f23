/*
 * Stores the test dungeon's per-skill settings and maps them, with the rest of the tool's inputs,
 * to JSON. Active, signature and passive skills have separate lists, each searched by a text key
 * made from group, sub and skill id. Every getter and setter goes through the same find-or-append
 * lookup, so even reading a skill for the first time adds an entry to its list. The field tables
 * at the end name what is stored.
 */
#include "features/devtools/TestDungeonTools.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/json/Mapper.h"

namespace features {
namespace {

// The entry of the key, appended with zero values when the list has none.
template <class Entry>
Entry& EntryOf(std::vector<Entry>& entries, const std::string& key) {
    // A linear search in which the first match wins, so a later entry with the same key would
    // never be reached.
    const auto found = std::find_if(entries.begin(), entries.end(), [&key](const Entry& entry) { return entry.skillId == key; });
    if (found != entries.end()) return *found;
    Entry added;
    added.skillId = key;
    // Appending may move the whole list, so a reference returned earlier must not be used after a
    // lookup that adds an entry.
    return entries.emplace_back(std::move(added));
}

// The level field of the rune kind; null for a value that is no rune kind.
int32_t* RuneLevelOf(TestDungeonToolsActiveSkilLData& entry, config::loadout::RuneType runeType) {
    // There is no default case; a number cast to the enum that matches no kind falls through to
    // the null below.
    switch (runeType) {
        case config::loadout::RuneType::Power:
            return &entry.powerRuneLevel;
        case config::loadout::RuneType::Arcane:
            return &entry.arcaneRuneLevel;
        case config::loadout::RuneType::Tactic:
            return &entry.tacticRuneLevel;
    }
    return nullptr;
}

}  // namespace

// Ids 1, 2, 3 give "1_2_3". The separators keep different ids apart: 1, 23, 4 gives "1_23_4" while
// 12, 3, 4 gives "12_3_4". Stored entries are found by this text, so a changed format would orphan
// them.
std::string TestDungeonTools::SkillKey(int32_t groupId, int32_t subId, int32_t skillId) {
    return fmt::format("{0}_{1}_{2}", groupId, subId, skillId);
}

// Returns the stored entry itself, so writing through the reference changes the list. Use it
// before the next lookup in the active list.
TestDungeonToolsActiveSkilLData& TestDungeonTools::GetTestDungeonToolsActiveSkilLData(int32_t groupId, int32_t subId,
                                                                                       int32_t skillId) {
    return EntryOf(ActiveSkilLDatas, SkillKey(groupId, subId, skillId));
}

// Works like the active lookup but on its own list, so the same ids can have one entry in each
// list without sharing values.
TestDungeonToolSignatureSkillData& TestDungeonTools::GetTestDungeonToolsSignatureSkilLData(int32_t groupId, int32_t subId,
                                                                                            int32_t skillId) {
    return EntryOf(SignatureSkillDatas, SkillKey(groupId, subId, skillId));
}

// The passive list has its own entries too, and the same limit on how long the reference may be
// kept.
TestDungeonToolPassiveSkillData& TestDungeonTools::GetTestDungeonToolPassiveSkilLData(int32_t groupId, int32_t subId,
                                                                                       int32_t skillId) {
    return EntryOf(PassiveSkillDatas, SkillKey(groupId, subId, skillId));
}

int32_t TestDungeonTools::GetActiveSkillRuneLevel(int32_t groupId, int32_t subId, int32_t skillId, config::loadout::RuneType runeType) {
    // The pointer leads into the entry just found or added. For a value that is no rune kind the
    // result is 0, though the skill's entry has been added by then.
    const int32_t* level = RuneLevelOf(GetTestDungeonToolsActiveSkilLData(groupId, subId, skillId), runeType);
    return level != nullptr ? *level : 0;
}

void TestDungeonTools::SetActiveSkillRuneLevel(int32_t groupId, int32_t subId, int32_t skillId, config::loadout::RuneType runeType,
                                               int32_t level) {
    // A value that is no rune kind writes no level, but the lookup still adds a missing entry. The
    // level is stored as given.
    if (int32_t* field = RuneLevelOf(GetTestDungeonToolsActiveSkilLData(groupId, subId, skillId), runeType)) *field = level;
}

int32_t TestDungeonTools::GetActiveSkillOrder(int32_t groupId, int32_t subId, int32_t skillId) {
    // The order shares an entry with the skill's rune levels, so asking for it may create that
    // entry.
    return GetTestDungeonToolsActiveSkilLData(groupId, subId, skillId).skillOrder;
}

void TestDungeonTools::SetActiveSkillOrder(int32_t groupId, int32_t subId, int32_t skillId, int32_t order) {
    // Only this skill's order changes; the orders of other skills are not shifted to make room.
    GetTestDungeonToolsActiveSkilLData(groupId, subId, skillId).skillOrder = order;
}

int32_t TestDungeonTools::GetSignatureSkillLevel(int32_t groupId, int32_t subId, int32_t skillId) {
    // A skill not seen before is added to the signature list and its fresh level returned.
    return GetTestDungeonToolsSignatureSkilLData(groupId, subId, skillId).level;
}

void TestDungeonTools::SetSignatureSkillLevel(int32_t groupId, int32_t subId, int32_t skillId, int32_t level) {
    GetTestDungeonToolsSignatureSkilLData(groupId, subId, skillId).level = level;
}

int32_t TestDungeonTools::GetPassiveSkillLevel(int32_t groupId, int32_t subId, int32_t skillId) {
    // Reading adds a missing passive entry in the same way, so the list may grow without a setter
    // being called.
    return GetTestDungeonToolPassiveSkilLData(groupId, subId, skillId).level;
}

void TestDungeonTools::SetPassiveSkillLevel(int32_t groupId, int32_t subId, int32_t skillId, int32_t level) {
    GetTestDungeonToolPassiveSkilLData(groupId, subId, skillId).level = level;
}

const platform::json::FieldTable<TestDungeonToolsActiveSkilLData>& TestDungeonToolsActiveSkilLData::JsonFields() {
    using S = TestDungeonToolsActiveSkilLData;
    // The entry's key is stored beside its levels, since lookups after loading compare that text
    // and not the position in the list.
    static const auto fields = platform::json::FieldTable<S>("TestDungeonToolsActiveSkilLData")
                                   .Field("skillId", &S::skillId)
                                   .Field("powerRuneLevel", &S::powerRuneLevel)
                                   .Field("tacticRuneLevel", &S::tacticRuneLevel)
                                   .Field("arcaneRuneLevel", &S::arcaneRuneLevel)
                                   .Field("skillOrder", &S::skillOrder);
    return fields;
}

const platform::json::FieldTable<TestDungeonToolSignatureSkillData>& TestDungeonToolSignatureSkillData::JsonFields() {
    using S = TestDungeonToolSignatureSkillData;
    // Only key and level are mapped. The table is made on the first call and kept, so handing out
    // a reference is fine.
    static const auto fields =
        platform::json::FieldTable<S>("TestDungeonToolSignatureSkillData").Field("skillId", &S::skillId).Field("level", &S::level);
    return fields;
}

const platform::json::FieldTable<TestDungeonToolPassiveSkillData>& TestDungeonToolPassiveSkillData::JsonFields() {
    using S = TestDungeonToolPassiveSkillData;
    // Kept apart from the signature table although the fields look alike, because member pointers
    // belong to one type.
    static const auto fields =
        platform::json::FieldTable<S>("TestDungeonToolPassiveSkillData").Field("skillId", &S::skillId).Field("level", &S::level);
    return fields;
}

const platform::json::FieldTable<TestDungeonTools>& TestDungeonTools::JsonFields() {
    using S = TestDungeonTools;
    // The three skill lists hold entries whose own fields are described by the tables above.
    // Stored text has to use these names exactly as spelled here, capitals included; renaming a
    // member alone does not change them.
    static const auto fields = platform::json::FieldTable<S>("TestDungeonTools")
                                   .Field("groupdId", &S::groupdId)
                                   .Field("subId", &S::subId)
                                   .Field("level", &S::level)
                                   .Field("helmetStat", &S::helmetStat)
                                   .Field("armorStat", &S::armorStat)
                                   .Field("pantStat", &S::pantStat)
                                   .Field("weaponStat", &S::weaponStat)
                                   .Field("amuletStat", &S::amuletStat)
                                   .Field("ringStat", &S::ringStat)
                                   .Field("petGroupId", &S::petGroupId)
                                   .Field("petSubId", &S::petSubId)
                                   .Field("ancientId1", &S::ancientId1)
                                   .Field("ancientLv1", &S::ancientLv1)
                                   .Field("ancientId2", &S::ancientId2)
                                   .Field("ancientLv2", &S::ancientLv2)
                                   .Field("ActiveSkilLDatas", &S::ActiveSkilLDatas)
                                   .Field("SignatureSkillDatas", &S::SignatureSkillDatas)
                                   .Field("PassiveSkillDatas", &S::PassiveSkillDatas)
                                   .Field("dungeonId", &S::dungeonId);
    return fields;
}

}  // namespace features
