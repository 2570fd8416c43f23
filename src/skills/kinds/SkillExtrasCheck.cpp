#include "skills/kinds/SkillExtrasCheck.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string_view>

#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/kinds/DefaultAuraSkill.h"
#include "skills/kinds/DoubleJumpSkill.h"
#include "skills/kinds/SkillExtras.h"

namespace skills {
namespace {

// What is wrong with the extras of a class's record; none when they are fine.
using ExtrasRule = std::optional<std::string> (*)(std::string_view extras);

std::optional<std::string> AuraExtrasFault(std::string_view extras) {
    const DefaultAuraSkill::SkillInfo info = DecodeSkillExtras<DefaultAuraSkill::SkillInfo>(extras);
    if (info.auraInterval <= 0.0f) {
        return fmt::format("its auraInterval {0} is not above 0, so it lays its buffs on at every update",
                           info.auraInterval);
    }
    return std::nullopt;
}

std::optional<std::string> DoubleJumpExtrasFault(std::string_view extras) {
    DecodeSkillExtras<DoubleJumpSkill::DoubleJumpInfo>(extras);
    return std::nullopt;
}

struct ExtrasOfClass {
    std::string_view className;
    ExtrasRule fault;
};

constexpr ExtrasOfClass kClassesWithExtras[] = {
    {"DefaultAuraSkill", AuraExtrasFault},
    {"DoubleJumpSkill", DoubleJumpExtrasFault},
};

}  // namespace

void CheckSkillExtras(const std::vector<FighterSkillRecords>& model, const std::string& source,
                      std::vector<config::ContentFinding>& findings) {
    for (const auto& [node, records] : model) {
        for (std::size_t i = 0; i < records->skillConfigs.size(); ++i) {
            const SkillConfig& skill = records->skillConfigs[i];
            for (const ExtrasOfClass& rule : kClassesWithExtras) {
                if (skill.skillClassName != rule.className) continue;
                std::optional<std::string> fault;
                try {
                    fault = rule.fault(skill.extras);
                } catch (const std::exception& error) {
                    fault = error.what();
                }
                if (!fault) continue;
                findings.push_back({source, fmt::format("node '{0}', skill {1} ('{2}'): the extras of skill class "
                                                        "'{3}' are refused: {4}",
                                                        node, i, skill.skillStatsId, skill.skillClassName, *fault)});
            }
        }
    }
}

config::AssetCheck SkillExtrasAssetCheck() {
    return {"skill class extras", [](platform::engine::AssetStore& assets,
                                      std::vector<config::ContentFinding>& findings) {
                VisitFighterSkillRecords(assets, *SkillRecordComponentRegistry(assets), findings,
                                         [&findings](const std::string& source, const std::string&,
                                                     const std::vector<FighterSkillRecords>& model) {
                                             CheckSkillExtras(model, source, findings);
                                         });
            }};
}

}  // namespace skills
