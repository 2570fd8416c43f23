#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/enums/SkillEnums.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"
#include "userdata/records/CharacterSkillData.h"

namespace userdata {

// Whether a skill is an ultimate: its decimal id contains "1007" or "1008".
bool IsUltimateSkill(int32_t skillId);

// A skill loadout: the equipped active skills in slot order (slots 0 to 2
// ordinary, slot 3 the ultimate) and the rune, signature and passive levels,
// each map keyed by the skill id in decimal. Reading a level of a skill
// without an entry adds the entry, at level 0.
class SkillEquippedData {
public:
    using RuneType = config::loadout::RuneType;

    std::vector<int32_t> listActiveSkillEquipped;
    platform::json::OrderedMap<ActiveSkillRuneData> activeSkillRuneData;
    platform::json::OrderedMap<SignatureSkillLevelData> signatureSkillLevelDatas;
    platform::json::OrderedMap<PassiveSkillLevelData> passiveSkillLevelDatas;

    std::vector<int32_t>& GetListActiveSkillEquipped() { return listActiveSkillEquipped; }

    // An ultimate goes into slot 3 (appended after three ordinary skills,
    // replacing the one there when four are equipped) and the index is
    // ignored; an ordinary skill replaces the slot at `index`, or is appended
    // when the index is past the end, fewer than three are equipped and it is
    // not already there. Anything else changes nothing.
    void EquipSkill(int32_t skillId, int32_t index);

    ActiveSkillRuneData& GetActiveSkillRuneData(int32_t skillId);
    SignatureSkillLevelData& GetSignatureSkillLevelData(int32_t skillId);
    PassiveSkillLevelData& GetPassiveSkillLevelData(int32_t skillId);

    int32_t GetRuneLevel(int32_t skillId, RuneType runeType);
    void SetRuneLevel(int32_t skillId, RuneType runeType, int32_t level);
    // Room for this many more signature entries, for the reads that will add
    // them (a battle's casts read the levels of the hero's signature skills).
    void MakeRoomForSignatureSkills(std::size_t count);
    int32_t GetSignatureSkillLevel(int32_t skillId);
    void SetSignatureSkillLevel(int32_t skillId, int32_t level);
    int32_t GetPassiveSkillLevel(int32_t skillId);
    void SetPassiveSkillLevel(int32_t skillId, int32_t level);
    bool IsPassiveSkillLearnt(int32_t skillId) { return GetPassiveSkillLevel(skillId) > 0; }

    // Skill points spent and refunded by the skill screen, which clamps the
    // amounts. The rune amount is added as passed; the others by magnitude.
    void InvestToRuneOfSkill(int32_t skillId, RuneType runeType, int32_t value);
    void InvestSignatureSkill(int32_t skillId, int32_t value);
    void InvestPassiveSkill(int32_t skillId, int32_t value);
    // One level back, never below 0.
    void DivestRuneOfSkill(int32_t skillId, RuneType runeType);
    void DivestSignatueSkill(int32_t skillId);
    void DivestPassiveSKill(int32_t skillId);

    // Every rune, signature and passive level summed.
    int32_t GetPointInvested() const;
    // Every level back to 0; the entries and the slots stay.
    void Reset();

    // Whether `other` differs: in the slots, then in the levels of the given
    // skills, checked in that order. Both loadouts end with an entry for
    // every skill looked at before the first difference.
    bool HasModifyData(SkillEquippedData& other, const std::vector<int32_t>& allActiveSkillId,
                       const std::vector<int32_t>& AllSignatureSkillId, const std::vector<int32_t>& AllPassiveSkillId);

    // Takes over the other loadout's slots and levels as copies.
    void UpdateData(const SkillEquippedData& other);

    static const platform::json::FieldTable<SkillEquippedData>& JsonFields();
};

enum class Preset : int32_t { PVE = 0, PVP = 1 };

// A loadout as a battle preset; a preset that was never initialised is a
// placeholder.
class SkillAndEquipmentPresetData {
public:
    SkillEquippedData& GetSkillEquippedData() { return skillEquippedData; }
    const SkillEquippedData& GetSkillEquippedData() const { return skillEquippedData; }
    bool HasInited() const { return hasInited; }
    // Marks the preset initialised; the loadout stays as it is.
    void Init() { hasInited = true; }

    // Fills the preset with copies of the hero's live setup, then marks it
    // initialised.
    void TransferData(const CharacterSkillData& live);
    // The same from another preset's loadout; logs at error level "transfer "
    // followed by the JSON text of the copied slots.
    void TransferData(const SkillAndEquipmentPresetData& preset);

    SkillEquippedData skillEquippedData;
    bool hasInited = false;

    static const platform::json::FieldTable<SkillAndEquipmentPresetData>& JsonFields();
};

}  // namespace userdata
