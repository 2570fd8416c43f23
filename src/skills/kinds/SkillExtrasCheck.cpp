#include "skills/kinds/SkillExtrasCheck.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string_view>

#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/heroes/Ancient/Ancient7005Skill.h"
#include "skills/heroes/Ancient/Ancient7009Skill.h"
#include "skills/heroes/Ancient/Ancient7012Skill.h"
#include "skills/heroes/Character1Skill5.h"
#include "skills/heroes/Character1Skill7.h"
#include "skills/heroes/Character4/Character4Dash.h"
#include "skills/heroes/Character4/Character4Skill2.h"
#include "skills/heroes/Character4/Character4Skill8.h"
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

// Records whose every field reads as it is.
template <class Info>
std::optional<std::string> ReadsInto(std::string_view extras) {
    DecodeSkillExtras<Info>(extras);
    return std::nullopt;
}

// The regeneration relic spreads its heal over the whole intervals of its
// window, so the window must hold one.
std::optional<std::string> RegenerationExtrasFault(std::string_view extras) {
    if (auto fault = AuraExtrasFault(extras)) return fault;
    const DefaultAuraSkill::SkillInfo info = DecodeSkillExtras<DefaultAuraSkill::SkillInfo>(extras);
    if (info.duration < info.auraInterval) {
        return fmt::format("its duration {0} is shorter than its auraInterval {1}, so it has no whole tick to heal in",
                           info.duration, info.auraInterval);
    }
    return std::nullopt;
}

std::optional<std::string> LeapExtrasFault(std::string_view extras) {
    DecodeSkillExtras<Character4::Info>(extras).ShowAutoFindTargetMode();
    return std::nullopt;
}

struct ExtrasOfClass {
    std::string_view className;
    ExtrasRule fault;
};

constexpr ExtrasOfClass kClassesWithExtras[] = {
    {"DefaultAuraSkill", AuraExtrasFault},
    {"DoubleJumpSkill", ReadsInto<DoubleJumpSkill::DoubleJumpInfo>},
    {"Character1Skill5", ReadsInto<Character1Skill5MovementInfo>},
    {"Character1Skill7", ReadsInto<Character1Skill7::Info>},
    {"Ancient7004Skill", RegenerationExtrasFault},
    {"Ancient7005Skill", ReadsInto<Ancient::Ancient7005Skill::SkillInfo>},
    {"Ancient7009Skill", ReadsInto<Ancient::Ancient7009Skill::SkillInfo>},
    {"Ancient7012Skill", ReadsInto<Ancient::Ancient7012Skill::SkillInfo>},
    {"Character4Dash", ReadsInto<Character4::Character4Dash::Character4DashInfo>},
    {"Character4Skill2", ReadsInto<Character4::Character4Skill2::Character4Skill2MovementInfo>},
    {"Character4Skill8", LeapExtrasFault},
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
