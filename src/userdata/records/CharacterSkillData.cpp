/*
 * Holds the logic behind the hero's skill setup: rune levels by kind, skill points that only grow,
 * and the JSON tables that save them. Both point counters go through AddMagnitude, so they share
 * one rule for negative amounts and for the ceiling. The table of CharacterSkillData refers to
 * members of the three smaller records, each of which brings its own table.
 */
#include "userdata/records/CharacterSkillData.h"

#include <cstdint>
#include <limits>

#include "platform/json/Mapper.h"

namespace userdata {

using config::loadout::RuneType;
using platform::json::FieldTable;

namespace {

// The count with the points' magnitude added, held at the int32 ceiling.
int32_t AddMagnitude(int32_t count, int32_t points) {
    // Widened before the sign is turned, because the magnitude of the lowest int32 doesn't fit in
    // an int32. An amount of -5 adds 5, just as 5 does.
    const int64_t magnitude = points < 0 ? -static_cast<int64_t>(points) : points;
    const int64_t sum = static_cast<int64_t>(count) + magnitude;
    // Only the upper bound needs a test, since the magnitude is never negative and can't push the
    // count down. A count of 2147483600 with 100 more points stops at 2147483647 instead of
    // overflowing.
    return sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(sum);
}

}  // namespace

int32_t ActiveSkillRuneData::GetRuneLevel(RuneType runeType) const {
    switch (runeType) {
        case RuneType::Power: return powerRuneLevel;
        case RuneType::Arcane: return arcaneRuneLevel;
        case RuneType::Tactic: return tacticRuneLevel;
    }
    // Reached only by a number outside the named kinds, such as one cast from data. A new rune
    // kind needs a case here and in SetRunLevel, or its level reads as 0 and isn't stored.
    return 0;
}

void ActiveSkillRuneData::SetRunLevel(RuneType runeType, int32_t level) {
    switch (runeType) {
        case RuneType::Power: powerRuneLevel = level; break;
        case RuneType::Arcane: arcaneRuneLevel = level; break;
        case RuneType::Tactic: tacticRuneLevel = level; break;
    }
}

void CharacterSkillData::AddPointBonus(int32_t points) { pointBonus = AddMagnitude(pointBonus, points); }

void CharacterSkillData::AddSkillPointByLevel(int32_t points) { pointBylevel = AddMagnitude(pointBylevel, points); }

CharacterSkillData CharacterSkillData::Clone() const {
    // Starts from the member defaults and takes over just the two counters, so a member added to
    // the record later is left out of the clone until it is copied here.
    CharacterSkillData copy;
    copy.pointBylevel = pointBylevel;
    copy.pointBonus = pointBonus;
    return copy;
}

const FieldTable<ActiveSkillRuneData>& ActiveSkillRuneData::JsonFields() {
    static const auto table = FieldTable<ActiveSkillRuneData>("ActiveSkillRuneData")
                                  .Field("arcaneRuneLevel", &ActiveSkillRuneData::arcaneRuneLevel)
                                  .Field("tacticRuneLevel", &ActiveSkillRuneData::tacticRuneLevel)
                                  .Field("powerRuneLevel", &ActiveSkillRuneData::powerRuneLevel);
    return table;
}

const FieldTable<SignatureSkillLevelData>& SignatureSkillLevelData::JsonFields() {
    static const auto table = FieldTable<SignatureSkillLevelData>("SignatureSkillLevelData").Field("level", &SignatureSkillLevelData::level);
    return table;
}

const FieldTable<PassiveSkillLevelData>& PassiveSkillLevelData::JsonFields() {
    static const auto table = FieldTable<PassiveSkillLevelData>("PassiveSkillLevelData").Field("level", &PassiveSkillLevelData::level);
    return table;
}

const FieldTable<CharacterSkillData>& CharacterSkillData::JsonFields() {
    // A member without an entry in this table isn't saved, so a new one that has to last needs a
    // line here. The key "pointBylevel" keeps its odd spelling because it has to match the stored
    // data.
    static const auto table = FieldTable<CharacterSkillData>("CharacterSkillData")
                                  .Field("listActiveSkillEquipped", &CharacterSkillData::listActiveSkillEquipped)
                                  .Field("activeSkillRuneData", &CharacterSkillData::activeSkillRuneData)
                                  .Field("signatureSkillLevelDatas", &CharacterSkillData::signatureSkillLevelDatas)
                                  .Field("passiveSkillLevelDatas", &CharacterSkillData::passiveSkillLevelDatas)
                                  .Field("controllerLayoutId", &CharacterSkillData::controllerLayoutId)
                                  .Field("isPvpSkillGuideNotified", &CharacterSkillData::isPvpSkillGuideNotified)
                                  .Field("pointBylevel", &CharacterSkillData::pointBylevel)
                                  .Field("pointBonus", &CharacterSkillData::pointBonus);
    return table;
}

}  // namespace userdata
