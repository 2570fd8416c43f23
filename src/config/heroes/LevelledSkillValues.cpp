/*
 * Turns a skill id and a loadout into one number: the id's full text finds the row in the hero
 * table, the id's skill number finds the level in the loadout, and the row gives its value at that
 * level. The two constructors differ only in the kind of row and level they ask for.
 */
#include "config/heroes/LevelledSkillValues.h"

#include <fmt/format.h>

#include "config/heroes/HeroConfig.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "userdata/SkillEquippedData.h"

namespace config {

namespace {

// The row's value at `level`, or 0 after logging when the row is missing.
template <class Row>
float LevelledValueOrZero(const Row* row, const char* kind, const SkillConfigId& id, auto&& level) {
    // The level comes as a callable so that it is read inside the try and only once the row is
    // known to exist; a failure while reading it also ends as a logged 0.
    try {
        if (!row) throw core::ArgumentError(fmt::format("There is no {0} skill stat of id '{1}'", kind, id.Id()));
        return static_cast<float>(row->GetValue(level()));
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        return 0.0f;
    }
}

}  // namespace

PassiveSkillValue::PassiveSkillValue(const SkillConfigId& skillConfigId, const HeroConfig& heroConfig,
                                     userdata::SkillEquippedData& characterSkillData, const AbsHeroData&)
    : LevelledSkillValue(
          LevelledValueOrZero(heroConfig.GetCharacterPassiveSkillStat(skillConfigId.Id()), "passive", skillConfigId,
                              [&] { return characterSkillData.GetPassiveSkillLevel(skillConfigId.SkillId()); })) {}

SignatureSkillValue::SignatureSkillValue(const SkillConfigId& skillConfigId, const HeroConfig& heroConfig,
                                         userdata::SkillEquippedData& characterSkillData, const AbsHeroData&)
    : LevelledSkillValue(
          LevelledValueOrZero(heroConfig.GetCharacterSignatureSkillStat(skillConfigId.Id()), "signature", skillConfigId,
                              [&] { return characterSkillData.GetSignatureSkillLevel(skillConfigId.SkillId()); })) {}

}  // namespace config
