/*
 * Keeps a skill loadout: which active skills are equipped and what levels the runes, signature
 * skills and passives have. Level access goes through getters that find or create the entry for a
 * skill id, so even a read can grow the maps. Investing and divesting build on those getters, with
 * sums held within 32 bits. Presets wrap a loadout, are filled by copying from a live setup or
 * another preset, and are marked initialised by that copy.
 */
#include "userdata/SkillEquippedData.h"

#include <algorithm>
#include <string>

#include "core/DLog.h"
#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

namespace {

// The maps have text keys, so each access by id must go through this one form: 1203 becomes
// "1203".
std::string Key(int32_t skillId) { return std::to_string(skillId); }

// Takes 64 bits so that callers can add first and clamp once; they must widen an operand before
// adding.
int32_t SaturatingSum(int64_t sum) {
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

// Negating INT32_MIN would overflow, so it gives INT32_MAX, one less than its true magnitude.
int32_t Magnitude(int32_t value) { return value == INT32_MIN ? INT32_MAX : (value < 0 ? -value : value); }

}  // namespace

// The digits may stand anywhere in the id: 210073 matches through "1007", while 10070 and 51008
// match at the start and the end.
bool IsUltimateSkill(int32_t skillId) {
    const std::string text = std::to_string(skillId);
    return text.find("1007") != std::string::npos || text.find("1008") != std::string::npos;
}

void SkillEquippedData::EquipSkill(int32_t skillId, int32_t index) {
    auto& slots = listActiveSkillEquipped;
    if (IsUltimateSkill(skillId)) {
        // With fewer than three slots filled the ultimate is not equipped at all, because
        // appending it then would put it in an ordinary slot.
        if (slots.size() == 3) {
            slots.push_back(skillId);
        } else if (slots.size() == 4) {
            slots[3] = skillId;
        }
        return;
    }
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned
    // value.
    if (index >= 0 && static_cast<std::size_t>(index) < slots.size()) {
        slots[static_cast<std::size_t>(index)] = skillId;
        return;
    }
    // Past the end, the index only says that the skill is to be appended: with {11, 12} and index
    // 5, skill 13 lands in slot 2. A negative index, three filled slots or a skill already
    // equipped leave the list unchanged.
    if (index >= 0 && slots.size() <= 2 && std::find(slots.begin(), slots.end(), skillId) == slots.end()) {
        slots.push_back(skillId);
    }
}

ActiveSkillRuneData& SkillEquippedData::GetActiveSkillRuneData(int32_t skillId) { return activeSkillRuneData.GetOrAdd(Key(skillId)); }

SignatureSkillLevelData& SkillEquippedData::GetSignatureSkillLevelData(int32_t skillId) {
    return signatureSkillLevelDatas.GetOrAdd(Key(skillId));
}

PassiveSkillLevelData& SkillEquippedData::GetPassiveSkillLevelData(int32_t skillId) {
    return passiveSkillLevelDatas.GetOrAdd(Key(skillId));
}

int32_t SkillEquippedData::GetRuneLevel(int32_t skillId, RuneType runeType) {
    return GetActiveSkillRuneData(skillId).GetRuneLevel(runeType);
}

void SkillEquippedData::SetRuneLevel(int32_t skillId, RuneType runeType, int32_t level) {
    GetActiveSkillRuneData(skillId).SetRunLevel(runeType, level);
}

// The current count is added because the argument is the number of further entries, not a total.
void SkillEquippedData::MakeRoomForSignatureSkills(std::size_t count) {
    signatureSkillLevelDatas.Reserve(signatureSkillLevelDatas.Count() + count);
}

int32_t SkillEquippedData::GetSignatureSkillLevel(int32_t skillId) { return GetSignatureSkillLevelData(skillId).level; }

void SkillEquippedData::SetSignatureSkillLevel(int32_t skillId, int32_t level) { GetSignatureSkillLevelData(skillId).level = level; }

int32_t SkillEquippedData::GetPassiveSkillLevel(int32_t skillId) { return GetPassiveSkillLevelData(skillId).level; }

void SkillEquippedData::SetPassiveSkillLevel(int32_t skillId, int32_t level) { GetPassiveSkillLevelData(skillId).level = level; }

void SkillEquippedData::InvestToRuneOfSkill(int32_t skillId, RuneType runeType, int32_t value) {
    // The value keeps its sign, unlike in the two functions below: level 2 with -5 becomes -3.
    SetRuneLevel(skillId, runeType, SaturatingSum(int64_t{GetRuneLevel(skillId, runeType)} + value));
}

void SkillEquippedData::InvestSignatureSkill(int32_t skillId, int32_t value) {
    auto& entry = GetSignatureSkillLevelData(skillId);
    // Only the size of the value counts, so -3 raises the level by 3 just as 3 does.
    entry.level = SaturatingSum(int64_t{entry.level} + Magnitude(value));
}

void SkillEquippedData::InvestPassiveSkill(int32_t skillId, int32_t value) {
    auto& entry = GetPassiveSkillLevelData(skillId);
    entry.level = SaturatingSum(int64_t{entry.level} + Magnitude(value));
}

void SkillEquippedData::DivestRuneOfSkill(int32_t skillId, RuneType runeType) {
    const int32_t level = GetRuneLevel(skillId, runeType);
    // A level of 0 or below is left as it is, though the read above has already created the entry
    // if it was missing.
    if (level > 0) SetRuneLevel(skillId, runeType, level - 1);
}

void SkillEquippedData::DivestSignatueSkill(int32_t skillId) {
    auto& entry = GetSignatureSkillLevelData(skillId);
    if (entry.level > 0) --entry.level;
}

void SkillEquippedData::DivestPassiveSKill(int32_t skillId) {
    auto& entry = GetPassiveSkillLevelData(skillId);
    if (entry.level > 0) --entry.level;
}

int32_t SkillEquippedData::GetPointInvested() const {
    int64_t points = 0;
    for (const auto& [skill, runes] : activeSkillRuneData) {
        // The first operand is widened so that the three levels are added in 64 bits; the total is
        // clamped only once at the end, so large levels cannot overflow on the way.
        points += int64_t{runes.powerRuneLevel} + runes.arcaneRuneLevel + runes.tacticRuneLevel;
    }
    for (const auto& [skill, signature] : signatureSkillLevelDatas) points += signature.level;
    for (const auto& [skill, passive] : passiveSkillLevelDatas) points += passive.level;
    return SaturatingSum(points);
}

void SkillEquippedData::Reset() {
    for (auto [skill, runes] : activeSkillRuneData) runes = ActiveSkillRuneData{};
    for (auto [skill, signature] : signatureSkillLevelDatas) signature.level = 0;
    for (auto [skill, passive] : passiveSkillLevelDatas) passive.level = 0;
}

// The other loadout is not const because its getters may add entries while comparing. Only skills
// in the given lists have their levels compared, so a difference in another skill goes unnoticed.
bool SkillEquippedData::HasModifyData(SkillEquippedData& other, const std::vector<int32_t>& allActiveSkillId,
                                      const std::vector<int32_t>& AllSignatureSkillId, const std::vector<int32_t>& AllPassiveSkillId) {
    // Order matters here: {11, 12, 13} and {12, 11, 13} count as different. Returning at this
    // point adds no entries to either side.
    if (listActiveSkillEquipped != other.listActiveSkillEquipped) return true;
    for (int32_t skillId : allActiveSkillId) {
        for (RuneType rune : {RuneType::Power, RuneType::Arcane, RuneType::Tactic}) {
            if (GetRuneLevel(skillId, rune) != other.GetRuneLevel(skillId, rune)) return true;
        }
    }
    for (int32_t skillId : AllSignatureSkillId) {
        if (GetSignatureSkillLevel(skillId) != other.GetSignatureSkillLevel(skillId)) return true;
    }
    for (int32_t skillId : AllPassiveSkillId) {
        if (GetPassiveSkillLevel(skillId) != other.GetPassiveSkillLevel(skillId)) return true;
    }
    return false;
}

// Replaces the maps whole rather than merging them, so entries found only in this loadout are gone
// afterwards.
void SkillEquippedData::UpdateData(const SkillEquippedData& other) {
    listActiveSkillEquipped = other.listActiveSkillEquipped;
    activeSkillRuneData = other.activeSkillRuneData;
    signatureSkillLevelDatas = other.signatureSkillLevelDatas;
    passiveSkillLevelDatas = other.passiveSkillLevelDatas;
}

// The live setup is another type than SkillEquippedData, so UpdateData cannot take it and the
// members are copied one by one. A member added to the loadout needs a line here, in UpdateData
// and in JsonFields.
void SkillAndEquipmentPresetData::TransferData(const CharacterSkillData& live) {
    skillEquippedData.listActiveSkillEquipped = live.listActiveSkillEquipped;
    skillEquippedData.activeSkillRuneData = live.activeSkillRuneData;
    skillEquippedData.signatureSkillLevelDatas = live.signatureSkillLevelDatas;
    skillEquippedData.passiveSkillLevelDatas = live.passiveSkillLevelDatas;
    Init();
}

void SkillAndEquipmentPresetData::TransferData(const SkillAndEquipmentPresetData& preset) {
    skillEquippedData.UpdateData(preset.skillEquippedData);
    core::DLog::Log("transfer " + platform::json::Write(skillEquippedData.listActiveSkillEquipped));
    // Marks this preset initialised whatever the source's own flag says, so copying from a preset
    // that never was still sets it.
    Init();
}

const FieldTable<SkillEquippedData>& SkillEquippedData::JsonFields() {
    // The static table is built on the first call and shared by later ones, so the returned
    // reference stays valid until the program ends.
    static const auto table = FieldTable<SkillEquippedData>("SkillEquippedData")
                                  .Field("listActiveSkillEquipped", &SkillEquippedData::listActiveSkillEquipped)
                                  .Field("activeSkillRuneData", &SkillEquippedData::activeSkillRuneData)
                                  .Field("signatureSkillLevelDatas", &SkillEquippedData::signatureSkillLevelDatas)
                                  .Field("passiveSkillLevelDatas", &SkillEquippedData::passiveSkillLevelDatas);
    return table;
}

// The flag is stored next to the loadout, so a preset that has been filled is still known as such
// after loading.
const FieldTable<SkillAndEquipmentPresetData>& SkillAndEquipmentPresetData::JsonFields() {
    static const auto table = FieldTable<SkillAndEquipmentPresetData>("SkillAndEquipmentPresetData")
                                  .Field("skillEquippedData", &SkillAndEquipmentPresetData::skillEquippedData)
                                  .Field("hasInited", &SkillAndEquipmentPresetData::hasInited);
    return table;
}

}  // namespace userdata
