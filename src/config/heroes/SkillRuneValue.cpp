/*
 * Resolves one skill's three rune values in the constructor, combining the row's value lists with
 * the loadout's rune levels. A std::exception on the way does not reach the caller: the object is
 * still built, with zeros.
 */
#include "config/heroes/SkillRuneValue.h"

#include <fmt/format.h>

#include "config/fighters/AbsHeroData.h"
#include "config/heroes/HeroConfig.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "userdata/SkillEquippedData.h"

namespace config {

SkillRuneValue::SkillRuneValue(int32_t skillId, const HeroConfig& heroConfig,
                               userdata::SkillEquippedData& characterSkillData, const AbsHeroData& heroData) {
    using loadout::RuneType;
    try {
        const CharacterActiveSkillStat* row =
            heroConfig.GetCharacterActiveSkillStat(heroData.GroupId(), heroData.SubId(), skillId);
        if (!row) {
            // Thrown inside the try on purpose of flow: a missing row takes the same log-and-zero
            // path as a failing level lookup.
            throw core::ArgumentError(fmt::format("There is no active skill stat of id '{0}_{1}_{2}'",
                                                  heroData.GroupId(), heroData.SubId(), skillId));
        }
        powerRuneValue = row->GetValue(RuneType::Power, characterSkillData.GetRuneLevel(skillId, RuneType::Power));
        arcaneRuneValue = row->GetValue(RuneType::Arcane, characterSkillData.GetRuneLevel(skillId, RuneType::Arcane));
        tacticRuneValue = row->GetValue(RuneType::Tactic, characterSkillData.GetRuneLevel(skillId, RuneType::Tactic));
    } catch (const std::exception& error) {
        // Power or Arcane may already be set when a later lookup throws, so the three are reset
        // together and no partial result remains.
        powerRuneValue = arcaneRuneValue = tacticRuneValue = 0;
        core::DLog::LogException(error);
    }
}

}  // namespace config
