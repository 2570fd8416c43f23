#include "skills/assembly/records/buffs/HpDropAttackBuffConfig.h"

#include <utility>

#include "platform/json/Mapper.h"
#include "skills/assembly/records/RecordText.h"

namespace skills::records {

HpDropAttackBuffConfig::HpDropAttackBuffConfig(float scalePower, float hpThreshold, std::string bones,
                                               std::string activationSfxPath, std::string deactivationSfxPath)
    : bones(std::move(bones)),
      activationSfxPath(std::move(activationSfxPath)),
      deactivationSfxPath(std::move(deactivationSfxPath)) {
    this->scalePower = scalePower;
    this->hpThreshold = hpThreshold;
}

std::vector<std::string> HpDropAttackBuffConfig::Bones() const {
    if (bones.empty()) return {};
    return SplitKeepingEmpty(bones, ',');
}

const platform::json::FieldTable<HpDropAttackBuffConfig>& HpDropAttackBuffConfig::JsonFields() {
    using C = HpDropAttackBuffConfig;
    static const auto table = platform::json::FieldTable<C>("HpDropAttackBuffConfig")
                                  .Members(WeaponPassiveSkillConfig::JsonFields())
                                  .Field("bones", &C::bones)
                                  .Field("activationSfxPath", &C::activationSfxPath)
                                  .Field("deactivationSfxPath", &C::deactivationSfxPath);
    return table;
}

}  // namespace skills::records
