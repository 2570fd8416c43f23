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
constexpr std::string_view kMeleeKindClassNames[] = {"DefaultMeleeSkill"};

bool IsMeleeKind(const SkillConfig& skill) {
    return std::find(std::begin(kMeleeKindClassNames), std::end(kMeleeKindClassNames), skill.skillClassName) !=
           std::end(kMeleeKindClassNames);
}

bool CastsMeleeHitbox(int32_t actionType) {
    return actionType == static_cast<int32_t>(ActionType::CastMeleeProjectile) ||
           actionType == static_cast<int32_t>(ActionType::CastMeleeSphereProjectile);
}

}  // namespace

void CheckMeleeFrames(const std::vector<FighterSkillRecords>& model, const std::string& source,
                      std::vector<config::ContentFinding>& findings) {
    for (const auto& [node, records] : model) {
        for (std::size_t i = 0; i < records->skillConfigs.size(); ++i) {
            const SkillConfig& skill = records->skillConfigs[i];
            if (!IsMeleeKind(skill)) continue;
            for (std::size_t j = 0; j < skill.eventFrameConfigs.size(); ++j) {
                const EventFrameConfig& frame = skill.eventFrameConfigs[j];
                if (frame.eventType != static_cast<int32_t>(EventType::Damage)) continue;
                const int32_t actionType = frame.actionFrameConfig.actionType;
                if (CastsMeleeHitbox(actionType)) continue;
                findings.push_back(
                    {source, fmt::format("node '{0}', skill {1} ('{2}'), eventFrameConfigs[{3}]: the damage frame of "
                                         "melee skill class '{4}' casts action type {5}, not a melee hitbox",
                                         node, i, skill.skillStatsId, j, skill.skillClassName, actionType)});
            }
        }
    }
}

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
