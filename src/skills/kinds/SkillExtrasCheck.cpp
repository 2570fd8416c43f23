#include "skills/kinds/SkillExtrasCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/records/DamageConfigs.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/events/EventType.h"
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
#include "skills/monsters/Monster10001/Monster10001Skill2.h"
#include "skills/monsters/Monster3005/Monster3005ChaseSkill.h"
#include "skills/monsters/Monster4001/Monster4001Skill1.h"
#include "skills/monsters/Monster4002/Monster4002Skill1.h"
#include "skills/monsters/Monster4003/Monster4003Skill1.h"
#include "skills/monsters/Monster4005/Monster4005Skill1.h"
#include "skills/monsters/Monster4005/Monster4005Skill2.h"
#include "skills/monsters/Monster4007/Monster4007Skill1.h"
#include "skills/monsters/Monster4100/Monster4100Skill3.h"
#include "skills/monsters/Monster4101/Monster4101Skill1.h"
#include "skills/monsters/Monster75001/Monster75001Skill1.h"
#include "skills/monsters/Monster75011/Monster75011Skill2.h"
#include "skills/monsters/Monster75012/Monster75012Skill2.h"
#include "skills/monsters/Monster9002/Monster9002Skill2.h"
#include "skills/monsters/Monster9010/Monster9010Skill1.h"
#include "skills/monsters/Monster9100/Monster9100Skill3.h"

