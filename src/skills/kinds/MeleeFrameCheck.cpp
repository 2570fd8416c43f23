/*
 * Checks the damage frames of skill records for hitboxes a melee skill cannot launch or that lie
 * behind the caster. CheckMeleeFrames walks nodes, skills and event frames, and uses the two small
 * predicates to decide whether the skill is of the melee kind and whether the action casts a melee
 * hitbox. MeleeFrameAssetCheck runs it on the models found in the asset store, all adding to one
 * findings list.
 */
#include "skills/kinds/MeleeFrameCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "helpers/EnumNames.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "skills/assembly/records/RecordEnums.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/events/EventType.h"

namespace skills {
namespace {

// The skill classes whose damage frames go through the melee kind's launch.
constexpr std::string_view kMeleeKindClassNames[] = {
    "DefaultMeleeSkill",    "DefaultAuraSkill",     "DefaultPassiveSkill",   "DefaultPatrolSkill",
    "DoubleJumpSkill",      "LastStandSkill",       "Monster1000001Skill1",  "Monster1000001PassiveSkill1",
    "Monster3001Skill4",    "Monster3005ChaseSkill", "Monster4002Skill1",    "Monster4003Skill1",
    "Monster4004Skill2",    "Monster4005Skill1",     "Monster4005Skill2",    "Monster4006Skill1",
    "Monster4100Skill3",    "Monster75011Skill2",    "Monster9100Skill3",    "Monster10001Skill2"};

// Compares the configured class name with the list, letter for letter. Inheritance is not seen
// here: a new class built on the melee skill is checked only once its name is added to the list
// above.
bool IsMeleeKind(const SkillConfig& skill) {
    return std::find(std::begin(kMeleeKindClassNames), std::end(kMeleeKindClassNames), skill.skillClassName) !=
           std::end(kMeleeKindClassNames);
}

// The action type is a plain integer in the record, so the enum values are cast for the
// comparison; a number outside the enum simply matches neither.
bool CastsMeleeHitbox(int32_t actionType) {
    return actionType == static_cast<int32_t>(ActionType::CastMeleeProjectile) ||
           actionType == static_cast<int32_t>(ActionType::CastMeleeSphereProjectile);
}

}  // namespace

void CheckMeleeFrames(const std::vector<FighterSkillRecords>& model, const std::string& source,
                      std::vector<config::ContentFinding>& findings) {
    for (const auto& [node, records] : model) {
        for (std::size_t i = 0; i < records->SkillConfigs().size(); ++i) {
            const SkillConfig& skill = records->SkillConfigs()[i];
            for (std::size_t j = 0; j < skill.eventFrameConfigs.size(); ++j) {
                const EventFrameConfig& frame = skill.eventFrameConfigs[j];
                // Frames of other event types may carry any action type without a finding.
                if (frame.eventType != static_cast<int32_t>(EventType::Damage)) continue;
                const ActionFrameConfig& action = frame.actionFrameConfig;
                // A lambda, so the text is formatted only when there is something to report. The
                // node name is captured through an initialiser because it is a structured binding,
                // which not every compiler lets a lambda capture directly.
                const auto where = [&, &node = node] {
                    return fmt::format("node '{0}', skill {1} ('{2}'), eventFrameConfigs[{3}]", node, i,
                                       skill.skillStatsId, j);
                };
                // The two tests exclude each other: this one needs an action that is no melee
                // hitbox, the next one needs the rectangular one. A frame therefore gives one
                // finding at most.
                if (IsMeleeKind(skill) && !CastsMeleeHitbox(action.actionType)) {
                    findings.push_back({source, fmt::format("{0}: the damage frame of melee skill class '{1}' casts "
                                                            "action type {2}, not a melee hitbox",
                                                            where(), skill.skillClassName, action.actionType)});
                }
                // A hitbox's x offset is mirrored so that a negative x lies in
                // front of the caster whichever way it faces.
                if (action.actionType == static_cast<int32_t>(ActionType::CastMeleeProjectile) &&
                    action.meleeRelativePositionToCharacter.x > 0.0f) {
                    // An x of 0.5 is reported, while 0 and -0.5 pass. The sphere's position is not
                    // tested, and the skill's class plays no part.
                    findings.push_back({source, fmt::format("{0}: the melee hitbox is centred behind its caster "
                                                            "(x {1}; a negative x is in front)",
                                                            where(), action.meleeRelativePositionToCharacter.x)});
                }
            }
        }
    }
}

// The inner callback ignores its second argument, as the node names in the model already place
// each finding. It holds the findings list by reference, which outlives the visit because the
// caller passed it in.
config::AssetCheck MeleeFrameAssetCheck() {
    return {"melee skill frames", [](platform::engine::AssetStore& assets,
                                      std::vector<config::ContentFinding>& findings) {
                VisitFighterSkillRecords(assets, *SkillRecordComponentRegistry(assets), findings,
                                         [&findings](const std::string& source, const std::string&,
                                                     const std::vector<FighterSkillRecords>& model) {
                                             CheckMeleeFrames(model, source, findings);
                                         });
            }};
}

}  // namespace skills
