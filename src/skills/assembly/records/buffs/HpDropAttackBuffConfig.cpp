/*
 * Fills in the weapon passive's values, describes them to the JSON mapper and splits its bone list
 * on request. The list stays one text in the record, and each Bones() call splits it afresh.
 */
#include "skills/assembly/records/buffs/HpDropAttackBuffConfig.h"

#include <exception>
#include <utility>

#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/RecordText.h"

namespace skills::records {

using platform::json::FieldTable;

HpDropAttackBuffConfig::HpDropAttackBuffConfig(float scalePower, float hpThreshold, std::string bones,
                                               std::string activationSfxPath, std::string deactivationSfxPath)
    : bones(std::move(bones)),
      activationSfxPath(std::move(activationSfxPath)),
      deactivationSfxPath(std::move(deactivationSfxPath)) {
    // These two are inherited, so the initializer list cannot name them; `this->` tells them from
    // the parameters of the same name.
    this->scalePower = scalePower;
    this->hpThreshold = hpThreshold;
}

std::vector<std::string> HpDropAttackBuffConfig::Bones() const {
    try {
        // Thrown inside the try on purpose, so a null list takes the same logged path as other
        // failures.
        if (!bones) throw core::NullReferenceError("bones is null");
        // "a,,b" gives "a", "" and "b", so callers can meet empty names.
        return SplitKeepingEmpty(*bones, ',');
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        return {};
    }
}

const FieldTable<HpDropAttackBuffConfig>& HpDropAttackBuffConfig::JsonFields() {
    static const auto table = FieldTable<HpDropAttackBuffConfig>("HpDropAttackBuffConfig")
                                  .Members(WeaponPassiveSkillConfig::JsonFields())
                                  .Field("bones", &HpDropAttackBuffConfig::bones)
                                  .Field("activationSfxPath", &HpDropAttackBuffConfig::activationSfxPath)
                                  .Field("deactivationSfxPath", &HpDropAttackBuffConfig::deactivationSfxPath);
    return table;
}

}  // namespace skills::records