namespace skills {
namespace {

// What is wrong with the extras (or the frames they need) of a class's
// record; none when they are fine.
using ExtrasRule = std::optional<std::string> (*)(const SkillConfig& skill);

std::optional<std::string> AuraExtrasFault(const SkillConfig& skill) {
    const DefaultAuraSkill::SkillInfo info = DecodeSkillExtras<DefaultAuraSkill::SkillInfo>(skill.extras);
    if (info.auraInterval <= 0.0f) {
        return fmt::format("its auraInterval {0} is not above 0, so it lays its buffs on at every update",
                           info.auraInterval);
    }
    return std::nullopt;
}

// Records whose every field reads as it is.
template <class Info>
std::optional<std::string> ReadsInto(const SkillConfig& skill) {
    DecodeSkillExtras<Info>(skill.extras);
    return std::nullopt;
}

// The regeneration relic spreads its heal over the whole intervals of its
// window, so the window must hold one.
std::optional<std::string> RegenerationExtrasFault(const SkillConfig& skill) {
    if (auto fault = AuraExtrasFault(skill)) return fault;
    const DefaultAuraSkill::SkillInfo info = DecodeSkillExtras<DefaultAuraSkill::SkillInfo>(skill.extras);
    if (info.duration < info.auraInterval) {
        return fmt::format("its duration {0} is shorter than its auraInterval {1}, so it has no whole tick to heal in",
                           info.duration, info.auraInterval);
    }
    return std::nullopt;
}

std::optional<std::string> LeapExtrasFault(const SkillConfig& skill) {
    DecodeSkillExtras<Character4::Info>(skill.extras).ShowAutoFindTargetMode();
    return std::nullopt;
}

// A ring has at least one slot.
std::optional<std::string> RingFault(const SkillConfig& skill) {
    const auto info = DecodeSkillExtras<Monster75012::Monster75012Skill2::SkillInfo>(skill.extras);
    if (info.projectileCount >= 1) return std::nullopt;
    return fmt::format("its projectileCount {0} leaves the ring without a slot", info.projectileCount);
}

// Every column of a wave strikes with the first three damage frames.
std::optional<std::string> ColumnEruptionsFault(const SkillConfig& skill) {
    DecodeSkillExtras<Monster9100::Monster9100Skill3::SkillInfo>(skill.extras);
    const auto damageFrames = std::count_if(skill.eventFrameConfigs.begin(), skill.eventFrameConfigs.end(),
                                            [](const EventFrameConfig& frame) {
                                                return frame.eventType == static_cast<int32_t>(EventType::Damage);
                                            });
    if (damageFrames >= static_cast<std::ptrdiff_t>(Monster9100::Monster9100Skill3::kStrikesPerColumn)) {
        return std::nullopt;
    }
    return fmt::format("it holds {0} damage frames, and every column strikes with {1}", damageFrames,
                       Monster9100::Monster9100Skill3::kStrikesPerColumn);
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
    {"Monster3005ChaseSkill", ReadsInto<Monster3005::Monster3005ChaseSkill::SkillInfo>},
    {"Monster4002Skill1", ReadsInto<Monster4002::Monster4002Skill1::SkillInfo>},
    {"Monster4003Skill1", ReadsInto<Monster4003::Monster4003Skill1::SkillInfo>},
    {"Monster4100Skill3", ReadsInto<Monster4100::Monster4100Skill3::SkillInfo>},
    {"Monster4001Skill1", ReadsInto<Monster4001::Monster4001Skill1::SkillInfo>},
    {"Monster4005Skill1", ReadsInto<Monster4005::Monster4005Skill1::SkillInfo>},
    {"Monster4005Skill2", ReadsInto<Monster4005::Monster4005Skill2::SkillInfo>},
    {"Monster4007Skill1", ReadsInto<Monster4007::Monster4007Skill1::SkillInfo>},
    {"Monster4101Skill1", ReadsInto<Monster4101::Monster4101Skill1::SkillInfo>},
    {"Monster75001Skill1", ReadsInto<Monster75001::Monster75001Skill1::Info>},
    {"Monster2002IceShardSkill", ReadsInto<Monster75001::Monster75001Skill1::Info>},
    {"Monster75011Skill2", ReadsInto<Monster75011::Monster75011Skill2::Info>},
    {"Monster10001Skill2", ReadsInto<Monster10001::Monster10001Skill2::SkillInfo>},
    {"Monster9100Skill3", ColumnEruptionsFault},
    {"Monster75012Skill2", RingFault},
    {"Monster9002Skill2", ReadsInto<Monster9002::Monster9002Skill2::Info>},
    {"Monster9010Skill1", ReadsInto<Monster9010::Monster9010Skill1::SkillInfo>},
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
                    fault = rule.fault(skill);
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

void CheckRangedDensities(const std::vector<FighterSkillRecords>& model, const std::string& source,
                          std::vector<config::ContentFinding>& findings) {
    for (const auto& [node, records] : model) {
        for (std::size_t i = 0; i < records->skillConfigs.size(); ++i) {
            const SkillConfig& skill = records->skillConfigs[i];
            for (const EventFrameConfig& frame : skill.eventFrameConfigs) {
                const RangerProjectileConfig* ranger = frame.actionFrameConfig.rangerProjectileConfig.get();
                if (ranger == nullptr || (ranger->xAxisDensity >= 1 && ranger->yAxisDensity >= 1)) continue;
                findings.push_back({source, fmt::format("node '{0}', skill {1} ('{2}'): a shot frame has densities "
                                                        "({3}, {4}); both must be 1 or more",
                                                        node, i, skill.skillStatsId, ranger->xAxisDensity,
                                                        ranger->yAxisDensity)});
            }
        }
    }
}

void CheckSkillClassNames(const std::vector<FighterSkillRecords>& model, const std::string& source,
                          std::vector<config::ContentFinding>& findings) {
    for (const auto& [node, records] : model) {
        for (std::size_t i = 0; i < records->skillConfigs.size(); ++i) {
            const SkillConfig& skill = records->skillConfigs[i];
            const std::string fullName = DefaultSkillFactory::ConstructSkillClassFullName(skill.skillClassName);
            if (SkillClassRegistry::Shipped().IsDeclared(fullName)) continue;
            findings.push_back({source, fmt::format("node '{0}', skill {1} ('{2}'): the skill class '{3}' is unknown",
                                                    node, i, skill.skillStatsId, skill.skillClassName)});
        }
    }
}

config::AssetCheck SkillExtrasAssetCheck() {
    return {"skill class extras", [](platform::engine::AssetStore& assets,
                                      std::vector<config::ContentFinding>& findings) {
                VisitFighterSkillRecords(assets, *SkillRecordComponentRegistry(assets), findings,
                                         [&findings](const std::string& source, const std::string&,
                                                     const std::vector<FighterSkillRecords>& model) {
                                             CheckSkillClassNames(model, source, findings);
                                             CheckSkillExtras(model, source, findings);
                                             CheckRangedDensities(model, source, findings);
                                         });
            }};
}

}  // namespace skills
