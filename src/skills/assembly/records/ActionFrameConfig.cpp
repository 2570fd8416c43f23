/*
 * Turns the members of a hit record that were filled from JSON into the decoded objects kept
 * beside them. The JsonFields tables bind JSON keys to members; OnAfterDeserialize has to run
 * after that, because it builds the projectile, hit box and trajectories from their text members.
 * It ends by going down into the enemy and ally rule lists. Steps that can fail run under a field
 * name, so an error can be traced to its place in the record.
 */
#include "skills/assembly/records/ActionFrameConfig.h"

#include <fmt/format.h>

#include "platform/json/Mapper.h"
#include "skills/assembly/records/RecordText.h"

namespace skills {

using platform::json::FieldTable;

namespace {

// Decodes the rules in place, so the list must keep its size while this runs. The index becomes
// part of the reported name: a failure in the third enemy rule is reported against
// modifierConfigs[2]. An empty list does nothing.
void DecodeRules(std::vector<ModifierConfig>& rules, std::string_view listName) {
    for (std::size_t i = 0; i < rules.size(); ++i) {
        records::CheckField(fmt::format("{0}[{1}]", listName, i), [&] { rules[i].OnAfterDeserialize(); });
    }
}

}  // namespace

void HitboxModifiersConfig::OnAfterDeserialize() {
    // The enemy list goes first, so when both lists hold a bad rule, the enemy one is reported and
    // the ally list is not reached.
    DecodeRules(modifierConfigs, "modifierConfigs");
    DecodeRules(allyModifierConfigs, "allyModifierConfigs");
}

// The table is a function-local static: it is built on the first call and then shared, so the
// returned reference stays valid. The strings have to match the keys of the stored JSON; a member
// can be renamed freely as long as its string stays.
const FieldTable<HitboxModifiersConfig>& HitboxModifiersConfig::JsonFields() {
    static const auto table = FieldTable<HitboxModifiersConfig>("HitboxModifiersConfig")
                                  .Field("expanded", &HitboxModifiersConfig::expanded)
                                  .Field("allyExpanded", &HitboxModifiersConfig::allyExpanded)
                                  .Field("modifierConfigs", &HitboxModifiersConfig::modifierConfigs)
                                  .Field("allyModifierConfigs", &HitboxModifiersConfig::allyModifierConfigs);
    return table;
}

std::vector<std::string> ActionFrameConfig::IgnoreSkillIdsWhileUsing() const {
    // An empty text is answered before the splitter is asked, so that "no ids" comes back as an
    // empty list and not as a list holding one empty id.
    if (meleeIgnoreWhileSkillIdsAreUsing.empty()) return {};
    return records::SplitKeepingEmpty(meleeIgnoreWhileSkillIdsAreUsing, ',');
}

void ActionFrameConfig::OnAfterDeserialize() {
    // The assignment replaces the result of an earlier run, and an empty text puts the pointer
    // back to null, so no old projectile outlives a changed text.
    rangerProjectileConfig =
        records::DecodeRecordText<RangerProjectileConfig>(rangerProjectileConfigString, "rangerProjectileConfigString");
    // Unlike the projectile, the hit box is present even for an empty text: it is then the default
    // one, with partId -1, hitting enemies and not allies.
    hitboxConfig = records::DecodeRecordTextOrDefault<HitboxConfig>(hitboxConfigString, "hitboxConfigString");
    trajectoryConfigs =
        records::DecodeValueText<std::vector<ProjectileTrajectoryConfig>>(trajectoryConfigString, "trajectoryConfigString");
    // Null means the frame has no ranged projectile, so there are no names to check.
    if (rangerProjectileConfig) {
        records::CheckField("rangerProjectileConfigString", [&] {
            // Both results are dropped; the calls are made for their exception. The record keeps
            // these two enumerations as strings, so a misspelt name passes the decoding above and
            // would otherwise surface at the first later use.
            rangerProjectileConfig->RangerProjectileDirectionSpreadValue();
            rangerProjectileConfig->CoordinateOriginValue();
        });
    }
    records::CheckField("hitboxModifiersConfig", [&] { hitboxModifiersConfig.OnAfterDeserialize(); });
}

// Registers the text members, not the objects decoded from them, so a change made to
// rangerProjectileConfig, hitboxConfig or trajectoryConfigs is not seen through this table.
// hitboxModifiersConfig is the exception: it is bound directly as a nested record.
const FieldTable<ActionFrameConfig>& ActionFrameConfig::JsonFields() {
    using C = ActionFrameConfig;
    static const auto table = FieldTable<C>("ActionFrameConfig")
                                  .Field("actionType", &C::actionType)
                                  .Field("shouldTriggerOnHitTarget", &C::shouldTriggerOnHitTarget)
                                  .Field("shouldTriggerOnHitTargetWithFirstHitOnly", &C::shouldTriggerOnHitTargetWithFirstHitOnly)
                                  .Field("damageMultiplier", &C::damageMultiplier)
                                  .Field("maxEnemyHitCount", &C::maxEnemyHitCount)
                                  .Field("timeToLive", &C::timeToLive)
                                  .Field("delayHandleObstacleCollision", &C::delayHandleObstacleCollision)
                                  .Field("delayHandleObjectCollision", &C::delayHandleObjectCollision)
                                  .Field("hitboxRotation", &C::hitboxRotation)
                                  .Field("isWindbox", &C::isWindbox)
                                  .Field("meleeNumberOfHit", &C::meleeNumberOfHit)
                                  .Field("meleeIntervalBetweenHit", &C::meleeIntervalBetweenHit)
                                  .Field("meleeRelativePositionToCharacter", &C::meleeRelativePositionToCharacter)
                                  .Field("meleeDimension", &C::meleeDimension)
                                  .Field("hitboxRadius", &C::hitboxRadius)
                                  .Field("meleeDrawGizmos", &C::meleeDrawGizmos)
                                  .Field("meleeIgnoreWhileSkillIdsAreUsing", &C::meleeIgnoreWhileSkillIdsAreUsing)
                                  .Field("meleeNotificationVfxAssetPath", &C::meleeNotificationVfxAssetPath)
                                  .Field("meleeImpactVfxAssetPath", &C::meleeImpactVfxAssetPath)
                                  .Field("meleeDefIgnoreChance", &C::meleeDefIgnoreChance)
                                  .Field("meleeIgnoreHeroPosOnYAxis", &C::meleeIgnoreHeroPosOnYAxis)
                                  .Field("meleeStandstillAfterCreation", &C::meleeStandstillAfterCreation)
                                  .Field("findTargetInFront", &C::findTargetInFront)
                                  .Field("rangerProjectileConfigString", &C::rangerProjectileConfigString)
                                  .Field("hitboxConfigString", &C::hitboxConfigString)
                                  .Field("trajectoryConfigString", &C::trajectoryConfigString)
                                  .Field("hitboxModifiersConfig", &C::hitboxModifiersConfig);
    return table;
}

}  // namespace skills
