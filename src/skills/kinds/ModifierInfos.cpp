/*
 * Turns raw settings into the two modifier records that need more than plain storing. The blood
 * bond's comma-separated joint text becomes a list of names, and a devour buff config is unpacked
 * into the ordinary devour constructor.
 */
#include "skills/kinds/ModifierInfos.h"

#include "skills/assembly/records/buffs/AfflictionBuffConfigs.h"

namespace skills {

namespace {

// Every comma splits, so two in a row give an empty name between them.
std::vector<std::string> SplitBloodBondJointNames(const std::string& raw) {
    std::vector<std::string> names;
    std::string::size_type start = 0;
    for (;;) {
        const auto comma = raw.find(',', start);
        // On the last name comma is npos, and substr cuts the oversized count to the end of the
        // text. "a," gives "a" and "", because a start equal to the length is still valid.
        names.push_back(raw.substr(start, comma - start));
        if (comma == std::string::npos) return names;
        start = comma + 1;
    }
}

}  // namespace

DefaultBloodBondInfo::DefaultBloodBondInfo(float successRate, float duration, float damageScale, float interval,
                                           bool isLifeCycleDependOnParentSkill, std::vector<Vector3> path,
                                           std::weak_ptr<Projectile> casterProjectile,
                                           const std::optional<std::string>& jointNamesRaw,
                                           config::DamageType damageType)
    : successRate(successRate),
      duration(duration),
      damageScale(damageScale),
      interval(interval),
      isLifeCycleDependOnParentSkill(isLifeCycleDependOnParentSkill),
      path(std::move(path)),
      casterProjectile(std::move(casterProjectile)),
      damageType(damageType) {
    // Without the empty check, an empty text would give one empty name instead of no joints.
    if (jointNamesRaw && !jointNamesRaw->empty()) jointNames = SplitBloodBondJointNames(*jointNamesRaw);
}

// The values are copied out, so the record does not refer to the config afterwards.
DefaultDevourInfo::DefaultDevourInfo(const DevourBuffConfig& buff)
    : DefaultDevourInfo(buff.duration, buff.runValue, buff.dashValue, buff.jumpValue, buff.directionMode) {}

}  // namespace skills
