#pragma once

#include <cstdint>
#include <vector>

#include "config/enums/SkillEnums.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"

namespace userdata {

// The rune levels of one active skill in a loadout.
struct ActiveSkillRuneData {
    int32_t arcaneRuneLevel = 0;
    int32_t tacticRuneLevel = 0;
    int32_t powerRuneLevel = 0;

    // 0 for a value outside the three kinds.
    int32_t GetRuneLevel(config::loadout::RuneType runeType) const;
    // Ignores a value outside the three kinds.
    void SetRunLevel(config::loadout::RuneType runeType, int32_t level);

    static const platform::json::FieldTable<ActiveSkillRuneData>& JsonFields();
};

struct SignatureSkillLevelData {
    int32_t level = 0;

    static const platform::json::FieldTable<SignatureSkillLevelData>& JsonFields();
};

struct PassiveSkillLevelData {
    int32_t level = 0;

    static const platform::json::FieldTable<PassiveSkillLevelData>& JsonFields();
};

// The hero's live skill setup. Its first four members are a loadout of the
// time before presets; the presets are filled from them once.
struct CharacterSkillData {
    std::vector<int32_t> listActiveSkillEquipped;
    // The three maps are keyed by the skill number in decimal.
    platform::json::OrderedMap<ActiveSkillRuneData> activeSkillRuneData;
    platform::json::OrderedMap<SignatureSkillLevelData> signatureSkillLevelDatas;
    platform::json::OrderedMap<PassiveSkillLevelData> passiveSkillLevelDatas;
    // Below 1 means no layout was chosen.
    int32_t controllerLayoutId = -1;
    bool isPvpSkillGuideNotified = false;
    int32_t pointBylevel = 0;
    int32_t pointBonus = 0;

    // Both add the amount's magnitude, held at the int32 ceiling.
    void AddPointBonus(int32_t points);
    void AddSkillPointByLevel(int32_t points);
    // Every point that was not bought: by level and bonus.
    int32_t GetPointNormal() const { return pointBylevel + pointBonus; }
    void ResetListSkillEquipped() { listActiveSkillEquipped.clear(); }
    // A record with only the points of this one: no loadout, no layout
    // chosen, the guide not shown.
    CharacterSkillData Clone() const;

    void SetControllerLayoutId(int32_t id) { controllerLayoutId = id; }
    // The chosen controller layout; the default one when none was chosen.
    int32_t GetControllerLayoutId(int32_t defaultLayoutId) const {
        return controllerLayoutId >= 1 ? controllerLayoutId : defaultLayoutId;
    }
    void NotifyPvpSkillGuide() { isPvpSkillGuideNotified = true; }
    bool IsPvpSkillGuideNotified() const { return isPvpSkillGuideNotified; }

    static const platform::json::FieldTable<CharacterSkillData>& JsonFields();
};

}  // namespace userdata
