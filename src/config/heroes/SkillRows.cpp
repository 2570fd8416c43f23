/*
 * Maps the active, signature and passive skill rows from config data and answers questions about
 * them. Each row type chains the shared skill columns into its own field table, so one common list
 * serves the three kinds. Values by level go through one lookup, which falls back to a base number
 * when the level has no entry. Enum-like columns stay as text in the row and are parsed when a
 * getter asks for them. The rows keep no state beyond their mapped columns, so the getters can be
 * called in any order once a row is filled.
 */
#include "config/heroes/SkillRows.h"

#include "av/localization/LocalizationText.h"
#include "config/registry/TableMaps.h"
#include "platform/json/Mapper.h"
#include "helpers/EnumParseUtils.h"

namespace config {

using loadout::RuneType;

// A level past the end falls back to the base instead of holding the last entry. With baseValue 5
// and values {10, 20}, level 0 gives 5, level 2 gives 20 and level 3 gives 5 again, so callers
// have to keep levels within the list.
double GetRuneValue(int32_t level, double baseValue, const std::vector<double>& values) {
    if (level < 1 || level > static_cast<int32_t>(values.size())) return baseValue;
    return values[static_cast<std::size_t>(level - 1)];
}

const FieldTable<ISkillStat>& ISkillStat::CommonFields() {
    using S = ISkillStat;
    // Built on the first call and shared from then on. The quoted names are the column keys the
    // data must use, so a renamed member can keep its key, while a renamed key needs the data
    // changed too.
    static const auto fields = FieldTable<S>("ISkillStat")
                                   .Field("groupId", &S::groupId)
                                   .Field("subId", &S::subId)
                                   .Field("skillId", &S::skillId)
                                   .Field("name", &S::name)
                                   .Field("cooldown", &S::cooldown)
                                   .Field("scalePower", &S::scalePower)
                                   .Field("skillPower", &S::skillPower)
                                   .Field("unlockLevel", &S::unlockLevel)
                                   .Field("icon", &S::icon)
                                   .Field("damageType", &S::damageType)
                                   .Field("order", &S::order)
                                   .Field("localizeName", &S::localizeName)
                                   .Field("localizeDescription", &S::localizeDescription);
    return fields;
}

std::string ISkillStat::GetLocalizedName() const {
    return localizeName.empty() ? name : av::LocalizationText::GetString(localizeName, true);
}

std::string ISkillStat::GetLocalizedDescription() const {
    return localizeDescription.empty() ? std::string() : av::LocalizationText::GetString(localizeDescription, true);
}

const FieldTable<CharacterActiveSkillStat>& CharacterActiveSkillStat::JsonFields() {
    using S = CharacterActiveSkillStat;
    // Members brings in the shared columns first; a column added to CommonFields therefore reaches
    // the active, signature and passive rows together.
    static const auto fields = FieldTable<S>("CharacterActiveSkillStat")
                                   .Members(ISkillStat::CommonFields())
                                   .Field("cooldownCharge", &S::cooldownCharge)
                                   .Field("arcaneRunes", &S::arcaneRunes)
                                   .Field("powerRunes", &S::powerRunes)
                                   .Field("tacticRunes", &S::tacticRunes)
                                   .Field("arcaneRuneDescription", &S::arcaneRuneDescription)
                                   .Field("powerRuneDescription", &S::powerRuneDescription)
                                   .Field("tacticRuneDescription", &S::tacticRuneDescription)
                                   .Field("tacticRuneStatsType", &S::tacticRuneStatsType)
                                   .Field("castingConditions", &S::castingConditions);
    return fields;
}

// The pointer refers to this row's own list, so it must not outlive the row. Null stands for a
// value outside the three rune kinds, and the callers below test for it.
const std::vector<double>* CharacterActiveSkillStat::Runes(RuneType runeType) const {
    switch (runeType) {
        case RuneType::Power: return &powerRunes;
        case RuneType::Arcane: return &arcaneRunes;
        case RuneType::Tactic: return &tacticRunes;
    }
    return nullptr;
}

// The list entries replace the base rather than add to it. With cooldown 8 and arcaneRunes {7, 6},
// Arcane gives 8 at level 0 and 6 at level 2. Tactic has no base column, so level 0 yields 0.
double CharacterActiveSkillStat::GetValue(RuneType runeType, int32_t runeLevel) const {
    switch (runeType) {
        case RuneType::Power: return GetRuneValue(runeLevel, scalePower, powerRunes);
        case RuneType::Arcane: return GetRuneValue(runeLevel, cooldown, arcaneRunes);
        case RuneType::Tactic: return GetRuneValue(runeLevel, 0.0, tacticRunes);
    }
    return 0.0;
}

std::string CharacterActiveSkillStat::GetRunDescription(RuneType runeType) const {
    std::string key;
    switch (runeType) {
        case RuneType::Power: key = powerRuneDescription; break;
        case RuneType::Arcane: key = arcaneRuneDescription; break;
        case RuneType::Tactic: key = tacticRuneDescription; break;
    }
    return av::LocalizationText::GetString(key, true);
}

bool CharacterActiveSkillStat::IsMaxRuneLevel(RuneType runeType, int32_t runeLevel) const {
    const auto* runes = Runes(runeType);
    // Levels beyond the list count as maxed too, and a kind with an empty list is maxed from level
    // 0. With three entries, level 2 is not maxed but level 3 is.
    return runes && runeLevel >= static_cast<int32_t>(runes->size());
}

int32_t CharacterActiveSkillStat::GetRuneMaxLevel(RuneType runeType) const {
    const auto* runes = Runes(runeType);
    // The list length is the top level because level n reads entry n - 1.
    return runes ? static_cast<int32_t>(runes->size()) : 0;
}

std::vector<ConditionName> CharacterActiveSkillStat::CastingConditionNames() const {
    std::vector<ConditionName> names;
    names.reserve(castingConditions.size());
    // Table order and duplicates are kept. One unknown name throws out of the whole call, so no
    // partial list is returned.
    for (const auto& text : castingConditions) names.push_back(helpers::EnumParseUtils::ParseStrict<ConditionName>(text));
    return names;
}

const FieldTable<CharacterSignatureSkillStat>& CharacterSignatureSkillStat::JsonFields() {
    using S = CharacterSignatureSkillStat;
    static const auto fields = FieldTable<S>("CharacterSignatureSkillStat")
                                   .Members(ISkillStat::CommonFields())
                                   .Field("multiplierOnVisual", &S::multiplierOnVisual)
                                   .Field("category", &S::category)
                                   .Field("value", &S::value);
    return fields;
}

SignatureSkillCategory CharacterSignatureSkillStat::GetSkillCategory() const {
    // Parsed on each call rather than while mapping, so a bad category in the table shows up only
    // when this is asked.
    return helpers::EnumParseUtils::ParseStrict<SignatureSkillCategory>(category);
}

const FieldTable<CharacterPassiveSkillStat>& CharacterPassiveSkillStat::JsonFields() {
    using S = CharacterPassiveSkillStat;
    static const auto fields = FieldTable<S>("CharacterPassiveSkillStat")
                                   .Members(ISkillStat::CommonFields())
                                   .Field("value", &S::value)
                                   .Field("multiplierOnVisual", &S::multiplierOnVisual);
    return fields;
}

PassiveSkillCode CharacterPassiveSkillStat::GetPassiveSkillCode() const {
    // The name column doubles as the code here and as the fallback of GetLocalizedName, so
    // changing it for display would break this parse.
    return helpers::EnumParseUtils::ParseStrict<PassiveSkillCode>(name);
}

}  // namespace config
